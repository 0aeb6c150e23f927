#pragma once
// A boarding desk, linked to the ramp whose aircraft it boards. The least of the kind: its twin
// with the points authored on its template, its link to a ramp (saved as the ramp's uid and found
// again among the registered ramps at restore), its row hooks on its table and its place among
// the equipment of its kind; its own behaviour comes with the kind.
#include <memory>
#include <vector>

#include "buildables/KindSaveHooks.h"
#include "buildables/core/Equipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/equipment/EngineBoardingDesk.h"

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
    void MoveInSave() override { kind_save::Add<BoardingDeskRow>(GetTableName(), Row()); }
    void ActivateInSave() override { kind_save::Activate<BoardingDeskRow>(GetTableName(), Row(), SaveExpansions()); }
    void RemoveFromSave() override { kind_save::Remove(GetTableName(), Row()); }
    std::vector<std::shared_ptr<BuildableRow>> GetStashedBuildablesOfSameType() override {
        return kind_save::Stashed<BoardingDeskRow>(GetTableName());
    }
    std::vector<IEquipment*> GetListOfSameEquipments() const override;

    // Its twin takes its settings and authored points from its template where it stands.
    void InitializeFromSave(BuilderStatus status) override;
    // Then the saved ramp, when it is registered, links the desk again.
    void RestoreInfoFromSave(const BuildableRow& row) override;

    Ramp* LinkedRamp() const { return linkedRamp_; }
    // Unless already linked to a ramp of that uid: linked, added to the ramp's desks, saved.
    void LinkToNewRamp(Ramp* newRamp);

private:
    BoardingDeskRow Row() const;

    Ramp* linkedRamp_ = nullptr;
    std::vector<std::unique_ptr<EnginePoint>> points_;
    bool twinSetUp_ = false;
};

}  // namespace airport
