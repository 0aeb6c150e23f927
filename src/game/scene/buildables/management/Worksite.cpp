/*
 * Clearing starts in TryRemove, which checks, takes the payment and calls StartRemove on the
 * worksite and on those linked to it. StartRemove either ends at once in FinishRemove or opens a
 * timed construction, whose ready state lets Select call Activate, which leads to the same
 * FinishRemove. The removed_ flag makes the steps from StartRemove onwards run once per worksite,
 * even when the parent and the linked list both reach it. Linked worksites are found by searching
 * the registry, so the list is gathered before the parent is taken apart.
 */
#include "game/scene/buildables/management/Worksite.h"

#include <algorithm>

#include "game/scene/buildables/PlacedKinds.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/scene/buildables/core/EquipmentStateManager.h"
#include "game/scene/builder/BuilderEngine.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "platform/localization/Localization.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/save/rows/BuildableRow.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/scene/ui/UIManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/data/core/ResourcesFolderLoader.h"

namespace airport {

// The twin gets its settings before the base initialisation runs, so the base already finds them
// there. Without a configuration or a building section, the twin keeps what it had.
void Worksite::InitializeFromSave(BuilderStatus status) {
    const BuildingPoints* points = Configuration() ? Configuration()->Template().Building() : nullptr;
    if (points) Twin().SetInfo(points->Worksite);
    Equipment::InitializeFromSave(status);
}

std::vector<IEquipment*> Worksite::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->Worksites()) : std::vector<IEquipment*>{};
}

void Worksite::ActivateInSave() {
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->ActivateBuildable(GetTableName(), WorksiteRow(*this));
}

// A link is stored on the child: its twin's LinkedWorksite is this worksite's info object,
// compared by address and not by id. Both registry lists are searched because a worksite not yet
// active is held apart from the active ones. Without a registry or own info the result is empty.
std::vector<Worksite*> Worksite::LinkedWorksites() const {
    std::vector<Worksite*> linked;
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    const auto* own = Twin().WorksiteInfo();
    if (!registry || !own) return linked;
    for (Worksite* worksite : std::as_const(registry->Worksites()))
        if (worksite && worksite != this && worksite->Twin().LinkedWorksite() == own) linked.push_back(worksite);
    for (Buildable* buildable : std::as_const(registry->InactiveBuildables())) {
        auto* worksite = dynamic_cast<Worksite*>(buildable);
        if (worksite && worksite != this && worksite->Twin().LinkedWorksite() == own) linked.push_back(worksite);
    }
    return linked;
}

// The order decides which reason is reported: with an unlock level of 5, a player at level 4 gets
// LevelTooLow even while a prerequisite still stands. Prerequisites are matched by id against the
// worksites in the simulation, so one that has left it no longer blocks.
UnlockableState Worksite::GetUnlockableState() const {
    if (Twin().LinkedWorksite()) return UnlockableState(false, WorksiteUnavailableReason::IsExteriorWorksite);
    if (PlayerLevelManager::CurrentLevel().Value() < Twin().UnlockLevel())
        return UnlockableState(false, WorksiteUnavailableReason::LevelTooLow);
    if (const auto* info = Twin().WorksiteInfo()) {
        for (const EngineWorksiteInfo* prerequisite : info->Prerequisites()) {
            if (!prerequisite) continue;
            for (const EngineWorksite* standing : SimulationEngine::EngineWorksites())
                if (standing && standing->WorksiteInfo() && standing->WorksiteInfo()->Id() == prerequisite->Id())
                    return UnlockableState(false, WorksiteUnavailableReason::PrerequisiteWorksiteStillExists);
        }
    }
    return UnlockableState::Unlockable();
}

void Worksite::TryRemove() {
    if (!GetUnlockableState().unlockable) return;
    const CurrencyType type = Twin().CurrencyType();
    // Capacity is tested before the price, and both before any money moves, so a refusal costs
    // nothing.
    if (type != CurrencyType::HardCurrency && !BuilderEngine::CanAddBuildableInConstruction(*this)) return;
    if (!CurrencyManager::CanAfford(type, Twin().CurrencyAmount())) return;
    FinancialOperation payment(FinancialOperationId::BuildablePurchase, CurrencyManager::GetInfo(type), Twin().CurrencyAmount(),
                               FinancialOperationCategory::TerminalEquipments, true);
    CurrencyManager::Pay(payment, std::string(), true);
    // Listed before StartRemove, which with no removal time takes this worksite out of the game
    // straight away. In that case StartRemove has already finished the linked ones too, and the
    // calls below return on removed_.
    const std::vector<Worksite*> linked = LinkedWorksites();
    StartRemove();
    for (Worksite* worksite : linked) worksite->StartRemove();
}

