// The snow season's amount on a day, with seasons that cross the new year either side of their
// full depth, one within a year, a full depth not after the start, and the pack's refusals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/data/config/SnowInfo.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/core/WeatherMethods.h"

namespace airport {
namespace {

using airport::testing::TestPack;

TEST(SeasonalSnow, TheAmountFollowsTheSeasonAroundTheDay) {
    struct Case {
        DayMonthDate start, max, end;
        CalendarDay today;
        float amount;
    };
    const DayMonthDate dec1{1, 12}, jan15{15, 1}, feb28{28, 2}, nov1{1, 11}, jan31{31, 1};
    for (const Case& c : {
             Case{dec1, jan15, feb28, {2026, 12, 10}, 9.0f / 45.0f},  // start this year, full depth next
             Case{dec1, jan15, feb28, {2027, 2, 1}, 1.0f},
             Case{dec1, jan15, feb28, {2027, 3, 1}, 0.0f},
             Case{dec1, jan15, feb28, {2026, 11, 30}, 0.0f},
             Case{dec1, jan15, feb28, {2026, 12, 1}, 0.0f},
             Case{nov1, {1, 12}, jan31, {2027, 1, 15}, 1.0f},  // full depth before the new year
             Case{nov1, {1, 12}, jan31, {2026, 11, 16}, 0.5f},
             Case{{1, 2}, {10, 2}, {20, 2}, {2027, 2, 25}, 0.0f},  // within one year
             Case{{1, 2}, {10, 2}, {20, 2}, {2027, 2, 6}, 5.0f / 9.0f},
             Case{{10, 2}, {10, 2}, {20, 2}, {2027, 2, 10}, 1.0f},  // full depth on the start day: full at once
             Case{{10, 2}, {5, 2}, {20, 2}, {2027, 2, 12}, 1.0f},
             Case{{10, 2}, {10, 2}, {20, 2}, {2027, 2, 9}, 0.0f},
         }) {
        EXPECT_FLOAT_EQ(WeatherMethods::ComputeSnowValue(c.start, c.max, c.end, c.today), c.amount)
            << c.today.year << "-" << c.today.month << "-" << c.today.day;
    }
}

TEST(SeasonalSnow, UtcDaysRoundTrip) {
    const CalendarDay day = WeatherMethods::UtcDay(1798588800);  // 2026-12-30 00:00 UTC
    EXPECT_EQ(day.year, 2026);
    EXPECT_EQ(day.month, 12);
    EXPECT_EQ(day.day, 30);
    EXPECT_EQ(WeatherMethods::DaysFromCivil(day) * 86400, 1798588800);
}

TEST(SeasonalSnow, ThePackRefusesDaysMissingFromSomeYearsAndAnInvertedSnowfallRange) {
    struct Case {
        const char* name;
        nlohmann::json edit;
        const char* field;
        const char* reason;
    };
    for (const Case& c : {Case{"leap day", {{"snowMaxDate", {{"day", 29}, {"month", 2}}}}, "snowMaxDate.day", "29 February"},
                          Case{"no such day", {{"snowEndDate", {{"day", 31}, {"month", 4}}}}, "snowEndDate.day", "has no day 31"},
                          Case{"no such month", {{"snowStartDate", {{"day", 1}, {"month", 13}}}}, "snowStartDate.month", "1 to 12"},
                          Case{"inverted", {{"minSnowfallsDuration", 50}, {"maxSnowfallsDuration", 10}}, "maxSnowfallsDuration", "lies below"}}) {
        TestPack pack;
        pack.Edit("liveops/snow_info.json", [&c](nlohmann::json& j) { j.update(c.edit); });
        SCOPED_TRACE(c.name);
        pack.ExpectRefused(c.field, c.reason, "liveops/snow_info.json");
    }
}

}  // namespace
}  // namespace airport
