#pragma once
// The queuing simulator's clock: steps of DeltaTimeSec from StartTime to StartTime + DurationSec
// (included), departures before arrivals each step, a snapshot whenever the clock reads a
// multiple of SaveResultsStepSec (counted from clock time 0, the first period starting at 0)
// and a final one always.
#include <cstdint>
#include <string>

#include "game/simulation/queuing/QueuingModel.h"
#include "game/simulation/queuing/SimulationResults.h"

namespace airport::Pellumbra {

class SimulationMain {
public:
    // Bounds a run so that a typed window cannot make it endless or exhaust memory.
    static constexpr int64_t kMaxSteps = 20'000'000;
    static constexpr int64_t kMaxSnapshots = 1'000'000;

    // The refusal of parameters a run cannot take (a step below 1, a period of 0, a window past
    // the clock's range or over the bounds above), or empty.
    static std::string CheckParameters(const SimulationParameters& parameters);
    // Throws QueuingError for refused parameters, before any step; the model's errors pass through.
    static SimulationResults Run(const SimulationParameters& parameters, Airport& airport);
};

}  // namespace airport::Pellumbra
