// The airport-wide truck levels: a new game starts every kind at level 1 and writes its five rows;
// a loaded game takes each kind's purchase times from its rows; a purchase keeps one count per
// kind and writes only its row; fuel, catering and inspection purchases log their analytics event,
// pushback and stair purchases none; trucks keep the level they were created with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/PAXAircraftType.h"
#include "platform/analytics/AnalyticsService.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/support/SaveFiles.h"
#include "game/simulation/support/SimulationTestSupport.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/vehicles/GlobalUpgradeAnalytics.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "game/simulation/vehicles/support/VehicleTestSupport.h"
#include "support/TempFolder.h"

namespace airport {
namespace {

using testing::MakeInfo;
using testing::Money;
using testing::Priced;
using testing::TruckAirport;

// Each test gets its own database file, a new save, an airport with a fixed game time and one set
// of level infos for the five kinds. SetUp calls neither Initialize nor Restore, because the
// choice between a new and a loaded game belongs to the test.
class GlobalUpgradesManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The save is initialized before its ownership moves to UserSaveManager; from then on the
        // tests reach it through UserSaveManager::UserSave().
        auto save = std::make_unique<DatabaseUserSave>(folder_ / "UserSave.db");
        save->Initialize(NewSaveValues{});
        UserSaveManager::SetUserSave(std::move(save));
        // A fixed clock makes the timestamps of written rows predictable, so the tests can compare
        // whole rows as text.
        GameEngine::InitGameDate(TruckAirport::kNow);
        GameInitializationStatus::FirebaseInitialized().Raise();

        ContentPack* pack = airport_.airside.pack.pack;
        // The cast gives null for an object of the pack that is not a VehicleInfo, so an id must
        // name a vehicle.
        auto vehicle = [pack](const char* id) { return dynamic_cast<VehicleInfo*>(pack->Find(id)); };
        // Builds a level list from vehicle ids: level 1 costs 0 dollars, level 2 costs 1000. A
        // null second id leaves the kind with a single level.
        auto levels = [this, &vehicle](const char* id, const char* first, const char* second) {
            std::vector<TruckLevelUpgradeLevel> list{Priced(TruckLevelUpgradeLevel(vehicle(first), 1), money_.dollar.get(), 0)};
            if (second) list.push_back(Priced(TruckLevelUpgradeLevel(vehicle(second), 2), money_.dollar.get(), 1000));
            return MakeInfo<TruckLevelUpgradeInfo>(id, list);
        };
        // This info is made here and not looked up in the pack, so a test can recognize the level
        // 2 pushback truck by its pointer.
        secondPushback_ = engine::ScriptableObject::CreateInstance<PushBackTruckInfo>();
        fuel_ = levels("fuel_truck_level", "fuel_truck_1", "fuel_truck_2");
        catering_ = levels("catering_truck_level", "catering_truck_1", "catering_truck_2");
        inspection_ = levels("inspection_car_level", "inspection_car_1", "inspection_car_2");
        // Written out by hand because the helper above finds vehicles by pack id, and the second
        // pushback vehicle is an object of the fixture.
        pushback_ = MakeInfo<TruckLevelUpgradeInfo>(
            "pushback_truck_level", {Priced(TruckLevelUpgradeLevel(vehicle("pushback_truck_1"), 1), money_.dollar.get(), 0),
                                     Priced(TruckLevelUpgradeLevel(secondPushback_.get(), 2), money_.dollar.get(), 1000)});
        // The stair kind has one level, which the test of description bounds relies on.
        stair_ = levels("stair_truck_level", "stair_truck_1", nullptr);
        // The manager is given raw pointers; the fixture's unique_ptr members stay the owners.
        airport_.managerObject->GetComponent<GlobalUpgradesManager>()->SetLevelInfos(fuel_.get(), catering_.get(), inspection_.get(),
                                                                                    pushback_.get(), stair_.get());
    }
    // GoogleTest runs TearDown before it destroys the fixture, so the save goes away while the
    // folder holding its database still exists.
    void TearDown() override { UserSaveManager::SetUserSave(nullptr); }

