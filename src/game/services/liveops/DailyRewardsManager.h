#pragma once
#include <cstdint>

// The daily rewards' configuration in use: the content pack's first DailyRewardsInfo until a
// downloaded one replaces it (the content updater's SetConfig). The rest of the daily rewards (the
// calendar, claims) reads its settings from here; no more of the manager is built yet but its
// "now": the real time (UTC Unix seconds) taken once for the run, which only
// IncrementIrlTimestamp moves (the debug tools' clock moves).
namespace airport {

class DailyRewardsInfo;

class DailyRewardsManager {
public:
    static void SetConfig(DailyRewardsInfo* config);
    // The configuration set last, else the pack's; null when neither has one.
    static DailyRewardsInfo* Config();

    // The daily rewards' "now": the device's UTC time taken at the first call of a run (Init will
    // take it at start-up once the rest of the manager is in), plus what IncrementIrlTimestamp added.
    static int64_t CurrentIrlTimestamp();
    // Moves that "now" by days × 86400 seconds (back for a negative count).
    static void IncrementIrlTimestamp(int32_t days);
};

}  // namespace airport
