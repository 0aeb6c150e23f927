#pragma once
// The player's starting values: the global passenger satisfaction of a new player.
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class PlayerInfo : public ServerUpdatableConfig {
public:
    float DefaultGlobalSatisfaction() const { return _defaultGlobalSatisfaction; }
    // The satisfaction is a fraction: 0..1.
    void Read(ConfigReader& reader) override;

private:
    float _defaultGlobalSatisfaction = 0.0f;
};

}  // namespace airport
