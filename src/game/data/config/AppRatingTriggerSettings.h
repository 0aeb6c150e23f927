#pragma once
// When the app-rating popup may first show: the level the player must reach ("minLevel").
#include <cstdint>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class AppRatingTriggerSettings : public ServerUpdatableConfig {
public:
    static constexpr int32_t kDefaultMinLevel = 5;
    int32_t MinLevel() const { return _minLevel; }
    void SetMinLevel(int32_t level) { _minLevel = level; }
    void Read(ConfigReader& reader) override;

private:
    int32_t _minLevel = kDefaultMinLevel;
};

}  // namespace airport
