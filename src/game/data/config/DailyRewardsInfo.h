#pragma once
// The daily rewards (welcome, streak and monthly tracks, the December calendar's layouts), the
// rewarded ads' settings and the analytics switch: designer data of the content pack.
//
// Content-pack fields:
// - DailyRewardsInfo: "minimumRealLifeHoursInterval" (>= 0), "welcomeRewards", "streakRewards",
//   "januaryRewards" ... "decemberRewards" (lists of daily rewards, each optional, default empty),
//   "christmasCalendarSetups" (list of {"rewards": [box - 1, ...]}: entry i puts the December
//   reward i behind box entry + 1; a layout whose boxes repeat or lie beyond the December track is
//   refused). A daily reward: {"rewardType", "tier" (Normal, Gold, Special; default Normal), and
//   the reward of its type under "experienceReward", "currencyReward", "insideWorkerReward",
//   "outsideWorkerReward", "buildableReward", "blueprintReward", "buildableSkinReward" or
//   "aircraftModelReward" (each optional: an empty entry gives no reward)}.
// - AdConfig: its own header (game/data/config/AdConfig.h), included here for its readers.
// - AnalyticsInfo: "logEverythingToPlayFab".
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/config/AdConfig.h"
#include "game/data/config/Rewards.h"
#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/core/RewardType.h"
#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class DailyRewardTier : int32_t { Normal = 0, Gold = 1, Special = 2 };

class DailyRewardsReward {
public:
    void Read(ConfigReader& reader);
    // The engine's serialization callbacks: nothing to do.
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {}

    bool IsExperienceReward() const { return rewardType == RewardType::Experience; }
    bool IsCurrencyReward() const { return rewardType == RewardType::Currency; }
    bool IsInsideWorker() const { return rewardType == RewardType::InsideWorker; }
    bool IsOutsideWorker() const { return rewardType == RewardType::OutsideWorker; }
    bool IsBuildableReward() const { return rewardType == RewardType::Buildable; }
    bool IsBlueprintReward() const { return rewardType == RewardType::Blueprint; }
    bool IsAircraftModelReward() const { return rewardType == RewardType::AircraftModel; }
    bool IsBuildableSkinReward() const { return rewardType == RewardType::BuildableSkin; }
    RewardType GetRewardType() const { return rewardType; }
    DailyRewardTier Tier() const { return _tier; }

    // The reward of the current type (none when the designer left it empty), kept as the entry's
    // current reward; a type outside 0..7 throws std::out_of_range.
    Reward* GetReward();
    // GetReward() when it is a T, else none (the current reward is updated either way).
    template <class T>
    T* GetReward() {
        return dynamic_cast<T*>(GetReward());
    }
    // Collects GetReward() as a calendar daily reward; nothing without one.
    void Collect();
    void UpdateRewardElement() {}
    Reward* CurrentReward() const { return _reward; }

    RewardType rewardType = RewardType::Experience;
    std::unique_ptr<ExperienceReward> experienceReward;
    std::unique_ptr<CurrencyReward> currencyReward;
    std::unique_ptr<InsideWorkerReward> insideWorkerReward;
    std::unique_ptr<OutsideWorkerReward> outsideWorkerReward;
    std::unique_ptr<BuildableReward> buildableReward;
    std::unique_ptr<BlueprintReward> blueprintReward;
    std::unique_ptr<BuildableSkinReward> _buildableSkinReward;
    std::unique_ptr<AircraftModelReward> _aircraftModelReward;
    DailyRewardTier _tier = DailyRewardTier::Normal;

private:
    Reward* _reward = nullptr;
};

struct ChristmasCalendarInfo {
    std::vector<int32_t> _rewards;
};

class DailyRewardsInfo : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    int32_t MinimumRealLifeHoursInterval() const { return _minimumRealLifeHoursInterval; }
    const std::vector<std::unique_ptr<DailyRewardsReward>>& WelcomeRewards() const { return _welcomeRewards; }
    const std::vector<std::unique_ptr<DailyRewardsReward>>& StreakRewards() const { return _streakRewards; }
    // The monthly track of a month, 1 (January) to 12; an empty list for another number.
    const std::vector<std::unique_ptr<DailyRewardsReward>>& MonthRewards(int month) const;
    const std::vector<ChristmasCalendarInfo>& ChristmasCalendarSetups() const { return _christmasCalendarSetups; }

private:
    int32_t _minimumRealLifeHoursInterval = 0;
    std::vector<std::unique_ptr<DailyRewardsReward>> _welcomeRewards;
    std::vector<std::unique_ptr<DailyRewardsReward>> _streakRewards;
    std::array<std::vector<std::unique_ptr<DailyRewardsReward>>, 12> _monthRewards;
    std::vector<ChristmasCalendarInfo> _christmasCalendarSetups;
};

class AnalyticsInfo : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    bool LogEverythingToPlayFab() const { return _logEverythingToPlayFab; }

private:
    bool _logEverythingToPlayFab = false;
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::DailyRewardTier> {
    using E = airport::DailyRewardTier;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"Normal", E::Normal}, {"Gold", E::Gold}, {"Special", E::Special}};
};
