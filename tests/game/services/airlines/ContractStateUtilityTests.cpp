// A signed contract's state reads as its name; a value outside the four states is no state.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/services/airlines/ContractStateUtility.h"

namespace airport::contract_state_utility_tests {

TEST(ContractStateTexts, EachStateReadsAsItsNameAndAnUnknownOneThrows) {
    EXPECT_EQ(ContractStateUtility::ToString(ContractState::None), "None");
    EXPECT_EQ(ContractStateUtility::ToString(ContractState::InProgress), "InProgress");
    EXPECT_EQ(ContractStateUtility::ToString(ContractState::Breakdown), "Breakdown");
    EXPECT_EQ(ContractStateUtility::ToString(ContractState::Succeeded), "Succeeded");
    EXPECT_THROW(ContractStateUtility::ToString(static_cast<ContractState>(4)), std::out_of_range);
}

}  // namespace airport::contract_state_utility_tests
