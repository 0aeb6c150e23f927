/*
 * Reads an airline pass: the airline it belongs to and a list of rewards, each with a rank and one
 * asset picked by its reward type. The airline and the reward assets are named by id, and their
 * pointers are filled in after the whole pack is read, so Read must not follow them.
 */
#include "foundation/config/AirlinePassConfig.h"

#include "foundation/config/Airline.h"
#include "foundation/config/Blueprint.h"
#include "foundation/config/BuildableConfiguration.h"
#include "foundation/config/BuildableSkin.h"
#include "foundation/config/ConfigReader.h"
#include "foundation/config/Livery.h"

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
        // The type picks the one asset field that is read. A Buildable reward that also carries a
        // "livery" fails the unknown-field check below, since nothing has read that field.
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
