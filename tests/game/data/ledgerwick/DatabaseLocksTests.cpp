// Another program's lock on the file (a backup tool or a viewer reading it), a commit that still
// cannot be made, the connection that then stops writing, and the compaction that replaces the
// file in one step.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Debug.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/detail/Connection.h"
#include "game/save/support/SaveFiles.h"
#include "game/save/support/TempFolder.h"

namespace Ledgerwick {
namespace {

using airport::testing::TempFolder;

// A reader on its own connection that holds a read transaction (SQLite's shared lock) on the file
// from its start until `holdFor` has passed, on a thread of its own.
class Reader {
public:
    // The transaction starts on the caller's thread, so the lock is already held when the
    // constructor returns. The SELECT is needed because a plain BEGIN takes no lock until the
    // first read.
    Reader(const std::string& path, std::chrono::milliseconds holdFor) {
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_exec(db_, "BEGIN; SELECT COUNT(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
        thread_ = std::thread([this, holdFor] {
            std::this_thread::sleep_for(holdFor);
            sqlite3_exec(db_, "COMMIT;", nullptr, nullptr, nullptr);
            // Set after COMMIT, so true means that the lock is gone.
            released_ = true;
        });
    }
    // Joining first keeps the handle open until the thread has committed. It also makes the end of
    // a Reader's block wait out `holdFor`, which the tests use to know that the lock is gone
    // afterwards.
    ~Reader() {
        thread_.join();
        sqlite3_close(db_);
    }
    bool Released() const { return released_; }

private:
    sqlite3* db_ = nullptr;
    std::thread thread_;
    std::atomic<bool> released_{false};
};

// Reads four bytes, highest first: 00 00 01 02 gives 258. The cast to unsigned char keeps bytes
// from 0x80 up from being sign-extended into the higher bits. `at + 3` must lie within `bytes`.
uint32_t BigEndian(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

class LedgerwickLocks : public ::testing::Test {
protected:
    void SetUp() override {
        database = Database::Open(path);
        // With a rollback journal a commit needs the file to itself, so a reader's shared lock
        // holds it up. In WAL mode readers would not block the writer and these tests would have
        // nothing to wait for.
        database->ExecuteWrite("PRAGMA journal_mode = TRUNCATE;");
        database->ExecuteWrite("CREATE TABLE t (a INTEGER);");
    }
    // Reads by path and not through `database`, so the count reflects what has reached the file.
    std::string Count() const { return airport::testing::ReadSql(path, "SELECT COUNT(*) FROM t;"); }

    TempFolder folder;
    // Initialised from `folder`, so it has to be declared after it.
    std::string path = folder.File("locked.db");
    std::unique_ptr<Database> database;
};

TEST_F(LedgerwickLocks, AWriteAndACommitWaitForAReaderThatHoldsItsLockForAMoment) {
    {
        Reader reader(path, std::chrono::milliseconds(300));
        database->ExecuteWrite("INSERT INTO t VALUES (1);");
        EXPECT_TRUE(reader.Released()) << "the autocommit write waited for the reader";
    }
    {
        Reader reader(path, std::chrono::milliseconds(300));
        // Inside a transaction the inserts can go ahead beside a reader; it is the commit that has
        // to wait for the lock.
        Database::Transaction scope(*database);
        database->ExecuteWrite("INSERT INTO t VALUES (2);");
        database->ExecuteWrite("INSERT INTO t VALUES (3);");
        scope.Commit();
        EXPECT_TRUE(reader.Released());
    }
    EXPECT_EQ(Count(), "3");
    EXPECT_FALSE(database->WritesStopped());
}

TEST_F(LedgerwickLocks, ACommitThatCannotBeMadeEndsItsTransactionSoThatLaterWritesCommit) {
    // 100 ms is far shorter than the reader's 1000 ms, so the commit gives up while the lock is
    // still held.
    database->SetBusyTimeout(100);
    {
        Reader reader(path, std::chrono::milliseconds(1000));
        Database::Transaction scope(*database);
        database->ExecuteWrite("INSERT INTO t VALUES (1);");
        try {
            scope.Commit();
            FAIL() << "the reader still holds its lock";
        } catch (const SqliteException& error) {
            EXPECT_EQ(error.ResultCode(), SQLITE_BUSY) << error.what();
        }
        // Checked while `scope` is still alive, so it is the failed Commit that ended the
        // transaction and not the scope's destructor.
        EXPECT_EQ(sqlite3_get_autocommit(database->ConnectionState()->handle), 1) << "no transaction is left open";
    }
    database->ExecuteWrite("INSERT INTO t VALUES (2);");
    EXPECT_EQ(Count(), "1") << "the later write landed, the failed one did not";
    // The value tells which write landed; a count of 1 alone would fit either of them.
    EXPECT_EQ(airport::testing::ReadSql(path, "SELECT a FROM t;"), "2");
}

TEST_F(LedgerwickLocks, AfterAWriteTheFileDidNotTakeTheConnectionWritesNothingMore) {
    database->SetBusyTimeout(100);
    std::vector<std::string> told;
    database->StopWritingOnFileFailure([&told](const std::string& reason) { told.push_back(reason); });
    database->ExecuteWrite("INSERT INTO t VALUES (1);");
    {
        Reader reader(path, std::chrono::milliseconds(800));
        EXPECT_THROW(database->ExecuteWrite("INSERT INTO t VALUES (2);"), SqliteException);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("database is locked"), std::string::npos) << told[0];
    }
    EXPECT_TRUE(database->WritesStopped());
    // Taken after the Reader's block has ended, so no lock remains and the refusals below come
    // from the connection's own stop.
    const std::string before = airport::testing::ReadBytes(path);
    try {
        database->ExecuteWrite("INSERT INTO t VALUES (3);");
        FAIL() << "a write after the failed one must be refused";
    } catch (const SqliteException& error) {
        // ABORT and not BUSY: the write is turned away without another try at the file.
        EXPECT_EQ(error.ResultCode(), SQLITE_ABORT);
    }
    {
        // Opening a scope still succeeds on a stopped connection; the write inside it is what
        // throws.
        Database::Transaction scope(*database);
        EXPECT_THROW(database->ExecuteWrite("INSERT INTO t VALUES (4);"), SqliteException);
    }
    EXPECT_EQ(told.size(), 1u) << "told once";
    EXPECT_EQ(database->Read<int>("SELECT COUNT(*) FROM t;"), std::vector<int>{1}) << "reads go on";
    // Compared inside EXPECT_TRUE so that a failure does not print the bytes of the whole file.
    EXPECT_TRUE(airport::testing::ReadBytes(path) == before) << "the file keeps its last complete write";
}

TEST_F(LedgerwickLocks, AStatementTheDatabaseRefusesDoesNotStopTheWrites) {
    bool told = false;
    database->StopWritingOnFileFailure([&told](const std::string&) { told = true; });
    // A missing table is an error in the statement, not a failure of the file, so neither the
    // callback nor the stop may be triggered.
    EXPECT_THROW(database->ExecuteWrite("INSERT INTO missing VALUES (1);"), SqliteException);
    database->ExecuteWrite("INSERT INTO t VALUES (1);");
    EXPECT_FALSE(told);
    EXPECT_FALSE(database->WritesStopped());
    EXPECT_EQ(Count(), "1");
}

TEST_F(LedgerwickLocks, CompactingReplacesTheFileWithAWholeCompactedCopyAndKeepsTheSettings) {
    database->ExecuteWrite("PRAGMA user_version = 12;");
    database->ExecuteWrite("CREATE TABLE big (b TEXT);");
    // 400 texts of 500 characters take about 200,000 bytes. The DELETE below keeps 20 of them,
    // about 10,000 bytes, but SQLite keeps the freed pages in the file, so `sizeBefore` still
    // reflects the full table.
    database->ExecuteWrite("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                           "INSERT INTO big SELECT printf('%0500d', i) FROM n;");
    database->ExecuteWrite("INSERT INTO t VALUES (7);");
    database->ExecuteWrite("DELETE FROM big WHERE rowid > 20;");
    const auto sizeBefore = std::filesystem::file_size(path);

    database->Compact();

    const std::string bytes = airport::testing::ReadBytes(path);
    EXPECT_LT(bytes.size(), sizeBefore / 4);
    // SQLite's header stores the page size in two bytes, high one first: 0x10 0x00 gives 4096. The
    // page count follows at offset 28.
    const uint32_t pageSize = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    EXPECT_EQ(BigEndian(bytes, 28) * static_cast<uint64_t>(pageSize), bytes.size()) << "the header counts every page of the file";
    EXPECT_FALSE(std::filesystem::exists(path + Database::kCompactingSuffix));
    EXPECT_EQ(database->Read<int>("SELECT COUNT(*) FROM big;"), std::vector<int>{20});
    EXPECT_EQ(database->Read<int>("PRAGMA user_version;"), std::vector<int>{12});
    // foreign_keys and the TRUNCATE journal mode belong to the connection, while user_version is
    // stored in the file, so the three checks cover both kinds of setting.
    EXPECT_EQ(database->Read<int>("PRAGMA foreign_keys;"), std::vector<int>{1});
    EXPECT_EQ(database->ReadStrings("PRAGMA journal_mode;").at(0).at(0), "truncate");
    // The count by path must see this row, which shows that the connection writes to the file now
    // standing at `path`.
    database->ExecuteWrite("INSERT INTO t VALUES (8);");
    EXPECT_EQ(Count(), "2");
    EXPECT_EQ(airport::testing::ReadSql(path, "PRAGMA integrity_check;"), "ok");
}

TEST_F(LedgerwickLocks, ACopyLeftByAnInterruptedCompactionIsReplaced) {
    // The leftover is no SQLite file, so compaction has to replace it and cannot build on it.
    TempFolder::WriteBytes(path + Database::kCompactingSuffix, std::string(5000, 'x'));
    database->ExecuteWrite("INSERT INTO t VALUES (1);");
    database->Compact();
    EXPECT_FALSE(std::filesystem::exists(path + Database::kCompactingSuffix));
    EXPECT_EQ(Count(), "1");
}

TEST_F(LedgerwickLocks, CompactingNeedsNoLockThatAReaderHolds) {
    database->ExecuteWrite("INSERT INTO t VALUES (1);");
    // Created after the insert, so that the insert does not have to wait for the lock and just
    // Compact meets it.
    Reader reader(path, std::chrono::milliseconds(300));
    database->Compact();
    EXPECT_EQ(database->Read<int>("SELECT COUNT(*) FROM t;"), std::vector<int>{1});
}

}  // namespace
}  // namespace Ledgerwick
