#pragma once
// Turns every finished or cancelled passenger flight into its flight-performance record and
// decides what the flight means for its contract. The aircraft calls it at its take-off end and
// when its flight is cancelled; the offline replay calls the same entry for the flights it flies.
//
// A finished flight: its record (times, wear, passengers, services, earnings, the objectives'
// completions, the passenger summaries) saved and published, the airline record's passenger and
// flight totals, then the contract's score, delay and verdict. A contract that can no longer
// recover breaks: its later flights leave their ramps' plannings, the airline relationship ends
// as a break, the contract is filed as cancelled, "Contract Break" is broadcast and the break
// penalty is paid (the balance may go below 0). While the offline replay runs every write goes
// to its result. The planning window's broken-contract mark and the loss's micro message come
// with the screens.
//
// The grading it stands on is here too: the flight's score over the four categories of its
// configuration (FlightPenaltyInfo), the minimum penalty and satisfaction scores, the contract
// predicates and the flight's verdict from them (ClassifyFlight), and the flight's status for
// the track record (GetFlightStatus).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/services/airlines/FlightCompletionStatus.h"
#include "game/data/config/ContractScoreInfo.h"
#include "game/simulation/scoring/ContractScoreComputer.h"

namespace airport {

class ContractObjectiveData;
class EngineAircraft;
class FlightPerformanceRow;
class PAXFlight;
class PaxSatisfactionConfig;

class FlightPenaltyComputer : public ContractScoreComputer<FlightPenaltyInfo, FlightPenaltyComputer> {
public:
    static constexpr std::string_view AirlineContractBreakdownEvent = "airlines_contract_breakdown";

    // The take-off end of the aircraft's flight; a flight already cancelled is handled as a
    // cancellation. The contract counts the flight only together with its saved record: when
    // anything fails before the record is written, the count is taken back, the failure is
    // reported (CouldNotSaveFlightPerformanceException) and nothing is thrown.
    static void ProcessPenalty(EngineAircraft& engineAircraft);
    // A cancelled flight: the debug history line "<id> ProcessPenaltyForCancelledFlight (ingame)"
    // ("(simulation)" while the offline simulation runs), then its record (every objective at 0,
    // no passenger summary), the contract's cancelled count and the verdict (Cancelled or
    // CancelledAndBreak), under the same rule.
    static void ProcessPenaltyForCancelledFlight(PAXFlight& cancelledFlight);

    // Scores the recorded flight against its contract (score sum, delay), classifies it, breaks
    // the contract when due and saves the contract; throws when the contract, its airline or the
    // computer's configuration is missing.
    static void CalculatePenaltyStatus(PAXFlight& flight, FlightPerformanceRow& flightSave, PlayerContractRow& contractSave);
    // round(single(takeOffPayment × totalFlights, taken in 32 bits) + penaltyFactor ×
    // paymentAtSigning), halves to even, saturated. A negative result is reported and paid as 0,
    // so a break never credits money.
    static int64_t BreakPenalty(int32_t takeOffPayment, int32_t totalFlights, float penaltyFactor, int64_t paymentAtSigning);
    // Told of each contract break with the contract's id and the flights it cancelled (the planning
    // window remembers them); none by default.
    static void SetContractBrokenListener(std::function<void(const std::string& contractId, int32_t cancelledFlights)> listener);


    // The passenger summaries of a taken-off flight, set on its record (a cancelled flight gets
    // none). Thoughts: of the passengers counted as boarded, one count per (thought target, area,
    // value band) of their terminal emotion events, and one per service they rolled, in the gate
    // area at the band of their average roll score for it; rows in the order first met.
    static void AggregatePaxThoughts(PAXFlight& flight, FlightPerformanceRow& flightSave);
    // Every boarding passenger's spendings added per service tag (64 bits, saturating).
    static void AggregatePaxSpendings(PAXFlight& flight, FlightPerformanceRow& flightSave);
    // Every boarding passenger's roll scores averaged per pax service, with the terminal's overall
    // hygiene once per passenger under "hygiene_pax_service" when the flight's airline expects it.
    static void AggregatePaxNeeds(PAXFlight& flight, FlightPerformanceRow& flightSave);

