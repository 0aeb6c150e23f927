// The world registry (registration by kind, daily costs and rents, the flights of a day, the
// resets) and the simulation result (its queues, totals and text form).
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Debug.h"
#include "game/data/config/ShopInfo.h"
#include "game/simulation/vehicles/EngineCateringBuilding.h"
#include "game/simulation/core/EngineShop.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/equipment/EnginePAXService.h"
#include "game/simulation/equipment/EngineSeatPackage.h"
#include "game/simulation/support/SimulationTestSupport.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"
#include "engine/Application.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/support/TempFolder.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/airlines/ContractInfo.h"

namespace airport {
namespace {

using testing::CostEquipment;
using testing::Utc;

// A buildable whose kind the registry has no list for. Its TypeName is what the error texts in the
// next test must quote.
struct Unfiled : EngineEquipment<EquipmentInfo> {
    EngineBuildableKind Kind() const override { return EngineBuildableKind::None; }
    std::string TypeName() const override { return "Unfiled"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return {}; }
    int32_t UpgradeDailyCosts() const override { return 0; }
};

TEST(WorldRegistry, BuildablesAreFiledByKindAndAnUnknownKindIsRefused) {
    // The registry is handed the addresses of objects on the test's stack, so it must not delete
    // what it lists or removes.
    EngineRunway runway;
    EngineShop shop;
    CostEquipment desk;
    SimulationEngine::AddNewEngineBuildable(&runway);
    SimulationEngine::AddNewEngineBuildable(&shop);
    SimulationEngine::AddNewEngineBuildable(&desk);
    EXPECT_EQ(SimulationEngine::EngineBuildables().size(), 3u);
    EXPECT_EQ(SimulationEngine::EngineRunways(), std::vector<EngineRunway*>{&runway});
    EXPECT_EQ(SimulationEngine::EngineShops(), std::vector<EngineShop*>{&shop});
    EXPECT_EQ(SimulationEngine::EngineBuildablesOfKind(EngineBuildableKind::CheckInDesk).size(), 1u);

    Unfiled unfiled;
    // Written out instead of EXPECT_THROW because the message is checked as well. FAIL is reached
    // when nothing was thrown and ends the test there.
    try {
        SimulationEngine::AddNewEngineBuildable(&unfiled);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "AddNewEngineBuildable method: missing management of type Unfiled");
    }
    // The refusal leaves no trace: the unknown buildable is not in the general list either, which
    // still holds the three from above.
    EXPECT_EQ(SimulationEngine::EngineBuildables().size(), 3u);
    // The capture must exist before the call, since removing an unknown kind both logs an error
    // and throws.
    engine::LogCapture logs;
    EXPECT_THROW(SimulationEngine::RemoveEquipment(&unfiled), std::logic_error);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "RemoveEquipment - Unfiled not managed"));

    SimulationEngine::RemoveEquipment(&shop);
    SimulationEngine::RemoveEquipment(&shop);  // not listed any more: no change
    EXPECT_EQ(SimulationEngine::EngineBuildables().size(), 2u);
    EXPECT_TRUE(SimulationEngine::EngineShops().empty());
}

