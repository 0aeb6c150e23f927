#pragma once
// The airline pass of one airline: a ladder of ranks (1..MaxRank), each reached at a cumulative
// experience threshold and granting one reward. Designers author each rank's increment; the
// validation (run after every read) resizes the rewards and thresholds to MaxRank (thresholds by
// copying the last one with no increment), numbers the levels, sums the values and sets
// MaxExperience.
//
// Content-pack form ("$type": "AirlinePassConfig"): "id", "airline" (Airline id, required),
// "maxRank" (1..50, default the number of thresholds), "levelThresholds" (list of {"increment" >= 0},
// at least one) and "rewards" (optional), a list of {"rank": rank >= 1, "rewardType", and the one
// field of that type: "experienceReward" / "currencyReward" / "insideWorkerReward" /
// "outsideWorkerReward" (the reward objects of the daily rewards' form), "buildable"
// (BuildableConfiguration id), "buildableSkin" (BuildableSkin id), "blueprint" (Blueprint id) or
// "livery" (Livery id, for an aircraft model)}.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/config/PlayerLevelSettings.h"
#include "game/data/config/Rewards.h"
#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/core/RewardType.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class Airline;
class Blueprint;
class Livery;
class BuildableConfiguration;
class BuildableSkin;

// One reward of a pass: the rank that grants it, its kind and what it grants (only the slot of
// its kind is read). Copies share the slots and the collected flag.
struct AirlinePassReward {
    int32_t _rank = 0;
    RewardType rewardType = RewardType::Experience;
    std::shared_ptr<ExperienceReward> experienceReward;
    std::shared_ptr<CurrencyReward> currencyReward;
    std::shared_ptr<InsideWorkerReward> insideWorkerReward;
    std::shared_ptr<OutsideWorkerReward> outsideWorkerReward;
    BuildableConfiguration* _buildable = nullptr;
    BuildableSkin* _buildableSkin = nullptr;
    Blueprint* _blueprint = nullptr;
    Livery* _livery = nullptr;  // an aircraft-model reward's livery
    // Set when collected during this run; the save's "airline_pass_reward" rows tell across runs.
    std::shared_ptr<rx::ReactiveProperty<bool>> isCollected = std::make_shared<rx::ReactiveProperty<bool>>(false);

    int32_t Rank() const { return _rank; }
    RewardType GetRewardType() const { return rewardType; }
    rx::ReactiveProperty<bool>& IsCollected() const { return *isCollected; }

    // The slot of rewardType (none when empty), kept as the current reward; a type outside 0..7
    // throws std::out_of_range.
    Reward* GetReward() const;
    template <class T>
    T* GetReward() const {
        return dynamic_cast<T*>(GetReward());
    }
    // Collects GetReward() as an airline-pass reward (when there is one), then marks the rank
    // collected. The caller writes the save's row.
    void Collect() const;

    bool IsExperienceReward() const { return rewardType == RewardType::Experience; }
    bool IsCurrencyReward() const { return rewardType == RewardType::Currency; }
    bool IsInsideWorker() const { return rewardType == RewardType::InsideWorker; }
    bool IsOutsideWorker() const { return rewardType == RewardType::OutsideWorker; }
    bool IsBuildableReward() const { return rewardType == RewardType::Buildable; }
    bool IsBlueprintReward() const { return rewardType == RewardType::Blueprint; }
    bool IsAircraftModelReward() const { return rewardType == RewardType::AircraftModel; }
    bool IsBuildableSkinReward() const { return rewardType == RewardType::BuildableSkin; }

private:
    // The reward objects of the asset kinds, made on first use from the referenced assets.
    mutable std::shared_ptr<Reward> _assetReward;
    mutable std::shared_ptr<Reward> _reward;
};

class AirlinePassConfig : public ServerUpdatableConfig {
public:
    using LevelThreshold = PlayerLevelSettings::LevelThreshold;
    static constexpr int32_t kMaxRank = 50;

    Airline* GetAirline() const { return _airline; }
    int32_t MaxRank() const { return _maxRank; }
    const std::vector<LevelThreshold>& LevelThresholds() const { return _levelThresholds; }
    // One a rank after the validation, in the pack's order.
    const std::vector<AirlinePassReward>& Rewards() const { return _rewards; }
    int64_t MaxExperience() const { return _maxExperience; }

    void Read(ConfigReader& reader) override;
    // The engine's serialization callbacks: both validate.
    void OnBeforeSerialize() { Validate(); }
    void OnAfterDeserialize() { Validate(); }
    // The editor's check: MaxRank clamped to 1..50, then the validation.
    void OnValidate();
    // Rewards resized to MaxRank (default entries appended, the last removed), thresholds resized
    // (copies of the last, increment 0, appended), then levels i + 1 and cumulative values, and
    // MaxExperience the last value. An empty threshold list stays empty.
    void Validate();

    // A pass made by hand (tools and tests); validated.
    void Set(Airline* airline, std::vector<AirlinePassReward> rewards) {
        _airline = airline;
        _rewards = std::move(rewards);
        if (_maxRank == 0) _maxRank = static_cast<int32_t>(_rewards.size());
        if (_levelThresholds.empty()) _levelThresholds.push_back({});
        Validate();
    }
    void Set(Airline* airline, int32_t maxRank, std::vector<int32_t> increments, std::vector<AirlinePassReward> rewards);

private:
    Airline* _airline = nullptr;
    int32_t _maxRank = 0;
    std::vector<LevelThreshold> _levelThresholds;
    std::vector<AirlinePassReward> _rewards;
    int64_t _maxExperience = 0;
};

}  // namespace airport
