/*
 * Loads the clock, history and time-skip settings as whole numbers, none with a fallback value
 * given here. The speed must be above 0.
 */
#include "game/data/config/GameEngineInfo.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void GameEngineInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    // The clock divides by the default speed (catch-up, real-time estimates): refuse 0 here.
    _gameSpeed = reader.Int("gameSpeed", Bound::Positive);
    // From here on 0 is accepted and only negative numbers are refused, so an allowance, a price
    // or a duration may be 0.
    _gameDataToKeepInZarvoDays = reader.Int("gameDataToKeepInZarvoDays", Bound::NonNegative);
    _skipTimeDurationInSeconds = reader.Int("skipTimeDurationInSeconds", Bound::NonNegative);
    _skipTimeFree = reader.Int("skipTimeFree", Bound::NonNegative);
    _skipTimeAd = reader.Int("skipTimeAd", Bound::NonNegative);
    _skipTimePaid = reader.Int("skipTimePaid", Bound::NonNegative);
    _skipTimeInitialPrice = reader.Int("skipTimeInitialPrice", Bound::NonNegative);
    _skipTimePriceIncrement = reader.Int("skipTimePriceIncrement", Bound::NonNegative);
    _skipTimeResetDurationInSeconds = reader.Int("skipTimeResetDurationInSeconds", Bound::NonNegative);
}

}  // namespace airport
