/*
 * Looks up the satisfaction and penalty factors that a contract's airline sets for the previous
 * relationship held in the contract row. Both getters share one lookup, from contract to terms to
 * airline, and return 0 when it finds no airline.
 */
#include "simulation/scoring/PerformanceUtils.h"

#include "airlines/ContractInfo.h"
#include "foundation/config/Airline.h"
#include "save/rows/PlayerContractRow.h"
#include "simulation/scoring/ContractScoreComputer.h"

namespace airport {
namespace {

const Airline* ContractAirline(const PlayerContractRow& contract) {
    const ContractInfo* info = contract.Info();
    const Airline* airline = info ? info->GetAirline() : nullptr;
    // Missing terms and a missing airline both end here as null, reported on every lookup; callers
    // must test the result before using it.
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
