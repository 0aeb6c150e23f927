// The global satisfaction's row, the ledger's detail by operation and period, and the first rows
// that a new save's single-row tables get from their builders.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/services/airlines/PlayerAirlinesData.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/save/support/OpenSave.h"
#include "game/services/progression/ProgressRecording.h"

namespace airport::satisfaction_tables_tests {

// Checks three things through raw SQL and the save's methods: the satisfaction row against the
// value held by PlayerAirlinesData, the ledger's sums by operation and period, and the first rows
// of a new save. Satisfaction travels both ways, from the row to the holder on a restore and from
// the holder to the row on an update. The currencies are set up before the save is opened, and the
// ledger test relies on them to tell dollar rows from gem rows.
class SatisfactionTables : public testing::OpenSave {
protected:
    void SetUp() override {
        dollar_->Set("dollar", CurrencyType::Dollar, 0);
        gem_->Set("gem", CurrencyType::HardCurrency, 0);
        // The settings receive raw pointers, so the fixture keeps ownership of both currencies.
        settings_->Set({dollar_.get(), gem_.get()}, {});
        CurrencyManager::Initialize(settings_.get());
        OpenSave::SetUp();
    }

    std::unique_ptr<CurrencyInfo> dollar_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencyInfo> gem_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    // Declared last and so destroyed first, before the currencies it was given pointers to.
    std::unique_ptr<CurrencySettings> settings_ = engine::ScriptableObject::CreateInstance<CurrencySettings>();
};

TEST_F(SatisfactionTables, RestoreSetsTheHolderWithoutWritingAndTheWritesKeepOneRow) {
    Sql("UPDATE satisfaction SET global_satisfaction = 62.5;");
    // Counted after the test's own UPDATE, so that only a write by the restore could move it.
    const int64_t before = Changes();
    EXPECT_TRUE(save->RestoreSatisfaction());
    EXPECT_FLOAT_EQ(PlayerAirlinesData::GlobalSatisfaction().Value(), 62.5f);
    EXPECT_EQ(Changes(), before) << "restoring writes nothing back";

    PlayerAirlinesData::GlobalSatisfaction().SetValue(40.25f);
    EXPECT_TRUE(save->UpdateSatisfaction());
    // Reading rowid along with the value shows that there is still one row and that it is row 1,
    // not a second one added beside it.
    EXPECT_EQ(Query("SELECT rowid, global_satisfaction FROM satisfaction"), (Rows{{"1", "40.25"}}));
    // The insert or replace lands on the one row, however often it runs.
    PlayerAirlinesData::GlobalSatisfaction().SetValue(12.5f);
    EXPECT_TRUE(save->UpdateSavedSatisfaction());
    EXPECT_TRUE(save->UpdateSavedSatisfaction());
    EXPECT_EQ(Query("SELECT rowid, global_satisfaction FROM satisfaction"), (Rows{{"1", "12.5"}}));
    EXPECT_FLOAT_EQ(*save->FetchSatisfaction(), 12.5f);

    // Without the row the holder keeps its value.
    Sql("DELETE FROM satisfaction;");
    // With no row the restore returns false, and the holder stays at the 12.5 set above instead of
    // falling to 0.
    EXPECT_FALSE(save->RestoreSatisfaction());
    EXPECT_FLOAT_EQ(PlayerAirlinesData::GlobalSatisfaction().Value(), 12.5f);
}

TEST_F(SatisfactionTables, SetSatisfactionWritesInPlayButNotDuringTheOfflineReplay) {
    PlayerAirlinesData::SetSatisfaction(55.5f);
    EXPECT_EQ(One("SELECT global_satisfaction FROM satisfaction"), "55.5");
    // The hook is shared by the whole process, so the live one is kept and put back as soon as the
    // replayed change is made.
    const auto live = ProgressRecording::Hooks().offlineRunning;
    ProgressRecording::Hooks().offlineRunning = [] { return true; };
    PlayerAirlinesData::SetSatisfaction(70.5f);
    ProgressRecording::Hooks().offlineRunning = live;
    // The replay changes the value in memory to 70.5, while the row keeps the 55.5 written in
    // play.
    EXPECT_FLOAT_EQ(PlayerAirlinesData::GlobalSatisfaction().Value(), 70.5f);
    EXPECT_EQ(One("SELECT global_satisfaction FROM satisfaction"), "55.5") << "the replay's batch save writes it";
}

TEST_F(SatisfactionTables, TheDetailSumsEachOperationsGainsAndLossesPerPeriod) {
    // Periods of 100 s from 1000; one row at the bound (not after it), one of another currency.
    Sql("DELETE FROM financial_operation;"
        "INSERT INTO financial_operation (operation_id, currency_id, date, value, category) VALUES"
        " ('ShopSales', 'dollar', 1000, 5, 'TerminalShops'),"
        " ('ShopSales', 'dollar', 1010, 70, 'TerminalShops'),"
        " ('ShopSales', 'dollar', 1050, -20, 'TerminalShops'),"
        " ('ShopSales', 'dollar', 1150, 30, 'TerminalShops'),"
        " ('ShopRent', 'dollar', 1120, -8, 'TerminalShops'),"
        " ('ShopSales', 'gem', 1020, 999, 'TerminalShops');");
    using Detail = std::tuple<std::string, int64_t, int64_t, int64_t>;
    // A row's period is its distance from 1000 divided by 100, rounded down: 1010 and 1050 fall in
    // period 0, 1120 and 1150 in period 1. Gains and losses are summed apart, so ShopSales in
    // period 0 gives 70 and -20, not 50. The 5 dated exactly 1000 and the 999 in gems are left
    // out.
    std::vector<Detail> details = save->SelectFinancialDetailData(1000, 100, 1000);
    // Sorted so the check doesn't rest on the query's order. Tuples compare by operation first and
    // then by gains, which puts 30 before 70.
    std::sort(details.begin(), details.end());
    EXPECT_EQ(details, (std::vector<Detail>{{"ShopRent", 0, -8, 1}, {"ShopSales", 30, 0, 1}, {"ShopSales", 70, -20, 0}}));

    // A period of no length reads nothing instead of lumping every row into a NULL period.
    const size_t reports = Reports();
    EXPECT_TRUE(save->SelectFinancialDetailData(0, 0, 1000).empty());
    EXPECT_EQ(Reports(), reports + 1);
}

TEST_F(SatisfactionTables, ANewSaveHasTheRowsOfItsSingleRowBuilders) {
    EXPECT_EQ(Query("SELECT rowid, total_pax, boarded_pax, theoretical_boarded_pax FROM pax"), (Rows{{"1", "0", "0", "0"}}));
    EXPECT_EQ(Query("SELECT flights_commercial, flights_general_aviation FROM totals"), (Rows{{"0", "0"}}));
    EXPECT_EQ(One("SELECT COUNT(*) FROM satisfaction"), "1");
    EXPECT_EQ(Query("SELECT counter, counter_ad, counter_paid, irl_reset_date FROM skip_time"), (Rows{{"0", "0", "0", "0"}}));
    // The calendar set-up starts at -1, unlike the counters above, which start at 0.
    EXPECT_EQ(One("SELECT christmas_calendar_setup FROM daily_rewards"), "-1");
    // The builders run nothing themselves: the pax row replaces the one row when run.
    Sql("UPDATE pax SET total_pax = 3;");
    // UpdateSavedPax returns the statement, and ExecuteWrite runs it. The arguments fill the
    // total, boarded and theoretical counts in that order, and the 3 is overwritten, not added to.
    save->Database().ExecuteWrite(DatabaseUserSave::UpdateSavedPax(9, 8, 7));
    EXPECT_EQ(Query("SELECT rowid, total_pax, boarded_pax, theoretical_boarded_pax FROM pax"), (Rows{{"1", "9", "8", "7"}}));
}

}  // namespace airport::satisfaction_tables_tests
