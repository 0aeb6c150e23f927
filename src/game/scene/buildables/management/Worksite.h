#pragma once
// A worksite, an obstacle the player clears. Clearing pays its price and, unless paid in premium
// currency, takes construction capacity: it then runs the buildable's construction over real time
// (its deliverers, the inside workers, counted as the workers it needs) and, once ready, a tap
// removes it with the sale effect. A linked worksite (one tied to a parent) is cleared and finished
// with its parent, never alone.
//
// Missing here: the selection popup's animations and bubbles beyond the calls below (they come
// with the selection screens).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/core/Equipment.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/equipment/EngineWorksite.h"

namespace airport {

// Instantiated once, in Worksite.cpp.
extern template class BuildableWithEngineEquivalent<EngineWorksite>;
extern template class Equipment<EngineWorksite>;

enum class WorksiteUnavailableReason : int32_t { LevelTooLow = 0, PrerequisiteWorksiteStillExists = 1, IsExteriorWorksite = 2 };

class UnlockableState {
public:
    explicit UnlockableState(bool unlockable) : unlockable(unlockable) {}
    UnlockableState(bool unlockable, WorksiteUnavailableReason reason) : unlockable(unlockable), reason(reason) {}
    static UnlockableState Unlockable() { return UnlockableState(true); }

    bool unlockable = false;
    std::optional<WorksiteUnavailableReason> reason;
};

class Worksite : public Equipment<EngineWorksite> {
public:
    static constexpr const char* WorksiteRemovedEvent = "worksite_removed";
    static constexpr const char* WorksiteIdParam = "worksite_id";
    static constexpr const char* PlayerDeliverersAmountParam = "player_deliveres_amount";
    static constexpr const char* PlayerDeliverersAvailableParam = "player_deliverers_available";
    static constexpr const char* SpeedupDoneParam = "speedup_done";
    static constexpr const char* WorksiteRemovedLocKey = "GenericFeedback/BuildableIsActivated/Worksite";

    // Activation writes the buildable columns only (a worksite has no expansion).
    std::string GetTableName() const override { return DatabaseUserSave::WorksiteTable; }
    void AddToSave() override { ::airport::kind_save::Add<WorksiteRow>(GetTableName(), WorksiteRow(*this)); }
    void MoveInSave() override { ::airport::kind_save::Move(GetTableName(), WorksiteRow(*this)); }
    void ActivateInSave() override;
    void RemoveFromSave() override { ::airport::kind_save::Remove(GetTableName(), WorksiteRow(*this)); }
    std::vector<std::shared_ptr<BuildableRow>> GetStashedBuildablesOfSameType() override {
        return ::airport::kind_save::Stashed<WorksiteRow>(GetTableName());
    }
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings from its template.
    void InitializeFromSave(BuilderStatus status) override;

    // The removal's time and deliverers.
    int32_t ConstructionTime() const override { return Twin().DeliveryTimer(); }
    int32_t WorkersNeeded() const override { return Twin().DeliveryAmount(); }

    // The worksites tied to this one: active ones of the buildable manager, then inactive ones.
    std::vector<Worksite*> LinkedWorksites() const;
    // Whether it can be cleared; the first reason that holds otherwise.
    UnlockableState GetUnlockableState() const;
    // Starts clearing: refused silently when not unlockable; the capacity test (skipped for premium
    // currency) and the price test show their own feedback. Pays, then starts this worksite and
    // its linked ones.
    void TryRemove();
    // The construction effect, then at once gone (no removal time) or the timed removal.
    void StartRemove();
    // The sale effect, its row, twin and cells gone, the scene object destroyed, the confirmation.
    void FinishRemove();
    // Finishing a cleared worksite (tap when ready, or the speed-up); its linked ones follow.
    void Activate() override;
    void Select() override;
    void UnselectBuildable() override;
    void SpeedUp() override;
    void RemoveTimeFromSpeedUp(int64_t durationInSeconds) override;
    void RestoreInfoFromSave(const BuildableRow& row) override;
    bool ShouldUpdateHygieneOnRemove() const override { return IsInterior(); }
    // The inside workers minus the workers of the interior constructions (may be negative).
    static int32_t AvailableDeliverers();
    void LogWorksiteRemoved(bool speedupDone);

private:
    void OpenSelection();
    bool removed_ = false;
};

}  // namespace airport
