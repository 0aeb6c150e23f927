/*
 * Pins the calendar arithmetic of UserInterfaceUtils to fixed dates around New Year 2024, and the
 * handling of enum values that have no entry. The tests pass values straight to static functions
 * and share no state, so their order does not matter. Expected dates are spelled out as literals,
 * so a shifted week boundary or rounding rule shows up as a wrong date.
 */
#include <gtest/gtest.h>

#include "game/data/core/Utils.h"
#include "game/screens/kit/UserInterfaceUtils.h"

namespace airport {
namespace user_interface_utils_tests {

struct WeekCase {
    DateTime from;
    DayOfWeek day;
    DateTime previous;
    DateTime next;
};

TEST(UserInterfaceUtils, PreviousAndNextWeekdayAreInTheNeighbouringMondayToSundayWeeks) {
    // 2024-01-01 is a Monday, 2024-01-07 a Sunday.
    const WeekCase cases[] = {
        {DateTime(2024, 1, 1), DayOfWeek::Monday, DateTime(2023, 12, 25), DateTime(2024, 1, 8)},
        {DateTime(2024, 1, 7), DayOfWeek::Monday, DateTime(2023, 12, 25), DateTime(2024, 1, 8)},
        {DateTime(2024, 1, 7), DayOfWeek::Sunday, DateTime(2023, 12, 31), DateTime(2024, 1, 14)},
        {DateTime(2024, 1, 3, 15, 0, 0), DayOfWeek::Friday, DateTime(2023, 12, 29), DateTime(2024, 1, 12)},
    };
    // Weeks end on Sunday, so from Sunday 7 January the next Monday is the very next day, the 8th.
    // From Wednesday the 3rd at 15:00 the next Friday is the 12th, not the 5th, and the time of
    // day is dropped.
    for (const auto& c : cases) {
        EXPECT_EQ(UserInterfaceUtils::GetPreviousWeekday(c.from, c.day), c.previous) << c.from.Ticks();
        EXPECT_EQ(UserInterfaceUtils::GetNextWeekDay(c.from, c.day), c.next) << c.from.Ticks();
    }
}

TEST(UserInterfaceUtils, RoundingToMultiplesKeepsTheKindAndHalfRoundsDown) {
    const TimeSpan quarter = TimeSpan::FromMinutes(15);
    const DateTime exact(2024, 1, 1, 10, 15, 0, DateTimeKind::Utc);
    EXPECT_EQ(UserInterfaceUtils::RoundUp(exact, quarter), exact);
    const DateTime half(2024, 1, 1, 10, 7, 30, DateTimeKind::Utc);
    EXPECT_EQ(UserInterfaceUtils::RoundUp(half, quarter), exact);
    EXPECT_EQ(UserInterfaceUtils::RoundUp(half, quarter).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(UserInterfaceUtils::RoundDown(half, quarter), DateTime(2024, 1, 1, 10, 0, 0));
    // 10:07:30 lies exactly 7.5 minutes past 10:00, so the tie goes down; one second more goes up
    // to 10:15.
    EXPECT_EQ(UserInterfaceUtils::RoundToNearest(half, quarter), DateTime(2024, 1, 1, 10, 0, 0));
    EXPECT_EQ(UserInterfaceUtils::RoundToNearest(half.AddSeconds(1), quarter), exact);
}

TEST(UserInterfaceUtils, PlanningRangeCoversThreeWholeWeeks) {
    const int64_t wednesday = Utils::ToLong(DateTime(2024, 1, 3, 15, 0, 0, DateTimeKind::Utc));
    const auto [start, end] = UserInterfaceUtils::GetPlanningRange(wednesday);
    EXPECT_EQ(start, Utils::ToLong(DateTime(2023, 12, 25, 0, 0, 0, DateTimeKind::Utc)));
    EXPECT_EQ(end, Utils::ToLong(DateTime(2024, 1, 14, 23, 59, 59, DateTimeKind::Utc)));
    // The end is the last second inside the range, hence the + 1: 21 days make 1814400 seconds.
    EXPECT_EQ(end - start + 1, 21 * 86400);
}

TEST(UserInterfaceUtils, SameWeekAndComparisonsAndOutOfRangeValues) {
    EXPECT_TRUE(UserInterfaceUtils::IsFromSameWeek(DateTime(2024, 1, 7), DateTime(2024, 1, 1), DayOfWeek::Monday));
    EXPECT_FALSE(UserInterfaceUtils::IsFromSameWeek(DateTime(2024, 1, 7), DateTime(2024, 1, 8), DayOfWeek::Monday));
    EXPECT_FALSE(UserInterfaceUtils::IsFromSameWeek(DateTime(2024, 1, 1), DateTime(2024, 1, 8), DayOfWeek::Monday));
    // The last argument is the day that opens a week, so starting on Sunday puts the 7th and 8th
    // together.
    EXPECT_TRUE(UserInterfaceUtils::IsFromSameWeek(DateTime(2024, 1, 7), DateTime(2024, 1, 8), DayOfWeek::Sunday));
    EXPECT_TRUE(MathUtils::Evaluate(BooleanOperator::GreaterOrEqualThan, 2, 2));
    EXPECT_FALSE(MathUtils::Evaluate(BooleanOperator::LowerThan, 2, 2));
    EXPECT_THROW(MathUtils::Evaluate(static_cast<BooleanOperator>(9), 1, 2), std::out_of_range);
    EXPECT_THROW(UserInterfaceUtils::GetTimeSlotColor(static_cast<SlotTime>(7)), std::out_of_range);
}

}  // namespace user_interface_utils_tests
}  // namespace airport
