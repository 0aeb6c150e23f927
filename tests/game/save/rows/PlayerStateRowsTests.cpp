// The objective, mission and player-state rows: written through the write path, read back typed
// and equal in every column; the used-feature flag and the fuel-order speed-up write themselves.
#include <gtest/gtest.h>

#include "base/CultureInfo.h"
#include "game/data/history/HistoryRecord.h"
#include "game/save/rows/FuelOrderRow.h"
#include "game/save/rows/FunnelRow.h"
#include "game/save/rows/HistoryRecordRow.h"
#include "game/save/rows/NotificationsRow.h"
#include "game/data/rows/ObjectiveRow.h"
#include "game/save/rows/PaxRow.h"
#include "game/save/rows/UsedFeatureRow.h"
#include "game/save/rows/support/RowRoundTrip.h"

namespace airport {
namespace {

// Sends each kind of row through RoundTrip, which compares every mapped column, and then checks
// the typed getters. The used-feature and fuel-order rows also write their own changes to the
// database, so their tests compare the object with what the table holds after each call. Some
// tests empty a table first, because RoundTrip expects to find exactly one row in it.
class PlayerStateRows : public testing::SavedRows {};

TEST_F(PlayerStateRows, ObjectiveRowsRoundTrip) {
    const auto airline = RoundTrip(DatabaseUserSave::AirlineUnlockObjectiveTable, AirlineObjectiveRow("pax_1000", 0.625f, false, "skyline"));
    EXPECT_EQ(airline.ObjectiveId(), "pax_1000");
    EXPECT_EQ(airline.Progress(), 0.625f);
    EXPECT_FALSE(airline.Completed());
    EXPECT_EQ(airline.AirlineId(), "skyline");

    ContractObjectiveRow contract("on_time", 1.0f, true, "contract_42");
    // 0.1 has no exact binary form, so the equality below holds only if the saved text carries
    // enough digits to give back the same float.
    contract.SetProgress(0.1f);
    const auto back = RoundTrip(DatabaseUserSave::PlayerContractObjectiveTable, contract);
    EXPECT_EQ(back.ContractId(), "contract_42");
    EXPECT_EQ(back.Progress(), 0.1f);
    EXPECT_TRUE(back.Completed());

    // A collected mission keeps its progress and completed flag with it.
    const auto mission = RoundTrip(DatabaseUserSave::ActiveMissionTable, MissionRow("build_3_shops", 3.0f, true, true, 1'709'000'000));
    EXPECT_EQ(mission.ObjectiveId(), "build_3_shops");
    EXPECT_EQ(mission.Progress(), 3.0f);
    EXPECT_TRUE(mission.Completed());
    EXPECT_TRUE(mission.RewardCollected());
    EXPECT_EQ(mission.StartDateTime(), 1'709'000'000);
}

TEST_F(PlayerStateRows, FunnelHistoryAndCounterRowsRoundTrip) {
    const auto funnel = RoundTrip(DatabaseUserSave::FunnelTable, FunnelRow("tutorial_first_flight", true));
    EXPECT_EQ(funnel.FunnelId(), "tutorial_first_flight");
    EXPECT_TRUE(funnel.Completed());

    HistoryRecord record;
    record.RecordId = HistoryRecordId::FuelDelivered;
    // The quotes and the line break have to survive the trip through the SQL text as part of one
    // value.
    record.Description = "Fuel \"A\"\n10 000";
    record.GameDate = 1'709'000'000;
    record.ExpirationDate = 1'709'600'000;
    record.IsWarning = true;
    const auto history = RoundTrip(DatabaseUserSave::HistoryTable, HistoryRecordRow(record));
    EXPECT_EQ(history.HistoryRecordId(), HistoryRecordId::FuelDelivered);
    EXPECT_EQ(history.Description(), "Fuel \"A\"\n10 000");
    EXPECT_EQ(history.GameDate(), 1'709'000'000);
    EXPECT_EQ(history.ExpirationDate(), 1'709'600'000);
    EXPECT_TRUE(history.IsWarning());

    save->Database().ExecuteWrite("DELETE FROM notifications; DELETE FROM pax;");
    const auto notifications = RoundTrip(DatabaseUserSave::NotificationsTable, NotificationsRow(4, 2));
    EXPECT_EQ(notifications.UnlockedPlanningSlots(), 4);
    EXPECT_EQ(notifications.NewContracts(), 2);
    // All three counts are above 2,147,483,647, so a 32-bit integer anywhere on the way would
    // change them.
    const auto pax = RoundTrip(DatabaseUserSave::PaxTable, PaxRow(5'000'000'000, 4'000'000'000, 4'500'000'000));
    EXPECT_EQ(pax.TotalPaxCount(), 5'000'000'000);
    EXPECT_EQ(pax.BoardedPaxCount(), 4'000'000'000);
    EXPECT_EQ(pax.TheoreticalBoardedPaxCount(), 4'500'000'000);
}

TEST_F(PlayerStateRows, AHistoryRecordOfAnUnknownKindIsSkippedWithAReport) {
    // Inserted as plain SQL, since a HistoryRecordRow is built from a HistoryRecordId and could
    // not name a kind outside that enum.
    save->Database().ExecuteWrite(
        "INSERT INTO history (record_id, description, game_date, expiration_date) VALUES ('FlightLanded', 'a', 1, 2), ('Meteor', 'b', 1, 2);");
    // Reports may already exist at this point, so only the increase is checked.
    const size_t before = ReportCount();
    const auto back = Read<HistoryRecordRow>(DatabaseUserSave::HistoryTable);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].HistoryRecordId(), HistoryRecordId::FlightLanded);
    EXPECT_EQ(ReportCount(), before + 1);
}

TEST_F(PlayerStateRows, UsingAFeatureWritesItOnce) {
    save->Database().ExecuteWrite("DELETE FROM used_feature;");
    // The feature under test is the row as read back, so its id is already in the table when
    // SetUsed writes the flag.
    UsedFeatureRow feature = RoundTrip(DatabaseUserSave::UsedFeatureTable, UsedFeatureRow("planning", false));
    std::vector<bool> seen;
    auto subscription = feature.HasBeenUsed().Subscribe([&seen](const bool& used) { seen.push_back(used); });
    feature.SetUsed();
    EXPECT_EQ(QueryOne("SELECT has_been_used FROM used_feature WHERE feature_id = 'planning';"), "True");
    save->Database().ExecuteWrite("UPDATE used_feature SET has_been_used = 'False';");  // a second write would show
    feature.SetUsed();
    EXPECT_EQ(QueryOne("SELECT has_been_used FROM used_feature;"), "False") << "an already used feature writes nothing";
    // Subscribing delivers the current value at once, which gives the first false. The second
    // SetUsed changes nothing and so adds no entry.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    // The callback refers to the local list, so the subscription ends while that list still
    // exists.
    subscription.Dispose();
}

TEST_F(PlayerStateRows, SpeedingUpAFuelOrderTakesSecondsOffAndWritesTheReduction) {
    save->Database().ExecuteWrite("DELETE FROM fuel_order;");
    FuelOrderRow order = RoundTrip(DatabaseUserSave::FuelOrderTable, FuelOrderRow(5000, 1000));
    EXPECT_EQ(order.TimeReduction(), 0);
    // Reductions add up: 300 + 200 = 500 seconds off 1000 leaves a delivery time of 500.
    order.SpeedUpDelivery(300);
    order.SpeedUpDelivery(200);
    EXPECT_EQ(order.DeliveryTime(), 500);
    EXPECT_EQ(order.OriginalDeliveryTime(), 1000);
    // The delivery_time column keeps the original 1000 and the reduction has its own column.
    // DeliveryTime() is the difference, so subtracting it from the stored time as well would count
    // it twice.
    EXPECT_EQ(QueryOne("SELECT time_reduction || ' ' || delivery_time FROM fuel_order;"), "500 1000");
    // The total reduction becomes 4500, and 1000 - 4500 = -3500. The result is not held at zero.
    order.SpeedUpDelivery(4000);
    EXPECT_EQ(order.DeliveryTime(), -3500) << "a speed-up past the remaining time gives a date in the past";
    // Reading the row afresh shows that the last speed-up reached the table and not just the
    // object.
    const auto back = Read<FuelOrderRow>(DatabaseUserSave::FuelOrderTable);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].DeliveryTime(), -3500);
    EXPECT_EQ(back[0].FuelQuantity(), 5000);
}

TEST_F(PlayerStateRows, AFuelOrderPrintsItsDeliveryInTheShortPattern) {
    // The date pattern follows the current culture, and the invariant one puts the month first.
    CultureInfo::SetCurrentCulture(CultureInfo::InvariantCulture());
    FuelOrderRow order(250, 1'709'290'800);  // 2024-03-01 11:00 UTC
    // 1800 seconds are 30 minutes, which moves 11:00 to 10:30.
    order.SpeedUpDelivery(1800);
    EXPECT_EQ(order.ToString(), "- Fuel quantity: 250 | Delivery time: 03/01/2024 10:30");
}

}  // namespace
}  // namespace airport
