// The old-data clean-up on a save spanning three months: what it trims, how it merges the
// ledger, and that a failure or a crash inside a step leaves that step's tables as they were.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/detail/Connection.h"
#include "game/save/support/KillingVfs.h"
#include "game/save/support/SaveFiles.h"
#include "game/save/support/TempFolder.h"

namespace airport {
namespace {

using testing::TempFolder;
using Rows = std::vector<std::vector<std::string>>;

int64_t Utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
    using namespace std::chrono;
    const sys_days date = std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
    return duration_cast<seconds>(date.time_since_epoch()).count() + hour * 3600 + minute * 60 + second;
}
std::string N(int64_t value) { return std::to_string(value); }

// The save is at 2024-03-10 12:00 UTC; keeping 30 days puts the limit at 2024-02-09 12:00, so
// the ledger is merged up to 2024-02-01 and pax details are trimmed up to 2024-03-01.
const int64_t kSaved = Utc(2024, 3, 10, 12);
constexpr int kDaysToKeep = 30;
const int64_t kLimit = Utc(2024, 2, 9, 12);

class OldDataCleanup : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + 1'700'000'000LL * 10'000'000);
        Open();
        Save().ForceSetGameDate(kSaved);
        WriteFixture();
    }
    void TearDown() override { UserSaveManager::SetUserSave(nullptr); }

    void Open() {
        const auto result = UserSaveManager::OpenOrCreateAtStartup();
        ASSERT_TRUE(result.ok) << result.error;
    }
    DatabaseUserSave& Save() { return *UserSaveManager::UserSave(); }
    void Exec(const std::string& sql) { Save().Database().ExecuteWrite(sql); }
    Rows Query(const std::string& sql) { return Save().Database().ReadStrings(sql); }
    Rows Ids(const std::string& table, const std::string& column = "flight_id") {
        return Query("SELECT " + column + " FROM " + table + " ORDER BY rowid;");
    }
    Rows Ledger() {
        return Query("SELECT operation_id, IFNULL(currency_id, '<null>'), date, value, IFNULL(category, '<null>') "
                     "FROM financial_operation ORDER BY rowid;");
    }
    std::string ArchivingMonth() { return Query("SELECT financial_operations_archiving_month FROM date;")[0][0]; }
    // Every row of every table, in order: the whole save as its tables hold it.
    std::map<std::string, Rows> Everything() {
        std::map<std::string, Rows> all;
        for (const auto& table : Query("SELECT name FROM sqlite_master WHERE type = 'table';")) {
            all[table[0]] = Query("SELECT * FROM \"" + table[0] + "\" ORDER BY rowid;");
        }
        return all;
    }

    void WriteFixture() {
        // Contracts: one that ended long ago, one that ended exactly at the limit, one after it,
        // one still running (end date 0).
        Exec("INSERT INTO player_contract (contract_id, end_datetime) VALUES ('old', " + N(Utc(2024, 1, 20)) + "), ('edge', " +
             N(kLimit) + "), ('kept', " + N(Utc(2024, 2, 20)) + "), ('running', 0);");
        for (const char* table : {"contract_prerequisite", "contract_service", "delay"}) {
            Exec(std::string("INSERT INTO ") + table + " (contract_id) VALUES ('old'), ('kept');");
        }
        Exec("INSERT INTO player_contract_objective (objective_id, contract_id) VALUES ('o1', 'old'), ('o2', 'kept');");
        Exec("INSERT INTO contract_objective (objective_id, contract_id) VALUES ('o1', 'old'), ('o2', 'kept');");
        Exec("INSERT INTO contract (contract_id, game_id, airline_id, contract_type, aircraft_model, slot_time, flight_count, duration, "
             "payment_per_takeoff, payment_per_pax, payment_signing) VALUES ('old', 'g', 'a', 't', 'm', 's', 1, 1, 1, 1, 1), "
             "('kept', 'g', 'a', 't', 'm', 's', 1, 1, 1, 1, 1);");
        Exec("INSERT INTO wear_value (contract_id, flight_id) VALUES ('old', 'old_1'), ('kept', 'kept_feb');");

        // Flights: the old contract's (one ended, one never flown), the kept contract's (ended in
        // February, in March, not yet), and general-aviation flights around the 15-day span.
        Exec("INSERT INTO flight (flight_id, contract_id, real_end_time) VALUES ('old_1', 'old', " + N(Utc(2024, 1, 15)) +
             "), ('old_2', 'old', 0), ('kept_feb', 'kept', " + N(Utc(2024, 2, 20)) + "), ('kept_mar', 'kept', " + N(Utc(2024, 3, 5)) +
             "), ('kept_open', 'kept', 0), ('general_aviation_ramp_a', NULL, " + N(Utc(2024, 2, 20)) +
             "), ('general_aviation_ramp_b', NULL, " + N(kSaved - 15 * 86400) + "), ('general_aviation_ramp_c', NULL, " +
             N(Utc(2024, 2, 25)) + "), ('general_aviation_ramp_d', NULL, 0);");
        Exec("INSERT INTO flight_performance (flight_id, contract_id) VALUES ('old_1', 'old'), ('kept_feb', 'kept');");
        Exec("INSERT INTO flight_performance_objective_completion (flight_id, objective_id) VALUES ('old_1', 'o1'), ('kept_feb', 'o2');");
        Exec("INSERT INTO flight_performance_service_satisfaction (flight_id, service_tag) VALUES ('old_1', 's'), ('kept_feb', 's');");
        for (const char* flight : {"old_1", "old_2", "kept_feb", "kept_mar", "kept_open"}) {
            const std::string id = std::string("'") + flight + "'";
            Exec("INSERT INTO flight_performance_pax_thought VALUES (" + id + ", 't', 'a', 's', 1);");
            Exec("INSERT INTO flight_performance_pax_spending VALUES (" + id + ", 's', 1);");
            Exec("INSERT INTO flight_performance_pax_needs VALUES (" + id + ", 's', 0.5);");
        }

        Exec("INSERT INTO history (record_id, description, game_date, expiration_date) VALUES ('h_jan', 'd', " + N(Utc(2024, 1, 1)) +
             ", 0), ('h_before', 'd', " + N(kLimit - 3600) + ", 0), ('h_limit', 'd', " + N(kLimit) + ", 0), ('h_mar', 'd', " +
             N(Utc(2024, 3, 1)) + ", 0);");

        // The ledger: December and January are merged, February (from its first second) and
        // March are not.
        Exec("INSERT INTO financial_operation (operation_id, currency_id, date, value, category) VALUES "
             "('ticket', 'coins', " + N(Utc(2023, 12, 15)) + ", 10, 'Flights'), "
             "('ticket', 'coins', " + N(Utc(2024, 1, 5)) + ", 100, 'Flights'), "
             "('shop', 'coins', " + N(Utc(2024, 1, 6)) + ", 40, NULL), "
             "('ticket', 'coins', " + N(Utc(2024, 1, 7)) + ", -30, 'Refund'), "
             "('ticket', 'gems', " + N(Utc(2024, 1, 8)) + ", 5, 'Flights'), "
             "('ticket', 'coins', " + N(Utc(2024, 1, 20)) + ", 50, 'Other'), "
             "('repair', 'coins', " + N(Utc(2024, 1, 9)) + ", -20, 'Upkeep'), "
             "('repair', 'coins', " + N(Utc(2024, 1, 31, 23, 59, 59)) + ", -5, 'Other'), "
             "('ticket', 'coins', " + N(Utc(2024, 2, 1)) + ", 70, 'Flights'), "
             "('ticket', 'coins', " + N(Utc(2024, 3, 9)) + ", 1, 'Flights'), "
             "('bonus', 'coins', " + N(Utc(2024, 1, 10)) + ", 0, 'Zero');");
    }

    TempFolder folder;
};

