/*
 * Defines an upgrade whose levels each hold a duration, set by Read or by the constructor.
 */
#pragma once
// A timer in whole minutes.
#include <cstdint>
#include <string>

#include "game/data/config/UpgradeInfo.h"

namespace airport {

class TimerUpgradeLevel : public UpgradeLevel {
public:
    TimerUpgradeLevel() = default;
    explicit TimerUpgradeLevel(int32_t timerInMinutes) : _timerInMinutes(timerInMinutes) {}

    // Returns minutes, so a caller that counts in seconds must multiply by 60.
    int32_t Timer() const { return _timerInMinutes; }

    std::string GetFormattedValue() const override;
    void Read(ConfigReader& reader) override;

private:
    int32_t _timerInMinutes = 0;
};

class TimerUpgradeInfo : public UpgradeInfoT<TimerUpgradeLevel> {};

}  // namespace airport
