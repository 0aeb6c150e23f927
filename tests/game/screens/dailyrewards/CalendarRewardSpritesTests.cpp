// The daily rewards' pictures by kind in the default pack: every reward of the welcome and streak
// tracks names a sprite the icon table draws, and none of them falls back to the no-icon glyph
// (the currencies' rewards are drawn by their currency's id when it names no icon).
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteLooks.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/DailyRewardsInfo.h"
#include "game/data/config/IconTable.h"
#include "game/data/config/Rewards.h"
#include "game/data/config/support/TestPack.h"
#include "game/screens/dailyrewards/CalendarRewards.h"

namespace airport {
namespace calendar_reward_sprites_tests {

TEST(CalendarRewardSprites, EveryTrackRewardOfThePackDrawsItsOwnIconAndTheCurrenciesTheirs) {
    const auto pack = ContentPack::Load(airport::testing::DefaultContentRoot().string());
    ASSERT_TRUE(pack);
    IconTable::InstallLooks(*pack);
    const engine::SpriteLook* noIcon = engine::SpriteLooks::Find("Icons/SP_Icon_NoIcon");
    ASSERT_NE(noIcon, nullptr);
    const DailyRewardsInfo* info = pack->Get<DailyRewardsInfo>();
    ASSERT_NE(info, nullptr);
    int currencies = 0;
    for (const auto* track : {&info->WelcomeRewards(), &info->StreakRewards()})
        for (const auto& reward : *track) {
            const std::string sprite = CalendarReward::GetRewardSprite(*reward);
            if (sprite.empty()) continue;  // a kind that keeps the item's picture
            SCOPED_TRACE(sprite);
            const engine::SpriteLook* look = engine::SpriteLooks::Find(sprite);
            ASSERT_NE(look, nullptr);
            EXPECT_NE(look->glyph, noIcon->glyph);
            if (reward->GetRewardType() == RewardType::Currency) ++currencies;
        }
    EXPECT_GE(currencies, 2) << "the welcome track's dollars and gems";
}

}  // namespace calendar_reward_sprites_tests
}  // namespace airport
