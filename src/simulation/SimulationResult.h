#pragma once
// What one offline replay earned, paid and recorded, and whether a bound cut it short. The
// catch-up makes a new one for each absence or time skip; the replay fills it.
#include <cstdint>
#include <vector>

#include "foundation/history/HistoryRecord.h"

namespace airport {

class SimulationResult {
public:
    // Real seconds the duration limit still allowed; a negative value is kept as 0.
    explicit SimulationResult(int64_t remainingSeconds) : RemainingSeconds(remainingSeconds < 0 ? 0 : remainingSeconds) {}

    int64_t RemainingSeconds = 0;
    bool SimulationStoppedEarly = false;
    int64_t Income = 0;
    int64_t Loss = 0;
    // History records made during the replay, written with its batch save.
    std::vector<HistoryRecord> NewHistoryRecords;
};

}  // namespace airport
