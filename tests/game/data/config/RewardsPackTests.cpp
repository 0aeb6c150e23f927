// The pack's player levels and contract bonus: the default pack plays (level 2 at 50 experience,
// ten levels or more, currency and worker rewards on some, a bonus table per airline haul type),
// and the reader refuses a randomizer whose minimum is above its maximum.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "game/data/config/ConfigReader.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractSettings.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/PlayerLevelSettings.h"
#include "game/data/config/RewardCollections.h"
#include "game/data/config/support/TestPack.h"

namespace airport::rewards_pack_tests {

TEST(RewardsPack, TheDefaultPackGivesLevelsWithRewardsAndAContractBonus) {
    testing::TestPack pack;
    const auto loaded = ContentPack::Load(pack.Root());
    const PlayerLevelSettings* levels = loaded->Get<PlayerLevelSettings>();
    ASSERT_NE(levels, nullptr);
    ASSERT_FALSE(levels->LevelThresholds().empty());
    EXPECT_EQ(levels->LevelThresholds().front().level, 2);
    EXPECT_EQ(levels->LevelThresholds().front().value, 50);
    EXPECT_GE(levels->MaxLevel(), 10);
    bool currencies = false, workers = false;
    for (int level = 2; level <= levels->MaxLevel(); ++level) {
        if (const PlayerLevelRewardItem* item = levels->CurrencyRewards().GetRewards(level)) {
            ASSERT_FALSE(item->CurrencyRewards().empty());
            EXPECT_NE(item->CurrencyRewards().front()->Currency(), nullptr);
            currencies = true;
        }
        if (const PlayerLevelWorkerRewardItem* item = levels->WorkerRewards().GetRewards(level))
            workers = workers || item->InsideWorkerRewards() || item->OutsideWorkerRewards();
    }
    EXPECT_TRUE(currencies);
    EXPECT_TRUE(workers);

    const ContractSettings* contracts = loaded->Get<ContractSettings>();
    ASSERT_NE(contracts, nullptr);
    ASSERT_NE(contracts->BonusRewards(), nullptr);
    const ContractBonusRewardCollection* bonus = contracts->BonusRewards()->GetRewards(HaulType::ShortHaul, 0);
    ASSERT_NE(bonus, nullptr);
    ASSERT_FALSE(bonus->Currencies().empty());
    EXPECT_EQ(bonus->Currencies().front()->Currency()->Id(), "dollar");
    EXPECT_EQ(bonus->Currencies().front()->CollectionId(), bonus->Id());
}

TEST(RewardsPack, ARandomizerUpsideDownIsRefused) {
    // The randomizers live in generator records; one read on its own shows the refusal.
    const nlohmann::json value = {{"minValue", 200}, {"maxValue", 100}, {"rounding", 0}};
    std::vector<PendingReference> references;
    ConfigReader reader(value, "missions/daily.json", &references);
    IntRandomizer randomizer;
    try {
        randomizer.Read(reader);
        ADD_FAILURE() << "an upside-down range was read";
    } catch (const ContentPackError& error) {
        EXPECT_EQ(error.File(), "missions/daily.json");
        EXPECT_NE(error.Field().find("minValue"), std::string::npos);
    }
    ConfigReader longReader(value, "missions/daily.json", &references);
    LongRandomizer longRandomizer;
    EXPECT_THROW(longRandomizer.Read(longReader), ContentPackError);
}

}  // namespace airport::rewards_pack_tests
