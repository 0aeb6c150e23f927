/*
 * Loads an airline pass, brings its rank ladder into a consistent shape and hands out its rewards.
 * Read takes the thresholds first, because their number is the default rank count, then the
 * rewards, and ends in Validate, which fits both lists to the rank count and derives levels,
 * cumulative values and the maximum experience. GetReward later turns an entry's kind and slot
 * into a reward object, which Collect grants.
 */
#include "game/data/config/AirlinePassConfig.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/data/config/Airline.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/Livery.h"

namespace airport {
namespace {

template <class T>
void ReadSlot(ConfigReader& entry, const char* key, std::shared_ptr<T>& slot) {
    ConfigReader child = entry.Child(key);
    slot = std::make_shared<T>();
    slot->Read(child);
}

}  // namespace

// The returned pointer is owned by this entry through _reward, so callers must not delete it. An
// empty slot gives null, as in a default entry: Experience with no object.
Reward* AirlinePassReward::GetReward() const {
    switch (rewardType) {
        case RewardType::Experience: _reward = experienceReward; break;
        case RewardType::Currency: _reward = currencyReward; break;
        case RewardType::InsideWorker: _reward = insideWorkerReward; break;
        case RewardType::OutsideWorker: _reward = outsideWorkerReward; break;
        case RewardType::Buildable:
            // The reward object is made at the first call and reused. The four asset kinds share
            // _assetReward, so kind and asset have to be settled before that call: after a switch
            // to another asset the first object would still be returned.
            if (!_assetReward && _buildable) _assetReward = std::make_shared<BuildableReward>(1, _buildable);
            _reward = _buildable ? _assetReward : nullptr;
            break;
        case RewardType::Blueprint:
            if (!_assetReward && _blueprint) {
                auto made = std::make_shared<BlueprintReward>();
                made->Set(_blueprint);
                _assetReward = made;
            }
            _reward = _blueprint ? _assetReward : nullptr;
            break;
        case RewardType::BuildableSkin:
            if (!_assetReward && _buildableSkin) {
                auto made = std::make_shared<BuildableSkinReward>();
                made->Set(_buildableSkin);
                _assetReward = made;
            }
            _reward = _buildableSkin ? _assetReward : nullptr;
            break;
        case RewardType::AircraftModel:
            if (!_assetReward && _livery) {
                auto made = std::make_shared<AircraftModelReward>();
                made->Set(_livery);
                _assetReward = made;
            }
            _reward = _livery ? _assetReward : nullptr;
            break;
        default: throw std::out_of_range("rewardType " + std::to_string(static_cast<int>(rewardType)) + " is not a reward type");
    }
    return _reward.get();
}

void AirlinePassReward::Collect() const {
    if (Reward* reward = GetReward()) reward->Collect(RewardOrigin::AirlinePass);
    // Set last, so an exception from GetReward or from the grant leaves the flag as it was; an
    // entry without a reward is still marked.
    isCollected->SetValue(true);
}

void AirlinePassConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.Reference("airline", _airline);
    std::vector<ConfigReader> thresholds = reader.Children("levelThresholds", Entries::AtLeastOne);
    _levelThresholds.clear();
    for (ConfigReader& entry : thresholds) {
        LevelThreshold threshold;
        threshold.increment = entry.Int("increment", Bound::NonNegative);
        entry.CheckNoUnknownFields();
        _levelThresholds.push_back(threshold);
    }
    // The limit below holds for the default too: a pack with 60 thresholds and no maxRank gets 60
    // here and fails that test.
    _maxRank = reader.Int("maxRank", static_cast<int32_t>(_levelThresholds.size()), Bound::Positive);
    if (_maxRank > kMaxRank) reader.Fail("maxRank", "must be at most " + std::to_string(kMaxRank));
    std::vector<ConfigReader> rewards = reader.Has("rewards") ? reader.Children("rewards") : std::vector<ConfigReader>();
    // The pending references point into the list: it is sized first, with room for the default
    // entries the validation appends, and a pack may not give more rewards than ranks (the
    // validation would drop entries the loader still has to fill).
    if (rewards.size() > static_cast<size_t>(_maxRank))
        reader.Fail("rewards", std::to_string(rewards.size()) + " rewards for " + std::to_string(_maxRank) + " ranks");
    _rewards.reserve(static_cast<size_t>(_maxRank));
    _rewards.assign(rewards.size(), {});
    for (size_t i = 0; i < rewards.size(); ++i) {
        ConfigReader& entry = rewards[i];
        AirlinePassReward& reward = _rewards[i];
        reward._rank = entry.Int("rank", Bound::Positive);
        reward.rewardType = entry.Enum<RewardType>("rewardType");
        switch (reward.rewardType) {
            case RewardType::Experience: ReadSlot(entry, "experienceReward", reward.experienceReward); break;
            case RewardType::Currency: ReadSlot(entry, "currencyReward", reward.currencyReward); break;
            case RewardType::InsideWorker: ReadSlot(entry, "insideWorkerReward", reward.insideWorkerReward); break;
            case RewardType::OutsideWorker: ReadSlot(entry, "outsideWorkerReward", reward.outsideWorkerReward); break;
            case RewardType::Buildable: entry.Reference("buildable", reward._buildable); break;
            case RewardType::BuildableSkin: entry.Reference("buildableSkin", reward._buildableSkin); break;
            case RewardType::Blueprint: entry.Reference("blueprint", reward._blueprint); break;
            case RewardType::AircraftModel: entry.Reference("livery", reward._livery); break;
            default: entry.Fail("rewardType", "not a reward type");
        }
        // Comes after the switch has read the one field of the kind, so a field of another kind,
        // such as "livery" on a currency reward, counts as unknown.
        entry.CheckNoUnknownFields();
    }
    Validate();
}

