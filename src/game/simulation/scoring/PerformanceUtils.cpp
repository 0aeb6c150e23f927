/*
 * Reads an airline's satisfaction and penalty factors for a contract: the helper goes from the
 * record to its terms and on to the airline, and the two public methods ask that airline for the
 * factor at the record's previous relationship.
 */
#include "game/simulation/scoring/PerformanceUtils.h"

#include "game/services/airlines/ContractInfo.h"
#include "game/data/config/Airline.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/simulation/scoring/ContractScoreComputer.h"

namespace airport {
namespace {

const Airline* ContractAirline(const PlayerContractRow& contract) {
    const ContractInfo* info = contract.Info();
    const Airline* airline = info ? info->GetAirline() : nullptr;
    // Missing terms and a missing airline both end here, and the null returned becomes the
    // callers' factor of 0.
    if (!airline)
        ContractScoreArithmetic::ReportIssue("Contract " + contract.ContractId() +
                                             " has no terms or airline: its airline factors count 0");
    return airline;
}

}  // namespace

float PerformanceUtils::GetCurrentSatisfactoryFactor(const PlayerContractRow& contract) {
    const Airline* airline = ContractAirline(contract);
    return airline ? static_cast<float>(airline->SatisfactionFactor(contract.PreviousRelationship())) : 0.0f;
}

float PerformanceUtils::GetCurrentPenaltyFactor(const PlayerContractRow& contract) {
    const Airline* airline = ContractAirline(contract);
    return airline ? static_cast<float>(airline->PenaltyFactor(contract.PreviousRelationship())) : 0.0f;
}

}  // namespace airport
