#pragma once
// Grades a whole contract from all its stored flights: its verdict becomes the contract's
// completion status when the contract ends. Changes no state.
//
// A flight's total adds its four category scores with the maxima of the category computers in the
// scene (the content pack's category configurations when a computer is absent).
#include <cstdint>
#include <vector>

#include "game/data/config/ContractScoreInfo.h"
#include "game/simulation/scoring/ContractScoreComputer.h"

namespace airport {

class MasterContractScoreComputer : public ContractScoreComputer<MasterContractScoreInfo, MasterContractScoreComputer> {
public:
    using ContractScoreArithmetic::GetStatus;

    // As the base, over MaxScoreByContract of the contract's terms.
    int32_t GetMinimumPenaltyScore(const Airline* airline, const PlayerContractRow& contract) const override;

    // Service + comfort + timeliness + objective score; a total outside −100000..100000 counts 0.
    int32_t GetFlightScoreAverage(const FlightPerformanceRow& flight) const;
    // The mean of the flights' totals in double precision, narrowed to single and rounded. An empty
    // list has no mean: it is reported and gives 0.
    int32_t GetTotalScoreAverage(const std::vector<FlightPerformanceRow>& flights) const;
    // Poor when the average over k × max is at most pf / k (single precision, inclusive); else the
    // grade of the average against the barometer of the contract's completed flights. None
    // (reported) for a record without terms, airline or configuration.
    ContractStatus GetStatus(const PlayerContractRow& contract, const std::vector<FlightPerformanceRow>& flights) const;

private:
    // The flight's total with the contract record it belongs to (null when none is signed).
    int32_t FlightTotal(const FlightPerformanceRow& flight, const PlayerContractRow* contract) const;
    static int32_t AverageOf(const std::vector<int32_t>& totals);
};

}  // namespace airport
