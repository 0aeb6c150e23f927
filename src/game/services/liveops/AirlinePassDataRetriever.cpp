#include "game/services/liveops/AirlinePassDataRetriever.h"

#include <functional>
#include <map>

#include "base/RuntimeRegistry.h"
#include "game/data/core/GameData.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePassConfig.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"

namespace airport {
namespace {

std::map<std::string, int32_t, std::less<>>& CurrentRanks() {
    static std::map<std::string, int32_t, std::less<>> ranks;
    return ranks;
}
const RuntimeReset kReset("liveops.AirlinePassDataRetriever", [] { CurrentRanks().clear(); });

// The first reward of the kind whose granted asset has the id.
template <class T>
const AirlinePassReward* FirstReward(const AirlinePassConfig* pass, RewardType type, T* AirlinePassReward::*granted,
                                     const std::string& id) {
    if (!pass) return nullptr;
    for (const AirlinePassReward& reward : pass->Rewards()) {
        const T* asset = reward.*granted;
        if (reward.rewardType == type && asset && asset->Id() == id) return &reward;
    }
    return nullptr;
}

}  // namespace

AirlinePassDataRetriever::AirlinePassDataRetriever(const Airline& airline)
    : _airlineId(airline.Id()), _pass(GameData::GetAirlinePass(airline.Id())) {}

int32_t AirlinePassDataRetriever::GetUnlockRank(const BuildableConfiguration& buildable) const {
    const AirlinePassReward* reward = FirstReward(_pass, RewardType::Buildable, &AirlinePassReward::_buildable, buildable.Id());
    return reward ? reward->Rank() : 0;
}

int32_t AirlinePassDataRetriever::GetUnlockRank(const BuildableSkin& skin) const {
    const AirlinePassReward* reward = FirstReward(_pass, RewardType::BuildableSkin, &AirlinePassReward::_buildableSkin, skin.Id());
    return reward ? reward->Rank() : 0;
}

std::optional<int32_t> AirlinePassDataRetriever::GetUnlockRank(const Blueprint& blueprint) const {
    const AirlinePassReward* reward = FirstReward(_pass, RewardType::Blueprint, &AirlinePassReward::_blueprint, blueprint.Id());
    if (!reward) return std::nullopt;
    return reward->Rank();
}

int32_t AirlinePassDataRetriever::GetCurrentRank() const { return CurrentRank(_airlineId); }

int32_t AirlinePassDataRetriever::CurrentRank(std::string_view airlineId) {
    auto found = CurrentRanks().find(airlineId);
    return found == CurrentRanks().end() ? 0 : found->second;
}

void AirlinePassDataRetriever::SetCurrentRank(std::string_view airlineId, int32_t rank) {
    CurrentRanks().insert_or_assign(std::string(airlineId), rank);
}

}  // namespace airport
