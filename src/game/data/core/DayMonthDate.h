#pragma once
// A day of a month without a year (a season's start or end, placed around the day asked; the
// weather's snow season is configured with it).
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace airport {

struct DayMonthDate {
    // The configuration editor's month choices, in order.
    static constexpr std::array<std::pair<std::string_view, int32_t>, 12> MonthValues{{{"January", 1},
                                                                                      {"February", 2},
                                                                                      {"March", 3},
                                                                                      {"April", 4},
                                                                                      {"May", 5},
                                                                                      {"June", 6},
                                                                                      {"July", 7},
                                                                                      {"August", 8},
                                                                                      {"September", 9},
                                                                                      {"October", 10},
                                                                                      {"November", 11},
                                                                                      {"December", 12}}};

    constexpr DayMonthDate() = default;
    constexpr DayMonthDate(int32_t dayOfMonth, int32_t monthOfYear) : day(dayOfMonth), month(monthOfYear) {}
    constexpr int32_t Day() const { return day; }
    constexpr int32_t Month() const { return month; }

    int32_t day = 1;    // 1 to 31
    int32_t month = 1;  // 1 to 12
};

}  // namespace airport
