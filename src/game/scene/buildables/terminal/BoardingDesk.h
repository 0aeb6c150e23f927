#pragma once
// A boarding desk, linked to the ramp whose aircraft it boards: its twin with the points authored
// on its template, its link to a ramp (saved as the ramp's uid and found again among the
// registered ramps at restore, dropped when it is stashed), the refusals to move the only desk of
// a ramp with active flights or to close the last open desk of an open ramp, and its speed
// upgrade rows saved with its row.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/core/Equipment.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/equipment/EngineBoardingDesk.h"

namespace airport {

class EnginePoint;
class Ramp;

// Instantiated once, in BoardingDesk.cpp.
extern template class BuildableWithEngineEquivalent<EngineBoardingDesk>;
extern template class Equipment<EngineBoardingDesk>;

class BoardingDesk : public Equipment<EngineBoardingDesk> {
public:
    // The row carries the linked ramp; moving the desk writes the whole row, its ramp with it.
    std::string GetTableName() const override { return DatabaseUserSave::BoardingDeskTable; }
    void AddToSave() override { kind_save::Add<BoardingDeskRow>(GetTableName(), Row(), SaveUpgrades()); }
    void MoveInSave() override;
    void ActivateInSave() override;
    void RemoveFromSave() override { kind_save::Remove(GetTableName(), Row()); }
    std::vector<std::shared_ptr<BuildableRow>> GetStashedBuildablesOfSameType() override {
        return kind_save::Stashed<BoardingDeskRow>(GetTableName());
    }
    std::vector<IEquipment*> GetListOfSameEquipments() const override;

    // Its twin takes its settings and authored points from its template where it stands.
    void InitializeFromSave(BuilderStatus status) override;
    // Then the saved ramp, when it is registered, links the desk again.
    void RestoreInfoFromSave(const BuildableRow& row) override;

    static constexpr const char* MoveErrorKey = "FloatingText/BoardingDesk/MoveError";
    static constexpr const char* DeskRampIsActiveErrorKey = "FloatingText/Equipment/DeskRampIsActiveError";

    Ramp* LinkedRamp() const { return linkedRamp_; }
    // Unless already linked to a ramp of that uid: linked, added to the ramp's desks, saved. A desk
    // put down again in its own ramp's zone is added back to the ramp's lists when it is missing
    // from them (never twice), or boarding would not find it.
    void LinkToNewRamp(Ramp* newRamp);
    // Leaves its ramp ("Boarding Desk Unlinked By Player") and saves the link as none.
    void UnlinkCurrentRamp();

    // Activated, "Boarding Desk Placed By Player" tells of its ramp.
    void Activate() override;
    // Leaving the engine, it leaves its ramp's lists (and keeps its ramp).
    void RemoveFromGameEngine() override;
    bool IsUsed() const override { return !Twin().CurrentPassengers().empty(); }
    // Refused while used, or when it is its ramp's only desk and the ramp has active flights.
    bool IsMovable() override;
    // Closing is refused for the last open desk of an open ramp; opening never.
    bool CanClose() const override;
    bool ToggleClose(bool closed, int64_t closedToggleDate) override;
    // Stashed, it leaves its ramp.
    void Stash() override;
    int64_t GetRefundValue() const override;
    std::vector<EquipmentUpgradeRow> SaveUpgrades() const override;

private:
    BoardingDeskRow Row() const;
    void SaveRampLink() const;

    Ramp* linkedRamp_ = nullptr;
    std::vector<std::unique_ptr<EnginePoint>> points_;
    bool twinSetUp_ = false;
};

}  // namespace airport
