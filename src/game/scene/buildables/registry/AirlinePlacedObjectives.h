#pragma once
// The airline-unlock kinds that count what the player has placed: ramps certified for an
// aircraft type's haul (with a boarding desk) and buildables of listed configurations. Both
// recount the engine's registry on each change (none counted without an engine).
#include <vector>

#include "game/data/core/HaulType.h"
#include "game/services/airlines/AirlineObjective.h"

namespace airport {

class BuildableConfiguration;

void InstallAirlinePlacedObjectiveKinds();

// Ramps that can hold a flight of the haul and have a boarding desk, recounted when a desk is
// placed or unlinked.
class AircraftTypeCertified : public AirlineObjective {
public:
    AircraftTypeCertified(const AirlineObjectiveData* objective, const Airline* airline, HaulType haulTypeNeeded);
    void RegisterListeners() override;
    void UpdateRamps();

private:
    HaulType _haulTypeNeeded = HaulType::ShortHaul;
};

// Placed buildables whose configuration is listed, recounted when their number changes.
class PlacedBuildable : public AirlineObjective {
public:
    PlacedBuildable(const AirlineObjectiveData* objective, const Airline* airline, std::vector<BuildableConfiguration*> buildables);
    void RegisterListeners() override;

private:
    float Count() const;
    std::vector<BuildableConfiguration*> _buildables;
};

}  // namespace airport
