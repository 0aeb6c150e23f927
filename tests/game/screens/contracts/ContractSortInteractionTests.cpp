// The tutorial's contract-sort switch over the shop's sort group: turned off, the buttons stop
// answering and the active sort is reset at once; turned on, the buttons answer again.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/screens/contracts/UIContractShop.h"
#include "game/services/tutorial/GameInteractions.h"

namespace airport {
namespace contract_sort_interaction_tests {

TEST(ContractSortInteraction, TurningSortingOffDisablesTheButtonsAndResetsTheSort) {
    auto* sorts = engine::GameObject::Create("Sorts")->AddComponent<ContractShopSortGroupHolder>();
    auto* button = engine::GameObject::Create("Sort0")->AddComponent<engine::ui::Button>();
    int resets = 0;
    sorts->FollowAuthorization({button}, [&resets] { ++resets; });
    EXPECT_TRUE(button->interactable);
    sorts->Cycle(ContractShopSortGroupHolder::Reward);
    ASSERT_EQ(sorts->Active(), ContractShopSortGroupHolder::Reward);

    GameInteractions::ContractSortInteraction().Authorized().SetValue(false);
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(sorts->Active(), ContractShopSortGroupHolder::kSortCount);
    EXPECT_EQ(resets, 1);
    GameInteractions::ContractSortInteraction().Authorized().SetValue(true);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(resets, 1);
}

}  // namespace contract_sort_interaction_tests
}  // namespace airport
