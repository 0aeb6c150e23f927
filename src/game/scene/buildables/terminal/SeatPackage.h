#pragma once
// A package of seats where passengers wait at the gate. Its seat markers (one WaitingPoint child
// object per seat authored on its template, in seat order) become the seats of its twin at its
// first registration in the engine; later registrations (after a move or a stash) and the placer's
// drag only move the seats, free them and send their passengers away.
#include <vector>

#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/core/BuildableWithEngineEquivalent.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/equipment/EngineSeatPackage.h"

namespace airport {

class WaitingPoint;

// Instantiated once, in SeatPackage.cpp.
extern template class BuildableWithEngineEquivalent<EngineSeatPackage>;

class SeatPackage : public BuildableWithEngineEquivalent<EngineSeatPackage> {
public:
    AIRPORT_BUILDABLE_SAVE_HOOKS(SeatPackageRow, DatabaseUserSave::SeatPackageTable, SeatPackageRow(*this))

    const std::vector<WaitingPoint*>& Seats() const { return _seats; }
    // Its twin takes its settings from its template; each authored seat gets its marker.
    void InitializeFromSave(BuilderStatus status) override;
    // The seats made (or moved), then the registration with the engine.
    void AddToGameEngine() override;
    // The twin's seats made from the markers, once; with seats already there, they are moved.
    void InitializeWaitingPoints();
    // Each seat to its marker's ground position and rotation, freed, and its passenger (the first
    // one holding it) drops it. Nothing while the twin has no seat.
    void UpdateEngineSeatsPositions();
    // Every seat of the twin free.
    void Reset() override { Twin().Reset(); }

private:
    std::vector<WaitingPoint*> _seats;
    bool twinSetUp_ = false;
};

}  // namespace airport
