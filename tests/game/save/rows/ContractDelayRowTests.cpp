// Contract delays through the save.
#include <gtest/gtest.h>

#include "game/save/rows/ContractDelayRow.h"
#include "game/save/rows/support/RowRoundTrip.h"

namespace airport {
namespace {

using ContractDelayRowTest = testing::RowRoundTrip;

// 9'000'000'000 lies above the 32-bit maximum of 2'147'483'647, so a delay narrowed to 32 bits
// anywhere between SaveDelay and the typed read would come back changed.
TEST_F(ContractDelayRowTest, ADelayRowComesBack) {
    ASSERT_TRUE(Save().SaveDelay(ContractDelayRow("C1", 9'000'000'000LL)));
    const auto read = ReadAll<ContractDelayRow>(DatabaseUserSave::ContractDelayTable);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].ContractId(), "C1");
    EXPECT_EQ(read[0].Delay(), 9'000'000'000LL);
}

}  // namespace
}  // namespace airport