TEST(WorldRegistry, ShopsServicesAndSeatPackagesAreKnownWithTheirFacesWhileRegistered) {
    EngineShop shop;
    EnginePAXService service;
    EngineSeatPackage package;
    // The lookup goes by the service base of the shop. With several bases, this pointer may hold
    // another address than &shop, so it is converted once and used for each lookup.
    const IPAXServiceEngineEquipment* shopService = &shop;
    EXPECT_EQ(SimulationEngine::FindRegisteredPAXService(shopService), nullptr);
    SimulationEngine::AddNewEngineBuildable(&shop);
    SimulationEngine::AddNewEngineBuildable(&shop);  // twice: it stays until removed twice
    SimulationEngine::AddNewEngineBuildable(&service);
    SimulationEngine::AddNewEngineBuildable(&package);

    const PAXServiceFaces* faces = SimulationEngine::FindRegisteredPAXService(shopService);
    ASSERT_NE(faces, nullptr);
    EXPECT_TRUE(faces->Complete());
    EXPECT_EQ(faces->pax, shopService);
    // Each face is the same shop seen through another base. The casts make the compiler adjust the
    // address, so a face filled from the wrong base would not compare equal.
    EXPECT_EQ(faces->equipment, static_cast<IEngineEquipment*>(&shop));
    EXPECT_EQ(faces->queue, static_cast<IEngineEquipmentWithQueue*>(&shop));
    EXPECT_EQ(faces->speed, static_cast<IPAXEngineEquipment*>(&shop));
    EXPECT_EQ(faces->shop, &shop);
    const PAXServiceFaces* serviceFaces = SimulationEngine::FindRegisteredPAXService(&service);
    ASSERT_NE(serviceFaces, nullptr);
    EXPECT_TRUE(serviceFaces->Complete());
    // A plain service has no shop face and still counts as complete, so code that uses the shop
    // face must test it for null by itself.
    EXPECT_EQ(serviceFaces->shop, nullptr);
    EXPECT_TRUE(SimulationEngine::IsRegisteredSeatPackage(&package));

    SimulationEngine::RemoveEquipment(&shop);
    // Two registrations need two removals: after the first, one listing is left and the faces must
    // still be found.
    EXPECT_NE(SimulationEngine::FindRegisteredPAXService(shopService), nullptr);
    SimulationEngine::RemoveEquipment(&shop);
    SimulationEngine::RemoveEquipment(&shop);  // not listed any more
    EXPECT_EQ(SimulationEngine::FindRegisteredPAXService(shopService), nullptr);
    SimulationEngine::RemoveEquipment(&service);
    SimulationEngine::RemoveEquipment(&package);
    EXPECT_EQ(SimulationEngine::FindRegisteredPAXService(&service), nullptr);
    EXPECT_FALSE(SimulationEngine::IsRegisteredSeatPackage(&package));
}

TEST(WorldRegistry, ARampIsFoundByItsUidWhileRampsAndUidsChange) {
    EngineRamp a;
    EngineRamp b;
    a.SetUID("ramp_a");
    b.SetUID("ramp_b");
    SimulationEngine::AddNewEngineBuildable(&a);
    // This miss must not be remembered, as the same uid has to be found right after its ramp is
    // added.
    EXPECT_EQ(SimulationEngine::FindEngineRamp("ramp_b"), nullptr);  // not listed yet
    SimulationEngine::AddNewEngineBuildable(&b);
    EXPECT_EQ(SimulationEngine::FindEngineRamp("ramp_b"), &b);
    EXPECT_EQ(SimulationEngine::FindEngineRamp("ramp_b"), &b);  // asked again in a row
    EXPECT_EQ(SimulationEngine::FindEngineRamp("ramp_a"), &a);
    // The uid changes on a listed ramp without a call to the registry, so an answer kept from an
    // earlier lookup has to be checked against the ramp's present uid.
    b.SetUID("ramp_c");
    EXPECT_EQ(SimulationEngine::FindEngineRamp("ramp_c"), &b);
    EXPECT_EQ(SimulationEngine::FindEngineRamp("ramp_b"), nullptr);
    a.SetUID("ramp_b");  // another ramp takes the old uid
    // The uid that led to one ramp now leads to the other, so neither the earlier hit nor the miss
    // just before may be served again.
    EXPECT_EQ(SimulationEngine::FindEngineRamp("ramp_b"), &a);
    SimulationEngine::RemoveEquipment(&a);
    // A removed ramp must not be found through a kept answer, although the object still exists and
    // still carries the uid.
    EXPECT_EQ(SimulationEngine::FindEngineRamp("ramp_b"), nullptr);
    EXPECT_EQ(SimulationEngine::FindEngineRamp("ramp_c"), &b);
    SimulationEngine::RemoveEquipment(&b);
    EXPECT_EQ(SimulationEngine::FindEngineRamp("ramp_c"), nullptr);
}

