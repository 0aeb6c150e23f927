#include "game/data/config/AirlinePassConfig.h"

#include "game/data/config/Airline.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/Livery.h"

namespace airport {

void AirlinePassConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.Reference("airline", _airline);
    std::vector<ConfigReader> rewards = reader.Has("rewards") ? reader.Children("rewards") : std::vector<ConfigReader>();
    // Sized first: the pending references point into the list.
    _rewards.assign(rewards.size(), {});
    for (size_t i = 0; i < rewards.size(); ++i) {
        ConfigReader& entry = rewards[i];
        AirlinePassReward& reward = _rewards[i];
        reward._rank = entry.Int("rank", Bound::Positive);
        reward.rewardType = entry.Enum<RewardType>("rewardType");
        switch (reward.rewardType) {
            case RewardType::Buildable: entry.Reference("buildable", reward._buildable); break;
            case RewardType::BuildableSkin: entry.Reference("buildableSkin", reward._buildableSkin); break;
            case RewardType::Blueprint: entry.Reference("blueprint", reward._blueprint); break;
            case RewardType::AircraftModel: entry.Reference("livery", reward._livery); break;
            default: entry.Fail("rewardType", "only Buildable, BuildableSkin, Blueprint and AircraftModel rewards are read");
        }
        entry.CheckNoUnknownFields();
    }
}

}  // namespace airport
