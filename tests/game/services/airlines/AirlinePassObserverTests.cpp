// The pass rewards waiting to be collected: rank minus collected, for a record and for every
// farmable airline's record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/config/support/TestPack.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameDataLists.h"
#include "game/services/airlines/AirlinePassObserver.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/liveops/AirlinePassDataRetriever.h"
#include "game/services/startup/GameDataInitializer.h"

namespace airport {
namespace {

// Subscribes to the stream of rewards waiting to be collected and records each pair of airline id
// and count it delivers. Subscribing at once delivers the current count of both farmable airlines,
// while the third airline has a row but is left out. After that, a change to a row's experience or
// to its collected count delivers a new pair.
TEST(AirlinePassObserver, CountsRanksReachedLessRewardsCollected) {
    ASSERT_TRUE(LoadContentPackIntoGameData(testing::DefaultContentRoot().string()).ok);
    GameDataLists::Farmable().Items() = {"airline_horizon", "airline_swiftjet"};
    for (const char* id : {"airline_horizon", "airline_swiftjet", "airline_oceania"})
        PlayerAirlinesData::Airlines().push_back(std::make_shared<PlayerAirlineRow>(id, true, 0));
    std::vector<std::pair<std::string, int>> seen;
    rx::Disposable all = AirlinePassObserver::OnRewardCollected().Subscribe([&seen](const std::pair<std::shared_ptr<PlayerAirlineRow>, int>& value) {
        seen.emplace_back(value.first->AirlineId(), value.second);
    });
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"airline_horizon", 0}, {"airline_swiftjet", 0}})) << "farmable only";
    PlayerAirlineRow& horizon = *PlayerAirlinesData::Airlines()[0];
    // 600 experience reaches rank 3, and 3 - 0 collected delivers 3; collecting one then delivers
    // 3 - 1 = 2, so the two newest entries are 3 and 2.
    horizon._passExperience.SetValue(600);  // ranks at 100, 300, 600
    horizon.PassData().RewardsCollected().SetValue(1);
    EXPECT_EQ(seen.back(), std::make_pair(std::string("airline_horizon"), 2));
    EXPECT_EQ(seen[seen.size() - 2], std::make_pair(std::string("airline_horizon"), 3));
    // The callback holds a reference to the local vector, so the subscription ends before the test
    // does. The farmable list is static and is emptied as well.
    all.Dispose();
    GameDataLists::Farmable().Clear();
}

}  // namespace
}  // namespace airport