TEST_F(OldDataCleanup, ASaveSpanningThreeMonthsKeepsExactlyWhatTheRulesKeep) {
    Save().RemoveOldData(kDaysToKeep);

    // Contracts that ended before the limit go with everything that hangs on them, wear values
    // and pax details included; the one that ended at the limit stays.
    EXPECT_EQ(Ids("player_contract", "contract_id"), (Rows{{"edge"}, {"kept"}, {"running"}}));
    for (const char* table : {"player_contract_objective", "contract", "contract_objective", "contract_prerequisite", "contract_service",
                              "delay", "wear_value"}) {
        EXPECT_EQ(Ids(table, "contract_id"), (Rows{{"kept"}})) << table;
    }
    EXPECT_EQ(Ids("flight"), (Rows{{"kept_feb"}, {"kept_mar"}, {"kept_open"}, {"general_aviation_ramp_b"}, {"general_aviation_ramp_c"},
                                   {"general_aviation_ramp_d"}}));
    for (const char* table : {"flight_performance", "flight_performance_objective_completion", "flight_performance_service_satisfaction"}) {
        EXPECT_EQ(Ids(table), (Rows{{"kept_feb"}})) << table;
    }
    // Pax details of flights that ended before March go; unfinished flights keep theirs.
    for (const char* table : {"flight_performance_pax_thought", "flight_performance_pax_spending", "flight_performance_pax_needs"}) {
        EXPECT_EQ(Ids(table), (Rows{{"kept_mar"}, {"kept_open"}})) << table;
    }
    EXPECT_EQ(Ids("history", "record_id"), (Rows{{"h_limit"}, {"h_mar"}}));

    // One row per month, operation, currency and sign, dated at the month's first second, with
    // the category of its group's first row; incomes first, each grouping month by month, then
    // operation by operation, then currency by currency, in the order each key first came.
    const std::string dec = N(Utc(2023, 12, 1));
    const std::string jan = N(Utc(2024, 1, 1));
    EXPECT_EQ(Ledger(), (Rows{{"ticket", "coins", N(Utc(2024, 2, 1)), "70", "Flights"},
                              {"ticket", "coins", N(Utc(2024, 3, 9)), "1", "Flights"},
                              {"ticket", "coins", dec, "10", "Flights"},
                              {"ticket", "coins", jan, "150", "Flights"},
                              {"ticket", "gems", jan, "5", "Flights"},
                              {"shop", "coins", jan, "40", "<null>"},
                              {"bonus", "coins", jan, "0", "Zero"},
                              {"ticket", "coins", jan, "-30", "Refund"},
                              {"repair", "coins", jan, "-25", "Upkeep"}}));
    EXPECT_EQ(ArchivingMonth(), N(Utc(2024, 2, 1)));
    EXPECT_EQ(Query("PRAGMA integrity_check;"), (Rows{{"ok"}}));
}

