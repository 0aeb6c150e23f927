// Buying an upgrade level: the price is paid in the level's currency with a ledger entry, the
// purchase time appended, the purchase announced and only its row written to the save; a refused
// payment records nothing. Airport-wide levels save their row in "global_upgrade".
#include <gtest/gtest.h>

#include "game/services/airlines/PlayerData.h"
#include "game/data/core/BroadcastEvents.h"
#include "platform/messenger/Messenger.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/AsphaltInfo.h"
#include "game/data/config/HaulTypeCompatibilityInfo.h"
#include "game/data/config/TruckLevelUpgradeInfo.h"
#include "platform/analytics/AnalyticsService.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/support/SaveFiles.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/simulation/equipment/EngineEquipmentAsphalt.h"
#include "game/simulation/equipment/EngineEquipmentHaulTypeCompatibility.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/vehicles/EngineVehicleLevel.h"
#include "support/TempFolder.h"

namespace airport {
namespace {

// The events of the purchases themselves; each payment also sends its ledger event ("sc_spent").
std::vector<platform::AnalyticsServiceEvent> PurchaseEvents() {
    std::vector<platform::AnalyticsServiceEvent> events;
    // The service's list is read in the order it was recorded and ledger events are skipped by
    // their name's prefix. The list keeps growing during a test, so callers compare the total
    // count.
    for (const auto& event : platform::AnalyticsService::Events())
        if (!event.name.starts_with("sc_")) events.push_back(event);
    return events;
}


using testing::MakeInfo;
using testing::Money;
using testing::Priced;
using testing::ReadSql;
using testing::Times;

// Gives each test its own save file in a temporary folder and a game clock set to kNow, so that
// rows and timestamps can be compared exactly.
class UpgradePurchaseTest : public ::testing::Test {
protected:
    // The save is initialised before the manager takes ownership of it. Raising
    // FirebaseInitialized lets analytics events through at once; without it they would wait, as
    // RunwayExpansionReport shows.
    void SetUp() override {
        auto save = std::make_unique<DatabaseUserSave>(folder_ / "UserSave.db");
        save->Initialize(NewSaveValues{});
        UserSaveManager::SetUserSave(std::move(save));
        GameEngine::InitGameDate(kNow);
        GameInitializationStatus::FirebaseInitialized().Raise();
    }
    // TearDown runs before the fixture's members are destroyed, so the save is taken out of the
    // manager while its folder still exists, and the next test does not inherit it.
    void TearDown() override { UserSaveManager::SetUserSave(nullptr); }

    // Reads the database file by its path and not through the save object, so an expected value
    // shows that the write really reached the file. Results come back as text, hence the quoted
    // numbers in the checks.
    std::string Sql(const std::string& query) const { return ReadSql(folder_ / "UserSave.db", query); }

    // Level 1 is free, level 2 costs 40000 and level 3 costs 120000, with resistance bonuses of 0,
    // 50 and 120. The configuration refers to the currency by raw pointer, so the caller keeps it
    // alive.
    std::unique_ptr<AsphaltInfo> Asphalt(CurrencyInfo* currency) {
        return MakeInfo<AsphaltInfo>(
            "runway_asphalt", {Priced(AsphaltUpgradeLevel(0.0f, 0), currency, 0), Priced(AsphaltUpgradeLevel(0.1f, 50), currency, 40000),
                               Priced(AsphaltUpgradeLevel(0.2f, 120), currency, 120000)});
    }

