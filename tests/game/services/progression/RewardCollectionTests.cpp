// Reward collections: what a collection grants and marks, the event currency left out outside the
// main live event, the random generators' rounding and ranges, the restore from saved rows and
// the contract bonus thresholds.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/ScriptableObject.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/MainLiveEventSource.h"
#include "game/data/config/RewardCollections.h"
#include "game/save/rows/RewardRow.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"

namespace airport {
namespace {

class RewardCollectionTest : public ::testing::Test {
protected:
    // Both currencies are registered with the real CurrencyManager, and the callback notes the id
    // of each booking in order. The callback captures the fixture, so TearDown has to remove it.
    void SetUp() override {
        dollar_->Set("dollar", CurrencyType::Dollar, 0);
        token_->Set("token", CurrencyType::Event, 0);
        settings_->Set({dollar_.get(), token_.get()}, {});
        CurrencyManager::Initialize(settings_.get());
        CurrencyManager::SetOnOperationRecorded([this](const FinancialOperation& operation) { ledger_.push_back(operation.Id()); });
    }
    void TearDown() override {
        CurrencyManager::SetOnOperationRecorded(nullptr);
        // With no source there is no main live event. Clearing it here lets the next test begin
        // outside an event.
        MainLiveEventSource::Source() = nullptr;
    }
    std::shared_ptr<CurrencyReward> Dollars(int64_t amount) { return std::make_shared<CurrencyReward>(amount, dollar_.get()); }
    std::shared_ptr<CurrencyReward> Tokens(int64_t amount) { return std::make_shared<CurrencyReward>(amount, token_.get()); }