    // The value bands of the thoughts: the max value of each icon-per-value entry of the first
    // EmotionResult state thought, with its position (a later equal max value takes the earlier's
    // place); none without a configuration.
    using ThoughtBands = std::vector<std::pair<float, int32_t>>;
    static ThoughtBands GetThoughtBands(const PaxSatisfactionConfig* config);
    // The position of the first band, in order, whose max value reaches the value; 0 when none does.
    static int32_t GetThoughtBand(const ThoughtBands& bands, float value);

    // As the base, over MaxScoreByContract of the contract's terms.
    int32_t GetMinimumPenaltyScore(const Airline* airline, const PlayerContractRow& contract) const override;
    // The score per flight the airline expects at the relationship: round(its satisfaction factor
    // × MaxScoreByContract), in single precision.
    int32_t GetSatisfactionScore(const Airline& airline, int32_t relationship, const ContractInfo& contractInfo) const;
    // Service + objective + timeliness + comfort score of the record, in that order (0 cancelled).
    int32_t GetFlightScore(const FlightPerformanceRow& flightSave) const;

    // The contract predicates, on bar = the barometer of (flightScoresSum, numberOfFlights,
    // penaltyScore), F = numberOfFlightsLeft, D = MaxScoreByContract − GetSatisfactionScore and
    // ratio = (flightScoresSum / numberOfFlights as an integer quotient) / penaltyScore in double
    // precision. 32-bit arithmetic, each product and difference taken in 64 bits and clamped.
    bool IsBreak(int32_t flightScoresSum, int32_t numberOfFlights, int32_t penaltyScore, int32_t numberOfFlightsLeft,
                 const Airline& airline, int32_t relationship, const ContractInfo& contractInfo) const;
    bool IsLastChance(int32_t flightScoresSum, int32_t numberOfFlights, int32_t penaltyScore, int32_t numberOfFlightsLeft,
                      const Airline& airline, int32_t relationship, const ContractInfo& contractInfo) const;
    // A positive barometer of exactly F × D − 2 with at least two flights left.
    bool IsCritical(int32_t flightScoresSum, int32_t numberOfFlights, int32_t penaltyScore, int32_t numberOfFlightsLeft,
                    const Airline& airline, int32_t relationship, const ContractInfo& contractInfo) const;
    bool IsDanger(int32_t flightScoresSum, int32_t numberOfFlights, int32_t penaltyScore) const;
    bool IsWarning(int32_t flightScoresSum, int32_t numberOfFlights, int32_t penaltyScore) const;
    bool IsUnsatisfying(int32_t flightScoresSum, int32_t numberOfFlights, int32_t penaltyScore) const;
    bool NeedsToBeImproved(int32_t flightScoresSum, int32_t numberOfFlights, int32_t penaltyScore) const;
    bool NoPenalty(int32_t flightScoresSum, int32_t numberOfFlights, int32_t penaltyScore) const;

    // The verdict of a flight from the contract's score sum and flight count after it: Break (or
    // CancelledAndBreak) when IsBreak holds and the contract is not broken already; else Cancelled
    // for a cancelled flight; else the first of last chance or critical or danger → Danger,
    // warning → Warning, unsatisfying or needs-to-be-improved → Good, no penalty → Perfect. None
    // only when the ratio is not a number.
    std::optional<FlightCompletionStatus> ClassifyFlight(int32_t flightScoresSum, int32_t numberOfFlights, int32_t penaltyScore,
                                                         int32_t numberOfFlightsLeft, const Airline& airline,
                                                         int32_t relationship, const ContractInfo& contractInfo,
                                                         bool flightCancelled, bool contractAlreadyBroken) const;

    // The status of a stored flight for the track record: its score against the contract's
    // barometer over its completed and cancelled flights. None (reported) without terms, airline
    // or configuration.
    ContractStatus GetFlightStatus(const FlightPerformanceRow& flight, const PlayerContractRow& contract) const;

private:
    // The ratio of the predicates; 0 (reported) for no flight.
    static double Ratio(int32_t flightScoresSum, int32_t numberOfFlights, int32_t penaltyScore);
    // F × D, clamped to 32 bits.
    int64_t FlightsLeftTimesDeficit(int32_t numberOfFlightsLeft, const Airline& airline, int32_t relationship,
                                    const ContractInfo& contractInfo) const;
};

}  // namespace airport
