#pragma once
// A day of a month without a year (a season's start or end, placed around the day asked).
#include <cstdint>

namespace airport {

struct DayMonthDate {
    int32_t day = 1;
    int32_t month = 1;
};

}  // namespace airport