TEST(WorldRegistry, DailyCostsSkipFreeEquipmentAndClosedOnesAfterTheNextDay) {
    testing::Money money(2000);
    CostEquipment paying(500);
    CostEquipment free(0);
    CostEquipment closed(40);
    closed.Closed().SetValue(true);
    // Closed on June 2, so it still pays at the end of June 2 and June 3 and is left out on June
    // 4.
    closed.SetClosedToggleDate(Utc(2025, 6, 2, 9));
    for (auto* e : {&paying, &free, &closed}) SimulationEngine::AddNewEngineBuildable(e);
    for (int day = 2; day <= 4; ++day) SimulationEngine::PayEquipmentsDailyCostsAndGetRentEarnings(Utc(2025, 6, day, 23, 59), false);
    EXPECT_EQ(paying.times.size(), 3u);
    // A cost of zero is skipped altogether: no booking of 0 is made for it.
    EXPECT_TRUE(free.times.empty());
    EXPECT_EQ(closed.times, (std::vector<int64_t>{Utc(2025, 6, 2, 23, 59), Utc(2025, 6, 3, 23, 59)}));  // D and D+1
    // A direct call books one more payment, the fourth for this equipment, and returns the amount
    // as a negative change.
    EXPECT_EQ(SimulationEngine::ProcessEquipmentDailyCost(paying, 0), -500);
    // Paid through the currency service: the balance fell with each cost.
    EXPECT_EQ(money.Dollars(), 2000 - 4 * 500 - 2 * 40);
}

// Changes the given info and hands the same object back, so the call can stand inside
// SetInfo(&...). The shop is given its address, so the info must outlive the shop's use of it.
ShopInfo& ShopOfTiles(ShopInfo& info, int32_t tiles) {
    info.SetShop(0.5f, FinancialOperationConfig(), tiles, 0, 0);
    return info;
}

TEST(WorldRegistry, AShopEarnsItsTileRentAndStartsANewDay) {
    ShopInfo threeTiles;
    ShopOfTiles(threeTiles, 3);
    EngineShop shop;
    shop.SetInfo(&threeTiles);
    shop.DailyCustomers.SetValue(7);
    // The cost of 50 matters because equipment without a daily cost is skipped before its rent is
    // looked at.
    struct PayingShop : EngineShop {
        int32_t TotalDailyCost() const override { return 50; }
    } paying;
    paying.SetInfo(&threeTiles);
    // A leftover figure, which the new day has to replace.
    paying.DailyCustomers.SetValue(7);
    SimulationEngine::AddNewEngineBuildable(&shop);  // no daily cost: no rent either
    SimulationEngine::AddNewEngineBuildable(&paying);
    const int64_t time = Utc(2025, 6, 2, 23, 59);
    // Changed after SetInfo: the shop reads the info through its pointer, so the purchase on the
    // next line earns 40. The tile count stays 3, which keeps the rent the same.
    threeTiles.SetShop(0.5f, FinancialOperationConfig(FinancialOperationId::ShopSales, nullptr, 40), 3, 0, 0);
    paying.MakeSimulationPurchase(Utc(2025, 6, 2));
    // Three tiles earn 300, so 100 a tile. The return value is the rent alone; the shop's daily
    // cost of 50 is not taken off it.
    EXPECT_EQ(SimulationEngine::PayEquipmentsDailyCostsAndGetRentEarnings(time, true), 300);
    EXPECT_EQ(paying.TotalRentEarned.Value(), 300);
    EXPECT_EQ(shop.TotalRentEarned.Value(), 0);
    // A shop that is skipped does not start a new day either, so its count of customers stays.
    EXPECT_EQ(shop.DailyCustomers.Value(), 7);
    // The day's figures are those the replay recorded for that day.
    EXPECT_EQ(paying.DailyCashEarned.Value(), 40);
    EXPECT_EQ(paying.DailyCustomers.Value(), 1);
}

TEST(WorldRegistry, DuringAReplayCostsAndRentsAreBookedInTheResultAndTheBalance) {
    testing::Money money(1000);
    CostEquipment desk(500);
    struct PayingShop : EngineShop {
        int32_t TotalDailyCost() const override { return 50; }
    } shop;
    ShopInfo twoTiles;
    shop.SetInfo(&ShopOfTiles(twoTiles, 2));
    SimulationEngine::AddNewEngineBuildable(&desk);
    SimulationEngine::AddNewEngineBuildable(&shop);
    // The result has to be in place before the running flag goes up, because bookings made during
    // a replay are written into it.
    LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
    LightSimulation::SimulationIsRunning().SetValue(true);
    SimulationEngine::PayEquipmentsDailyCostsAndGetRentEarnings(Utc(2025, 6, 2, 23, 59), false);
    LightSimulation::SimulationIsRunning().SetValue(false);
    const SimulationResult& result = *LightSimulation::GetSimulationResult();
    // Loss adds up the costs as a positive number, 500 + 50, while the rows below carry them with
    // a minus sign. Income holds the rent of two tiles, 200.
    EXPECT_EQ(result.Loss, 550);
    EXPECT_EQ(result.Income, 200);
    // One row for each booking: the desk's cost, the shop's cost and the shop's rent, which comes
    // after the costs.
    ASSERT_EQ(result.NewFinancialOperations.size(), 3u);
    EXPECT_EQ(result.NewFinancialOperations[0]._value, -500);
    EXPECT_EQ(result.NewFinancialOperations[0]._category, "BuildableDailyCost");
    EXPECT_EQ(result.NewFinancialOperations[2]._operationId, "ShopRent");
    // The balance moves as in play; the batch save writes it with the queued rows.
    EXPECT_EQ(money.Dollars(), 1000 - 550 + 200);
}

