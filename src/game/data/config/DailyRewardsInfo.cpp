/*
 * Fills the daily reward tracks and the December box layouts from the content pack, and turns an
 * entry's reward type into the reward object to collect. DailyRewardsInfo::Read passes each track
 * to ReadTrack, where every DailyRewardsReward reads its own rewards through ReadReward. The
 * layouts are read last because they are checked against the size of the December track. Collect
 * goes through GetReward, which also updates the entry's current reward.
 */
#include "game/data/config/DailyRewardsInfo.h"

#include <set>
#include <stdexcept>
#include <string>

#include "game/data/config/ConfigReader.h"

namespace airport {
namespace {

// Indexed by month - 1, as _monthRewards is, so the names must stay in calendar order.
constexpr const char* kMonthKeys[12] = {"januaryRewards", "februaryRewards", "marchRewards",     "aprilRewards",   "mayRewards",      "juneRewards",
                                        "julyRewards",    "augustRewards",   "septemberRewards", "octoberRewards", "novemberRewards", "decemberRewards"};

// An absent key leaves the track as it is; entries are appended in pack order.
void ReadTrack(ConfigReader& reader, const char* key, std::vector<std::unique_ptr<DailyRewardsReward>>& track) {
    if (!reader.Has(key)) return;
    for (ConfigReader& entry : reader.Children(key)) {
        // Each entry is its own heap object, so its address holds while the vector grows.
        track.push_back(std::make_unique<DailyRewardsReward>());
        track.back()->Read(entry);
    }
}

template <class T>
void ReadReward(ConfigReader& reader, const char* key, std::unique_ptr<T>& reward) {
    // An absent key leaves the pointer null, which GetReward then hands on as "no reward".
    if (!reader.Has(key)) return;
    ConfigReader child = reader.Child(key);
    reward = std::make_unique<T>();
    reward->Read(child);
}

}  // namespace

void DailyRewardsReward::Read(ConfigReader& reader) {
    // The type and the reward objects are read independently: a Currency entry that only fills
    // "experienceReward" loads, but GetReward returns null for it.
    rewardType = reader.Enum<RewardType>("rewardType");
    if (reader.Has("tier")) _tier = reader.Enum<DailyRewardTier>("tier");
    ReadReward(reader, "experienceReward", experienceReward);
    ReadReward(reader, "currencyReward", currencyReward);
    ReadReward(reader, "insideWorkerReward", insideWorkerReward);
    ReadReward(reader, "outsideWorkerReward", outsideWorkerReward);
    ReadReward(reader, "buildableReward", buildableReward);
    ReadReward(reader, "blueprintReward", blueprintReward);
    ReadReward(reader, "buildableSkinReward", _buildableSkinReward);
    ReadReward(reader, "aircraftModelReward", _aircraftModelReward);
}

Reward* DailyRewardsReward::GetReward() {
    switch (rewardType) {
        case RewardType::Experience: _reward = experienceReward.get(); break;
        case RewardType::Currency: _reward = currencyReward.get(); break;
        case RewardType::InsideWorker: _reward = insideWorkerReward.get(); break;
        case RewardType::OutsideWorker: _reward = outsideWorkerReward.get(); break;
        case RewardType::Buildable: _reward = buildableReward.get(); break;
        case RewardType::Blueprint: _reward = blueprintReward.get(); break;
        case RewardType::AircraftModel: _reward = _aircraftModelReward.get(); break;
        case RewardType::BuildableSkin: _reward = _buildableSkinReward.get(); break;
        // Throws before _reward is assigned, so the previous current reward stays in place.
        default: throw std::out_of_range("rewardType " + std::to_string(static_cast<int>(rewardType)) + " is not a reward type");
    }
    return _reward;
}

void DailyRewardsReward::Collect() {
    if (Reward* reward = GetReward()) reward->Collect(RewardOrigin::CalendarDailyReward);
}

const std::vector<std::unique_ptr<DailyRewardsReward>>& DailyRewardsInfo::MonthRewards(int month) const {
    // Static, so the reference returned for a month such as 0 or 13 outlives the call.
    static const std::vector<std::unique_ptr<DailyRewardsReward>> kNone;
    return month >= 1 && month <= 12 ? _monthRewards[static_cast<size_t>(month - 1)] : kNone;
}

void DailyRewardsInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _minimumRealLifeHoursInterval = reader.Int("minimumRealLifeHoursInterval", Bound::NonNegative);
    ReadTrack(reader, "welcomeRewards", _welcomeRewards);
    ReadTrack(reader, "streakRewards", _streakRewards);
    for (size_t month = 0; month < 12; ++month) ReadTrack(reader, kMonthKeys[month], _monthRewards[month]);
    // Taken after the month loop has filled the track. Without December rewards it is 0, and a
    // layout that places even one reward fails.
    const size_t december = _monthRewards[11].size();
    if (!reader.Has("christmasCalendarSetups")) return;
    std::vector<ConfigReader> setups = reader.Children("christmasCalendarSetups");
    for (size_t s = 0; s < setups.size(); ++s) {
        ChristmasCalendarInfo setup;
        setup._rewards = setups[s].IntList("rewards", Bound::NonNegative);
        // Each December reward behind its own box, and every box within the December track.
        if (setup._rewards.size() > december)
            setups[s].Fail("rewards", "places " + std::to_string(setup._rewards.size()) + " rewards but the December track holds " + std::to_string(december));
        std::set<int32_t> boxes;
        for (int32_t box : setup._rewards) {
            // Entries count from 0 but messages count from 1: with 24 December rewards, entry 23
            // is the last valid one and entry 24 is reported as box 25. The cast relies on the
            // NonNegative bound above.
            if (static_cast<size_t>(box) >= december) setups[s].Fail("rewards", "box " + std::to_string(box + 1) + " lies beyond the December track");
            if (!boxes.insert(box).second) setups[s].Fail("rewards", "box " + std::to_string(box + 1) + " holds two rewards");
        }
        _christmasCalendarSetups.push_back(std::move(setup));
    }
}

void AnalyticsInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _logEverythingToPlayFab = reader.Bool("logEverythingToPlayFab", false);
}

}  // namespace airport
