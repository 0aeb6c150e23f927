#pragma once
// Grades the services of one stored flight, or one service's delivery. Changes no state.
#include <cstdint>

#include "game/data/config/ContractScoreInfo.h"
#include "game/simulation/scoring/ContractScoreComputer.h"

namespace airport {

class ServiceScoreComputer : public ContractScoreComputer<ServiceComputerInfo, ServiceScoreComputer> {
public:
    // None for a contract without services; else the completion × round(max / numberOfServices)
    // graded against that share.
    ContractStatus GetServiceStatus(float serviceCompletion, int32_t numberOfServices, const Airline& airline,
                                    int32_t relationship) const;
    ContractStatus GetFlightServicesStatus(const FlightPerformanceRow& flightSave, const PlayerContractRow& contract) const;
};

}  // namespace airport