// The day's processing lands whole with the save's record of the day, once: a day booked is not
// booked again (a start from a save of the day's last minute, a replay over it), and a failure in
// the middle of it leaves none of its bookings nor its record, so that the day is still to book.
class DailyProcessingOnASave : public ::testing::Test {
protected:
    // The path is set first, so that the save is opened inside the temporary folder. The runway is
    // registered before the desk, and the failure test below counts on their costs being booked in
    // that order.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        GameInitializationStatus::SaveFileLoaded().Raise();
        save = &UserSaveManager::OpenUserSave();
        for (auto* e : {&runway, &desk}) SimulationEngine::AddNewEngineBuildable(e);
    }
    // Gives the first column of the first row as text, so numbers are compared as strings. Using
    // at() turns an empty result into an exception instead of an invalid read.
    std::string One(const std::string& sql) { return save->Database().ReadStrings(sql).at(0).at(0); }
    testing::TempFolder folder;
    testing::Money money{1000};  // before the save: the new save's balance row
    CostEquipment runway{500};
    // Its cost must differ from the runway's, because the failure test picks out the desk's
    // booking by the value -40.
    CostEquipment desk{40};
    // Not owned here: it points to the save that UserSaveManager opened.
    DatabaseUserSave* save = nullptr;
};

TEST_F(DailyProcessingOnASave, ADaysCostsLandWithTheRecordOfTheDayAndADayIsBookedOnce) {
    // Whole days since 1970 in UTC. June 2, 2025 is day 20241, and 23:59 of that date still
    // divides down to the same number.
    const int64_t day = Utc(2025, 6, 2) / 86400;
    // Recording the day before as the last one booked makes June 2 the next day due.
    save->Database().ExecuteWrite("UPDATE date SET daily_processing_day = " + std::to_string(day - 1) + ";");
    EXPECT_TRUE(SimulationEngine::BookDailyProcessing(Utc(2025, 6, 2, 23, 59), true));
    EXPECT_EQ(One("SELECT daily_processing_day FROM date;"), std::to_string(day));
    // Count and sum are joined into one text because One reads a single cell: two rows, -500 and
    // -40.
    EXPECT_EQ(One("SELECT COUNT(*) || ' ' || SUM(value) FROM financial_operation;"), "2 -540");
    EXPECT_EQ(One("SELECT value FROM currency WHERE id = 'dollar';"), "460");
    // Thirty seconds later is still the same day, so the call reports that nothing was booked and
    // the checks below find one payment and an unchanged balance.
    EXPECT_FALSE(SimulationEngine::BookDailyProcessing(Utc(2025, 6, 2, 23, 59, 30), true));
    EXPECT_EQ(runway.times.size(), 1u);
    EXPECT_EQ(money.Dollars(), 460);
}

TEST_F(DailyProcessingOnASave, ADayTheSaveRecordsAsBookedIsNotBookedAgain) {
    // Nothing has been booked in this run, yet the record in the save alone must hold the day
    // back.
    save->Database().ExecuteWrite("UPDATE date SET daily_processing_day = " + std::to_string(Utc(2025, 6, 2) / 86400) + ";");
    EXPECT_FALSE(SimulationEngine::BookDailyProcessing(Utc(2025, 6, 2, 23, 59, 40), true));
    EXPECT_TRUE(runway.times.empty());
    EXPECT_EQ(money.Dollars(), 1000);
    // The following day is due again, so a refused day does not block the ones after it.
    EXPECT_TRUE(SimulationEngine::BookDailyProcessing(Utc(2025, 6, 3, 23, 59), true));
    EXPECT_EQ(money.Dollars(), 460);
}

