// The save file: a new save's schema and rows, reopening, the write path, dates and bad files.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/ScriptableObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/services/progression/CurrencyManager.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/save/usersave/SaveSchema.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/Update.h"
#include "game/save/rows/FinancialOperationRow.h"
#include "game/save/support/TempFolder.h"
#include "game/simulation/core/LightSimulation.h"

namespace airport {
namespace {

using engine::LogCapture;
using engine::LogType;
using testing::TempFolder;
using Rows = std::vector<std::vector<std::string>>;

// Values for a new save with one currency and the rest at their defaults. The id also marks which
// file is open: the replace test tells "old" from "new" by it.
NewSaveValues WithCurrency(const char* id, int64_t value) {
    NewSaveValues values;
    values.currencies = {CurrencyRow(id, value)};
    return values;
}

// Gives each test its own folder as the persistent data path, so no save exists until the test
// makes one, and stops the wall clock at a known second that the date checks can name.
class UserSave : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        // A tick is a ten-millionth of a second, hence the factor 10'000'000. The saved irl_date
        // comes out as 1700000000.
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + 1'700'000'000LL * 10'000'000);
    }
    std::string SavePath() const { return folder.File(UserSaveManager::UserSaveFileName); }
    // Asks the manager for the open save at each call, so it follows a reopen or a replace. One
    // must be open, as UserSave() is null after a delete. Values come back as text, so numbers are
    // compared as strings.
    Rows Query(const std::string& sql) { return UserSaveManager::UserSave()->Database().ReadStrings(sql); }
    TempFolder folder;
};

