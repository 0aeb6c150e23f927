// Contract wear values through the save; the equipment type is stored by number.
#include <gtest/gtest.h>

#include "game/save/rows/WearValueRow.h"
#include "game/save/rows/support/RowRoundTrip.h"

namespace airport {
namespace {

using WearValueRowTest = testing::RowRoundTrip;

// Writes one contract wear value, checks its stored form and its typed getters, and then checks
// that an equipment type outside the enum is reported as unreadable.
TEST_F(WearValueRowTest, AWearValueRowComesBackWithItsTypeByNumber) {
    ASSERT_TRUE(Write(DatabaseUserSave::ContractWearValueTable,
                      std::vector<WearValueRow>{{"C1", "F-1", FlightWearEquipmentType::Ramp, 0.35f}}));
    // The number is what the save keeps, so renumbering the enum would change the meaning of rows
    // already stored.
    EXPECT_EQ(Query("SELECT equipment_type FROM wear_value;"), (std::vector<std::vector<std::string>>{{"2"}}));
    const auto read = ReadAll<WearValueRow>(DatabaseUserSave::ContractWearValueTable);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].ContractId(), "C1");
    EXPECT_EQ(read[0].FlightId(), "F-1");
    EXPECT_EQ(read[0].EquipmentType(), FlightWearEquipmentType::Ramp);
    EXPECT_EQ(read[0].WearValue(), 0.35f);
    EXPECT_FALSE(read[0].UnreadableReason());
    // The cast builds a type that has no enum member.
    WearValueRow unknown("C1", "F-1", static_cast<FlightWearEquipmentType>(7), 0.0f);
    EXPECT_TRUE(unknown.UnreadableReason());
}

}  // namespace
}  // namespace airport