void AirlinePassConfig::OnValidate() {
    // Clamping comes first because Validate itself stops only negative counts: 0 becomes 1 and 80
    // becomes 50.
    _maxRank = std::clamp(_maxRank, 1, kMaxRank);
    Validate();
}

void AirlinePassConfig::Validate() {
    // A negative count would turn into a huge size_t; cut to 0, it empties both lists instead.
    const size_t ranks = static_cast<size_t>(std::max(_maxRank, 0));
    while (_rewards.size() < ranks) _rewards.emplace_back();
    while (_rewards.size() > ranks) _rewards.pop_back();
    // Increments 100 and 50 with 4 ranks become 100, 50, 0, 0, so the values are 100, 150, 150,
    // 150 and ranks 3 and 4 need no more experience than rank 2. The level set on the copy is
    // overwritten by the numbering below.
    while (!_levelThresholds.empty() && _levelThresholds.size() < ranks) {
        LevelThreshold copy = _levelThresholds.back();
        copy.level += 1;
        copy.increment = 0;
        _levelThresholds.push_back(copy);
    }
    while (_levelThresholds.size() > ranks) _levelThresholds.pop_back();
    // Values are rebuilt from the increments alone, so running Validate again on unchanged data
    // gives the same result.
    int32_t value = 0;
    for (size_t i = 0; i < _levelThresholds.size(); ++i) {
        LevelThreshold& threshold = _levelThresholds[i];
        threshold.level = static_cast<int32_t>(i) + 1;
        value = i == 0 ? threshold.increment : value + threshold.increment;
        threshold.value = value;
    }
    _maxExperience = _levelThresholds.empty() ? 0 : _levelThresholds.back().value;
}

// Takes maxRank as given, without the clamp of OnValidate. Rewards and increments beyond it are
// dropped, and an empty increment list gives a maximum experience of 0.
void AirlinePassConfig::Set(Airline* airline, int32_t maxRank, std::vector<int32_t> increments, std::vector<AirlinePassReward> rewards) {
    _airline = airline;
    _maxRank = maxRank;
    _levelThresholds.clear();
    for (int32_t increment : increments) _levelThresholds.push_back({0, 0, increment});
    _rewards = std::move(rewards);
    Validate();
}

}  // namespace airport
