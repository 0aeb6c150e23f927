// The upgrade model: the level in effect at a game time, the current and next levels, refunds,
// daily costs and their texts, an upgrade whose configuration has no level, and the levels of a
// live event.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/AoEInfo.h"
#include "game/data/config/CapacityInfo.h"
#include "platform/localization/Localization.h"
#include "game/simulation/equipment/EngineEquipmentAoE.h"
#include "game/simulation/equipment/EngineEquipmentSpeed.h"
#include "game/simulation/equipment/EngineFuelDepotCapacity.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"

namespace airport {
namespace {

using engine::LogCapture;
using engine::LogType;
using testing::MakeInfo;
using testing::Money;
using testing::Priced;
using testing::Times;

// #VARIABLE marks where the level's value is inserted, so a radius of 20 gives "Radius: 20". The
// trailing space in the daily costs text is needed, since the amount is appended directly after
// it.
constexpr const char* kTranslations = R"({
    "Title": "Reach", "Description": "Radius: #VARIABLE", "UpgradeText": "Serve stations further away",
    "Config": {"Upgrades": {"AdditionalDailyCosts": "Daily costs: "}}
})";

class UpgradeTest : public ::testing::Test {
protected:
    // The texts are loaded before each test, so no test depends on what another one left in the
    // localization.
    void SetUp() override { platform::Localization::LoadFromJson("English", kTranslations); }

    // Three levels of radius 10, 20, 30.
    std::unique_ptr<AoEInfo> ThreeLevels(int64_t price1 = 0, int64_t price2 = 0, int64_t price3 = 0, int64_t cost2 = 0, int64_t cost3 = 0) {
        // The base level takes no daily cost parameter, so the tests expect it to add nothing. The
        // prices refer to the fixture's dollar currency, which therefore has to outlive the
        // configuration.
        return MakeInfo<AoEInfo>("depot_reach", {Priced(AoEUpgradeLevel(10), money_.dollar.get(), price1),
                                                 Priced(AoEUpgradeLevel(20), money_.dollar.get(), price2, cost2),
                                                 Priced(AoEUpgradeLevel(30), money_.dollar.get(), price3, cost3)});
    }
    Money money_;
};

struct AtTime {
    int64_t time;
    int index;
    int32_t radius;
    // True when the time lies before the first purchase: the lookup then falls back to the first
    // level and logs an error instead of failing.
    bool logsNotFound;
};

TEST_F(UpgradeTest, TheLevelInEffectIsTheOneBoughtMostRecentlyAtOrBeforeTheTime) {
    auto info = ThreeLevels();
    EngineEquipmentAoE upgrade(info.get(), Times({100, 200, 300}), "fuel_depot_1");
    // A level applies from its purchase time inclusive up to the next one exclusive: 100 to 199
    // give index 0, and 200 already gives index 1.
    const AtTime cases[] = {
        {99, 0, 10, true},                                                // before the first purchase
        {100, 0, 10, false},                                              // exactly at a purchase
        {199, 0, 10, false},                                              // between purchases
        {200, 1, 20, false}, {300, 2, 30, false}, {10000, 2, 30, false},  // after the last
    };
    for (const AtTime& c : cases) {
        // A new capture for every row keeps the error logged for time 99 from being found again in
        // a later row, where none is expected.
        LogCapture log;
        // This index counts from 0 and points into the list of levels, unlike
        // GetCurrentUpgradeIndex, which counts from 1.
        EXPECT_EQ(upgrade.GetUpgradeIndexAtTime(c.time), c.index) << c.time;
        EXPECT_EQ(upgrade.GetAoERadius(c.time), c.radius) << c.time;
        EXPECT_EQ(log.Contains(LogType::Error, "[UPGRADE] Could not find the upgrade for depot_reach, has been upgraded 3 times"),
                  c.logsNotFound)
            << c.time;
    }
}

