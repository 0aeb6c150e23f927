#pragma once
// A registry asset: the designer-set list of the game's paxServices.
#include <string>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class PaxServiceConfig;

class GamePaxServices : public ServerUpdatableConfig {
public:
    std::vector<PaxServiceConfig*>& PaxServices() { return _paxServices; }
    const std::vector<PaxServiceConfig*>& PaxServices() const { return _paxServices; }
    void Read(ConfigReader& reader) override;

private:
    std::vector<PaxServiceConfig*> _paxServices;
};

}  // namespace airport
