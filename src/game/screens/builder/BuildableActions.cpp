/*
 * Decides by an action's kind whether it is available and what it does, and by its button mode
 * which form of button it gets. IsEnabled is the one place where availability is worked out;
 * IsVisible and GetVisual only interpret its answer. Execute does not ask it, so a caller that
 * cares must check beforehand. Nothing is remembered between calls, so an answer holds only until
 * the buildable changes.
 */
#include "game/screens/builder/BuildableActions.h"

#include "engine/Debug.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/StackTraces.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/management/Worksite.h"
#include "game/scene/buildables/services/VehicleDepot.h"
#include "game/scene/placement/BuildablePlacer.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/hangar/PlaneHangarScene.h"

namespace airport {
namespace {

class ButtonVisualModeOutOfRange : public CustomException {
public:
    // The exception is made to be reported rather than thrown here, so it records the current
    // stack trace itself on construction.
    explicit ButtonVisualModeOutOfRange(const std::string& message) : CustomException(message, nullptr, StackTraces::Current()) {}
};

}  // namespace

bool BuildableActions::IsEnabled(const BuildableActionButtonInfo& info, Buildable* buildable) {
    switch (info.Kind()) {
    case BuildableActionKind::OpenParkingTab: {
        // dynamic_cast gives null both for a null buildable and for one of another type, so a
        // single test covers the two.
        auto* depot = dynamic_cast<VehicleDepot*>(buildable);
        return depot && depot->TruckCount() > 0;
    }
    case BuildableActionKind::RemoveWorksite: {
        auto* worksite = dynamic_cast<Worksite*>(buildable);
        return worksite && worksite->GetUnlockableState().unlockable;
    }
    default: return true;
    }
}

void BuildableActions::Execute(const BuildableActionButtonInfo& info, Buildable* buildable, UIBuildableSelectionButton* /*target*/) {
    // Without a buildable nothing happens at all, not even for OpenPlaneHangar, which does not use
    // it.
    if (!buildable) return;
    switch (info.Kind()) {
    case BuildableActionKind::OpenInfoPopup: UIManager::OpenBuildableInformationPopup(buildable, info.Tab()); break;
    case BuildableActionKind::OpenParkingTab: UIManager::OpenBuildableInformationPopup(buildable, BuildableInfoPopupTab::Parking); break;
    case BuildableActionKind::OpenPlaneHangar:
        PlaneHangarScene::LoadScene().Subscribe([](const rx::Unit&) {});
        break;
    case BuildableActionKind::RemoveWorksite:
        if (auto* worksite = dynamic_cast<Worksite*>(buildable)) worksite->TryRemove();
        break;
    case BuildableActionKind::SellBuildable: buildable->TrySell(); break;
    case BuildableActionKind::StashBuildable:
        if (BuildablePlacer* placer = BuildablePlacer::Instance()) placer->TryStash(buildable);
        break;
    }
}

bool BuildableActions::IsVisible(const BuildableActionButtonInfo& info, Buildable* buildable) {
    // The check runs only for ConditionalHidden. An action in another mode stays visible even when
    // its check fails.
    return info.Mode() != ButtonVisualMode::ConditionalHidden || IsEnabled(info, buildable);
}

BuildableActions::Visual BuildableActions::GetVisual(const BuildableActionButtonInfo& info, Buildable* buildable) {
    switch (info.Mode()) {
    case ButtonVisualMode::ConditionalTwoStates: return IsEnabled(info, buildable) ? Visual::Unlocked : Visual::Locked;
    case ButtonVisualMode::ConditionalHidden: return IsEnabled(info, buildable) ? Visual::Plain : Visual::None;
    case ButtonVisualMode::Simple:
    // ConditionalInteractable looks plain whatever the check says; the selection panel applies the
    // check to the button's interactable flag instead.
    case ButtonVisualMode::ConditionalInteractable: return Visual::Plain;
    }
    // Reached only by a value that names no mode, since each of the four cases returns.
    DebugUtils::ReportIssue(ButtonVisualModeOutOfRange(DebugUtils::CreateDebugMessage(
        "The action " + info.Id() + " has an unknown button mode " + std::to_string(static_cast<int>(info.Mode())))));
    return Visual::None;
}

std::string BuildableActions::ButtonName(BuildableActionKind kind) {
    switch (kind) {
    case BuildableActionKind::OpenInfoPopup: return "Info";
    case BuildableActionKind::OpenParkingTab: return "Parking";
    case BuildableActionKind::OpenPlaneHangar: return "Hangar";
    case BuildableActionKind::RemoveWorksite: return "RemoveWorksite";
    case BuildableActionKind::SellBuildable: return "Sell";
    case BuildableActionKind::StashBuildable: return "Stash";
    }
    // A kind outside the list still gets a usable object name.
    return "Action";
}

}  // namespace airport