TEST_F(UpgradeTest, ANewUpgradeIsAtLevelOneWithItsBaseLevelCurrent) {
    auto info = ThreeLevels(0, 500, 900);
    EngineEquipmentAoE upgrade(info.get(), Times({1000}), "fuel_depot_1");
    EXPECT_EQ(upgrade.Level(), 1);
    // Counted from 1, so it equals Level(). The current level is the list's first element, with
    // radius 10, and the next one its second, with radius 20.
    EXPECT_EQ(upgrade.GetCurrentUpgradeIndex(), 1);
    EXPECT_EQ(upgrade.GetNextUpgradeIndex(), 2);
    EXPECT_EQ(upgrade.GetTotalUpgradeCount(), 3);
    EXPECT_EQ(upgrade.GetCurrentLevel()->AoERadius(), 10);
    EXPECT_EQ(upgrade.GetNextLevel()->AoERadius(), 20);
    ASSERT_NE(upgrade.GetNextCost(), nullptr);
    EXPECT_EQ(upgrade.GetNextCost()->Value(), 500);
    EXPECT_FALSE(upgrade.IsLastUpgrade());

    // With a single level the base purchase already completes the upgrade. The next cost and next
    // level are then null, so callers have to check before using them.
    auto oneLevel = MakeInfo<AoEInfo>("single", {AoEUpgradeLevel(5)});
    EngineEquipmentAoE complete(oneLevel.get(), Times({1000}), "fuel_depot_1");
    EXPECT_TRUE(complete.IsLastUpgrade());
    EXPECT_EQ(complete.GetNextCost(), nullptr);
    EXPECT_EQ(complete.GetNextLevel(), nullptr);
}