TEST_F(DailyProcessingOnASave, AFailureInTheMiddleOfTheDayLeavesNoneOfItAndTheDayStillToBook) {
    const int64_t day = Utc(2025, 6, 2) / 86400;
    save->Database().ExecuteWrite("UPDATE date SET daily_processing_day = " + std::to_string(day - 1) + ";");
    // The second of the day's bookings cannot be written.
    save->Database().ExecuteWrite(
        "CREATE TRIGGER fail_desk BEFORE INSERT ON financial_operation WHEN NEW.value = -40 BEGIN SELECT RAISE(ABORT, 'injected'); END;");
    // In SQLite, ABORT undoes the failing insert but keeps what the transaction did before it. The
    // runway's row of -500 thus disappears only if the whole day is rolled back, which the next
    // checks confirm.
    EXPECT_FALSE(SimulationEngine::BookDailyProcessing(Utc(2025, 6, 2, 23, 59), true));
    EXPECT_EQ(One("SELECT COUNT(*) FROM financial_operation;"), "0");
    EXPECT_EQ(One("SELECT value FROM currency WHERE id = 'dollar';"), "1000");
    EXPECT_EQ(One("SELECT daily_processing_day FROM date;"), std::to_string(day - 1));
    EXPECT_EQ(money.Dollars(), 1000) << "the balance read back from the save";
    // The day held in memory must fall back along with the save, or the retry below would be
    // refused as already booked.
    EXPECT_EQ(SimulationEngine::LastDailyProcessingDay(), day - 1);
    save->Database().ExecuteWrite("DROP TRIGGER fail_desk;");
    EXPECT_TRUE(SimulationEngine::BookDailyProcessing(Utc(2025, 6, 2, 23, 59), true));
    // Exactly two rows after the retry show that the failed try left none behind.
    EXPECT_EQ(One("SELECT COUNT(*) || ' ' || SUM(value) FROM financial_operation;"), "2 -540");
    EXPECT_EQ(money.Dollars(), 460);
}

TEST(WorldRegistry, FlightsOfADayArePassengerFlightsOfThatUtcDay) {
    testing::CurrentPack pack;
    ContractInfo contract("C1", pack.Model("aircraft_model_regional_72"), "Blue", 100, 1.0, 5);
    // The first and the last second of June 2 belong to the day, while midnight of June 3 does
    // not. The general-aviation flight lies inside the day and is left out for its kind.
    PAXFlight morning("", "R1", &contract, Utc(2025, 6, 2, 0, 0, 0), 0, 0);
    PAXFlight night("", "R1", &contract, Utc(2025, 6, 2, 23, 59, 59), 0, 0);
    PAXFlight nextDay("", "R1", &contract, Utc(2025, 6, 3), 0, 0);
    GeneralAviationFlight ga("", "general_1", 0, pack.GaModel(), Utc(2025, 6, 2, 12), 0, 0);
    // Listed out of time order on purpose for the check below: the answer keeps the order of the
    // list, night before morning, and is not sorted.
    SimulationEngine::FlightList() = {&nextDay, &ga, &night, &morning};
    // The time of day asked with, 15:00, plays no part: flights before and after it are returned.
    EXPECT_EQ(SimulationEngine::GetFlights(DateTime(2025, 6, 2, 15, 0, 0, DateTimeKind::Utc)),
              (std::vector<PAXFlight*>{&night, &morning}));
}

TEST(WorldRegistry, ResetGameResetsEveryListedObjectAndKeepsTheCounts) {
    CostEquipment a;
    EngineCateringBuilding catering;
    SimulationEngine::AddNewEngineBuildable(&a);
    SimulationEngine::AddNewEngineBuildable(&catering);
    testing::FakeFlight f1(100), f2(200);
    SimulationEngine::FlightList() = {&f1, &f2};
    // Objects are reset where they stand and stay listed, so a reset needs no new registration.
    // The counts below would show an object that was dropped.
    SimulationEngine::ResetGame();
    EXPECT_EQ(a.resets, 1);
    EXPECT_EQ(f1.resets_ + f2.resets_, 2);
    EXPECT_EQ(SimulationEngine::EngineBuildables().size(), 2u);
    EXPECT_EQ(SimulationEngine::FlightList().size(), 2u);
    SimulationEngine::RefillCateringBuildings(1000, 4600);
    EXPECT_FLOAT_EQ(catering.CurrentMeals().Value(), 0.0f) << "no capacity configured: nothing to fill";
}

