/*
 * Loads a level's timer after the base level's fields and formats the minutes without a unit.
 */
#include "game/data/config/TimerUpgradeInfo.h"

namespace airport {

std::string TimerUpgradeLevel::GetFormattedValue() const { return std::to_string(_timerInMinutes); }

void TimerUpgradeLevel::Read(ConfigReader& reader) {
    UpgradeLevel::Read(reader);
    _timerInMinutes = reader.Int("timerInMinutes", Bound::NonNegative);
}

}  // namespace airport
