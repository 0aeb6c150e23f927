#pragma once
// The airfield's runway. The least of the kind: its twin with the points authored on its
// template, its row hooks on its table and its place among the equipment of its kind; its own
// behaviour comes with the kind.
#include <vector>

#include "buildables/KindSaveHooks.h"
#include "buildables/core/Equipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/airside/EngineRunway.h"

namespace airport {

// Instantiated once, in Runway.cpp.
extern template class BuildableWithEngineEquivalent<EngineRunway>;
extern template class Equipment<EngineRunway>;

class Runway : public Equipment<EngineRunway> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(RunwayRow, DatabaseUserSave::RunwayTable, RunwayRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings and points from its template where it stands, with the links of
    // the taxiway when there is one.
    void InitializeFromSave(BuilderStatus status) override;
    // Its points find their taxiway links again (the taxiway may come after the runway).
    void LinkToTaxiway();

private:
    bool twinSetUp_ = false;
};

}  // namespace airport
