#pragma once
// The airline-unlock kinds that follow the player's contracts with another airline: contracts
// signed (those signed already count) and contracts completed after the objective's creation.
#include "game/services/airlines/AirlineObjective.h"

namespace airport {

void InstallAirlineContractObjectiveKinds();

// One more at each "Contract Signed By Player" with the target airline.
class SignContractsWithOtherAirline : public AirlineObjective {
public:
    SignContractsWithOtherAirline(const AirlineObjectiveData* objective, const Airline* airline, const Airline* targetAirline);
    void RegisterListeners() override;

private:
    const Airline* _targetAirline = nullptr;
};

// One more at each "Contract Completed" with the target airline.
class CompleteContractsWithOtherAirline : public AirlineObjective {
public:
    CompleteContractsWithOtherAirline(const AirlineObjectiveData* objective, const Airline* airline, const Airline* targetAirline);
    void RegisterListeners() override;

private:
    const Airline* _targetAirline = nullptr;
};

}  // namespace airport