    // Exactly one day, 86400 seconds, before kNow, so the base level's purchase cannot be confused
    // with one made during the test.
    static constexpr int64_t kCreated = 1'750'000'000;
    static constexpr int64_t kNow = 1'750'086'400;
    testing::EngineRig rig_;
    engine::testing::TempFolder folder_;
};

struct UpgradePurchaseCase {
    const char* name;
    int64_t dollars;
    bool bought;
};

void PrintTo(const UpgradePurchaseCase& c, std::ostream* out) { *out << c.name; }

// Combining the ordinary fixture with WithParamInterface lets the table-driven test reuse the same
// save and clock as the TEST_F tests.
class UpgradePurchase : public UpgradePurchaseTest, public ::testing::WithParamInterface<UpgradePurchaseCase> {};

TEST_P(UpgradePurchase, PaysTheNextLevelOrRecordsNothing) {
    const UpgradePurchaseCase& c = GetParam();
    Money money(c.dollars);
    auto info = Asphalt(money.dollar.get());
    // One recorded time means level 1, so the purchase attempted below is level 2 at 40000.
    EngineEquipmentAsphalt upgrade(info.get(), Times({kCreated}), "runway_1");
    std::vector<UpgradePurchaseInfo> announced;
    // The subscription lasts as long as the Disposable is held. The vector is declared first and
    // so is destroyed after it, which keeps the captured reference valid.
    rx::Disposable watch = PlayerData::OnUpgradePurchased().Subscribe([&](const UpgradePurchaseInfo& i) { announced.push_back(i); });
    std::vector<std::pair<const UpgradeInfo*, int32_t>> broadcast;
    platform::Messenger::AddListener<const UpgradeInfo*, int32_t>(
        BroadcastEvents::EquipmentUpgraded, [&](const UpgradeInfo* i, int32_t level) { broadcast.emplace_back(i, level); });

    EXPECT_EQ(upgrade.TryUpgrade(FinancialOperationCategory::AirportApron), c.bought);

    // For example 100000 leaves 60000 and 40000 leaves 0, while 39999 stays untouched because a
    // refused purchase takes no partial payment.
    const int64_t left = c.bought ? c.dollars - 40000 : c.dollars;
    EXPECT_EQ(money.Dollars(), left);
    EXPECT_EQ(upgrade.Level(), c.bought ? 2 : 1);
    // The query time equals the purchase time, so the new level must already count in the second
    // it is bought: 50 instead of 0.
    EXPECT_EQ(upgrade.GetResistanceBonus(kNow), c.bought ? 50 : 0);
    // One row and not two: the base level, known from kCreated, is not written by the purchase.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM equipment_upgrade"), c.bought ? "1" : "0");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM financial_operation"), c.bought ? "1" : "0");
    EXPECT_EQ(announced.size(), c.bought ? 1u : 0u);
    if (c.bought) {
        EXPECT_EQ(upgrade.UpgradeTimes()[1], kNow);
        // The level column counts from 1, so the second level is stored as 2, although it sits at
        // index 1 in the list of levels.
        EXPECT_EQ(Sql("SELECT buildable_uid || '|' || upgrade_id || '|' || level || '|' || timestamp FROM equipment_upgrade"),
                  "runway_1|runway_asphalt|2|" + std::to_string(kNow));
        // Spending is stored as a negative value, and the category passed to TryUpgrade appears
        // under its name.
        EXPECT_EQ(
            Sql("SELECT operation_id || '|' || currency_id || '|' || date || '|' || value || '|' || category FROM financial_operation"),
            "Upgrade|dollar|" + std::to_string(kNow) + "|-40000|AirportApron");
        // The reduced balance is saved with the purchase, so the file cannot show the new level
        // beside the old amount.
        EXPECT_EQ(Sql("SELECT value FROM currency WHERE id = 'dollar'"), std::to_string(left));
        EXPECT_EQ(announced[0].buildableId, "runway_1");
        EXPECT_EQ(announced[0].upgrade, &upgrade);
        EXPECT_EQ(announced[0].upgradeInfo, info.get());
        // Addresses are compared, so the announced level must be the very element in the upgrade's
        // own list and not a copy of it.
        EXPECT_EQ(announced[0].level, &upgrade.UpgradeLevels()[1]);
        // The broadcast carries the level just reached, counted from 1, so buying the second level
        // sends 2.
        EXPECT_EQ(broadcast, (std::vector<std::pair<const UpgradeInfo*, int32_t>>{{info.get(), 2}}));
    } else {
        EXPECT_TRUE(broadcast.empty());
    }
}

// 40000 and 39999 lie on the two sides of the comparison with the price: an exact balance is
// enough, and one dollar less is not.
INSTANTIATE_TEST_SUITE_P(Cases, UpgradePurchase,
                         ::testing::Values(UpgradePurchaseCase{"MoreThanThePrice", 100000, true}, UpgradePurchaseCase{"ExactlyThePrice", 40000, true},
                                           UpgradePurchaseCase{"OneDollarShort", 39999, false}, UpgradePurchaseCase{"Nothing", 0, false}),
                         [](const ::testing::TestParamInfo<UpgradePurchaseCase>& info) { return std::string(info.param.name); });

TEST_F(UpgradePurchaseTest, ALevelPricedInAnotherCurrencyIsPaidInThatCurrency) {
    // The second argument is the gem balance: 30 less the price of 25 leaves 5. The million
    // dollars would cover the same number, so an unchanged dollar balance shows that the right
    // currency was charged.
    Money money(1'000'000, 30);
    auto info = MakeInfo<AsphaltInfo>("runway_asphalt", {Priced(AsphaltUpgradeLevel(0.0f, 0), money.gem.get(), 0),
                                                         Priced(AsphaltUpgradeLevel(0.1f, 50), money.gem.get(), 25)});
    EngineEquipmentAsphalt upgrade(info.get(), Times({kCreated}), "runway_1");
    EXPECT_TRUE(upgrade.TryUpgrade(FinancialOperationCategory::AirportApron));
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 5);
    EXPECT_EQ(money.Dollars(), 1'000'000);
    // Only two levels exist and both are now owned, so there is nothing further to buy and the
    // call returns false without throwing.
    EXPECT_FALSE(upgrade.TryUpgrade(FinancialOperationCategory::AirportApron));  // the last level
}

TEST_F(UpgradePurchaseTest, ACurrencyThatIsNotRegisteredPaysNothing) {
    Money money(1'000'000);
    auto unknown = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    // This currency is created by hand and is separate from those Money sets up. The price of
    // 40000 is expressed in it, so the ample dollar balance does not help and the purchase must be
    // refused.
    unknown->Set("token", CurrencyType::AirlineToken, 0);
    auto info = Asphalt(unknown.get());
    EngineEquipmentAsphalt upgrade(info.get(), Times({kCreated}), "runway_1");
    EXPECT_FALSE(upgrade.TryUpgrade(FinancialOperationCategory::AirportApron));
    EXPECT_EQ(upgrade.Level(), 1);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM financial_operation"), "0");
}

TEST_F(UpgradePurchaseTest, EachPurchaseWritesOnlyItsOwnRow) {
    Money money(1'000'000);
    auto info = Asphalt(money.dollar.get());
    EngineEquipmentAsphalt upgrade(info.get(), Times({kCreated}), "runway_1");
    ASSERT_TRUE(upgrade.TryUpgrade(FinancialOperationCategory::AirportApron));
    // Moves the clock on by a minute so the two rows carry different times and a rewritten first
    // row would be noticed.
    GameEngine::InitGameDate(kNow + 60);
    ASSERT_TRUE(upgrade.TryUpgrade(FinancialOperationCategory::AirportApron));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM equipment_upgrade"), "2");
    // The inner query sorts by level before the values are joined, because the table promises no
    // order of its own.
    EXPECT_EQ(Sql("SELECT group_concat(level || '@' || timestamp, ',') FROM (SELECT * FROM equipment_upgrade ORDER BY level)"),
              "2@" + std::to_string(kNow) + ",3@" + std::to_string(kNow + 60));
    // The whole history, as the equipment's save gives it.
    const std::vector<EquipmentUpgradeRow> rows = upgrade.Save();
    // Save() also includes the base level, which the table above lacks: three entries against two
    // rows, in order of purchase.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]._level, 1);
    EXPECT_EQ(rows[0]._timestamp, kCreated);
    EXPECT_EQ(rows[2]._buildableUid, "runway_1");
    EXPECT_EQ(rows[2]._upgradeId, "runway_asphalt");
    // Both prices are charged, 40000 and then 120000, which leaves 840000.
    EXPECT_EQ(money.Dollars(), 1'000'000 - 40000 - 120000);
}

TEST_F(UpgradePurchaseTest, DuringTheOfflineSimulationThePaymentIsQueuedInItsResult) {
    Money money(100000);
    auto info = Asphalt(money.dollar.get());
    EngineEquipmentAsphalt upgrade(info.get(), Times({kCreated}), "runway_1");
    // The result has to be in place before the running flag is set, because the payment below is
    // recorded in it.
    LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
    LightSimulation::SimulationIsRunning().SetValue(true);
    ASSERT_TRUE(upgrade.TryUpgrade(FinancialOperationCategory::AirportApron));
    // The flag is shared state outside this test, so it is cleared right after the purchase. The
    // result can still be read afterwards.
    LightSimulation::SimulationIsRunning().SetValue(false);
    SimulationResult* result = LightSimulation::GetSimulationResult();
    ASSERT_EQ(result->NewFinancialOperations.size(), 1u);
    EXPECT_EQ(result->NewFinancialOperations[0]._value, -40000);
    // Loss is a positive total, while the queued operation above keeps its minus sign.
    EXPECT_EQ(result->Loss, 40000);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM financial_operation"), "0");
    // No balance has been saved for the dollar, although the one in memory has already dropped to
    // 60000. The file lags behind the running game until the result is dealt with.
    EXPECT_EQ(Sql("SELECT value FROM currency WHERE id = 'dollar'"), "");
    EXPECT_EQ(money.Dollars(), 60000);
}

TEST_F(UpgradePurchaseTest, ARunwayExpansionReportsTheLargestHaulNowAccepted) {
    Money money(1'000'000);
    // The levels accept short haul, then short and medium haul, then none. The empty third level
    // sets up the case at the end, where there is no largest haul to report.
    auto info = MakeInfo<HaulTypeCompatibilityInfo>(
        "runway_hauls", {Priced(HaulTypeCompatibilityUpgradeLevel({HaulType::ShortHaul}), money.dollar.get(), 0),
                         Priced(HaulTypeCompatibilityUpgradeLevel({HaulType::ShortHaul, HaulType::MediumHaul}), money.dollar.get(), 1000),
                         Priced(HaulTypeCompatibilityUpgradeLevel(std::vector<HaulType>{}), money.dollar.get(), 1000)});
    EngineEquipmentHaulTypeCompatibility upgrade(info.get(), Times({kCreated}), "runway_1");
    ASSERT_TRUE(upgrade.TryUpgrade(FinancialOperationCategory::AirportApron));
    const auto events = PurchaseEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "runway_expansion");
    // Guards the indexing below; the exact number of parameters is checked after them.
    ASSERT_GE(events[0].parameters.size(), 3u);
    // Level 2 lists both short and medium haul, and only the larger one is reported.
    EXPECT_EQ(events[0].parameters[0], (std::pair<std::string, std::string>("expansion_type", "MediumHaul")));
    EXPECT_EQ(events[0].parameters[1].first, "player_level");
    EXPECT_EQ(events[0].parameters[2].first, "game_version");
    EXPECT_EQ(events[0].parameters.size(), 3u);  // without the balances
    // A level that lists no haul reports no expansion.
    ASSERT_TRUE(upgrade.TryUpgrade(FinancialOperationCategory::AirportApron));
    // The earlier event is still in the list, so a count that stays at 1 means the second purchase
    // added nothing, although it succeeded and was paid for.
    EXPECT_EQ(PurchaseEvents().size(), 1u);
}

