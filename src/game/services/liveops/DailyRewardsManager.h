#pragma once
// The daily rewards' configuration in use: the content pack's first DailyRewardsInfo until a
// downloaded one replaces it (the content updater's SetConfig). The rest of the daily rewards (the
// calendar, claims) reads its settings from here; no more of the manager is built yet.
namespace airport {

class DailyRewardsInfo;

class DailyRewardsManager {
public:
    static void SetConfig(DailyRewardsInfo* config);
    // The configuration set last, else the pack's; null when neither has one.
    static DailyRewardsInfo* Config();
};

}  // namespace airport
