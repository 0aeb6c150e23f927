#pragma once
// The snow season on the device's calendar (UTC): the day the snow starts, the day it lies at
// full depth and the last day with snow, each a day of a month without a year; and the shortest
// and longest real seconds between two switches of the falling snow.
//
// Content-pack fields: "snowStartDate", "snowMaxDate", "snowEndDate" (each {"day", "month"}; 29
// February is refused: it is missing most years), "minSnowfallsDuration", "maxSnowfallsDuration"
// (seconds, >= 0, max not below min).
#include <cstdint>

#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/core/DayMonthDate.h"

namespace airport {

class SnowInfo : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    DayMonthDate SnowStartDate() const { return _snowStartDate; }
    DayMonthDate SnowMaxDate() const { return _snowMaxDate; }
    DayMonthDate SnowEndDate() const { return _snowEndDate; }
    float MinSnowfallsDuration() const { return _minSnowfallsDuration; }
    float MaxSnowfallsDuration() const { return _maxSnowfallsDuration; }

    DayMonthDate _snowStartDate{1, 12};
    DayMonthDate _snowMaxDate{15, 1};
    DayMonthDate _snowEndDate{28, 2};
    float _minSnowfallsDuration = 30.0f;
    float _maxSnowfallsDuration = 120.0f;
};

}  // namespace airport