TEST_F(OldDataCleanup, ASecondTrimInTheSameMonthMergesNothingMore) {
    Save().RemoveOldData(kDaysToKeep);
    // A row dated in an already merged month is never selected again.
    Exec("INSERT INTO financial_operation VALUES ('late', 'coins', " + N(Utc(2024, 1, 3)) + ", 7, 'Late');");
    const auto before = Everything();
    Save().RemoveOldData(kDaysToKeep);
    EXPECT_EQ(Everything(), before);
}

TEST_F(OldDataCleanup, KeepingNoDaysTrimsUpToTheSavedDateAndMergesUpToItsMonth) {
    // The running contract's flights: one ended in February, one since the first of March.
    Exec("INSERT INTO flight (flight_id, contract_id, real_end_time) VALUES ('running_feb', 'running', " + N(Utc(2024, 2, 28)) +
         "), ('running_mar', 'running', " + N(Utc(2024, 3, 1)) + ");");
    Exec("INSERT INTO flight_performance_pax_needs VALUES ('running_feb', 's', 1), ('running_mar', 's', 1);");
    Exec("INSERT INTO history (record_id, description, game_date, expiration_date) VALUES ('h_saved', 'd', " + N(kSaved) + ", 0);");

    Save().RemoveOldData(0);
    EXPECT_EQ(Ids("player_contract", "contract_id"), (Rows{{"running"}}));
    EXPECT_EQ(Ids("flight"), (Rows{{"general_aviation_ramp_b"}, {"general_aviation_ramp_c"}, {"general_aviation_ramp_d"}, {"running_feb"},
                                   {"running_mar"}}));
    EXPECT_EQ(Ids("flight_performance_pax_needs"), (Rows{{"running_mar"}}));
    EXPECT_EQ(Ids("history", "record_id"), (Rows{{"h_saved"}}));
    EXPECT_EQ(ArchivingMonth(), N(Utc(2024, 3, 1)));
    EXPECT_EQ(Query("SELECT date, value FROM financial_operation WHERE operation_id = 'ticket' AND currency_id = 'coins' AND value > 0 "
                    "ORDER BY rowid;"),
              (Rows{{N(Utc(2024, 3, 9)), "1"}, {N(Utc(2023, 12, 1)), "10"}, {N(Utc(2024, 1, 1)), "150"}, {N(Utc(2024, 2, 1)), "70"}}));
}

