/*
 * Loads the refresh timer of one upgrade level and turns it into display text. Read takes the
 * common level fields first, then the timer in minutes, and GetFormattedValue works from that
 * timer alone.
 */
#include "game/data/config/ContractRefreshInfo.h"

#include <cmath>

#include "base/TimeSpan.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/ContractGeneration.h"

namespace airport {

// Below one hour the hour part is left out: 45 minutes gives "45 min", 90 minutes gives "1h 30
// min".
std::string ContractRefreshUpgradeLevel::GetFormattedValue() const {
    // Beyond the longest time span (or not a number) the display stays at the longest one.
    const double minutes = static_cast<double>(_contractRefreshTimerInMinutes);
    const TimeSpan timer = std::isfinite(minutes) && minutes >= 0 && minutes < TimeSpan::MaxValue.TotalMinutes() - 1
                               ? TimeSpan::FromMinutes(minutes)
                               : (std::isnan(minutes) || minutes < 0 ? TimeSpan::Zero : TimeSpan::MaxValue);
    if (timer.TotalHours() < 1) return std::to_string(timer.Minutes()) + " min";
    return std::to_string(timer.Hours()) + "h " + std::to_string(timer.Minutes()) + " min";
}

void ContractRefreshUpgradeLevel::Read(ConfigReader& reader) {
    UpgradeLevel::Read(reader);
    _contractRefreshTimerInMinutes = reader.Float("contractRefreshTimerInMinutes", Bound::Positive);
    // Bound::Positive limits only the lower end, so the upper end is checked separately here.
    if (_contractRefreshTimerInMinutes > kLongestContractTimerInMinutes)
        reader.Fail("contractRefreshTimerInMinutes", "is longer than a hundred years");
}

}  // namespace airport
