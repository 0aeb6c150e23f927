/*
 * Loads the level thresholds and level rewards, finds the rewards of a level and hands them out.
 * PlayerLevelSettings::Read fills a currency table and a worker table; GetRewards finds a level's
 * entry, and Collect on that entry passes its rewards on with the LevelUp origin. Each Read
 * empties its lists first, so reading again replaces entries instead of adding to them.
 */
#include "game/data/config/PlayerLevelSettings.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

// Keeps no record of having run: a second call passes every reward on again, so the caller must
// see to it that a level is collected once.
void PlayerLevelRewardItem::Collect() const {
    for (const auto& reward : _currencyRewards)
        if (reward) reward->Collect(RewardOrigin::LevelUp);
}

void PlayerLevelRewardItem::Read(ConfigReader& reader) {
    _level = reader.Int("level", Bound::Positive);
    _currencyRewards.clear();
    if (!reader.Has("currencyRewards")) return;
    // Each reward lives on the heap: its currency reference is filled in after the read.
    for (ConfigReader& entry : reader.Children("currencyRewards")) {
        _currencyRewards.push_back(std::make_unique<CurrencyReward>());
        _currencyRewards.back()->Read(entry);
    }
}

void PlayerLevelWorkerRewardItem::Collect() const {
    if (_insideWorkerRewards) _insideWorkerRewards->Collect(RewardOrigin::LevelUp);
    if (_outsideWorkerRewards) _outsideWorkerRewards->Collect(RewardOrigin::LevelUp);
}

void PlayerLevelWorkerRewardItem::Read(ConfigReader& reader) {
    _level = reader.Int("level", Bound::Positive);
    // Cleared before the optional sections are read, so a section missing from the data leaves
    // null, which Collect skips.
    _insideWorkerRewards.reset();
    _outsideWorkerRewards.reset();
    if (reader.Has("insideWorkerRewards")) {
        ConfigReader child = reader.Child("insideWorkerRewards");
        _insideWorkerRewards = std::make_unique<InsideWorkerReward>();
        _insideWorkerRewards->Read(child);
    }
    if (reader.Has("outsideWorkerRewards")) {
        ConfigReader child = reader.Child("outsideWorkerRewards");
        _outsideWorkerRewards = std::make_unique<OutsideWorkerReward>();
        _outsideWorkerRewards->Read(child);
    }
}

// Linear search in which the first match wins, so a second entry for the same level is never
// returned. Gives nullptr for a level without rewards. The table keeps ownership, and the pointer
// dangles once the settings are read again.
const PlayerLevelRewardItem* CurrencyLevelRewardTable::GetRewards(int32_t level) const {
    for (const auto& item : _currencies)
        if (item && item->Level() == level) return item.get();
    return nullptr;
}

const PlayerLevelWorkerRewardItem* WorkerLevelRewardTable::GetRewards(int32_t level) const {
    for (const auto& item : _workers)
        if (item && item->Level() == level) return item.get();
    return nullptr;
}

void PlayerLevelSettings::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _maxExperience = reader.Int("maxExperience", Bound::NonNegative);
    _maxLevel = reader.Int("maxLevel", 1, Bound::Positive);
    // Only 1 selects Increment; 0, an absent field and any larger number such as 2 all give Fixed.
    _levelThresholdMode = reader.Int("levelThresholdMode", 0, Bound::NonNegative) == 1 ? LevelThresholdMode::Increment : LevelThresholdMode::Fixed;
    _levelThresholds.clear();
    if (reader.Has("levelThresholds"))
        for (ConfigReader& entry : reader.Children("levelThresholds"))
            _levelThresholds.push_back({entry.Int("level", Bound::Positive), entry.Int("value", Bound::NonNegative), entry.Int("increment", 0)});
    _currencyRewards.Currencies().clear();
    if (reader.Has("currencyRewards"))
        for (ConfigReader& entry : reader.Children("currencyRewards")) {
            _currencyRewards.Currencies().push_back(std::make_unique<PlayerLevelRewardItem>());
            _currencyRewards.Currencies().back()->Read(entry);
        }
    _workerRewards.Workers().clear();
    if (reader.Has("workerRewards"))
        for (ConfigReader& entry : reader.Children("workerRewards")) {
            _workerRewards.Workers().push_back(std::make_unique<PlayerLevelWorkerRewardItem>());
            _workerRewards.Workers().back()->Read(entry);
        }
}

}  // namespace airport