// A plain TEST is used because the other fixture raises FirebaseInitialized in SetUp, and then
// there would be no wait to observe.
TEST(RunwayExpansionReport, WaitsForTheAnalyticsServiceAndKeepsItsOrder) {
    Money money(1'000'000);
    auto info = MakeInfo<HaulTypeCompatibilityInfo>(
        "runway_hauls", {Priced(HaulTypeCompatibilityUpgradeLevel({HaulType::ShortHaul}), money.dollar.get(), 0),
                         Priced(HaulTypeCompatibilityUpgradeLevel({HaulType::ShortHaul, HaulType::MediumHaul}), money.dollar.get(), 10),
                         Priced(HaulTypeCompatibilityUpgradeLevel({HaulType::LongHaul}), money.dollar.get(), 10)});
    EngineEquipmentHaulTypeCompatibility upgrade(info.get(), Times({1}), "runway_1");
    ASSERT_TRUE(upgrade.TryUpgrade(FinancialOperationCategory::AirportApron));
    ASSERT_TRUE(upgrade.TryUpgrade(FinancialOperationCategory::AirportApron));
    // The unfiltered list is checked here, so the payments' own ledger events have to wait as
    // well.
    EXPECT_TRUE(platform::AnalyticsService::Events().empty());

    // Raising the signal releases what was held back. The medium haul purchase came first and must
    // also be reported first.
    GameInitializationStatus::FirebaseInitialized().Raise();
    const auto events = PurchaseEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].parameters[0].second, "MediumHaul");
    EXPECT_EQ(events[1].parameters[0].second, "LongHaul");
}

