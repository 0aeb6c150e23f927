#pragma once
// The run-time missions of the tap kinds: taps that send waiting general-aviation aircraft away,
// and collections of the shops' gains (counted, or summed in dollars); and the use of a feature.
// InstallTapMissionKinds registers each kind for its definition class.
#include <string>

#include "game/data/config/PlayMissionKinds.h"
#include "game/services/progression/missions/Mission.h"

namespace airport {

void InstallTapMissionKinds();

// +1 per tap of a general-aviation aircraft of the world, present or landing later.
class TapOnGAMission : public Mission {
public:
    explicit TapOnGAMission(const TapOnGAMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
};

// +1 (or + the dollars collected) per collection of a shop's gains.
class TapOnShopMission : public Mission {
public:
    explicit TapOnShopMission(const TapOnShopMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
};
class TapOnShopGainsMission : public Mission {
public:
    explicit TapOnShopGainsMission(const TapOnShopGainsMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
};

// +1 each time the feature's used flag reports true: at once when it was used before listening
// (so a retroactive definition, starting at 1, reaches 2), or at its first use. A feature the
// player data does not track never progresses.
class UseFeatureMission : public Mission {
public:
    explicit UseFeatureMission(const UseFeatureMissionData& data) : Mission(&data), _featureId(data.FeatureId()) {}
    void RegisterListeners() override;
    const std::string& FeatureId() const { return _featureId; }

private:
    std::string _featureId;
};

}  // namespace airport
