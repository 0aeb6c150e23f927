#pragma once
// The registry of missions. Add appends a mission unless the list already holds that very asset.
#include <string>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class MissionData;

class GameMissions : public ServerUpdatableConfig {
public:
    std::vector<MissionData*>& Missions() { return _missions; }
    const std::vector<MissionData*>& Missions() const { return _missions; }
    // Appends the mission unless the list already holds that very asset.
    void Add(MissionData* mission);
    void Read(ConfigReader& reader) override;

private:
    std::vector<MissionData*> _missions;
};

}  // namespace airport
