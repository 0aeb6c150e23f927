/*
 * Computes a flight's category scores from its stored record and grades a score against an
 * expected share of its maximum. A category grade takes two stages: the contract's score sum less
 * the penalty owed gives a barometer, and the score is compared with the expected level only when
 * that barometer is not negative. Missing terms and zero divisors are reported and replaced by a
 * neutral value, so a caller gets a result in each case. The only state kept between calls is the
 * set of flight ids already logged.
 */
#include "game/simulation/scoring/ContractScoreComputer.h"

#include <limits>
#include <set>
#include <string>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "base/Rounding.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContractScoreInfo.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/simulation/scoring/PerformanceUtils.h"

namespace airport {
namespace {

// On overflow the sign of b tells the direction: subtracting a negative number can only pass the
// upper limit, subtracting a positive one only the lower.
int64_t SaturatingSubtract(int64_t a, int64_t b) {
    int64_t out = 0;
    if (!__builtin_sub_overflow(a, b, &out)) return out;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// The flights logged without objective entries: a flight's record is graded several times (its
// danger notice, its verdict, the contract's grades at its end), and said once is enough.
std::set<std::string>& FlightsWithoutObjectives() {
    static std::set<std::string> ids;
    return ids;
}
// Once this clearing has run, a flight id met before is logged again.
const RuntimeReset kReset("simulation.ContractScoreComputer", [] { FlightsWithoutObjectives().clear(); });

}  // namespace

int32_t ContractScoreArithmetic::Round(float value) {
    return Rounding::SaturateToInt32(Rounding::Round(static_cast<double>(value)));
}

int32_t ContractScoreArithmetic::Clamp(int64_t value) { return Rounding::SaturateToInt32(value); }

void ContractScoreArithmetic::ReportIssue(const std::string& reason) {
    DebugUtils::ReportIssue(CustomException(DebugUtils::CreateDebugMessage("[Scoring] " + reason), nullptr, ""));
}

bool ContractScoreArithmetic::HasServices(const ContractInfo& contractInfo) {
    return !contractInfo.NecessaryServicesIds().empty();
}

int32_t ContractScoreArithmetic::GetFlightBarometer(int32_t earnedPoints, int32_t flightCount, int32_t penaltyScore) {
    // The product is clamped before the subtraction. Three flights at a penalty of 40 owe 120, so
    // 100 earned points give a barometer of -20, which GetStatus grades VeryPoor.
    const int32_t owed = Clamp(static_cast<int64_t>(flightCount) * penaltyScore);
    const int32_t barometer = Clamp(static_cast<int64_t>(earnedPoints) - owed);
    // Single precision holds whole numbers exactly up to 16,777,216; a larger barometer can move
    // to a nearby value here.
    return Round(static_cast<float>(barometer));
}

int32_t ContractScoreArithmetic::CalculateObjectiveCompletion(const FlightPerformanceRow& flightSave, int32_t maxCompletionScore) {
    if (flightSave.IsCancelled()) return 0;
    const auto& completions = flightSave.ObjectiveCompletions;
    if (completions.empty()) {
        if (FlightsWithoutObjectives().insert(flightSave.FlightId()).second)
            engine::Debug::LogError("Flight " + flightSave.FlightId() + " has no objectives!!");
        return maxCompletionScore;
    }
    // A mean of floats is summed and divided in double precision and given in single.
    double sum = 0.0;
    // Entries weigh the same: completions of 1.0 and 0.5 average 0.75, which earns 75 of a maximum
    // of 100.
    for (const auto& entry : completions) sum += entry.Completion();
    const float average = static_cast<float>(sum / static_cast<double>(completions.size()));
    return Round(average * static_cast<float>(maxCompletionScore));
}

int32_t ContractScoreArithmetic::CalculateServiceCompletion(const FlightPerformanceRow& flightSave, int32_t maxCompletionScore) {
    if (flightSave.IsCancelled()) return 0;
    // The registry reports an id it does not hold.
    const ContractInfo* contract = ContractManager::GetContract(flightSave.ContractId());
    if (!contract) return 0;
    const size_t needed = contract->NecessaryServicesIds().size();
    // Keeps the divisions by the number of services below from dividing by 0.
    if (needed == 0) return 0;
    // A service the contract does not need counts its delivered share all the same.
    const float n = static_cast<float>(needed);
    // With two needed services, an inspection share of 1.0, a fuel share of 0.5 and no catering
    // give 0.5 + 0.25 = 0.75 of the maximum.
    const float share = flightSave.InspectionPercentage() / n + flightSave.FuelPercentage() / n + flightSave.CateringPercentage() / n;
    return Round(share * static_cast<float>(maxCompletionScore));
}

int32_t ContractScoreArithmetic::CalculateComfort(const FlightPerformanceRow& flightSave, const PlayerContractRow* /*playerContractSave*/,
                                                  int32_t maxScore) {
    if (flightSave.IsCancelled()) return 0;
    // The three wears count equally: 0.1, 0.2 and 0.3 average 0.2, so a maximum of 50 gives 40.
    const float wear = (flightSave.RampWear() + flightSave.TaxiwayWear() + flightSave.RunwayWear()) / 3.0f;
    return Round((1.0f - wear) * static_cast<float>(maxScore));
}

float ContractScoreArithmetic::GetTimeScore(int64_t maxScore, int64_t maxTime, int64_t delay) {
    if (maxTime == 0) {
        ReportIssue("A maximum time of 0: its time score counts 0");
        return 0.0f;
    }
    // A maximum score of 100 over a maximum time of 50 is worth 2 points per unit of time: a delay
    // of 10 earns 80, one of 70 earns -40, and a negative delay earns more than the maximum. The
    // subtraction is made in integers, so long times lose no precision before it.
    return (static_cast<float>(maxScore) / static_cast<float>(maxTime)) * static_cast<float>(SaturatingSubtract(maxTime, delay));
}

float ContractScoreArithmetic::GetPAXScore(int32_t maxScore, float paxPercentage) {
    return static_cast<float>(maxScore) * paxPercentage;
}

int32_t ContractScoreArithmetic::CalculateTimeliness(const FlightPerformanceRow& flightSave, const TimelinessComputerInfo& config) {
    if (flightSave.IsCancelled()) return 0;
    // Single-precision addition depends on its order, so moving these terms around can change the
    // rounded score.
    float sum = GetTimeScore(config.LandingScore(), config.MaxLandingTime(), flightSave.ArrivalDelay());
    sum += GetTimeScore(config.ParkingScore(), config.MaxParkingTime(), flightSave.GroundDelay());
    sum += GetTimeScore(config.TakeOffScore(), config.MaxTakeoffTime(), flightSave.DepartureDelay());
    // PaxOutScore is added whole for a flight that was not cancelled.
    sum += GetPAXScore(config.PaxOutScore(), 1.0f);
    const int32_t debarked = flightSave.DebarkedPAX();
    // The three shares below are measured against the disembarked count: 45 desked of 50
    // disembarked earn 0.9 of the check-in score. At 0 they are left out, while the time scores
    // and PaxOutScore still count.
    if (debarked == 0) {
        ReportIssue("Flight " + flightSave.FlightId() + " has no disembarked passengers: its passenger scores count 0");
    } else {
        const float d = static_cast<float>(debarked);
        sum += GetPAXScore(config.CheckInScore(), static_cast<float>(flightSave.CheckInDeskedPAX()) / d);
        sum += GetPAXScore(config.SecurityScore(), static_cast<float>(flightSave.SecurityGatedPAX()) / d);
        sum += GetPAXScore(config.BoardingScore(), static_cast<float>(flightSave.BoardingDeskedPAX()) / d);
    }
    return Round(sum);
}

ContractStatus ContractScoreArithmetic::GetStatus(const Airline& airline, float flightBarometer, float scoreAverage, int32_t scoreMax,
                                                  double kSatisfaction) {
    // Negative or not a number.
    if (!(static_cast<double>(flightBarometer) >= 0.0)) return ContractStatus::VeryPoor;
    const double k = kSatisfaction;
    const double max = static_cast<double>(scoreMax);
    const double average = static_cast<double>(scoreAverage);
    const double ratio = average / (max * k);
    // The negated test also catches a ratio that is not a number, such as 0 / 0 for a maximum of
    // 0. Written as ratio <= 0.75 it would let that value fail each later comparison and end as
    // Perfect.
    if (!(ratio > 0.75)) return ContractStatus::VeryPoor;
    if (ratio < 1.0) return ContractStatus::Poor;
    // The expected level k × max moved the fraction v of the way up to the maximum.
    auto target = [k, max](double v) { return k * max + (max - k * max) * v; };
    // With k = 0.5 and a maximum of 100 the expected level is 50. A score up to 37.5 is VeryPoor
    // and one below 50 Poor; from there, below 60 is Average, up to 75 Good and up to 87.5
    // VeryGood. Good and VeryGood include their upper bound, Average does not.
    if (average < target(0.2)) return ContractStatus::Average;
    if (average <= target(0.5)) return ContractStatus::Good;
    if (average <= target(0.75)) return ContractStatus::VeryGood;
    // The airline's threshold is a fraction on the same scale: at 0.9 in that example, Perfect
    // starts at 95.
    if (average < target(airline.PerfectContractThreshold())) return ContractStatus::Excellent;
    return ContractStatus::Perfect;
}

ContractStatus ContractScoreArithmetic::GetCategoryFlightStatus(const Airline& airline, const PlayerContractRow& contract,
                                                                const FlightPerformanceRow& flight, int32_t penaltyScore,
                                                                int32_t score, int32_t scoreMax, double kSatisfaction) {
    // The flight's number is passed as the flight count, so flight 3 with a penalty of 20 owes 60
    // against the sum of the whole contract.
    const int32_t barometer = GetFlightBarometer(contract.FlightScoreSum(), flight.FlightNumber(), penaltyScore);
    return GetStatus(airline, static_cast<float>(barometer), static_cast<float>(score), scoreMax, kSatisfaction);
}

const Airline* ContractScoreArithmetic::ContractAirline(const PlayerContractRow& contract) {
    // A record without terms and terms without an airline both end in null, so callers have one
    // pointer to test.
    const ContractInfo* info = contract.Info();
    const Airline* airline = info ? info->GetAirline() : nullptr;
    if (!airline) ReportIssue("Contract " + contract.ContractId() + " has no terms or airline: it has no grade");
    return airline;
}

int32_t ContractScoreArithmetic::MinimumPenaltyScore(const Airline* airline, const PlayerContractRow& contract,
                                                     int32_t relationshipEffect, int32_t maxScore) {
    const int32_t relationship = PlayerAirlinesData::GetAirlineRelationship(airline);
    const float penaltyFactor = PerformanceUtils::GetCurrentPenaltyFactor(contract);
    // Stays 0 when there is no effect to divide by, which leaves the full penalty factor ×
    // maximum.
    float quotient = 0.0f;
    if (relationshipEffect == 0)
        ReportIssue("A relationship effect of 0: the relationship counts 0 in the minimum penalty score");
    else
        quotient = static_cast<float>(relationship) / static_cast<float>(relationshipEffect);
    // A relationship of 25 with an effect of 100, a penalty factor of 0.5 and a maximum of 40
    // gives 0.75 × 20 = 15. With a positive effect, a better relationship lowers the penalty, and
    // one above the effect makes it negative.
    return Round((1.0f - quotient) * (penaltyFactor * static_cast<float>(maxScore)));
}

}  // namespace airport
