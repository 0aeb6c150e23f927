/*
 * Drives an airport through a window of time, collecting who left and what the areas held.
 * CheckParameters guards the arithmetic of Run, refusing values that would divide by zero, stall
 * the clock or push it out of range. Run then feeds the passengers leaving in each step into the
 * per-flight statistics and saves a snapshot when one is due.
 */
#include "game/simulation/queuing/SimulationMain.h"

#include <limits>

namespace airport::Pellumbra {

std::string SimulationMain::CheckParameters(const SimulationParameters& parameters) {
    if (parameters.DeltaTimeSec < 1)
        return "The simulation step must be at least 1 second (deltaTimeSec is " + std::to_string(parameters.DeltaTimeSec) + ")";
    if (parameters.SaveResultsStepSec == 0) return "The snapshot period must not be 0 (saveResultsStepSec)";
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    const int64_t delta = parameters.DeltaTimeSec;
    int64_t end = 0;
    // The step check above must come first, as kMin + delta would itself overflow for a negative
    // delta. One step of room is kept at both ends: the loop moves one delta past the end, and a
    // negative duration, which takes no steps, ends its only snapshot at StartTime - delta.
    if (__builtin_add_overflow(parameters.StartTime, parameters.DurationSec, &end) || parameters.StartTime < kMin + delta ||
        end > kMax - delta)
        return "The simulation window must stay within the 64-bit clock (startTime " + std::to_string(parameters.StartTime) +
               ", durationSec " + std::to_string(parameters.DurationSec) + ")";
    if (parameters.DurationSec >= 0) {
        const int64_t steps = parameters.DurationSec / delta + 1;
        if (steps > kMaxSteps)
            return "The simulation would take " + std::to_string(steps) + " steps, more than " + std::to_string(kMaxSteps);
        // INT64_MIN has no positive counterpart; any period that large gives at most a few snapshots.
        const int64_t period = parameters.SaveResultsStepSec == kMin ? kMax : (parameters.SaveResultsStepSec < 0 ? -parameters.SaveResultsStepSec
                                                                                                             : parameters.SaveResultsStepSec);
        // From 0 over 100 seconds with period 30 this gives 3 + 2 = 5: snapshots at 0, 30, 60 and
        // 90, plus the final one.
        const int64_t snapshots = parameters.DurationSec / period + 2;
        if (snapshots > kMaxSnapshots)
            return "The simulation would take up to " + std::to_string(snapshots) + " snapshots, more than " + std::to_string(kMaxSnapshots);
    }
    return {};
}

SimulationResults SimulationMain::Run(const SimulationParameters& parameters, Airport& airport) {
    if (const std::string refusal = CheckParameters(parameters); !refusal.empty()) throw QueuingError(refusal);
    // Creates the per-flight entries that the refresh calls below look up, so it must be built
    // from the same airport.
    SimulationResults results(airport);
    const int64_t end = parameters.StartTime + parameters.DurationSec;
    const int64_t delta = parameters.DeltaTimeSec;
    const int64_t period = parameters.SaveResultsStepSec;
    int64_t lastSaveTime = 0;
    int64_t previousTime = parameters.StartTime;
    int64_t currentTime = parameters.StartTime;
    while (currentTime <= end) {
        for (const auto& element : airport.ProcessPassengerDepartureFlow(previousTime, currentTime))
            results.LeftPassengersDepartureData.RefreshStatsByFlight(element->Value);
        for (const auto& element : airport.ProcessPassengerArrivalFlow(previousTime, currentTime))
            results.LeftPassengersArrivalData.RefreshStatsByFlight(element->Value);
        // A period of -1 divides every time (and INT64_MIN % -1 would trap).
        if (period == -1 || currentTime % period == 0) {
            // Must read the airport before ResetCounters, or the period's counts would be lost.
            results.AirportRelevantData.SaveSnapShot(lastSaveTime, currentTime, airport);
            airport.ResetCounters();
            lastSaveTime = currentTime;
        }
        previousTime = currentTime;
        currentTime += delta;
    }
    // The clock already stands one step past the last one handled, so delta is taken back. If that
    // step saved a snapshot, this one has equal start and end times.
    results.AirportRelevantData.SaveSnapShot(lastSaveTime, currentTime - delta, airport);
    return results;
}

}  // namespace airport::Pellumbra
