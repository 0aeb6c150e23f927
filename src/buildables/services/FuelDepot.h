#pragma once
// A fuel depot, which supplies the fuel stations within its area of effect. The least of the kind: its twin, its row hooks on its table and its place among the
// equipment of its kind; its own behaviour comes with the kind.
#include "buildables/KindSaveHooks.h"
#include "buildables/core/Equipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/equipment/EngineFuelDepot.h"

namespace airport {

// Instantiated once, in FuelDepot.cpp.
extern template class BuildableWithEngineEquivalent<EngineFuelDepot>;
extern template class Equipment<EngineFuelDepot>;

class FuelDepot : public Equipment<EngineFuelDepot> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(FuelDepotRow, DatabaseUserSave::FuelDepotTable, FuelDepotRow(*this, Twin().CurrentFuel().Value()))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings and authored points from its template where it stands.
    void InitializeFromSave(BuilderStatus status) override;
    // A new depot starts full (at its capacity now); a restored one takes its saved fuel.
    void Initialize() override;
    void RestoreInfoFromSave(const BuildableRow& row) override;
    void RefillNow();
    // Registered, the depots supply the registered stations within their area of effect.
    void AddToGameEngine() override;
    // Every registered depot supplies the registered stations within its area of effect.
    static void LinkFuelSupply();

private:
    bool twinSetUp_ = false;
};

}  // namespace airport
