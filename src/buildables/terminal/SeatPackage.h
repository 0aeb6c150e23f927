#pragma once
// A package of seats where passengers wait. The least of the kind: its twin with the seats
// authored on its template, one WaitingPoint child object per seat (its _seats, in seat order),
// its row hooks on its table; its own behaviour comes with the kind.
#include <vector>

#include "buildables/KindSaveHooks.h"
#include "buildables/core/BuildableWithEngineEquivalent.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/equipment/EngineSeatPackage.h"

namespace airport {

class WaitingPoint;

// Instantiated once, in SeatPackage.cpp.
extern template class BuildableWithEngineEquivalent<EngineSeatPackage>;

class SeatPackage : public BuildableWithEngineEquivalent<EngineSeatPackage> {
public:
    AIRPORT_BUILDABLE_SAVE_HOOKS(SeatPackageRow, DatabaseUserSave::SeatPackageTable, SeatPackageRow(*this))

    const std::vector<WaitingPoint*>& Seats() const { return _seats; }
    // Its twin takes its settings and seats from its template where it stands; each seat gets its
    // scene object.
    void InitializeFromSave(BuilderStatus status) override;
    void Reset() override { Twin().Reset(); }

private:
    std::vector<WaitingPoint*> _seats;
    bool twinSetUp_ = false;
};

}  // namespace airport