    // Reads the database file itself and not the save object, so a row counts once it has reached
    // the file. A row reads id:level:timestamp and rows are joined by a space, as in "a:1:100
    // b:1:100". The tests expect the rows in the order they were written, and an empty table as an
    // empty string.
    std::string Rows() const {
        return testing::ReadSql(folder_ / "UserSave.db",
                                "SELECT group_concat(upgrade_id || ':' || level || ':' || timestamp, ' ') FROM global_upgrade");
    }
    // The upgrades' own events; each purchase also sends its ledger event ("sc_spent").
    static std::vector<platform::AnalyticsServiceEvent> UpgradeEvents() {
        // Collected by value from the service's log, so the result does not change when later
        // purchases log more.
        std::vector<platform::AnalyticsServiceEvent> events;
        for (const auto& event : platform::AnalyticsService::Events())
            if (!event.name.starts_with("sc_")) events.push_back(event);
        return events;
    }
    // Names in the order they were logged. Nothing clears the log between purchases, so within a
    // test the list grows.
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& event : UpgradeEvents()) names.push_back(event.name);
        return names;
    }

    // Declared first and therefore destroyed last, after the members that follow it.
    engine::testing::TempFolder folder_;
    TruckAirport airport_;
    // Enough dollars for the four purchases of 1000 made in one test, so no upgrade fails for lack
    // of money.
    Money money_{1'000'000};
    std::unique_ptr<PushBackTruckInfo> secondPushback_;
    std::unique_ptr<TruckLevelUpgradeInfo> fuel_, catering_, inspection_, pushback_, stair_;
};

TEST_F(GlobalUpgradesManagerTest, ANewGameStartsEveryKindAtLevelOneAndWritesFiveRows) {
    GlobalUpgradesManager::Initialize();
    const std::string now = std::to_string(TruckAirport::kNow);
    // The comparison fixes the order of the kinds as well as their values: fuel, catering,
    // inspection, pushback, stair.
    EXPECT_EQ(Rows(), "fuel_truck_level:1:" + now + " catering_truck_level:1:" + now + " inspection_car_level:1:" + now +
                          " pushback_truck_level:1:" + now + " stair_truck_level:1:" + now);
    EXPECT_EQ(GlobalUpgradesManager::GetFuelTruckLevel(), 1);
    EXPECT_EQ(GlobalUpgradesManager::GetCateringTruckLevel(), 1);
    EXPECT_EQ(GlobalUpgradesManager::GetInspectionCarLevel(), 1);
    EXPECT_EQ(GlobalUpgradesManager::GetPushbackTruckLevel(), 1);
    EXPECT_EQ(GlobalUpgradesManager::GetStairTruckLevel(), 1);
    // One pair of id and count for each kind.
    EXPECT_EQ(GlobalUpgradesManager::GlobalUpgrades().size(), 5u);
    EXPECT_EQ(GlobalUpgradesManager::FuelTruckLevel()->GetVehicleInfo()->Id(), "fuel_truck_1");
}

TEST_F(GlobalUpgradesManagerTest, TheInitialRowsAreThoseANewGameWritesButNothingIsWrittenOrMade) {
    std::string given;
    // Formats the rows just as Rows() does, with a space before each row but the first, so the two
    // strings can be compared directly.
    for (const UpgradeRow& row : GlobalUpgradesManager::InitialUpgradeRows())
        given += (given.empty() ? "" : " ") + row.UpgradeId() + ":" + std::to_string(row.Level()) + ":" + std::to_string(row.Timestamp());
    EXPECT_EQ(Rows(), "") << "the rows are given, not written";
    EXPECT_TRUE(GlobalUpgradesManager::GlobalUpgrades().empty());
    // Asking for the rows must not record a purchase on the factory either.
    EXPECT_EQ(GlobalUpgradesManager::FuelTruckLevelFactory().UpgradeTimes().Count(), 0);
    GlobalUpgradesManager::Initialize();
    // The clock has not moved between the two calls, so even the timestamps must match.
    EXPECT_EQ(given, Rows());
}

