/*
 * Reads the default game speed, how many days of game data are kept, and the settings for skipping
 * time: its duration, the free, ad and paid counts, the price with its increment, and the reset
 * period. Only the speed is range-checked here.
 */
#include "foundation/config/GameEngineInfo.h"

#include "foundation/config/ConfigReader.h"

namespace airport {

void GameEngineInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _gameSpeed = reader.Int("gameSpeed");
    // The clock divides by the default speed (catch-up, real-time estimates): refuse 0 here.
    if (_gameSpeed <= 0) reader.Fail("gameSpeed", "must be above 0");
    _gameDataToKeepInZarvoDays = reader.Int("gameDataToKeepInZarvoDays");
    _skipTimeDurationInSeconds = reader.Int("skipTimeDurationInSeconds");
    _skipTimeFree = reader.Int("skipTimeFree");
    _skipTimeAd = reader.Int("skipTimeAd");
    _skipTimePaid = reader.Int("skipTimePaid");
    _skipTimeInitialPrice = reader.Int("skipTimeInitialPrice");
    _skipTimePriceIncrement = reader.Int("skipTimePriceIncrement");
    _skipTimeResetDurationInSeconds = reader.Int("skipTimeResetDurationInSeconds");
}

}  // namespace airport
