/*
 * Loads a speed level after its base fields and formats it per hour: 2.5 a minute at 2 action
 * points gives 300.
 */
#include "game/data/config/SpeedInfo.h"

namespace airport {

std::string SpeedUpgradeLevel::GetFormattedValue() const {
    // Passengers per hour.
    return std::to_string(SaturatedReallyRoundToInt(_speedInMin * static_cast<float>(_actionPoints) * 60.0f));
}

void SpeedUpgradeLevel::Read(ConfigReader& reader) {
    UpgradeLevel::Read(reader);
    _speedInMin = reader.Float("speedInMin", Bound::Positive);
    _actionPoints = reader.Int("actionPoints", 1, Bound::Positive);
}

}  // namespace airport