TEST_F(GlobalUpgradesManagerTest, ALoadedGameTakesEachKindsTimesFromItsRowsAndAKindWithoutRowsHasNoPurchase) {
    DatabaseUserSave* save = UserSaveManager::UserSave();
    // The two fuel rows are kept apart by a stair row, and "other_level" belongs to none of the
    // five kinds, so the rows have to be picked by id and not by position.
    save->AddGlobalUpgrades({UpgradeRow("fuel_truck_level", 1, 100), UpgradeRow("stair_truck_level", 1, 150),
                             UpgradeRow("fuel_truck_level", 2, 200), UpgradeRow("other_level", 1, 50)});
    // Restore stands in place of Initialize: no starting rows are added, which is why catering
    // stays at 0 below.
    GlobalUpgradesManager::Restore(*save);

    EXPECT_EQ(GlobalUpgradesManager::GetFuelTruckLevel(), 2);
    // The vehicle is looked up by time. At 150 just the purchase of 100 has happened, so level 1
    // applies; at 200 the second one counts already, so a purchase is in force from its own
    // second.
    EXPECT_EQ(GlobalUpgradesManager::FuelTruckLevel()->GetVehicleInfo(150)->Id(), "fuel_truck_1");
    EXPECT_EQ(GlobalUpgradesManager::FuelTruckLevel()->GetVehicleInfo(200)->Id(), "fuel_truck_2");
    EXPECT_EQ(GlobalUpgradesManager::GetStairTruckLevel(), 1);
    EXPECT_EQ(GlobalUpgradesManager::GetCateringTruckLevel(), 0);
    EXPECT_EQ(GlobalUpgradesManager::CateringTruckLevel()->GetVehicleInfo()->Id(), "catering_truck_1")
        << "no purchase: the first level is in force";
    // Selecting by the fuel info's id keeps 100 and 200 in row order and drops 150 and 50.
    EXPECT_EQ(GlobalUpgradesManager::SelectTruckUpgrades(save->RequestGlobalUpgradesFromSave(), fuel_.get()),
              (std::vector<int64_t>{100, 200}));
}

TEST_F(GlobalUpgradesManagerTest, APurchaseKeepsOneCountPerKindWritesItsRowAndLogsTheKindsEvent) {
    GlobalUpgradesManager::Initialize();
    struct Case {
        // Taken after Initialize, which creates the levels.
        EngineVehicleLevel* level;
        FinancialOperationCategory category;
        const char* id;
        // The whole log expected after this purchase, not just its own event; the order of the
        // cases therefore matters.
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {GlobalUpgradesManager::FuelTruckLevel(), FinancialOperationCategory::FuelService, "fuel_truck_level", {"fuel_truck_upgrade"}},
        {GlobalUpgradesManager::CateringTruckLevel(), FinancialOperationCategory::CateringService, "catering_truck_level",
         {"fuel_truck_upgrade", "catering_truck_upgrade"}},
        {GlobalUpgradesManager::InspectionCarLevel(), FinancialOperationCategory::InspectionService, "inspection_car_level",
         {"fuel_truck_upgrade", "catering_truck_upgrade", "inspection_car_upgrade"}},
        {GlobalUpgradesManager::PushbackTruckLevel(), FinancialOperationCategory::Pushback, "pushback_truck_level",
         {"fuel_truck_upgrade", "catering_truck_upgrade", "inspection_car_upgrade"}},
    };
    for (const Case& c : cases) {
        const std::string before = Rows();
        ASSERT_TRUE(c.level->TryUpgrade(c.category)) << c.id;
        // Comparing with the earlier text plus one row also shows that the level 1 rows were left
        // as they were.
        EXPECT_EQ(Rows(), before + " " + c.id + ":2:" + std::to_string(TruckAirport::kNow)) << "only the new row";
        // Counts the pairs with this id: a purchase must raise the kind's count from 1 to 2 and
        // not add a second pair.
        int pairs = 0;
        for (const auto& [id, count] : GlobalUpgradesManager::GlobalUpgrades())
            if (id == c.id) {
                ++pairs;
                EXPECT_EQ(count, 2) << c.id;
            }
        EXPECT_EQ(pairs, 1) << c.id;
        // For pushback the expected list equals the one before it, which shows that the purchase
        // logged no event of its own.
        EXPECT_EQ(EventNames(), c.events) << c.id;
    }
    // Copied, not bound by reference, because the vector it comes from is a temporary.
    const auto fuelEvent = UpgradeEvents().at(0);
    // Stops the test before index 2 is read from a shorter list.
    ASSERT_GE(fuelEvent.parameters.size(), 3u);
    // The third parameter carries the level reached by the purchase, as text.
    EXPECT_EQ(fuelEvent.parameters[2], (std::pair<std::string, std::string>{"fuel_truck_level", "2"}));
}

