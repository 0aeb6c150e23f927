#pragma once
// How the game clock runs at normal speed, how much game history the save keeps, and the
// time-skip allowances and prices.
#include <cstdint>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class GameEngineInfo : public ServerUpdatableConfig {
public:
    // Game seconds per real second at normal speed: the engine's default speed (above 0).
    int32_t GameSpeed() const { return _gameSpeed; }
    void SetGameSpeed(int32_t speed) { _gameSpeed = speed; }
    int32_t GameDataToKeepInZarvoDays() const { return _gameDataToKeepInZarvoDays; }
    int32_t SkipTimeDurationInSeconds() const { return _skipTimeDurationInSeconds; }
    int32_t SkipTimeFree() const { return _skipTimeFree; }
    int32_t SkipTimeAd() const { return _skipTimeAd; }
    int32_t SkipTimePaid() const { return _skipTimePaid; }
    int32_t SkipTimeInitialPrice() const { return _skipTimeInitialPrice; }
    int32_t SkipTimePriceIncrement() const { return _skipTimePriceIncrement; }
    int32_t SkipTimeResetDurationInSeconds() const { return _skipTimeResetDurationInSeconds; }

    void Read(ConfigReader& reader) override;

private:
    int32_t _gameSpeed = 0;
    int32_t _gameDataToKeepInZarvoDays = 0;
    int32_t _skipTimeDurationInSeconds = 0;
    int32_t _skipTimeFree = 0;
    int32_t _skipTimeAd = 0;
    int32_t _skipTimePaid = 0;
    int32_t _skipTimeInitialPrice = 0;
    int32_t _skipTimePriceIncrement = 0;
    int32_t _skipTimeResetDurationInSeconds = 0;
};

}  // namespace airport
