#pragma once
// A passenger ramp. The least of the kind: its twin with the geometry and points authored on its
// template, the boarding desks linked to it, its row hooks on its table and its place among the
// equipment of its kind; its own behaviour comes with the kind.
#include <memory>
#include <vector>

#include "buildables/KindSaveHooks.h"
#include "buildables/core/Equipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/aircraft/EngineRamp.h"

namespace airport {

class BoardingDesk;
class EnginePoint;

// Instantiated once, in Ramp.cpp.
extern template class BuildableWithEngineEquivalent<EngineRamp>;
extern template class Equipment<EngineRamp>;

class Ramp : public Equipment<EngineRamp> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(RampRow, DatabaseUserSave::RampTable, RampRow(*this, Twin().HaulType()))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings, geometry and taxiway links from its template where it stands.
    void InitializeFromSave(BuilderStatus status) override;

    // The boarding desks linked to the ramp, in link order.
    const std::vector<BoardingDesk*>& BoardingDesks() const { return boardingDesks_; }
    // The desk joins the ramp and its twin the ramp's twin (once).
    void AddBoardingDesk(BoardingDesk* desk);

private:
    std::vector<BoardingDesk*> boardingDesks_;
    std::vector<std::unique_ptr<EnginePoint>> points_;
    bool twinSetUp_ = false;
};

}  // namespace airport