TEST_F(GlobalUpgradesManagerTest, ATruckKeepsItsLevelAndATruckBoughtAfterAPurchaseGetsTheNewOne) {
    GlobalUpgradesManager::Initialize();
    EnginePushbackTruck before;
    before.Init(airport_.parking->transform(), TruckAirport::kNow);
    // Level 1 was bought at kNow, so moving the clock gives level 2 a later time and the two
    // trucks are created on either side of it.
    GameEngine::InitGameDate(TruckAirport::kNow + 100);
    ASSERT_TRUE(GlobalUpgradesManager::PushbackTruckLevel()->TryUpgrade(FinancialOperationCategory::Pushback));
    EnginePushbackTruck after;
    after.Init(airport_.parking->transform(), GameEngine::GetTime());
    // Read after the purchase, so it shows that an existing truck does not follow the new level.
    EXPECT_EQ(before.GetVehicleInfo(), airport_.pushbackInfo);
    EXPECT_EQ(after.GetVehicleInfo(), secondPushback_.get());
}

TEST_F(GlobalUpgradesManagerTest, ALevelDescriptionOutsideTheLevelsIsRefused) {
    GlobalUpgradesManager::Initialize();
    // Descriptions are indexed from 0. With one stair level 0 is valid, while 1 is just past the
    // end and -1 just before the start.
    EXPECT_THROW(GlobalUpgradesManager::StairTruckLevel()->GetDescription(1), std::out_of_range);
    EXPECT_THROW(GlobalUpgradesManager::StairTruckLevel()->GetDescription(-1), std::out_of_range);
    EXPECT_NO_THROW(GlobalUpgradesManager::StairTruckLevel()->GetDescription(0));
}

TEST_F(GlobalUpgradesManagerTest, TheDefaultPackGivesEveryKindLevelsOfItsOwnVehicles) {
    // Replaces the infos given in SetUp, and has to come before Initialize so that the levels are
    // made from the pack's own infos.
    airport_.managerObject->GetComponent<GlobalUpgradesManager>()->SetLevelInfosFrom(*airport_.airside.pack.pack);
    GlobalUpgradesManager::Initialize();
    // The typed call asks for the kind's own vehicle class, so a level list wired to the wrong
    // kind would show up as null.
    EXPECT_NE(GlobalUpgradesManager::FuelTruckLevel()->GetVehicleInfo<FuelTruckInfo>(), nullptr);
    EXPECT_NE(GlobalUpgradesManager::CateringTruckLevel()->GetVehicleInfo<CateringTruckInfo>(), nullptr);
    EXPECT_NE(GlobalUpgradesManager::InspectionCarLevel()->GetVehicleInfo<InspectionCarInfo>(), nullptr);
    EXPECT_NE(GlobalUpgradesManager::PushbackTruckLevel()->GetVehicleInfo<PushBackTruckInfo>(), nullptr);
    EXPECT_NE(GlobalUpgradesManager::StairTruckLevel()->GetVehicleInfo<StairTruckInfo>(), nullptr);
}

// A truck purchase's analytics count the signed contracts that need the truck's service, by haul.
TEST(GlobalUpgradeAnalytics, ContractCountsReadTheSignedContracts) {
    testing::CurrentPack pack;
    AircraftModel* model = pack.Model("aircraft_model_regional_72");
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->AircraftType(), nullptr);
    // Contracts are registered by address, so both objects must outlive their registration; they
    // are unregistered at the end of the test.
    ContractInfo signedContract("C1", model, "Blue", 500, 2.0, 10);
    signedContract.SetNecessaryServicesIds({"catering", "inspection"});
    ContractManager::Register(&signedContract);
    // Only signed contracts count: an offer of the same terms does not.
    ContractInfo offer("C2", model, "Blue", 500, 2.0, 10);
    offer.SetNecessaryServicesIds({"catering"});
    ContractManager::Register(&offer);
    ASSERT_TRUE(PlayerContractData::AddSignedContract(signedContract));
    // The parameters have one catering key per haul type, so the key is chosen from the model and
    // the test holds whatever haul the pack gives it.
    const char* key = nullptr;
    switch (model->AircraftType()->GetHaulType()) {
        case HaulType::ShortHaul: key = GlobalUpgradesManager::kCateringShContractSigned; break;
        case HaulType::MediumHaul: key = GlobalUpgradesManager::kCateringMhContractSigned; break;
        default: key = GlobalUpgradesManager::kCateringLhContractSigned; break;
    }
    // Starts at -1 so that a missing key can be told from a count of 0.
    int32_t counted = -1;
    for (const AnalyticsParameter& parameter : global_upgrade_analytics::CateringTruckParameters(1))
        if (parameter.first == key) counted = std::get<int32_t>(parameter.second);
    // Both contracts need catering and share a model, so counting the offer too would give 2.
    EXPECT_EQ(counted, 1);
    ContractManager::Unregister("C1");
    ContractManager::Unregister("C2");
}

}  // namespace
}  // namespace airport