void Worksite::StartRemove() {
    if (removed_) return;
    if (airport::EquipmentStateManager* state = EquipmentStateManager()) state->Construct(*this);
    // With no removal time there is no construction to track: nothing is written to the save's
    // construction times and the linked worksites go in the same call.
    if (ConstructionTime() == 0) {
        const std::vector<Worksite*> linked = LinkedWorksites();
        FinishRemove();
        for (Worksite* worksite : linked) worksite->FinishRemove();
        return;
    }
    const DateTime start = engine::Clock::UtcNow();
    // The end is an absolute UTC time: a timer of 90 gives an end 90 seconds after start. The
    // times must be set before the save call below, which builds its row from this object.
    SetConstructionIrlTimes(start, start.AddSeconds(ConstructionTime()));
    SetBuilderStatus(BuilderStatus::BeingConstructed, true);
    BuilderEngine::AddBuildableInConstruction(this, false);
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->SetConstructionTimes(GetTableName(), BuildableRow(*this));
    UIElementsDisplayer::MicroInfoBuilder(this);
}

void Worksite::FinishRemove() {
    if (removed_) return;
    // Set before any teardown, so a nested or repeated call returns at the guard above.
    removed_ = true;
    // The effect and the save row both read this worksite, so they come before the twin, the grid
    // cells and the scene object are removed.
    if (airport::EquipmentStateManager* state = EquipmentStateManager()) state->Sell(*this);
    BuilderEngine::Forget(this);
    RemoveFromSave();
    RemoveFromGameEngine();
    RemoveFromBuilderGrid();
    engine::Object::Destroy(gameObject());
    UIManager::OpenGenericFeedbackPopup(platform::Localization::Translate(WorksiteRemovedLocKey),
                                        ResourcesFolderLoader::FetchSpriteById(ValidateIconSprite));
}

void Worksite::Activate() {
    if (removed_) return;
    UIElementsDisplayer::SetBuildableConstructionElement(this, BuilderStatus::None, std::string(), 0.0f);
    BuilderEngine::RemoveBuildableInConstruction(this);
    SetBuilderStatus(BuilderStatus::None, false);
    // Collected while this worksite's twin still has the info the links are matched against. Each
    // linked one goes through Activate rather than FinishRemove, so its own construction entry and
    // display are cleared as well.
    const std::vector<Worksite*> linked = LinkedWorksites();
    FinishRemove();
    for (Worksite* worksite : linked) worksite->Activate();
}

void Worksite::OpenSelection() {
    UIManager::OpenBuildableSelectionPopup(this);
    DisplayExpiringGreyModeInfoBubble(true);
}

void Worksite::Select() {
    const UnlockableState state = GetUnlockableState();
    // Tested before the status, so a linked worksite only ever opens the selection and can't be
    // activated or sped up from here. An empty reason never equals the enumerator.
    if (state.reason == WorksiteUnavailableReason::IsExteriorWorksite) {
        OpenSelection();
        return;
    }
    switch (CurrentBuilderStatus()) {
        case BuilderStatus::Active:
            // The count can be negative, so it is clamped for display: 3 workers with 5 in use
            // gives -2 and shows 0.
            UIManager::ShowDeliverersCount(std::max(0, AvailableDeliverers()));
            OpenSelection();
            break;
        case BuilderStatus::ReadyToActivate:
            Activate();
            // Logged after Activate has taken this worksite off the constructions, so the
            // available count sent is the one after the removal.
            LogWorksiteRemoved(false);
            break;
        case BuilderStatus::BeingConstructed:
            UIManager::OpenBuildableSpeedUpPopup(this);
            UIElementsDisplayer::HideBuildableFocusHint(this);
            break;
        default: break;
    }
}

void Worksite::UnselectBuildable() {
    Equipment::UnselectBuildable();
    // Pairs with the count shown by Select for an active worksite; it is also called when none was
    // shown.
    UIManager::HideDeliverersCount();
}

void Worksite::SpeedUp() {
    Equipment::SpeedUp();
    LogWorksiteRemoved(true);
}

void Worksite::RemoveTimeFromSpeedUp(int64_t durationInSeconds) {
    Equipment::RemoveTimeFromSpeedUp(durationInSeconds);
    // Linked worksites lose the same duration, which keeps their ends in step with the parent's.
    // The call recurses and stops at a worksite to which no other is linked.
    for (Worksite* worksite : LinkedWorksites()) worksite->RemoveTimeFromSpeedUp(durationInSeconds);
}

void Worksite::RestoreInfoFromSave(const BuildableRow& row) {
    Equipment::RestoreInfoFromSave(row);
    AddConstructionNavMeshObstacles();
}

int32_t Worksite::AvailableDeliverers() {
    int32_t used = 0;
    // Every interior construction counts, not only worksites: 6 inside workers with constructions
    // needing 2 and 3 leave 1.
    for (const Buildable* buildable : BuilderEngine::InteriorBuildablesInConstruction()) used += buildable->WorkersNeeded();
    return BuilderEngine::TotalInsideWorkers() - used;
}

void Worksite::LogWorksiteRemoved(bool speedupDone) {
    Analytics::LogEvent(WorksiteRemovedEvent, true, true,
                        {{WorksiteIdParam, BuildableId()},
                         {PlayerDeliverersAmountParam, BuilderEngine::TotalInsideWorkers()},
                         {PlayerDeliverersAvailableParam, AvailableDeliverers()},
                         {SpeedupDoneParam, speedupDone}});
}

// These match the extern template declarations in the header. Other sources including it rely on
// this single instantiation to link.
template class BuildableWithEngineEquivalent<EngineWorksite>;
template class Equipment<EngineWorksite>;

}  // namespace airport
