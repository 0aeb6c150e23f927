// An aircraft's service progress through the save.
#include <gtest/gtest.h>

#include "game/save/rows/CurrentFlightStateRow.h"
#include "game/save/rows/support/RowRoundTrip.h"

namespace airport {
namespace {

using CurrentFlightStateRowTest = testing::RowRoundTrip;

TEST_F(CurrentFlightStateRowTest, AStateRowComesBackFieldByField) {
    CurrentFlightStateRow row;
    row._flightId = "F-1";
    row._fuelWithdrawn = 1234.5f;
    // 0.3f has no exact binary form. The equality check below holds only if the stored value turns
    // back into the same float, which a column text rounded to too few digits would not guarantee.
    row._mealsWithdrawn = 0.3f;
    row.SetFuelProcessStartTime(90'000);
    // A negative start time must keep its sign; neither the setter nor the read may raise it to
    // zero.
    row.SetCateringProcessStartTime(-5);
    ASSERT_TRUE(Write(DatabaseUserSave::CurrentFlightTable, std::vector<CurrentFlightStateRow>{row}));
    const auto read = ReadAll<CurrentFlightStateRow>(DatabaseUserSave::CurrentFlightTable);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].FlightId(), "F-1");
    EXPECT_EQ(read[0].FuelProcessStartTime(), 90'000);
    EXPECT_EQ(read[0].CateringProcessStartTime(), -5);
    EXPECT_EQ(read[0].FuelWithdrawn(), 1234.5f);
    EXPECT_EQ(read[0].MealsWithdrawn(), 0.3f);
}

}  // namespace
}  // namespace airport
