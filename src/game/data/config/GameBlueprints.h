#pragma once
// A registry asset: the designer-set list of the game's blueprints.
#include <string>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class Blueprint;

class GameBlueprints : public ServerUpdatableConfig {
public:
    std::vector<Blueprint*>& Blueprints() { return _blueprints; }
    const std::vector<Blueprint*>& Blueprints() const { return _blueprints; }
    void Read(ConfigReader& reader) override;

private:
    std::vector<Blueprint*> _blueprints;
};

}  // namespace airport
