#pragma once
// A registry asset: the designer-set list of the game's airlinePassConfigs.
#include <string>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class AirlinePassConfig;

class GameAirlinePasses : public ServerUpdatableConfig {
public:
    std::vector<AirlinePassConfig*>& AirlinePassConfigs() { return _airlinePassConfigs; }
    const std::vector<AirlinePassConfig*>& AirlinePassConfigs() const { return _airlinePassConfigs; }
    void Read(ConfigReader& reader) override;

private:
    std::vector<AirlinePassConfig*> _airlinePassConfigs;
};

}  // namespace airport
