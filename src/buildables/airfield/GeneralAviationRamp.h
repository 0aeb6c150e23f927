#pragma once
// A general-aviation ramp. The least of the kind: its twin, its row hooks on its table and its place among the
// equipment of its kind; its own behaviour comes with the kind.
#include <memory>
#include <vector>
#include "buildables/KindSaveHooks.h"
#include "buildables/core/Equipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/aircraft/EngineGeneralAviationRamp.h"

namespace airport {

class EnginePoint;

// Instantiated once, in GeneralAviationRamp.cpp.
extern template class BuildableWithEngineEquivalent<EngineGeneralAviationRamp>;
extern template class Equipment<EngineGeneralAviationRamp>;

class GeneralAviationRamp : public Equipment<EngineGeneralAviationRamp> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(GeneralAviationRampRow, DatabaseUserSave::GeneralAviationRampTable, GeneralAviationRampRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings, geometry and taxiway links from its template where it stands.
    void InitializeFromSave(BuilderStatus status) override;

private:
    std::vector<std::unique_ptr<EnginePoint>> points_;
    bool twinSetUp_ = false;
};

}  // namespace airport