TEST_F(UserSave, ANewSaveHoldsAll72TablesInCreationOrderWithTheirColumns) {
    const auto result = UserSaveManager::OpenOrCreateAtStartup();
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.created);
    // In rowid order the catalogue of a new file lists the tables as they were created, which lets
    // the loop compare position by position.
    const auto tables = Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid;");
    ASSERT_EQ(tables.size(), 72u);
    const auto& expected = SaveSchema::TableNamesInCreationOrder();
    // Both sizes are asserted before the loop, which walks the two lists with one index.
    ASSERT_EQ(expected.size(), 72u);
    for (size_t i = 0; i < tables.size(); ++i) EXPECT_EQ(tables[i][0], expected[i]) << i;
    // SQLite makes the sqlite_autoindex entries itself for primary keys and unique columns. Beyond
    // those the save declares no index.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_autoindex%';"), (Rows{{"0"}}));

    // Spot checks of the column definitions through SQLite's own catalogue.
    EXPECT_EQ(Query("SELECT name, type, \"notnull\", pk FROM pragma_table_info('currency');"),
              (Rows{{"id", "TEXT", "1", "1"}, {"value", "INTEGER", "0", "0"}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM pragma_table_info('decoration');"), (Rows{{"16"}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM pragma_table_info('checkin_desk');"), (Rows{{"22"}}));
    // cid counts from 0, so this asks for the columns after the first 22. The column is spelt
    // currrent_meals in the schema, and queries have to use that spelling.
    EXPECT_EQ(Query("SELECT name FROM pragma_table_info('catering_building') WHERE cid >= 22;"), (Rows{{"currrent_meals"}, {"assigned_truck_count"}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM pragma_table_info('flight_performance');"), (Rows{{"38"}}));
    EXPECT_EQ(Query("SELECT sql FROM sqlite_master WHERE name = 'player_contract';")[0][0].find("UNIQUE"), std::string::npos);
    EXPECT_NE(Query("SELECT sql FROM sqlite_master WHERE name = 'flight';")[0][0].find("\"flight_id\" TEXT PRIMARY KEY UNIQUE NOT NULL"),
              std::string::npos);
    EXPECT_EQ(Query("PRAGMA journal_mode;"), (Rows{{"truncate"}}));
    // SQLite leaves foreign keys off by default and the setting belongs to the connection, so the
    // 1 shows that opening the save turned them on.
    EXPECT_EQ(Query("PRAGMA foreign_keys;"), (Rows{{"1"}}));
    EXPECT_EQ(Query("PRAGMA user_version;"), (Rows{{"0"}}));
}

TEST_F(UserSave, ANewSaveOfTheGameStartsWithEveryCurrencyAtItsBalance) {
    // The settings and the manager are given bare pointers, so all three objects stay in locals
    // until the test ends.
    auto dollar = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    dollar->Set("dollar", CurrencyType::Dollar, 50'000);
    auto gem = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    gem->Set("gem", CurrencyType::HardCurrency, 50);
    auto settings = engine::ScriptableObject::CreateInstance<CurrencySettings>();
    settings->Set({dollar.get(), gem.get()}, {});
    // Has to come before FromGame, which takes the currencies and their opening balances from what
    // is set up here.
    CurrencyManager::Initialize(settings.get());
    UserSaveManager::OpenUserSave(NewSaveValues::FromGame());
    EXPECT_EQ(Query("SELECT id, value FROM currency ORDER BY id;"), (Rows{{"dollar", "50000"}, {"gem", "50"}}));
}

TEST_F(UserSave, ANewSaveHoldsItsInitialRows) {
    NewSaveValues values;
    // Shows twice in the date row: as it stands, and as a day number. 1'600'000'000 / 86'400 is
    // about 18'518.5, so the game starts within day 18518.
    values.gameStartDate = 1'600'000'000;
    values.currencies = {CurrencyRow("coins", 1500), CurrencyRow("gems", 20)};
    // 0.75 is exact in binary, so its text carries no rounding; the next test takes 0.7 for that.
    values.defaultSatisfaction = 0.75;
    values.additionalWorkersInside = 2;
    values.totalPaxCount = 9;
    values.newContractsAmount = 3;
    values.featureRows = {UsedFeatureRow("shop", false), UsedFeatureRow("planning", true)};
    UserSaveManager::OpenUserSave(values);
    // The last day whose costs are booked: the day before the start's (day 18518).
    EXPECT_EQ(Query("SELECT * FROM date;"), (Rows{{"1700000000", "1600000000", "315532800", "315532800", "0", "18517"}}));
    EXPECT_EQ(Query("SELECT id, value FROM currency ORDER BY id;"), (Rows{{"coins", "1500"}, {"gems", "20"}}));
    EXPECT_EQ(Query("SELECT * FROM satisfaction;"), (Rows{{"0.75"}}));
    EXPECT_EQ(Query("SELECT * FROM fuel_order;"), (Rows{{"0", "0", "0"}}));
    EXPECT_EQ(Query("SELECT * FROM workers;"), (Rows{{"2", "0"}}));
    // Asks for the rowid as well: the single row has to be row 1.
    EXPECT_EQ(Query("SELECT rowid, * FROM pax;"), (Rows{{"1", "9", "0", "0"}}));
    EXPECT_EQ(Query("SELECT * FROM notifications;"), (Rows{{"0", "3"}}));
    // Booleans are stored as the words True and False, not as 1 and 0.
    EXPECT_EQ(Query("SELECT * FROM used_feature;"), (Rows{{"shop", "False"}, {"planning", "True"}}));
    EXPECT_EQ(Query("SELECT * FROM totals;"), (Rows{{"0", "0"}}));
    EXPECT_EQ(Query("SELECT * FROM skip_time;"), (Rows{{"0", "0", "0", "0"}}));
    EXPECT_EQ(Query("SELECT * FROM daily_rewards;"), (Rows{{"0", "0", "0", "0", "-1"}}));
    EXPECT_EQ(Query("SELECT * FROM player_progress;"), (Rows{{"0", "1", "0"}}));
    // Gathers the names of the tables that hold rows. The comparison fails when an expected table
    // is empty and also when another table gains a start row, so a new start row has to be added
    // to the list.
    std::string withRows;
    for (const auto& table : SaveSchema::TableNamesInCreationOrder()) {
        if (Query("SELECT COUNT(*) FROM \"" + table + "\";")[0][0] != "0") withRows += table + " ";
    }
    // Each name is followed by a space, the last one too.
    EXPECT_EQ(withRows, "date currency satisfaction fuel_order workers pax notifications used_feature totals skip_time daily_rewards player_progress ");
}

// The default satisfaction is a 32-bit float: its SQL text is the float's own, not that of the
// double it would widen to (0.699999988079071).
TEST_F(UserSave, TheSatisfactionStaysASingleFloatUpToItsSqlText) {
    NewSaveValues values;
    values.defaultSatisfaction = 0.7f;
    engine::Debug::SetMinimumLevel(LogType::Verbose);  // the statements are verbose lines
    // Has to exist before the save is opened, because the INSERT looked for below runs while the
    // save is created.
    LogCapture capture;
    auto& save = UserSaveManager::OpenUserSave(values);
    // Looks for a part of a logged line, so whatever else the line carries does not matter.
    const auto logged = [&capture](const std::string& text) {
        for (const auto& message : capture.Messages(LogType::Verbose))
            if (message.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(logged("INSERT INTO satisfaction (\"global_satisfaction\")\nVALUES (0.7);"));
    EXPECT_EQ(Query("SELECT global_satisfaction FROM satisfaction;"), (Rows{{"0.7"}}));

    capture.Clear();
    EXPECT_TRUE(save.UpdateSatisfaction(0.55f));
    // The two spaces after the equals sign belong to the statement's text and are matched as they
    // stand.
    EXPECT_TRUE(logged("UPDATE satisfaction\nSET global_satisfaction =  0.55;"));
    EXPECT_EQ(Query("SELECT global_satisfaction FROM satisfaction;"), (Rows{{"0.55"}}));
}

TEST_F(UserSave, AnEmptyGameStillCreatesACompleteSave) {
    // Without values the currency and feature lists are empty. They must give no rows, not a row
    // of defaults, and the schema must still be whole.
    UserSaveManager::OpenUserSave();
    EXPECT_EQ(Query("SELECT COUNT(*) FROM currency;"), (Rows{{"0"}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM used_feature;"), (Rows{{"0"}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table';"), (Rows{{"72"}}));
}

TEST_F(UserSave, ReopeningKeepsTheDataAndRunsOnlyThePragmas) {
    UserSaveManager::OpenUserSave(WithCurrency("coins", 5));
    // Written straight to the database, so the file now differs from the start values of both
    // calls.
    UserSaveManager::UserSave()->Database().ExecuteWrite("UPDATE currency SET value = 6;");
    // The file exists now, so these values must be ignored; a 999 would mean the start rows were
    // written again.
    auto& reopened = UserSaveManager::OpenUserSave(WithCurrency("coins", 999));
    EXPECT_FALSE(reopened.CreatedWhenOpened());
    EXPECT_EQ(reopened.Database().GetLoggingLevel(), Ledgerwick::LoggingLevel::VERBOSE);
    EXPECT_EQ(Query("SELECT id, value FROM currency;"), (Rows{{"coins", "6"}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table';"), (Rows{{"72"}}));
    // SQLite does not keep this journal mode in the file, so the answer shows that reopening set
    // it again.
    EXPECT_EQ(Query("PRAGMA journal_mode;"), (Rows{{"truncate"}}));
}

TEST_F(UserSave, TheWritePathRefreshesTheDatesFirst) {
    // With this flag raised, the refusal of a date during loading does not apply. The test of that
    // refusal leaves it down.
    GameInitializationStatus::SaveFileLoaded().Raise();
    int64_t gameTime = 1'650'000'000;
    // Holds gameTime by reference, so the changes below move the game's clock.
    DatabaseUserSave::SetGameTimeSource({[&] { return gameTime; }, [] { return false; }});
    auto& save = UserSaveManager::OpenUserSave();
    // The statement names only currency. The dates read next were moved by the write path itself:
    // game_date from the game time, irl_date from the fixture's clock.
    EXPECT_TRUE(save.TriggerUpdateRequest(Ledgerwick::InsertInto("currency").Columns({"id", "value"}).AddValues({"coins", 3})));
    EXPECT_EQ(Query("SELECT game_date, irl_date FROM date;"), (Rows{{"1650000000", "1700000000"}}));
    EXPECT_EQ(save.GameSavedDate(), 1'650'000'000);

    save.SetPatching(true);
    // Now 1'650'000'100, so a refresh would show in the row.
    gameTime += 100;
    EXPECT_TRUE(save.TriggerUpdateRequest(Ledgerwick::Update("currency").Set("value", 4, Ledgerwick::TypeAffinity::Integer)));
    EXPECT_EQ(Query("SELECT game_date FROM date;"), (Rows{{"1650000000"}})) << "no refresh while patching";
    save.SetPatching(false);

    // Now 1'649'999'100. The saved date is still 1'650'000'000, as the write under patching did
    // not move it, so the game time lies 900 seconds behind.
    gameTime -= 1000;  // behind the saved date: reported, not written
    const size_t reportsBefore = platform::CrashReporter::Reports().size();
    // A date that is turned down does not hold back the data: the call returns true and the value
    // becomes 5.
    EXPECT_TRUE(save.TriggerUpdateRequest(Ledgerwick::Update("currency").Set("value", 5, Ledgerwick::TypeAffinity::Integer)));
    EXPECT_EQ(Query("SELECT game_date FROM date;"), (Rows{{"1650000000"}}));
    EXPECT_EQ(platform::CrashReporter::Reports().size(), reportsBefore + 1);
    EXPECT_EQ(Query("SELECT value FROM currency;"), (Rows{{"5"}}));
}

TEST_F(UserSave, ADateRefreshDuringLoadingOfAnExistingSaveIsRefused) {
    // This first open only makes the file. The game time source is set after it, so the date row
    // still holds its start value when the write under test comes.
    UserSaveManager::OpenUserSave();
    DatabaseUserSave::SetGameTimeSource({[] { return int64_t{1'650'000'000}; }, [] { return false; }});
    auto& save = UserSaveManager::OpenUserSave();  // existing now, SaveFileLoaded still false
    LogCapture capture;
    // Only the date refresh is refused. The update itself runs and returns true, as the row of
    // 315532800 and 1 shows.
    EXPECT_TRUE(save.TriggerUpdateRequest(Ledgerwick::Update("totals").Set("flights_commercial", 1, Ledgerwick::TypeAffinity::Integer)));
    EXPECT_TRUE(capture.Contains(LogType::Error, DatabaseUserSave::kDateDuringLoadingError));
    EXPECT_EQ(Query("SELECT game_date, flights_commercial FROM date, totals;"), (Rows{{"315532800", "1"}}));
}

TEST_F(UserSave, AnUnauthorisedWriteDuringTheOfflineSimulationIsLoggedAndStillRuns) {
    auto& save = UserSaveManager::OpenUserSave();
    LightSimulation::SimulationIsRunning().SetValue(true);
    LogCapture capture;
    EXPECT_TRUE(save.TriggerUpdateRequest(Ledgerwick::Update("totals").Set("flights_commercial", 2, Ledgerwick::TypeAffinity::Integer)));
    // Compares the whole list, so exactly one error may be logged and no other.
    EXPECT_EQ(capture.Messages(LogType::Error), std::vector<std::string>{DatabaseUserSave::kUnauthorisedWriteError});
    EXPECT_EQ(Query("SELECT flights_commercial FROM totals;"), (Rows{{"2"}}));
    capture.Clear();
    // The simulation is still running, so the missing error is due to this flag alone.
    LightSimulation::SaveAuthorized().SetValue(true);
    EXPECT_TRUE(save.TriggerUpdateRequest(Ledgerwick::Update("totals").Set("flights_commercial", 3, Ledgerwick::TypeAffinity::Integer)));
    EXPECT_TRUE(capture.Messages(LogType::Error).empty());
}

// The batch save's own writes are the authorised ones; a failure among them is the batch's (its
// owner reports it once as it rolls back), and once failed the batch runs nothing more.
TEST_F(UserSave, WritesInsideTheBatchTransactionAreAuthorisedAndTheirFailureIsTheBatchs) {
    auto& save = UserSaveManager::OpenUserSave();
    // SaveAuthorized is not raised here, so the open batch alone accounts for the missing error.
    LightSimulation::SimulationIsRunning().SetValue(true);
    LogCapture capture;
    const size_t reportsBefore = platform::CrashReporter::Reports().size();
    save.BeginBatchTransaction();
    EXPECT_TRUE(save.TriggerUpdateRequest(Ledgerwick::Update("totals").Set("flights_commercial", 2, Ledgerwick::TypeAffinity::Integer)));
    EXPECT_EQ(capture.Messages(LogType::Error), std::vector<std::string>{});
    // The row has no id, which currency requires, so SQLite refuses it. The caller gets false and
    // the reason is kept in BatchFailure.
    EXPECT_FALSE(save.TriggerUpdateRequest(Ledgerwick::InsertInto("currency").Columns({"value"}).AddValues({1})));
    ASSERT_TRUE(save.BatchFailure());
    EXPECT_NE(save.BatchFailure()->find("NOT NULL constraint failed"), std::string::npos) << *save.BatchFailure();
    // A valid statement, turned down only because the batch has already failed.
    EXPECT_FALSE(save.TriggerUpdateRequest(Ledgerwick::Update("totals").Set("flights_commercial", 5, Ledgerwick::TypeAffinity::Integer)));
    EXPECT_EQ(platform::CrashReporter::Reports().size(), reportsBefore);
    // Committing a failed batch returns false and undoes all of it: the 2 written before the
    // failure is gone and the column is back at 0.
    EXPECT_FALSE(save.CommitBatchTransaction());
    EXPECT_EQ(Query("SELECT flights_commercial FROM totals;"), (Rows{{"0"}}));
    // Outside the batch the guard speaks again.
    capture.Clear();
    EXPECT_TRUE(save.TriggerUpdateRequest(Ledgerwick::Update("totals").Set("flights_commercial", 3, Ledgerwick::TypeAffinity::Integer)));
    EXPECT_EQ(capture.Messages(LogType::Error), std::vector<std::string>{DatabaseUserSave::kUnauthorisedWriteError});
}

TEST_F(UserSave, AFailingWriteIsReportedAndNeverThrown) {
    auto& save = UserSaveManager::OpenUserSave();
    const size_t reportsBefore = platform::CrashReporter::Reports().size();
    LogCapture capture;
    bool ran = true;
    EXPECT_NO_THROW(ran = save.TriggerUpdateRequest(Ledgerwick::InsertInto("currency").Columns({"value"}).AddValues({1})));
    EXPECT_FALSE(ran);
    EXPECT_EQ(platform::CrashReporter::Reports().size(), reportsBefore + 1);
    const auto errors = capture.Messages(LogType::Error);
    // Stops the test here if nothing was logged, since front() needs an element.
    ASSERT_FALSE(errors.empty());
    // The message joins SQLite's reason with the full statement, line break included, so a report
    // alone shows which write failed.
    EXPECT_NE(errors.front().find("NOT NULL constraint failed: currency.id (query: INSERT INTO currency (\"value\")\nVALUES (1);)"),
              std::string::npos)
        << errors.front();
    // A value its column type refuses fails before any SQL exists, also without throwing.
    EXPECT_FALSE(save.TriggerUpdateRequest(Ledgerwick::Update("totals").Set("flights_commercial", "many", Ledgerwick::TypeAffinity::Integer)));
}

TEST_F(UserSave, RowsWrittenThroughThePathReadBackTyped) {
    auto& save = UserSaveManager::OpenUserSave();
    // 9'007'199'254'740'993 is 2^53 + 1, the first whole number a double cannot hold. A detour
    // through floating point would bring it back as ...992.
    std::vector<FinancialOperationRow> rows{{"SpeedUp", "coins", 100, -25, "Default"}, {"Dismantling", "", 101, 9'007'199'254'740'993, ""}};
    EXPECT_TRUE(save.TriggerUpdateRequest(Ledgerwick::InsertInto("financial_operation").Entities(rows)));
    // The order by date, 100 before 101, is what lets the checks address the rows by index.
    const auto back = save.Database().Read<FinancialOperationRow>("SELECT * FROM financial_operation ORDER BY date;");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]._operationId, "SpeedUp");
    EXPECT_EQ(back[0]._value, -25);
    // NULL reads back as an empty text, so the row type cannot tell the two apart.
    EXPECT_EQ(back[1]._currencyId, "") << "an empty text is stored as NULL";
    EXPECT_EQ(back[1]._value, 9'007'199'254'740'993) << "64-bit values are exact";
}

TEST_F(UserSave, AnEmptyFileBecomesACompleteSave) {
    // A file of no bytes exists, yet SQLite opens it as a database without tables. Its presence
    // must not be taken for a finished save, and the whole schema has to be created in it.
    TempFolder::WriteBytes(SavePath(), "");
    const auto result = UserSaveManager::OpenOrCreateAtStartup();
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(Query("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table';"), (Rows{{"72"}}));
}

TEST_F(UserSave, DeletingAndReplacingCloseTheOpenSaveFirst) {
    UserSaveManager::OpenUserSave();
    ASSERT_TRUE(UserSaveManager::SaveExists());
    UserSaveManager::DeleteUserSave();
    EXPECT_FALSE(UserSaveManager::SaveExists());
    // From here until the next open there is no save, so Query must not be used.
    EXPECT_EQ(UserSaveManager::UserSave(), nullptr);

    LogCapture capture;
    // The source file does not exist: the call returns false, logs an error and leaves no save
    // open.
    EXPECT_FALSE(UserSaveManager::ReplaceSaveFile(folder.File("absent.db"), SavePath(), folder.File("backup.db")));
    EXPECT_EQ(UserSaveManager::UserSave(), nullptr);
    EXPECT_FALSE(capture.Messages(LogType::Error).empty());

    UserSaveManager::OpenUserSave(WithCurrency("old", 1));
    UserSaveManager::UserSave()->Dispose();
    {
        // The block ends before the replace, so this second save is let go before its file is
        // moved.
        auto other = UserSaveManager::CreateUserSave("Other.db", WithCurrency("new", 2));
    }
    EXPECT_TRUE(UserSaveManager::ReplaceSaveFile(folder.File("Other.db"), SavePath(), folder.File("backup.db")));
    // Query goes through UserSave(), so the answer also shows that the new file has been opened in
    // place of the old.
    EXPECT_EQ(Query("SELECT id FROM currency;"), (Rows{{"new"}}));
    EXPECT_TRUE(std::filesystem::exists(folder.File("backup.db")));
    // The source is moved, not copied, while the former save stays at the backup path.
    EXPECT_FALSE(std::filesystem::exists(folder.File("Other.db")));
}

TEST_F(UserSave, CanSaveFollowsTheFlags) {
    EXPECT_FALSE(UserSaveManager::CanSave());
    GameInitializationStatus::TagGameAsReady();
    if (!GameInitializationStatus::GameReady().Value()) GTEST_SKIP() << "GameReady needs the other start-up flags";
    EXPECT_TRUE(UserSaveManager::CanSave());
    // The game is still ready; the running simulation alone turns saving off.
    LightSimulation::SimulationIsRunning().SetValue(true);
    EXPECT_FALSE(UserSaveManager::CanSave());
}

TEST_F(UserSave, BuildableTablesMapRowTypesToTables) {
    auto& save = UserSaveManager::OpenUserSave();
    ASSERT_EQ(save.BuildableTables().size(), 21u);
    EXPECT_EQ(save.BuildableTables().front().tableName, "seat_package");
    // The key is the row type's name as text.
    EXPECT_EQ(save.BuildableTableName("PAXServiceRow"), "pax_service");
    // An unknown type throws and gives no empty name, so a caller that may meet one has to handle
    // it.
    EXPECT_THROW(save.BuildableTableName("UnknownRow"), std::out_of_range);
    // Gives one ALTER for each buildable table, starting with the same seat_package that heads
    // BuildableTables.
    auto alters = save.AlterAllBuildableTables();
    ASSERT_EQ(alters.size(), 21u);
    EXPECT_EQ(Ledgerwick::Texts::ToQuery(alters[0].AddColumn("x", Ledgerwick::TypeAffinity::Text)), "ALTER TABLE seat_package\nADD COLUMN \"x\" TEXT;");
}

}  // namespace
}  // namespace airport
