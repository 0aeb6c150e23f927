// The cold write and read streams over a database.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/Observables.h"
#include "game/save/support/TempFolder.h"

namespace Ledgerwick {
namespace {

using airport::engine::LogCapture;
using airport::engine::LogType;
using airport::testing::TempFolder;

class LedgerwickStreams : public ::testing::Test {
protected:
    void SetUp() override {
        database = Database::Open(folder.File("streams.db"));
        database->ExecuteWrite("CREATE TABLE t (a INTEGER);");
    }
    // COUNT(*) returns one row even for an empty table, so at(0) has a value to read.
    int Count() { return database->Read<int>("SELECT COUNT(*) FROM t;").at(0); }
    // Must stay above the database member: members are destroyed in reverse order, so the
    // connection goes before the folder.
    TempFolder folder;
    std::unique_ptr<Database> database;
};

TEST_F(LedgerwickStreams, WritesRunOncePerSubscriptionAndNeverWithout) {
    auto write = Streams::ExecuteWriteQuery(*database, "INSERT INTO t VALUES (1);");
    EXPECT_EQ(Count(), 0) << "building a stream runs nothing";
    std::vector<int> changed;
    // Subscribing is what runs the statement, and it finishes before Subscribe returns, as the
    // checks below rely on. Each subscription inserts again and emits its own changed-row count,
    // giving 1 and 1.
    write.Subscribe([&](const int& n) { changed.push_back(n); });
    write.Subscribe([&](const int& n) { changed.push_back(n); });
    EXPECT_EQ(changed, (std::vector<int>{1, 1}));
    EXPECT_EQ(Count(), 2);
}

TEST_F(LedgerwickStreams, IgnorableInsertEmitsZeroWithoutSql) {
    // Both thresholds have to be lowered, the database's own level and the engine's minimum, for
    // the verbose messages to be captured.
    database->SetLoggingLevel(LoggingLevel::VERBOSE);
    airport::engine::Debug::SetMinimumLevel(LogType::Verbose);
    LogCapture capture;
    // Starts at -1 so that an emitted 0 can be told apart from no emission.
    int emitted = -1;
    // The table does not exist, so actually running the statement would fail. The 0 shows that the
    // ignored insert stops before SQLite.
    Extensions::Observables::ToWriteObservable(InsertInto("missing_table").IgnoreIfValuesAreNullOrEmpty(), *database)
        .Subscribe([&](const int& n) { emitted = n; });
    EXPECT_EQ(emitted, 0);
    EXPECT_TRUE(capture.Contains(LogType::Verbose, Database::LogPrefix() + " - Query ignored (no call to database):\nINSERT INTO missing_table DEFAULT VALUES;"));
    EXPECT_TRUE(capture.Contains(LogType::Verbose, Database::LogPrefix() + " - Modified 0 rows."));
}

TEST_F(LedgerwickStreams, ErrorsReachTheSubscriberWithTheQuery) {
    std::string message;
    Streams::ExecuteWriteQuery(*database, "INSERT INTO nowhere VALUES (1);").Subscribe([](const int&) {}, [&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const SqliteException& e) {
            message = e.what();
        }
    });
    EXPECT_EQ(message, "no such table: nowhere (query: INSERT INTO nowhere VALUES (1);)");
    // Here the exception leaves Subscribe itself, so a caller without an error handler must be
    // ready to catch it.
    EXPECT_THROW(Streams::ExecuteWriteQuery(*database, "SELEC;").Subscribe([](const int&) {}), SqliteException)
        << "without an error handler the error is raised in the subscriber";
}

TEST_F(LedgerwickStreams, ReadsStreamRowsAndTryParseEndsQuietly) {
    database->ExecuteWrite("INSERT INTO t VALUES (1), (2), (NULL), (4);");
    std::vector<int> rows;
    int failures = 0;
    bool completed = false;
    // The NULL cannot become an int, so the handler runs once and the stream ends there: 4 is not
    // delivered, yet completion is still signalled.
    Streams::TryParseExecuteReadQuery<int>(*database, "SELECT a FROM t ORDER BY rowid;", [&](std::exception_ptr) { ++failures; })
        .Subscribe([&](const int& a) { rows.push_back(a); }, [&] { completed = true; });
    EXPECT_EQ(rows, (std::vector<int>{1, 2}));
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(completed);

    std::vector<std::tuple<int, std::string>> tuples;
    Streams::ExecuteReadTuples<int, std::string>(*database, "SELECT a, 'x' || a FROM t WHERE a IS NOT NULL ORDER BY a;")
        .Subscribe([&](const std::tuple<int, std::string>& row) { tuples.push_back(row); });
    EXPECT_EQ(tuples, (std::vector<std::tuple<int, std::string>>{{1, "x1"}, {2, "x2"}, {4, "x4"}}));
}

TEST_F(LedgerwickStreams, AStreamOutlivingItsDatabaseFailsCleanly) {
    auto write = Streams::ExecuteWriteQuery(*database, "INSERT INTO t VALUES (1);");
    // The stream was built from a reference to this database. Subscribing after its destruction
    // must report an error through the handler and not touch the destroyed object.
    database.reset();
    bool failed = false;
    write.Subscribe([](const int&) {}, [&](std::exception_ptr) { failed = true; });
    EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace Ledgerwick
