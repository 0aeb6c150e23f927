// The economy and progression rows: built from their game objects or values, written through the
// write path, read back typed and equal in every column.
#include <gtest/gtest.h>

#include "engine/ScriptableObject.h"
#include "game/services/progression/Currency.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/save/rows/AirlinePassRewardRow.h"
#include "game/save/rows/ChristmasCalendarRewardRow.h"
#include "game/save/rows/CurrencyRow.h"
#include "game/save/rows/DailyIncomeRow.h"
#include "game/save/rows/FinancialOperationRow.h"
#include "game/save/rows/InventoryItemRow.h"
#include "game/save/rows/LiveEventRow.h"
#include "game/save/rows/PlayerProgressRow.h"
#include "game/save/rows/RewardRow.h"
#include "game/save/rows/StoreEventRow.h"
#include "game/save/rows/support/RowRoundTrip.h"

namespace airport {
namespace {

// The tests reach the save through the inherited members. Those that check a table's sole row or
// raw column text empty that table first where other rows could get in the way.
class EconomyRows : public testing::SavedRows {};

TEST_F(EconomyRows, CurrenciesAndLedgerEntriesRoundTripFromTheirGameObjects) {
    auto gems = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    gems->Set("gems", CurrencyType::HardCurrency, 0);
    // This is 2^53 + 1, the smallest positive integer a double cannot hold. A balance passing
    // through a double would come back as 9'007'199'254'740'992.
    const Currency currency(gems.get(), 9'007'199'254'740'993);
    // With the table emptied, the balance read back can only be the one written here.
    save->Database().ExecuteWrite("DELETE FROM currency;");
    const CurrencyRow balance = RoundTrip(DatabaseUserSave::CurrencyTable, CurrencyRow(currency));
    EXPECT_EQ(balance.Id(), "gems");
    EXPECT_EQ(balance.Value(), 9'007'199'254'740'993);

    // A spending is a negative amount. The row keeps the currency as its id "gems", and the
    // operation and category as the names of their enumeration members.
    const FinancialOperation operation(FinancialOperationId::SpeedUp, gems.get(), -40, FinancialOperationCategory::TerminalEquipments,
                                       1'709'000'000, true);
    const FinancialOperationRow entry = RoundTrip(DatabaseUserSave::FinancialOperationTable, FinancialOperationRow(operation));
    EXPECT_EQ(entry.OperationId(), "SpeedUp");
    EXPECT_EQ(entry.CurrencyId(), "gems");
    EXPECT_EQ(entry.Date(), 1'709'000'000);
    EXPECT_EQ(entry.Value(), -40);
    EXPECT_EQ(entry.Category(), "TerminalEquipments");
}

// The first sum is 30 - 50 = -20, which shows that a ledger entry may go below zero. The other two
// would leave the 64-bit range and have to stop at its ends.
TEST_F(EconomyRows, AddToValueAddsSignedAmountsAndStopsAtThe64BitLimits) {
    FinancialOperationRow row("ShopSales", "dollar", 0, 30, "Default");
    row.AddToValue(-50);
    EXPECT_EQ(row.Value(), -20) << "no floor at zero";
    // Adding the minimum to -20 would pass below the lowest 64-bit value. Signed overflow is
    // undefined in C++, so the limit has to be tested before the addition, not seen from its
    // result.
    row.AddToValue(std::numeric_limits<int64_t>::min());
    EXPECT_EQ(row.Value(), std::numeric_limits<int64_t>::min()) << "no wrap to a positive sum";
    // The value starts one below the maximum, so adding 5 overshoots by 4 and is cut to the
    // maximum.
    FinancialOperationRow rich("ShopSales", "dollar", 0, std::numeric_limits<int64_t>::max() - 1, "Default");
    rich.AddToValue(5);
    EXPECT_EQ(rich.Value(), std::numeric_limits<int64_t>::max());
}

// One row type serves all these kinds. The item id goes through the same field whether it names a
// currency, a buildable, a blueprint or a skin, which is why CurrencyId() is compared with itemId
// throughout.
TEST_F(EconomyRows, RewardsOfEveryKindRoundTripWithTheirItemId) {
    struct Case {
        RewardType type;
        std::string itemId;
    };
    const std::vector<Case> cases = {{RewardType::Experience, ""},          {RewardType::Currency, "gems"},
                                     {RewardType::InsideWorker, ""},        {RewardType::OutsideWorker, ""},
                                     {RewardType::Buildable, "checkin"},    {RewardType::Blueprint, "blueprint_shop"},
                                     {RewardType::AircraftModel, "livery_a320_blue"}, {RewardType::BuildableSkin, "checkin_blue"}};
    for (const Case& c : cases) {
        const std::string name = Tinkerholt::Extensions::EnumNames<RewardType>::Name(c.type);
        SCOPED_TRACE(name);
        // Emptied on each turn so that the type query below sees this case's row and not one left
        // by the case before.
        save->Database().ExecuteWrite("DELETE FROM reward;");
        const RewardRow back = RoundTrip(DatabaseUserSave::RewardTable, RewardRow("daily_7", true, 500, c.type, c.itemId));
        EXPECT_EQ(back.Type(), c.type);
        EXPECT_EQ(back.CurrencyId(), c.itemId);
        EXPECT_EQ(back.Amount(), 500);
        EXPECT_TRUE(back.Collected());
        EXPECT_EQ(back.CollectionId(), "daily_7");
        EXPECT_EQ(QueryOne("SELECT type FROM reward;"), name);
    }
    // The last case's row is still in the table after the loop. Its skin id sits in currency_id,
    // so a reader of that column must look at the type before taking the text for a currency.
    EXPECT_EQ(QueryOne("SELECT currency_id FROM reward;"), "checkin_blue");
}

TEST_F(EconomyRows, RowsWithAnUnknownKindAreSkippedWithAReport) {
    // The rows are inserted as SQL because the row constructors take a RewardType and so offer no
    // way to pass an unknown name.
    save->Database().ExecuteWrite(
        "INSERT INTO reward (collection_id, type, amount) VALUES ('c', 'Experience', 1), ('c', 'Diamonds', 2), ('c', 'currency', 3);"
        "INSERT INTO airline_pass_reward (airline_pass_id, reward_id, reward_type) VALUES ('pass', 'r1', 'Spaceship');");
    const size_t before = ReportCount();
    const auto rewards = Read<RewardRow>(DatabaseUserSave::RewardTable);
    // "Diamonds" is dropped, while "Experience" and the lower-case "currency" are kept, so the
    // currency reward moves up to index 1. One bad row does not stop the reading of those after
    // it.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1].Type(), RewardType::Currency);
    EXPECT_TRUE(Read<AirlinePassRewardRow>(DatabaseUserSave::AirlinePassRewardTable).empty());
    // One report comes from "Diamonds" and one from "Spaceship". The count is taken as a
    // difference because earlier reports may already be in it.
    EXPECT_EQ(ReportCount(), before + 2);
}

TEST_F(EconomyRows, TheOtherEconomyRowsRoundTrip) {
    const auto store = RoundTrip(DatabaseUserSave::StoreHistoryTable, StoreEventRow("pack_gems_small", 1'709'000'500, StoreEventType::FirstView));
    EXPECT_EQ(store.EventType(), StoreEventType::FirstView);
    // Rewards store the name of their type, but this column stores a number. Renumbering
    // StoreEventType would therefore change the meaning of rows already saved, whereas renaming a
    // member would not.
    EXPECT_EQ(QueryOne("SELECT event_type FROM store_history;"), "1") << "an enumeration-typed field is stored by its number";

    save->Database().ExecuteWrite("DELETE FROM player_progress;");
    // 0.4375 is 7/16 and exact in binary, so the ratio can be compared with ==.
    const auto progress = RoundTrip(DatabaseTableNames::PlayerProgress, PlayerProgressRow(12'345, 7, 0.4375f));
    EXPECT_EQ(progress.Level(), 7);
    EXPECT_EQ(progress.LevelProgressRation(), 0.4375f);
    EXPECT_EQ(progress.Experience(), 12'345);

    const auto pass = RoundTrip(DatabaseUserSave::AirlinePassRewardTable, AirlinePassRewardRow("pass_spring", "rank_3", RewardType::BuildableSkin));
    EXPECT_EQ(pass.PassId(), "pass_spring");
    EXPECT_EQ(pass.RewardId(), "rank_3");
    EXPECT_EQ(pass.RewardType(), RewardType::BuildableSkin);

    const ChristmasCalendarRewardRow day(12);
    EXPECT_FALSE(day.Opened()) << "a new calendar day starts not opened";
    EXPECT_EQ(RoundTrip(DatabaseUserSave::ChristmasCalendarTable, day).Day(), 12);
    // The flag is set here as the text 'True', which the read has to turn into a bool; the row
    // itself is constructed from a day alone.
    save->Database().ExecuteWrite("UPDATE christmas_calendar SET opened = 'True';");
    EXPECT_TRUE(Read<ChristmasCalendarRewardRow>(DatabaseUserSave::ChristmasCalendarTable).at(0).Opened());

    const auto event = RoundTrip(DatabaseTableNames::LiveEvent, LiveEventRow("spring_event", true));
    EXPECT_EQ(event.Id(), "spring_event");
    EXPECT_TRUE(event.Active());

    // Money reads back in 64 bits, past the 32-bit range too.
    save->Database().ExecuteWrite("INSERT INTO daily_income (income, timestamp) VALUES (-2500, 1709000000), (6000000000, 1709086400);");
    // The checks below rely on the rows coming back in the order they were inserted.
    const auto income = Read<DailyIncomeRow>(DatabaseUserSave::DailyIncomeTable);
    ASSERT_EQ(income.size(), 2u);
    EXPECT_EQ(income[0].Income(), -2500);
    EXPECT_EQ(income[0].Timestamp(), 1'709'000'000);
    EXPECT_EQ(income[1].Income(), 6'000'000'000LL);
}

TEST_F(EconomyRows, OldInventoryItemsReadBackFromTheFormerTable) {
    // The test makes this table itself and names it by a plain string. The statement has no IF NOT
    // EXISTS, so it would fail on a save that already had an inventory table.
    save->Database().ExecuteWrite("CREATE TABLE inventory (id TEXT, type TEXT, stack INTEGER, available TEXT);");
    const auto item = RoundTrip("inventory", InventoryItemRow("checkin", ItemType::Blueprint, 3, true));
    EXPECT_EQ(item.Type(), ItemType::Blueprint);
    EXPECT_EQ(item.Stack(), 3);
    EXPECT_TRUE(item.Available());
}

}  // namespace
}  // namespace airport