TEST_F(UpgradeTest, TheRefundIsTheDollarValueOfThePricesOfTheLevelsBought) {
    // The base level's price counts as the first.
    auto info = MakeInfo<AoEInfo>(
        "reach", {Priced(AoEUpgradeLevel(10), money_.dollar.get(), 1000), Priced(AoEUpgradeLevel(20), money_.gem.get(), 250),
                  Priced(AoEUpgradeLevel(30), money_.dollar.get(), 9000)});
    EXPECT_EQ(EngineEquipmentAoE(info.get(), Times({}), "d").GetRefundValue(), 0);
    EXPECT_EQ(EngineEquipmentAoE(info.get(), Times({10}), "d").GetRefundValue(), 1000);
    // The 250 gems count as 2500 dollars, ten for each gem, which with the base price of 1000
    // makes 3500.
    EXPECT_EQ(EngineEquipmentAoE(info.get(), Times({10, 20}), "d").GetRefundValue(), 3500);
    // More purchases than levels (a save written twice) count each level once.
    EXPECT_EQ(EngineEquipmentAoE(info.get(), Times({10, 20, 30, 40}), "d").GetRefundValue(), 12500);
    // Summed exactly in 64 bits: an odd sum past 2^24 is kept whole; each price converts to
    // dollars within the 32-bit range, so 3000000000 counts 2147483647.
    auto large = MakeInfo<AoEInfo>("large", {Priced(AoEUpgradeLevel(10), money_.dollar.get(), 16'777'216),
                                             Priced(AoEUpgradeLevel(20), money_.dollar.get(), 1),
                                             Priced(AoEUpgradeLevel(30), money_.dollar.get(), 3'000'000'000LL)});
    EXPECT_EQ(EngineEquipmentAoE(large.get(), Times({10, 20}), "d").GetRefundValue(), 16'777'217);
    // The sum is 2164260864, larger than a 32-bit signed integer can hold, so only the single
    // price is limited and not the total.
    EXPECT_EQ(EngineEquipmentAoE(large.get(), Times({10, 20, 30}), "d").GetRefundValue(), 16'777'217LL + 2'147'483'647LL);
}

TEST_F(UpgradeTest, AdditionalDailyCostsAreThoseOfTheLevelsBoughtAndTheirTextShowsTheNextOne) {
    // Level 2 adds 150 a day and level 3 adds 1000. The three upgrades below share this
    // configuration and differ only in how many levels they own.
    auto costly = ThreeLevels(0, 0, 0, 150, 1000);
    EngineEquipmentAoE base(costly.get(), Times({10}), "d");
    EXPECT_EQ(base.GetAdditionalDailyCosts(), 0);
    // The total covers every configured level, bought or not: 150 + 1000 = 1150, even while only
    // the base level is owned.
    EXPECT_EQ(base.GetTotalAdditionalDailyCost(), 1150);
    EXPECT_EQ(base.GetUpgradeAdditionalDailyCosts(), "Daily costs: <sprite=0>0 (+150)");
    EngineEquipmentAoE middle(costly.get(), Times({10, 20}), "d");
    EXPECT_EQ(middle.GetAdditionalDailyCosts(), 150);
    // The bracket shows what the next level adds and not the resulting sum, and amounts get a
    // comma for thousands.
    EXPECT_EQ(middle.GetUpgradeAdditionalDailyCosts(), "Daily costs: <sprite=0>150 (+1,000)");
    EngineEquipmentAoE last(costly.get(), Times({10, 20, 30}), "d");
    EXPECT_EQ(last.GetAdditionalDailyCosts(), 1150);
    EXPECT_EQ(last.GetNextLevelAdditionalDailyCostsString(), "");
    // With nothing left to buy the bracket disappears entirely, and does not remain as an empty or
    // zero addition.
    EXPECT_EQ(last.GetUpgradeAdditionalDailyCosts(), "Daily costs: <sprite=0>1,150");

    auto free = ThreeLevels();
    // When neither the owned levels nor the next one cost anything, the whole text is empty. A
    // current cost of 0 alone does not hide it: the base case above still shows "0 (+150)".
    EXPECT_EQ(EngineEquipmentAoE(free.get(), Times({10, 20}), "d").GetUpgradeAdditionalDailyCosts(), "");
}

TEST_F(UpgradeTest, DailyCostsBeyondThe32BitRangeSaturateInsteadOfWrapping) {
    auto huge = ThreeLevels(0, 0, 0, int64_t{3'000'000'000}, int64_t{3'000'000'000});
    EngineEquipmentAoE upgrade(huge.get(), Times({10, 20, 30}), "d");
    // Two costs of 3000000000 add up to 6000000000. This 32-bit result stops at 2147483647, since
    // wrapping could turn a large cost into a small or negative one; the total below is 64 bits
    // wide and stays exact.
    EXPECT_EQ(upgrade.GetAdditionalDailyCosts(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(upgrade.GetTotalAdditionalDailyCost(), int64_t{6'000'000'000});
}

TEST_F(UpgradeTest, TextsShowTheCurrentValueAndTheGainOfTheNextLevel) {
    auto info = ThreeLevels();
    EngineEquipmentAoE middle(info.get(), Times({10, 20}), "d");
    EXPECT_EQ(middle.Title(), "Reach");
    EXPECT_EQ(middle.GetUpgradeDescription(), "Serve stations further away");
    EXPECT_EQ(middle.GetCurrentUpgradeValue(), "Radius: 20");
    // The gain is the next level's full value, 30, and not the difference of 10. The colour tag is
    // opened but not closed in the text.
    EXPECT_EQ(middle.GetUpgradeGainDescription(), "<color=#89DE21>30");
    EXPECT_EQ(middle.GetVehicleUpgradeDescription(), "Radius: 20 <color=#89DE21> -> 30");
    // The argument is an index from 0 into the list, independent of the levels owned: 0 describes
    // radius 10 although level 2 is in effect.
    EXPECT_EQ(middle.GetDescription(0), "Radius: 10");

    EngineEquipmentAoE last(info.get(), Times({10, 20, 30}), "d");
    // The last level has no gain to show, so the combined text below also drops its arrow and
    // colour tag.
    EXPECT_EQ(last.GetUpgradeGainDescription(), "");
    EXPECT_EQ(last.GetVehicleUpgradeDescription(), "Radius: 30");
    // Valid indexes are 0 to 2. Both the first one past the end and a negative one are refused
    // with an exception, not clamped.
    EXPECT_THROW(last.GetDescription(3), std::out_of_range);
    EXPECT_THROW(last.GetDescription(-1), std::out_of_range);
}

TEST_F(UpgradeTest, TheSpeedUpgradeReadsTheLastLevelWhenMorePurchasesThanLevelsWereSaved) {
    auto info = MakeInfo<SpeedInfo>("checkin_speed", {SpeedUpgradeLevel(2.0f, 1), SpeedUpgradeLevel(3.0f, 1), SpeedUpgradeLevel(4.5f, 1)});
    // Four purchase times against three levels. The time lookup alone would reach index 3, one
    // past the end, so the speed has to be taken from the last level.
    EngineEquipmentSpeed speed(info.get(), Times({100, 200, 300, 400}), "checkin_1");
    {
        LogCapture log;
        EXPECT_FLOAT_EQ(speed.GetSpeed(500), 4.5f);
        EXPECT_TRUE(log.Contains(LogType::Error, "Duplicate upgrades on buildable checkin_speed"));
    }
    {
        LogCapture log;
        // Before the first purchase at 100 the first level's speed is used, and the error names
        // the time that was asked for.
        EXPECT_FLOAT_EQ(speed.GetSpeed(50), 2.0f);
        EXPECT_TRUE(log.Contains(LogType::Error, "Attempting to check engine speed in the past! Time is 50"));
    }
    // Time 250 lies between the second and third purchases, so the surplus fourth one does not
    // disturb earlier times: index 1 gives 3.0.
    EXPECT_FLOAT_EQ(speed.GetSpeed(250), 3.0f);
    // Owning more levels than exist still counts as complete; a test for an exact match would
    // offer a further level here.
    EXPECT_TRUE(speed.IsLastUpgrade());
    EXPECT_EQ(speed.GetNextLevel(), nullptr);
    EXPECT_FLOAT_EQ(speed.GetCurrentLevel()->Speed(), 4.5f);
}

TEST_F(UpgradeTest, AnUpgradeWithoutLevelsIsCompleteCannotBeBoughtAndGivesNeutralValues) {
    // Gives the player plenty of money, so the refused purchase below cannot be put down to the
    // price.
    money_ = Money(1'000'000);
    auto aoe = MakeInfo<AoEInfo>("empty_reach", {});
    auto speedInfo = MakeInfo<SpeedInfo>("empty_speed", {});
    // Opened before the upgrades are constructed, because the error about missing levels is logged
    // during construction.
    LogCapture log;
    EngineEquipmentAoE upgrade(aoe.get(), Times({10}), "d");
    EngineEquipmentSpeed speed(speedInfo.get(), Times({10}), "d");
    EXPECT_TRUE(log.Contains(LogType::Error, "[UPGRADE] Upgrade empty_reach has no levels!"));

    EXPECT_TRUE(upgrade.IsLastUpgrade());
    EXPECT_EQ(upgrade.GetCurrentLevel(), nullptr);
    EXPECT_EQ(upgrade.GetNextCost(), nullptr);
    EXPECT_FALSE(upgrade.TryUpgrade(FinancialOperationCategory::AirportApron));
    // Level() counts the recorded purchase times, so it is 1 even though the configuration has no
    // level 1.
    EXPECT_EQ(upgrade.Level(), 1);
    EXPECT_EQ(money_.Dollars(), 1'000'000);
    EXPECT_EQ(upgrade.GetAoERadius(50), 0);
    EXPECT_EQ(upgrade.GetRefundValue(), 0);
    EXPECT_EQ(upgrade.GetAdditionalDailyCosts(), 0);
    EXPECT_EQ(upgrade.GetUpgradeAdditionalDailyCosts(), "");
    EXPECT_EQ(upgrade.GetUpgradeGainDescription(), "");
    // Even index 0 is out of range for an empty list, so the description throws where the other
    // getters return neutral values.
    EXPECT_THROW(upgrade.GetDescription(0), std::out_of_range);
    // The service time of a desk is 60 / speed: never a division by zero.
    EXPECT_GT(speed.GetSpeed(50), 0.0f);
    // The speed must not fall back to zero like the radius does, because it is used as a divisor.
    // The level class supplies the default.
    EXPECT_FLOAT_EQ(speed.GetSpeed(50), SpeedUpgradeLevel::kDefaultSpeedInMin);
}

TEST_F(UpgradeTest, ReplacedPurchaseTimesAreReadFromThen) {
    auto info = ThreeLevels();
    EngineEquipmentAoE upgrade(info.get(), Times({10}), "d");
    rx::ReactiveCollection<int64_t> restored = Times({10, 20, 30});
    // Replaces the collection the upgrade refers to, so the level jumps from 1 to 3 without any
    // purchase being made.
    upgrade.SetUpgradeTimes(restored);
    EXPECT_EQ(upgrade.Level(), 3);
    restored.Add(40);  // the same collection, not a copy
    EXPECT_EQ(upgrade.UpgradeTimes().Count(), 4);
}

// The levels of a live event replace the normal ones only while that event is the main event in
// progress and has as many levels.
struct EventCase {
    const char* name;
    // False leaves the live event manager uncreated, which is a separate case from a manager
    // without a main event.
    bool managerPresent;
    const char* mainEventId;  // null: no main event
    // Counted from the current time, so a negative value describes an event that is already over.
    int64_t secondsLeft;
    bool upgradeBelongsToEvent;
    // Compared with the two normal levels that the test configures.
    size_t eventLevelCount;
    bool eventLevelsApply;
};

void PrintTo(const EventCase& c, std::ostream* out) { *out << c.name; }

class LiveEventLevels : public ::testing::TestWithParam<EventCase> {};

TEST_P(LiveEventLevels, ApplyOnlyDuringTheirOwnMainEventWithAsManyLevels) {
    const EventCase& c = GetParam();
    // Held by pointer so that a row can leave the manager out altogether. The event definitions
    // below can be made without it.
    std::unique_ptr<testing::LiveEvents> events;
    if (c.managerPresent) events = std::make_unique<testing::LiveEvents>();
    auto summer = testing::LiveEvents::Definition("summer");
    auto winter = testing::LiveEvents::Definition("winter");
    // Without a manager or a main event nothing is started. A null id is skipped here because a
    // std::string cannot be built from it.
    if (events && c.mainEventId) events->Run(std::string(c.mainEventId) == "summer" ? summer.get() : winter.get(), c.secondsLeft);

    auto info = MakeInfo<AoEInfo>("reach", {AoEUpgradeLevel(10), AoEUpgradeLevel(20)});
    std::vector<AoEUpgradeLevel> eventLevels;
    // The event radii are 100, 200 and so on, so none of them can be mistaken for the normal 10
    // and 20.
    for (size_t i = 0; i < c.eventLevelCount; ++i) eventLevels.emplace_back(static_cast<int32_t>(100 * (i + 1)));
    // With a null event the levels are still supplied but belong to no event, so they must be
    // ignored even while summer is running.
    info->SetEventLevels(c.upgradeBelongsToEvent ? summer.get() : nullptr, eventLevels);

    // The configuration is asked directly first. The upgrade made from it below, with the game
    // already tagged as ready, has to agree.
    EXPECT_EQ(info->UpgradeLevels().front().AoERadius(), c.eventLevelsApply ? 100 : 10);
    GameInitializationStatus::TagGameAsReady();
    EngineEquipmentAoE upgrade(info.get(), Times({10}), "d");
    EXPECT_EQ(upgrade.GetAoERadius(50), c.eventLevelsApply ? 100 : 10);
}

// One and three event levels are both refused: owned levels are positions in the list, so a list
// of another length would not match the purchases made.
INSTANTIATE_TEST_SUITE_P(Cases, LiveEventLevels,
                         ::testing::Values(EventCase{"TheirEventRuns", true, "summer", 3600, true, 2, true},
                                           EventCase{"NoLiveEventManager", false, nullptr, 0, true, 2, false},
                                           EventCase{"NoMainEvent", true, nullptr, 0, true, 2, false},
                                           EventCase{"AnotherEventRuns", true, "winter", 3600, true, 2, false},
                                           EventCase{"TheirEventHasEnded", true, "summer", -60, true, 2, false},
                                           EventCase{"FewerEventLevels", true, "summer", 3600, true, 1, false},
                                           EventCase{"MoreEventLevels", true, "summer", 3600, true, 3, false},
                                           EventCase{"UpgradeOfNoEvent", true, "summer", 3600, false, 2, false}),
                         [](const ::testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

// The sequence is what is tested: the upgrades are made, the event starts, the game becomes ready
// and the event ends. Moving a step changes which levels the radius upgrade has taken.
TEST(UpgradeLevelsInForce, AreTakenAgainOnceWhenTheGameBecomesReadyDuringTheMainEvent) {
    testing::LiveEvents events;
    auto summer = events.Definition("summer");
    auto reach = MakeInfo<AoEInfo>("reach", {AoEUpgradeLevel(10), AoEUpgradeLevel(20)});
    reach->SetEventLevels(summer.get(), {AoEUpgradeLevel(100), AoEUpgradeLevel(200)});
    auto storage = MakeInfo<CapacityInfo>("storage", {CapacityUpgradeLevel(1000, 1), CapacityUpgradeLevel(2000, 1)});
    storage->SetEventLevels(summer.get(), {CapacityUpgradeLevel(5000, 1), CapacityUpgradeLevel(9000, 1)});

    // Made while loading, before the event is known: the normal levels.
    EngineEquipmentAoE upgrade(reach.get(), Times({10}), "d");
    EngineFuelDepotCapacity depot(storage.get(), Times({10}), "fuel_depot_1");
    events.Run(summer.get());
    // The event is already running, but this upgrade still uses the levels it took when it was
    // constructed.
    EXPECT_EQ(upgrade.GetAoERadius(50), 10);
    // The fuel depot's capacity reads the configuration at every call.
    EXPECT_EQ(depot.GetCapacity(50), 5000);

    // This signal makes the radius upgrade take its levels again, now the event's: 10 becomes 100.
    GameInitializationStatus::TagGameAsReady();
    EXPECT_EQ(upgrade.GetAoERadius(50), 100);

    // Not taken again later.
    events.End();
    // The two upgrades part ways once the event ends: the radius keeps 100 from its single retake,
    // while the depot is back at its normal 1000.
    EXPECT_EQ(upgrade.GetAoERadius(50), 100);
    EXPECT_EQ(depot.GetCapacity(50), 1000);
}

}  // namespace
}  // namespace airport
