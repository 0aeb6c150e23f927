#pragma once
// A registry asset: the designer-set list of the game's services.
#include <string>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class Service;

class GameServices : public ServerUpdatableConfig {
public:
    std::vector<Service*>& Services() { return _services; }
    const std::vector<Service*>& Services() const { return _services; }
    void Read(ConfigReader& reader) override;

private:
    std::vector<Service*> _services;
};

}  // namespace airport
