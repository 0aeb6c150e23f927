#pragma once
// The run-time airline-unlock objectives of each kind, by the tier that reads what they follow:
// the global satisfaction and a relationship here; the signed and completed contracts with the
// save (save/objectives/AirlineContractObjectives.h); ramps and placed buildables with the scene
// (scene/buildables/registry/AirlinePlacedObjectives.h). Each tier registers its kinds'
// factories (Install...) before airline records are made.
#include <string>

#include "game/services/airlines/AirlineObjective.h"

namespace airport {

void InstallAirlineObjectiveKinds();

// Follows the player's global satisfaction, starting from its current value.
class GlobalSatisfaction : public AirlineObjective {
public:
    GlobalSatisfaction(const AirlineObjectiveData* objective, const Airline* airline);
    void RegisterListeners() override;
    // The progress rounded half to even to a whole number.
    std::string ProgressToString() const override;
};

// Takes the player's relationship with the target airline at each change of that relationship
// after the objective's creation (0 until then).
class RelationshipWithOtherAirline : public AirlineObjective {
public:
    RelationshipWithOtherAirline(const AirlineObjectiveData* objective, const Airline* airline, const Airline* targetAirline);
    void RegisterListeners() override;
    // The progress rounded half to even to 2 decimals.
    std::string ProgressToString() const override;
    // The condition must be a relationship one (std::bad_cast otherwise): its target is taken again.
    void Restore(const AirlineObjectiveRow& row) override;
    const Airline* TargetAirline() const { return _targetAirline; }

private:
    const Airline* _targetAirline = nullptr;
};

}  // namespace airport