// A trigger makes the merge's insert fail after its delete has run.
TEST_F(OldDataCleanup, AFailedMergeLeavesTheLedgerAsItWas) {
    Exec("CREATE TRIGGER fail_merge BEFORE INSERT ON financial_operation BEGIN SELECT RAISE(ABORT, 'injected failure'); END;");
    const auto before = Everything();
    try {
        Save().AggregateFinancialOperations(kLimit);
        FAIL() << "the injected failure was not thrown";
    } catch (const Ledgerwick::SqliteException& error) {
        EXPECT_NE(std::string(error.what()).find("injected failure"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Everything(), before);

    // Within the whole trim: the steps before the merge are done, the merge is undone, the
    // steps after it do not run.
    EXPECT_THROW(Save().RemoveOldData(kDaysToKeep), Ledgerwick::SqliteException);
    EXPECT_EQ(Ids("player_contract", "contract_id"), (Rows{{"edge"}, {"kept"}, {"running"}}));
    EXPECT_EQ(Ids("flight_performance_pax_thought"), (Rows{{"kept_mar"}, {"kept_open"}}));
    EXPECT_EQ(Query("SELECT * FROM financial_operation ORDER BY rowid;"), before.at("financial_operation"));
    EXPECT_EQ(Query("SELECT * FROM date;"), before.at("date"));
    EXPECT_EQ(Ids("history", "record_id"), (Rows{{"h_jan"}, {"h_before"}, {"h_limit"}, {"h_mar"}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM flight WHERE flight_id = 'general_aviation_ramp_a';"), (Rows{{"1"}}));
}

// The last delete of a contract's removal fails: its earlier deletes come back.
TEST_F(OldDataCleanup, AFailedContractRemovalLeavesTheSaveAsItWas) {
    Exec("CREATE TRIGGER fail_removal BEFORE DELETE ON flight_performance_pax_needs BEGIN SELECT RAISE(ABORT, 'injected failure'); END;");
    const auto before = Everything();
    EXPECT_THROW(Save().RemoveContracts({"old"}), Ledgerwick::SqliteException);
    EXPECT_EQ(Everything(), before);
}

TEST_F(OldDataCleanup, RemovingContractsByIdBindsTheIdsAsValues) {
    Exec("INSERT INTO player_contract (contract_id, end_datetime) VALUES ('it''s'') OR 1=1 --', 0);");
    Save().RemoveContracts({"it's') OR 1=1 --", "none"});
    EXPECT_EQ(Ids("player_contract", "contract_id"), (Rows{{"old"}, {"edge"}, {"kept"}, {"running"}}));
    Save().RemoveContracts({});
    EXPECT_EQ(Query("SELECT COUNT(*) FROM flight;"), (Rows{{"9"}}));
}

// More ids than one statement may bind are removed over several statements, all of them.
TEST_F(OldDataCleanup, RemovingMoreContractsThanOneStatementBindsRemovesThemAll) {
    sqlite3_limit(Save().Database().ConnectionState()->handle, SQLITE_LIMIT_VARIABLE_NUMBER, 2);
    Exec("INSERT INTO flight (flight_id, contract_id) VALUES ('kept_2', 'kept'), ('kept_3', 'kept');");
    Save().RemoveContracts({"old", "edge", "kept"});
    EXPECT_EQ(Ids("player_contract", "contract_id"), (Rows{{"running"}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM delay;"), (Rows{{"0"}}));
    EXPECT_EQ(Ids("flight"), (Rows{{"general_aviation_ramp_a"}, {"general_aviation_ramp_b"}, {"general_aviation_ramp_c"},
                                   {"general_aviation_ramp_d"}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM flight_performance_pax_thought;"), (Rows{{"0"}}));
}

// A process killed between the merge's delete and its insert: the next open plays the rollback
// journal back, and the ledger is whole again. The ledger spans many pages and the child's page
// cache is tiny, so the delete has reached the file before the kill.
TEST_F(OldDataCleanup, ACrashBetweenTheMergesDeleteAndItsInsertLosesNothing) {
    Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
         "INSERT INTO financial_operation SELECT 'ticket', 'coins', " + N(Utc(2024, 1, 2)) + " + i, i, printf('%0200d', i) FROM n;");
    const Rows before = Ledger();
    const std::string path = Save().Path();
    UserSaveManager::SetUserSave(nullptr);

    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        DatabaseUserSave save(path, false);
        save.SetJournalModeEnabled(true);
        sqlite3* handle = save.Database().ConnectionState()->handle;
        sqlite3_exec(handle, "PRAGMA cache_size = 1;", nullptr, nullptr, nullptr);
        sqlite3_create_function(handle, "crash_now", 0, SQLITE_UTF8, nullptr,
                                [](sqlite3_context*, int, sqlite3_value**) { ::_exit(42); }, nullptr, nullptr);
        sqlite3_exec(handle, "CREATE TEMP TRIGGER crash_merge BEFORE INSERT ON main.financial_operation BEGIN SELECT crash_now(); END;",
                     nullptr, nullptr, nullptr);
        try {
            save.AggregateFinancialOperations(kLimit);
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 42) << "the child did not reach the merge's insert";
    // Read as the file alone holds it, journal aside.
    bool deleteReachedTheFile = false;
    try {
        const auto raw = Ledgerwick::Database::OpenForInspection(path);
        deleteReachedTheFile = raw->ReadStrings("SELECT COUNT(*) FROM financial_operation;")[0][0] != N(before.size());
    } catch (const std::exception&) {
        deleteReachedTheFile = true;  // half written
    }
    ASSERT_TRUE(deleteReachedTheFile);

    Open();
    EXPECT_EQ(Ledger(), before);
    EXPECT_EQ(ArchivingMonth(), "0");
    EXPECT_EQ(Query("PRAGMA integrity_check;"), (Rows{{"ok"}}));
}

// The trim in a child process opened as the game opens its save, killed at its killAt-th file
// operation that changes the disk (0: never). Gives the number of such operations of a whole
// trim, or -1 when the child was killed.
int64_t TrimInChild(const std::string& path, int64_t killAt) {
    int pipe[2];
    if (::pipe(pipe) != 0) return -2;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        testing::killing_vfs::Install(killAt);
        try {
            DatabaseUserSave save(path, false);
            save.SetJournalModeEnabled(true);
            save.RemoveOldData(kDaysToKeep);
            save.Dispose();
        } catch (...) {
            ::_exit(3);
        }
        const int64_t operations = testing::killing_vfs::Operations();
        const bool written = ::write(pipe[1], &operations, sizeof operations) == static_cast<ssize_t>(sizeof operations);
        ::_exit(written ? 0 : 4);
    }
    ::close(pipe[1]);
    int64_t operations = 0;
    const bool read = ::read(pipe[0], &operations, sizeof operations) == static_cast<ssize_t>(sizeof operations);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && read ? operations : -2;
}

// A kill at any step of the trim (each write, truncation, sync and deletion of the save, its
// journal and the compacted copy) leaves a save that opens for play, whole, no longer than its
// header counts (VACUUM in place shortened the file only after its commit), holding the ledger's
// sum and either the history it had or the trimmed one.
TEST_F(OldDataCleanup, AKillAtAnyFileOperationOfTheTrimLeavesASaveThatOpensWhole) {
    namespace fs = std::filesystem;
    // Old history over enough pages (a page a row) that the trim frees a quarter of the file, so
    // that the compaction runs and has pages to drop.
    Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
         "INSERT INTO history SELECT 'h', printf('%03900d', i), " + N(Utc(2024, 1, 2)) + " + i, 0, NULL FROM n;");
    const std::string path = Save().Path();
    const std::string ledgerSum = Query("SELECT SUM(value) FROM financial_operation;")[0][0];
    const std::string historyBefore = Query("SELECT COUNT(*) FROM history;")[0][0];
    UserSaveManager::SetUserSave(nullptr);
    const std::string master = folder.File("master.db");
    fs::copy_file(path, master);
    auto restore = [&] {
        for (const char* side : {"-journal", Ledgerwick::Database::kCompactingSuffix}) fs::remove(path + side);
        fs::copy_file(master, path, fs::copy_options::overwrite_existing);
    };

    const int64_t operations = TrimInChild(path, 0);
    ASSERT_GT(operations, 10) << "the whole trim in a child";
    Open();
    const std::string historyAfter = Query("SELECT COUNT(*) FROM history;")[0][0];
    ASSERT_NE(historyAfter, historyBefore);
    ASSERT_EQ(Query("PRAGMA freelist_count;")[0][0], "0") << "the whole trim compacts the save";
    UserSaveManager::SetUserSave(nullptr);

    for (int64_t killAt = 1; killAt <= operations; ++killAt) {
        restore();
        ASSERT_EQ(TrimInChild(path, killAt), -1) << "killed at operation " << killAt;
        const auto result = UserSaveManager::OpenOrCreateAtStartup();
        ASSERT_TRUE(result.ok) << "killed at operation " << killAt << " of " << operations << ": " << result.error;
        ASSERT_FALSE(result.created);
        EXPECT_EQ(Query("PRAGMA integrity_check;"), (Rows{{"ok"}})) << killAt;
        EXPECT_EQ(Query("SELECT SUM(value) FROM financial_operation;")[0][0], ledgerSum) << killAt;
        const std::string history = Query("SELECT COUNT(*) FROM history;")[0][0];
        EXPECT_TRUE(history == historyBefore || history == historyAfter) << killAt << ": " << history;
        UserSaveManager::SetUserSave(nullptr);
        const std::string bytes = testing::ReadBytes(path);
        const uint64_t pageSize = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
        uint64_t headerPages = 0;
        for (int i = 28; i < 32; ++i) headerPages = (headerPages << 8) | static_cast<unsigned char>(bytes[i]);
        EXPECT_EQ(headerPages * pageSize, bytes.size()) << "killed at operation " << killAt << ": the file holds pages past its count";
    }
}

// The trim compacts (a new file moved over the save) only when a quarter of the file or more is
// free pages afterwards; a trim that frees a little leaves the file where it is, free pages kept
// for the next rows.
TEST_F(OldDataCleanup, TheTrimCompactsOnlyWhenAQuarterOfTheSaveIsFree) {
    struct Case {
        int oldRows;  // history rows of about a page each before the limit
        bool compacts;
    };
    for (const Case c : {Case{0, false}, Case{2, false}, Case{60, true}}) {
        SCOPED_TRACE(c.oldRows);
        if (c.oldRows > 0)
            Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + N(c.oldRows) +
                 ") INSERT INTO history SELECT 'old', printf('%03900d', i), " + N(Utc(2024, 1, 2)) + " + i, 0, NULL FROM n;");
        struct stat before {};
        ASSERT_EQ(::stat(Save().Path().c_str(), &before), 0);
        Save().RemoveOldData(kDaysToKeep);
        struct stat after {};
        ASSERT_EQ(::stat(Save().Path().c_str(), &after), 0);
        EXPECT_EQ(after.st_ino != before.st_ino, c.compacts);
        const int64_t pages = std::stoll(Query("PRAGMA page_count;")[0][0]);
        const int64_t freePages = std::stoll(Query("PRAGMA freelist_count;")[0][0]);
        EXPECT_LT(freePages * 4, pages);
        if (c.compacts) {
            EXPECT_EQ(freePages, 0);
        }
        EXPECT_EQ(Query("SELECT COUNT(*) FROM history WHERE record_id = 'old';"), (Rows{{"0"}}));
        EXPECT_EQ(Query("PRAGMA integrity_check;"), (Rows{{"ok"}}));
    }
}

TEST_F(OldDataCleanup, ASavedDateOutsideTheCalendarIsRefusedBeforeAnythingIsRemoved) {
    Save().ForceSetGameDate(INT64_MAX);
    const auto before = Everything();
    EXPECT_THROW(Save().RemoveOldData(kDaysToKeep), std::out_of_range);
    EXPECT_EQ(Everything(), before);
}

}  // namespace
}  // namespace airport
