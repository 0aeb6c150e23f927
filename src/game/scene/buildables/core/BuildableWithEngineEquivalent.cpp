/*
 * Carries out the parts of the scene-to-twin pairing that need no knowledge of the twin's class,
 * so the template only forwards to them. Placement is copied one way, from the scene object to the
 * twin. Hygiene goes to GamePaxSatisfaction and the heat map, each skipped when it is absent.
 * Membership in the simulation is checked against SimulationEngine's own list, with no flag kept
 * here. Loading this code also installs the hooks through which the UI asks about buildables.
 */
#include "game/scene/buildables/core/BuildableWithEngineEquivalent.h"

#include <algorithm>
#include <string>

#include "game/simulation/scoring/GamePaxSatisfaction.h"
#include "game/scene/buildables/core/EquipmentShared.h"
#include "game/scene/builder/HeldBuildable.h"
#include "engine/Transform.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/config/BuildableConfiguration.h"
#include "platform/localization/Localization.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/hygiene/HeatMap.h"

namespace airport {

void EngineEquivalentSteps::CopyPlacementToTwin(const Buildable& buildable, IEngineBuildable& twin,
                                                EngineObjectWithRotation* withRotation) {
    const engine::Transform& transform = buildable.BuildableTransform();
    // The interface alone offers no position, so the twin is cast to its engine object. A twin
    // that is not one skips this step.
    auto* engineObject = dynamic_cast<EngineObject*>(&twin);
    if (engineObject) engineObject->SetPosition(transform.Position());
    if (withRotation) {
        withRotation->SetRotation(transform.Rotation());
        return;
    }
    // Reached only when the template passed no rotation interface. The position has already been
    // copied by then.
    DebugUtils::ReportIssue(EquipmentCustomException(DebugUtils::CreateDebugMessage(buildable.BuildableId() + NoRotationError)));
}

namespace {
// The UI state, below the buildables, asks them through these.
const bool kUiHooks = [] {
    UIManager::Buildables().isPlacingABuildable = [] { return EngineEquivalentSteps::IsPlacingABuildable(); };
    UIManager::Buildables().toggleHygieneState = [](bool show) { EngineEquivalentSteps::ToggleHygieneState(show); };
    UIElementsDisplayer::GreyModeBubbleTextSource() = [](const Buildable& buildable) {
        return buildable.GetGreyModeBubbleInfoText();
    };
    return true;
}();

// Where the buildable stands, for the cells its footprint blocks.
HygieneFootprint HygieneFootprintOf(const Buildable& buildable) {
    return {buildable.BuildableTransform().Position(), buildable.IsPerpendicular(), buildable.BuildableWidth(),
            buildable.BuildableDepth()};
}
}  // namespace

// With updateHeatMap false, as on restore from a save, only the contribution is recorded and the
// totals are left to a later UpdateTotals. Activation passes true and refreshes both at once.
void EngineEquivalentSteps::AddHygiene(const Buildable& buildable, const IEngineBuildable& twin, bool updateHeatMap) {
    GamePaxSatisfaction* satisfaction = GamePaxSatisfaction::Instance();
    if (satisfaction)
        satisfaction->OnBuildableAdded(&buildable, HygieneFootprintOf(buildable), twin.HygieneUnderneath(), twin.HygieneEffect(),
                                       twin.HygieneValue(), twin.HygieneAoeWidth(), twin.HygieneAoeDepth());
    if (!updateHeatMap) return;
    // Must follow OnBuildableAdded, or the totals would miss this buildable.
    if (satisfaction) satisfaction->UpdateTotals();
    UpdateLocalHeatMapMesh(buildable, buildable.BuildableTransform().Position(), twin.HygieneAoeWidth(), twin.HygieneAoeDepth(), 0);
}

// The effect flag comes from the caller instead of the twin, because a kind may narrow
// ShouldUpdateHygieneOnRemove. The footprint is read from the current transform, so the buildable
// must still stand where it was added.
void EngineEquivalentSteps::RemoveHygiene(const Buildable& buildable, const IEngineBuildable& twin, bool hygieneEffect) {
    GamePaxSatisfaction* satisfaction = GamePaxSatisfaction::Instance();
    if (satisfaction) {
        satisfaction->OnBuildableRemoved(&buildable, HygieneFootprintOf(buildable), twin.HygieneUnderneath(), hygieneEffect,
                                         twin.HygieneValue(), twin.HygieneAoeWidth(), twin.HygieneAoeDepth());
        satisfaction->UpdateTotals();
    }
    UpdateLocalHeatMapMesh(buildable, buildable.BuildableTransform().Position(), twin.HygieneAoeWidth(), twin.HygieneAoeDepth(), 0);
}

// Moving calls this twice: with a value of 5, the area around the previous position is redrawn
// with 0, then the area around the new one with 5.
void EngineEquivalentSteps::UpdateLocalHeatMapMesh(const Buildable& buildable, engine::Vector3 position, int32_t width,
                                                   int32_t depth, int32_t hygieneValue) {
    if (HeatMap* heatMap = HygieneHeatMapData::LoadedHeatmap().Value())
        heatMap->UpdateLocalHeatMapMesh(buildable.IsPerpendicular(), position, width, depth, hygieneValue);
}

void EngineEquivalentSteps::ShowHygieneBubble(bool show, const Buildable& buildable) {
    UIElementsDisplayer::ShowHygieneBubble(show, &buildable);
}

void EngineEquivalentSteps::ToggleHygieneState(bool /*show*/) {
    // The hygiene display follows the buildable being placed: GameEngineBuildableManager's
    // ToggleHygieneState, which comes with the registry of placed kinds.
}

bool EngineEquivalentSteps::IsPlacingABuildable() { return HeldBuildable::Any(); }

void EngineEquivalentSteps::ShowNotClosedError() {
    UIManager::OpenGenericFeedbackPopup(platform::Localization::Translate(EquipmentShared::NotClosedErrorKey));
}

// Without a configuration the answer is false, so IsMovable does not demand closing. When it is
// true and the twin is open, IsMovable shows the popup and refuses; once closed, the base class
// decides.
bool EngineEquivalentSteps::CloseToMove(const Buildable& buildable) {
    return buildable.Configuration() && buildable.Configuration()->CloseToMove();
}

bool EngineEquivalentSteps::CloseToSell(const Buildable& buildable) {
    return buildable.Configuration() && buildable.Configuration()->CloseToSell();
}

void EngineEquivalentSteps::AddToSimulation(IEngineBuildable& twin) {
    const auto& registered = SimulationEngine::EngineBuildables();
    // Twins are matched by address, so registering the same one again adds no second entry.
    if (std::find(registered.begin(), registered.end(), &twin) != registered.end()) return;
    SimulationEngine::AddNewEngineBuildable(&twin);
}

void EngineEquivalentSteps::RemoveFromSimulation(IEngineBuildable& twin) {
    // Only a registered twin is looked up by kind (a destructor calls this too, and must not throw).
    const auto& registered = SimulationEngine::EngineBuildables();
    // Makes repeated removal harmless: after RemoveFromGameEngine has taken the twin out, the
    // destructor's call finds nothing and returns. The twin is a member, so it still exists while
    // that destructor body runs.
    if (std::find(registered.begin(), registered.end(), &twin) == registered.end()) return;
    SimulationEngine::RemoveEquipment(&twin);
}

}  // namespace airport