    // The settings receive raw pointers to both currencies. Members are destroyed in reverse
    // order, so the settings, declared later, go first.
    std::unique_ptr<CurrencyInfo> dollar_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencyInfo> token_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencySettings> settings_ = engine::ScriptableObject::CreateInstance<CurrencySettings>();
    std::vector<FinancialOperationId> ledger_;
};

TEST_F(RewardCollectionTest, ACollectionGrantsItsCurrenciesAsMissionRewardsAndSkipsAnExperienceOfZero) {
    MissionRewardCollection collection("mission_1");
    collection.AddCurrency(Dollars(100));
    collection.AddCurrency(Dollars(50));
    collection.Collect();
    // Each currency reward is booked on its own: 100 and 50 give two entries, not one of 150.
    EXPECT_EQ(ledger_, (std::vector<FinancialOperationId>{FinancialOperationId::MissionReward, FinancialOperationId::MissionReward}));
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 150);
    // The experience reward of 0 stays uncollected, and still the collection as a whole counts as
    // collected.
    EXPECT_FALSE(collection.Experience()->IsCollected().Value());
    EXPECT_TRUE(collection.IsCollected().Value());
    // Adding a reward stamps it with the id of its collection; the saved reward rows carry the
    // same id.
    EXPECT_EQ(collection.Currencies()[1]->CollectionId(), "mission_1");
}

TEST_F(RewardCollectionTest, TheEventCurrencyCountsOnlyDuringTheMainLiveEvent) {
    MissionRewardCollection outside("a");
    // The filter works while the rewards are added: the five tokens are dropped here and the
    // dollars kept.
    outside.AddCurrencies({Dollars(10), Tokens(5)});
    ASSERT_EQ(outside.Currencies().size(), 1u);
    EXPECT_EQ(outside.Currencies()[0]->Currency(), dollar_.get());

    static const int kEvent = 0;  // any event data: only its presence is read
    // The int is static, so the lambda needs no capture and the address stays valid. The pointer
    // may only be compared with null, as no real event data lies behind it.
    MainLiveEventSource::Source() = [] { return reinterpret_cast<const LiveEventData*>(&kEvent); };
    MissionRewardCollection inside("b");
    inside.AddCurrencies({Dollars(10), Tokens(5)});
    ASSERT_EQ(inside.Currencies().size(), 2u);
    EXPECT_EQ(inside.Currencies()[1]->Currency(), token_.get());
}

TEST_F(RewardCollectionTest, TheRandomizersRoundTowardZeroWithinTheirRange) {
    // The fields are the lower bound, the upper bound and the rounding step. The upper bound is
    // exclusive: the highest draw is 199, which rounds down to 175, so 200 never appears.
    IntRandomizer hundreds{100, 200, 25};
    std::set<int32_t> seen;
    // With four values about equally likely, 400 draws make it practically impossible to miss one.
    for (int i = 0; i < 400; ++i) seen.insert(hundreds.Randomize());
    EXPECT_EQ(seen, (std::set<int32_t>{100, 125, 150, 175}));
    // A step of 0 turns the rounding off; it must not be used as a divisor.
    IntRandomizer plain{100, 200, 0};
    for (int i = 0; i < 200; ++i) {
        const int32_t v = plain.Randomize();
        EXPECT_TRUE(v >= 100 && v < 200) << v;
    }
    // Equal bounds leave nothing to draw and give the bound itself, which other tests use to get
    // fixed amounts.
    EXPECT_EQ((IntRandomizer{0, 0, 25}).Randomize(), 0);
    EXPECT_EQ((LongRandomizer{500, 500, 0}).Randomize(), 500);
    // Rounding to the nearest step or downward would give -150 here. The positive case below tells
    // truncation from nearest, which would give 150.
    EXPECT_EQ((LongRandomizer{-149, -149, 50}).Randomize(), -100);
    EXPECT_EQ((LongRandomizer{149, 149, 50}).Randomize(), 100);
}

TEST_F(RewardCollectionTest, RandomizeReplacesTheCurrenciesAndTheGeneratorAppends) {
    RewardCollectionGenerator generator;
    // Equal bounds make the generated amounts certain: 30 experience here and 200 dollars below.
    generator.MutableExperienceRewardGenerator().Amount() = {30, 30, 0};
    auto currency = std::make_unique<CurrencyRewardGenerator>();
    currency->Set(dollar_.get(), {200, 200, 0});
    generator.MutableCurrencyRewardGenerators().push_back(std::move(currency));

    auto daily = std::make_shared<MissionPoolRewardCollection>("daily_rewards");
    // A reward of 1 dollar that must be gone after Randomize; the size of 1 and the amount of 200
    // prove it was replaced, not joined.
    daily->AddCurrency(Dollars(1));
    daily->Randomize(generator);
    ASSERT_EQ(daily->Currencies().size(), 1u);
    EXPECT_EQ(daily->Currencies()[0]->Amount(), 200);
    EXPECT_EQ(daily->Experience()->Amount(), 30);
    EXPECT_EQ(daily->Experience()->CollectionId(), "daily_rewards");
    // Called on the generator, the same collection keeps its reward and gains a second one.
    generator.Randomize(daily);
    EXPECT_EQ(daily->Currencies().size(), 2u);
    // Without a collection to fill, the generator creates one. The type is spelled out because
    // nullptr gives the compiler nothing to deduce it from.
    EXPECT_NE(generator.Randomize<MissionPoolRewardCollection>(nullptr), nullptr);
}

TEST_F(RewardCollectionTest, RestoreTakesTheCollectedFlagFromEveryReward) {
    // The arguments are the collection id, the collected flag, the amount, the type and the
    // currency id, which is empty for experience.
    const RewardRow experience("daily_rewards", true, 30, RewardType::Experience, "");
    {
        MissionPoolRewardCollection collection("daily_rewards");
        // The experience is collected but the dollars are not, so the collection is not. The
        // currency is found again through its id "dollar".
        RewardRow::Restore(collection, &experience, {RewardRow("daily_rewards", false, 200, RewardType::Currency, "dollar")});
        EXPECT_FALSE(collection.IsCollected().Value());
        ASSERT_EQ(collection.Currencies().size(), 1u);
        EXPECT_EQ(collection.Currencies()[0]->Currency(), dollar_.get());
        EXPECT_EQ(collection.Experience()->Amount(), 30);
        // The rows the rewards give back are those they came from.
        const RewardRow row(*collection.Currencies()[0]);
        EXPECT_EQ(row.Type(), RewardType::Currency);
        EXPECT_EQ(row.CurrencyId(), "dollar");
        EXPECT_EQ(row.Amount(), 200);
        EXPECT_EQ(row.CollectionId(), "daily_rewards");
    }
    {
        MissionPoolRewardCollection collection("daily_rewards");
        // With no currency rows the collected experience is the only reward restored, and its flag
        // decides alone.
        RewardRow::Restore(collection, &experience, {});
        EXPECT_TRUE(collection.IsCollected().Value());
    }
    {
        // A currency the content lacks: the row is kept and grants nothing.
        MissionPoolRewardCollection collection("daily_rewards");
        RewardRow::Restore(collection, nullptr, {RewardRow("daily_rewards", false, 70, RewardType::Currency, "gold")});
        ASSERT_EQ(collection.Currencies().size(), 1u);
        EXPECT_EQ(collection.Currencies()[0]->Currency(), nullptr);
        collection.Collect();
        EXPECT_TRUE(ledger_.empty());
        // The amount survives even after Collect, so saving this reward again loses nothing of the
        // row.
        EXPECT_EQ(RewardRow(*collection.Currencies()[0]).Amount(), 70);
    }
}

TEST(ContractBonusRewardSettingsTest, TheFirstThresholdAtOrAboveThePreviousRelationshipElseTheLast) {
    auto settings = engine::ScriptableObject::CreateInstance<ContractBonusRewardSettings>();
    ContractBonusRewardSettings::RewardTable table;
    table.haulType = HaulType::ShortHaul;
    // The thresholds are added in rising order, which the search for the first match depends on.
    for (int relationship : {20, 50, 80})
        table.thresholds.push_back({relationship, std::make_shared<ContractBonusRewardCollection>("bonus_" + std::to_string(relationship))});
    settings->MutableRewardTables().push_back(table);
    // For 10 the first threshold not below it is 20. 50 matches its own threshold, as equality
    // counts. 81 is above them all and falls back to the last, 80.
    const std::pair<int, const char*> cases[] = {{10, "bonus_20"}, {50, "bonus_50"}, {81, "bonus_80"}};
    for (const auto& [previous, id] : cases) {
        const ContractBonusRewardCollection* chosen = settings->GetRewards(HaulType::ShortHaul, previous);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->Id(), id) << previous;
    }
    EXPECT_EQ(settings->GetRewards(HaulType::LongHaul, 10), nullptr);  // no table: no bonus, reported
    // Clears the copy held by the settings, not the local table. Without thresholds there is no
    // last one to fall back to, so the result is null.
    settings->MutableRewardTables()[0].thresholds.clear();
    EXPECT_EQ(settings->GetRewards(HaulType::ShortHaul, 10), nullptr);
}

}  // namespace
}  // namespace airport