struct Row {
    int value = 0;
};

TEST(SimulationResultTest, KeepsNoNegativeTimeAndKeyedQueuesReplaceInPlace) {
    // A negative time is raised to 0 when the result is made.
    EXPECT_EQ(SimulationResult(-20).RemainingTimeIRL(), 0);
    KeyedWriteQueue<std::string, Row> queue;  // the discipline of every add-or-replace list
    auto first = std::make_shared<Row>(Row{1});
    auto second = std::make_shared<Row>(Row{2});
    queue.AddOrReplace("C1", first);
    queue.AddOrReplace("C2", std::make_shared<Row>(Row{3}));
    queue.AddOrReplace("C1", second);
    ASSERT_EQ(queue.Count(), 2u);
    // Replacing keeps the place of the first entry, so the order of the queue is that in which the
    // keys first came in: C1, then C2.
    EXPECT_EQ(queue.Entries()[0].second, second);  // the later one, in the first place
    EXPECT_EQ(queue.Entries()[1].first, "C2");
    second->value = 9;  // queued objects are shared: written in their latest state
    EXPECT_EQ(queue.Entries()[0].second->value, 9);

    SimulationResult result(100);
    // The key is the pair of both texts, so two objectives of one contract stand side by side
    // instead of replacing each other. The queue also takes a null object without looking into it.
    result.ContractObjectivesToUpdate.AddOrReplace({"C1", "o1"}, nullptr);
    result.ContractObjectivesToUpdate.AddOrReplace({"C1", "o2"}, nullptr);
    EXPECT_EQ(result.ContractObjectivesToUpdate.Count(), 2u);

    result.NewHistoryRecords.emplace_back(HistoryRecordId::FlightTookOff, "same", 0, false);
    result.NewHistoryRecords.emplace_back(HistoryRecordId::FlightTookOff, "same", 0, false);
    EXPECT_EQ(result.NewHistoryRecords.size(), 2u);  // appending never checks duplicates
}

TEST(SimulationResultTest, ResetEmptiesOnlyTheLists) {
    SimulationResult result(7200);
    result.NewFinancialOperations.push_back(FinancialOperationRow("AircraftCharges", "Dollar", 1, 300, "Default"));
    result.Income = 300;
    result.Loss = 150;
    result.ContractsSucceeded = 2;
    result.SimulationStoppedEarly = true;
    result.ContractsToUpdate.AddOrReplace("C1", nullptr);
    // Both sorts of list are emptied, the appended one and the keyed one. Totals, the early-stop
    // flag and the remaining time must outlive the call, so code that adds a list has to clear it
    // in Reset, and code that adds a total must not.
    result.Reset();
    EXPECT_TRUE(result.NewFinancialOperations.empty());
    EXPECT_EQ(result.ContractsToUpdate.Count(), 0u);
    EXPECT_EQ(result.Income, 300);
    EXPECT_EQ(result.Loss, 150);
    EXPECT_EQ(result.ContractsSucceeded, 2);
    EXPECT_TRUE(result.SimulationStoppedEarly);
    EXPECT_EQ(result.RemainingTimeIRL(), 7200);
}

TEST(SimulationResultTest, TextFormListsTheTotals) {
    // 5400 s / 60 = 90 min, / 60 = 1.5 h, / 24 = 0.0625 of a day.
    SimulationResult result(5400);
    result.CommercialFlightsLandingCount = 3;
    result.GAFlightFlightsLandingCount = 1;
    result.Income = 900;
    result.Loss = 40;
    result.ContractsBroken = 1;
    // The whole text is compared, so the order of the lines counts, totals left unset print as 0,
    // and no line break follows the last one.
    EXPECT_EQ(result.ToString(),
              "/!\\ SIMULATION RESULTS /!\\\n"
              "RemainingTimeIRL: 5400s => 90min => 1.5h => 0.0625j\n"
              "CommercialFlightsLandingCount: 3\n"
              "GAFlightFlightsLandingCount: 1\n"
              "Income: 900\n"
              "Loss: 40\n"
              "ContractsSucceeded: 0\n"
              "ContractsBroken: 1");
}

}  // namespace
}  // namespace airport
