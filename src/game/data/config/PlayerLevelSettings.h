#pragma once
// The player levels' thresholds: the experience at which each level from 2 starts (entry i is
// level i + 2; level 1 starts at 0), the highest level and the cap of the experience, and the
// rewards of each level: currencies and permanent construction workers.
//
// Content-pack form: {"$type": "PlayerLevelSettings", "maxExperience", "maxLevel",
// "levelThresholdMode" (0 or 1), "levelThresholds": [{"level", "value", "increment"}],
// "currencyRewards": [{"level", "currencyRewards": [currency reward, ...]}],
// "workerRewards": [{"level", "insideWorkerRewards": worker reward, "outsideWorkerRewards": ...}]}
// (the reward forms: Rewards.h); the two reward lists are optional.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/config/Rewards.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class PlayerLevelRewardItem {
public:
    int32_t Level() const { return _level; }
    const std::vector<std::unique_ptr<CurrencyReward>>& CurrencyRewards() const { return _currencyRewards; }
    // Each currency reward in order, with the origin LevelUp.
    void Collect() const;
    void Read(ConfigReader& reader);
    void Add(std::unique_ptr<CurrencyReward> reward) { _currencyRewards.push_back(std::move(reward)); }
    void SetLevel(int32_t level) { _level = level; }

private:
    int32_t _level = 0;
    std::vector<std::unique_ptr<CurrencyReward>> _currencyRewards;
};

class PlayerLevelWorkerRewardItem {
public:
    int32_t Level() const { return _level; }
    const InsideWorkerReward* InsideWorkerRewards() const { return _insideWorkerRewards.get(); }
    const OutsideWorkerReward* OutsideWorkerRewards() const { return _outsideWorkerRewards.get(); }
    // The inside workers, then the outside ones, each when present, with the origin LevelUp.
    void Collect() const;
    void Read(ConfigReader& reader);
    void Set(int32_t level, std::unique_ptr<InsideWorkerReward> inside, std::unique_ptr<OutsideWorkerReward> outside) {
        _level = level;
        _insideWorkerRewards = std::move(inside);
        _outsideWorkerRewards = std::move(outside);
    }

private:
    int32_t _level = 0;
    std::unique_ptr<InsideWorkerReward> _insideWorkerRewards;
    std::unique_ptr<OutsideWorkerReward> _outsideWorkerRewards;
};

class CurrencyLevelRewardTable {
public:
    // The first item of that level, or null.
    const PlayerLevelRewardItem* GetRewards(int32_t level) const;
    void Collect(int32_t level) const {
        if (const PlayerLevelRewardItem* item = GetRewards(level)) item->Collect();
    }
    std::vector<std::unique_ptr<PlayerLevelRewardItem>>& Currencies() { return _currencies; }

private:
    std::vector<std::unique_ptr<PlayerLevelRewardItem>> _currencies;
};

class WorkerLevelRewardTable {
public:
    const PlayerLevelWorkerRewardItem* GetRewards(int32_t level) const;
    void Collect(int32_t level) const {
        if (const PlayerLevelWorkerRewardItem* item = GetRewards(level)) item->Collect();
    }
    std::vector<std::unique_ptr<PlayerLevelWorkerRewardItem>>& Workers() { return _workers; }

private:
    std::vector<std::unique_ptr<PlayerLevelWorkerRewardItem>> _workers;
};

class PlayerLevelSettings : public ServerUpdatableConfig {
public:
    enum class LevelThresholdMode { Fixed = 0, Increment = 1 };
    struct LevelThreshold {
        int32_t level = 0;      // the level that starts here
        int32_t value = 0;      // the experience at which it starts
        int32_t increment = 0;  // an authoring aid; the level logic does not read it
    };

    int32_t MaxExperience() const { return _maxExperience; }
    int32_t MaxLevel() const { return _maxLevel; }
    LevelThresholdMode ThresholdMode() const { return _levelThresholdMode; }
    const std::vector<LevelThreshold>& LevelThresholds() const { return _levelThresholds; }
    const CurrencyLevelRewardTable& CurrencyRewards() const { return _currencyRewards; }
    const WorkerLevelRewardTable& WorkerRewards() const { return _workerRewards; }
    void Read(ConfigReader& reader) override;

    // For settings built in code (tests).
    void Set(int32_t maxExperience, int32_t maxLevel, std::vector<LevelThreshold> thresholds) {
        _maxExperience = maxExperience;
        _maxLevel = maxLevel;
        _levelThresholds = std::move(thresholds);
    }
    CurrencyLevelRewardTable& MutableCurrencyRewards() { return _currencyRewards; }
    WorkerLevelRewardTable& MutableWorkerRewards() { return _workerRewards; }

private:
    int32_t _maxExperience = 0;
    int32_t _maxLevel = 1;
    LevelThresholdMode _levelThresholdMode = LevelThresholdMode::Fixed;
    std::vector<LevelThreshold> _levelThresholds;
    CurrencyLevelRewardTable _currencyRewards;
    WorkerLevelRewardTable _workerRewards;
};

}  // namespace airport
