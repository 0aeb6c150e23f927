#pragma once
// The airline's factors at the relationship a contract was signed at (its record's
// PreviousRelationship): the share of the maximum score the airline expects (satisfaction) and the
// share below which it penalises (penalty). The score computers and the track record read them.
namespace airport {

class PlayerContractRow;

class PerformanceUtils {
public:
    // The contract airline's SatisfactionFactor in single precision; 0 (reported) for a record
    // without contract terms or airline.
    static float GetCurrentSatisfactoryFactor(const PlayerContractRow& contract);
    // Its PenaltyFactor the same way.
    static float GetCurrentPenaltyFactor(const PlayerContractRow& contract);
};

}  // namespace airport
