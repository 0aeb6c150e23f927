#pragma once
// The level-up popup's settings: how long after opening a tap anywhere on it closes it.
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class LevelUpPopupConfiguration : public ServerUpdatableConfig {
public:
    float DismissDelay() const { return _dismissDelay; }
    void SetDismissDelay(float seconds) { _dismissDelay = seconds; }
    void Read(ConfigReader& reader) override;

private:
    float _dismissDelay = 1.0f;
};

}  // namespace airport