TEST_F(UpgradePurchaseTest, AnAirportWideLevelSavesItsRowInTheGlobalTable) {
    Money money(1'000'000);
    // The levels hold these truck configurations by raw pointer, so both are locals that outlive
    // the configuration and the level object.
    auto first = engine::ScriptableObject::CreateInstance<FuelTruckInfo>();
    auto second = engine::ScriptableObject::CreateInstance<FuelTruckInfo>();
    auto info =
        MakeInfo<TruckLevelUpgradeInfo>("fuel_truck_level", {Priced(TruckLevelUpgradeLevel(first.get(), 1), money.dollar.get(), 0),
                                                             Priced(TruckLevelUpgradeLevel(second.get(), 2), money.dollar.get(), 5000)});
    // No building id is passed, in contrast to the equipment upgrades, because the level applies
    // to the whole airport.
    EngineVehicleLevel level(info.get(), Times({kCreated}));
    ASSERT_TRUE(level.TryUpgrade(FinancialOperationCategory::FuelService));
    // The new level takes effect at once: the vehicle handed out is now the one configured for
    // level 2.
    EXPECT_EQ(level.GetVehicleInfo(), second.get());
    EXPECT_EQ(Sql("SELECT upgrade_id || '|' || level || '|' || timestamp FROM global_upgrade"),
              "fuel_truck_level|2|" + std::to_string(kNow));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM equipment_upgrade"), "0");
    EXPECT_EQ(money.Dollars(), 995000);
}

}  // namespace
}  // namespace airport
