#pragma once
// The game speeds offered by the debug tools' speed selector.
#include <cstdint>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class GameEngineSpeedValues : public ServerUpdatableConfig {
public:
    const std::vector<int32_t>& SpeedValues() const { return _speedValues; }
    void Read(ConfigReader& reader) override;

private:
    std::vector<int32_t> _speedValues;
};

}  // namespace airport
