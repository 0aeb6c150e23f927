// Opening, settings, logging, errors and transactions of Ledgerwick::Database.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "engine/Debug.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/Pragma.h"
#include "game/save/support/TempFolder.h"

namespace Ledgerwick {
namespace {

using airport::engine::LogCapture;
using airport::engine::LogType;
using airport::testing::TempFolder;

const std::string kPrefix = "<color=#FF8000FF>[Database]</color>";

struct Pair {
    std::string _id;
    int _value = 0;
    static void DescribeColumns(RowMap<Pair>& map) { map.Field("_id", &Pair::_id).Field("_value", &Pair::_value); }
};

class LedgerwickDatabase : public ::testing::Test {
protected:
    TempFolder folder;
    // Names a file that does not exist yet; each test decides how it comes into being.
    std::string path = folder.File("test.db");
};

TEST_F(LedgerwickDatabase, OpenCreatesTheFileWithForeignKeysAndItsVersion) {
    auto database = Database::Open(path, 3);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(database->CreatedWhenOpened());
    EXPECT_EQ(database->Version(), 3);
    EXPECT_EQ(database->GetCurrentVersionNumber(), 3);
    EXPECT_EQ(database->Read<int>("PRAGMA foreign_keys;"), std::vector<int>{1});
    EXPECT_EQ(database->Read<int>("PRAGMA synchronous;"), std::vector<int>{2});  // FULL
    EXPECT_EQ(database->GetLoggingLevel(), LoggingLevel::ERROR);
    EXPECT_EQ(database->Path(), path);
    EXPECT_EQ(ConnectionConfigSetter::Instance().Config(), ConnectionConfigSetter::ThreadingMode::Serialized);
    // 1 means that the SQLite library itself was built serialized, in line with the threading mode
    // checked above.
    EXPECT_EQ(sqlite3_threadsafe(), 1);
}

TEST_F(LedgerwickDatabase, ReopeningWritesTheVersionOnlyWhenItDiffers) {
    // The returned pointer is reset at once, which closes the connection, so the next Open meets
    // an existing file of version 2.
    Database::Open(path, 2).reset();
    {
        auto same = Database::Open(path, 2);
        same->SetLoggingLevel(LoggingLevel::VERBOSE);
        EXPECT_FALSE(same->CreatedWhenOpened());
        EXPECT_EQ(same->Version(), 2);
    }
    // Starts before the Open below, so log lines written while opening and while changing the
    // version from 2 to 5 would be caught as well.
    LogCapture capture;
    auto other = Database::Open(path, 5);
    EXPECT_EQ(other->Version(), 5);
    EXPECT_EQ(other->GetCurrentVersionNumber(), 5);
    EXPECT_TRUE(capture.Entries().empty()) << "the default level ERROR logs nothing on success";
}

TEST_F(LedgerwickDatabase, VerboseLevelLogsEveryQueryAndRowCount) {
    auto database = Database::Open(path);
    database->ExecuteWrite("CREATE TABLE t (a INTEGER);");
    database->SetLoggingLevel(LoggingLevel::VERBOSE);
    {
        // A verbose line has to pass two gates, the database's own level and the engine's minimum
        // level. Here just the first is open, so nothing is logged until SetMinimumLevel is called
        // below.
        LogCapture quiet;
        EXPECT_EQ(database->ExecuteWrite("UPDATE t SET a = 0 WHERE a < 0;"), 0);
        EXPECT_TRUE(quiet.Entries().empty()) << "verbose lines stay out of a normal engine log";
    }
    airport::engine::Debug::SetMinimumLevel(LogType::Verbose);
    LogCapture capture;
    EXPECT_EQ(database->ExecuteWrite("INSERT INTO t VALUES (1),(2);"), 2);
    // The exact list also fixes the order: the command first, then the row count.
    EXPECT_EQ(capture.Messages(LogType::Verbose),
              (std::vector<std::string>{kPrefix + " - Execute Command:\nINSERT INTO t VALUES (1),(2);", kPrefix + " - Modified 2 rows."}));
    capture.Clear();
    // The insert has no values, so with this option it is not run at all, though its text is still
    // logged. Run as written, DEFAULT VALUES would add a row; the count of 2 at the end shows that
    // it did not.
    EXPECT_EQ(database->ExecuteWrite(InsertInto("t").IgnoreIfValuesAreNullOrEmpty()), 0);
    EXPECT_EQ(capture.Messages(LogType::Verbose),
              (std::vector<std::string>{kPrefix + " - Query ignored (no call to database):\nINSERT INTO t DEFAULT VALUES;",
                                        kPrefix + " - Modified 0 rows."}));
    EXPECT_EQ(database->Read<int>("SELECT COUNT(*) FROM t;"), std::vector<int>{2});
}

TEST_F(LedgerwickDatabase, LevelsRouteToTheEngineLog) {
    auto database = Database::Open(path);
    database->SetLoggingLevel(LoggingLevel::INFO);
    LogCapture capture;
    database->Log("e", LoggingLevel::ERROR);
    database->Log("w", LoggingLevel::WARN);
    database->Log("i", LoggingLevel::INFO);
    database->Log("v", LoggingLevel::VERBOSE);
    EXPECT_EQ(capture.Messages(LogType::Error), std::vector<std::string>{kPrefix + " - e"});
    EXPECT_EQ(capture.Messages(LogType::Warning), std::vector<std::string>{kPrefix + " - w"});
    EXPECT_EQ(capture.Messages(LogType::Log), std::vector<std::string>{kPrefix + " - i"});
    // OFF silences errors too. The capture is cleared first so that the earlier lines do not
    // count.
    database->SetLoggingLevel(LoggingLevel::OFF);
    capture.Clear();
    database->Log("e", LoggingLevel::ERROR);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(LedgerwickDatabase, FailuresCarryTheQueryAndAreLogged) {
    auto database = Database::Open(path);
    LogCapture capture;
    try {
        database->ExecuteWrite("SELEC 1;");
        FAIL() << "a syntax error must fail";
    } catch (const SqliteException& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("syntax error"), std::string::npos) << message;
        // The query ends the message in a fixed form, so the text can be matched by its ending
        // whatever SQLite says before it.
        EXPECT_TRUE(message.ends_with(" (query: SELEC 1;)")) << message;
        EXPECT_EQ(error.ResultCode(), SQLITE_ERROR);
        // The failure is logged once, with the same text that the exception carries.
        EXPECT_EQ(capture.Messages(LogType::Error), std::vector<std::string>{kPrefix + " - " + message});
    }
    // The database keeps working.
    EXPECT_EQ(database->Read<int>("SELECT 7;"), std::vector<int>{7});
}

TEST_F(LedgerwickDatabase, TypedReadsConvertOrFail) {
    auto database = Database::Open(path);
    EXPECT_EQ(database->Read<int>("SELECT 41 + 1;"), std::vector<int>{42});
    // 2^53 + 1 has no exact double; a read that went through a double would return
    // 9007199254740992.
    EXPECT_EQ(database->Read<std::int64_t>("SELECT 9007199254740993;"), std::vector<std::int64_t>{9007199254740993});
    EXPECT_EQ(database->Read<std::string>("SELECT 'a''b';"), std::vector<std::string>{"a'b"});
    EXPECT_EQ(database->Read<double>("SELECT '2.5';"), std::vector<double>{2.5});
    EXPECT_EQ(database->Read<bool>("SELECT 'True';"), std::vector<bool>{true});
    // NULL is an error for a typed read, whereas ReadStrings below turns it into an empty string.
    EXPECT_THROW(database->Read<int>("SELECT NULL;"), ParseException);
    // 2^32 cut down to 32 bits would be 0, so the read has to fail instead of returning a
    // plausible number.
    EXPECT_THROW(database->Read<int>("SELECT 4294967296;"), ParseException);
    EXPECT_THROW(database->Read<int>("SELECT 'seven';"), ParseException);
    EXPECT_EQ(database->ReadStrings("SELECT 1, NULL, 0.5, 'x';"), (std::vector<std::vector<std::string>>{{"1", "", "0.5", "x"}}));
}

TEST_F(LedgerwickDatabase, DisposeAndDropCloseTheConnection) {
    auto database = Database::Open(path);
    database->Dispose();
    EXPECT_FALSE(database->IsOpen());
    try {
        database->ExecuteWrite("CREATE TABLE t (a);");
        FAIL() << "a closed database must refuse statements";
    } catch (const SqliteException& error) {
        // A closed database reports the refused statement in the same form as a failing one, query
        // included.
        EXPECT_TRUE(std::string(error.what()).ends_with(" (query: CREATE TABLE t (a);)"));
    }
    auto dropped = Database::Open(path);
    dropped->Drop();
    EXPECT_FALSE(std::filesystem::exists(path));
    // The file is already gone and the connection closed; a second Drop must accept that.
    EXPECT_NO_THROW(dropped->Drop());
    // Unlike Open, the constructor does not create the file; the check below makes sure that the
    // failed attempt left none behind.
    EXPECT_THROW(Database(folder.File("missing.db")), SqliteException) << "the constructor needs an existing file";
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing.db")));
}

TEST_F(LedgerwickDatabase, PathsWithUriCharactersOpenTheFileTheyName) {
    // In a URI, # starts a fragment, ? starts the parameters and %20 stands for a space. Passed on
    // unescaped as a URI, this name would open a file called "a".
    const std::string odd = folder.File("a#b?c%20d.db");
    auto database = Database::Open(odd, 1);
    database->ExecuteWrite("CREATE TABLE t (a);");
    database.reset();
    EXPECT_TRUE(std::filesystem::exists(odd));
    // Exactly one entry means that no second file with a shortened or decoded name was made. The
    // connection is closed before counting.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator()), 1);
    EXPECT_EQ(Database::Open(odd, 1)->Read<int>("SELECT COUNT(*) FROM sqlite_master;"), std::vector<int>{1});
}

TEST_F(LedgerwickDatabase, TransactionScopesCommitTogetherOrNotAtAll) {
    auto database = Database::Open(path);
    database->ExecuteWrite("CREATE TABLE t (a INTEGER);");
    {
        Database::Transaction scope(*database);
        database->ExecuteWrite("INSERT INTO t VALUES (1);");
        {
            // The inner scope ends without Commit, so its row 2 is undone while the outer scope
            // and its row 1 stay alive. The outer Commit then keeps 1 and 3.
            Database::Transaction inner(*database);
            database->ExecuteWrite("INSERT INTO t VALUES (2);");
        }  // inner rolled back
        database->ExecuteWrite("INSERT INTO t VALUES (3);");
        scope.Commit();
    }
    EXPECT_EQ(database->Read<int>("SELECT a FROM t ORDER BY a;"), (std::vector<int>{1, 3}));
    {
        // Without a Commit the destructor rolls back, so the count below stays at 2.
        Database::Transaction scope(*database);
        database->ExecuteWrite("INSERT INTO t VALUES (4);");
    }
    EXPECT_EQ(database->Read<int>("SELECT COUNT(*) FROM t;"), std::vector<int>{2});
}

TEST_F(LedgerwickDatabase, AScopeWhoseCommitFailsIsRolledBackWhenItEnds) {
    auto database = Database::Open(path);
    database->ExecuteWrite("CREATE TABLE parent (id INTEGER PRIMARY KEY);");
    // The reference is checked at commit time and not at the INSERT, which lets a child without a
    // parent in and makes the Commit itself fail.
    database->ExecuteWrite(
        "CREATE TABLE child (pid INTEGER REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED);");
    {
        Database::Transaction scope(*database);
        database->ExecuteWrite("INSERT INTO child VALUES (99);");
        // The deferred key is checked when the outermost savepoint is released.
        EXPECT_THROW(scope.Commit(), SqliteException);
    }
    EXPECT_EQ(database->Read<int>("SELECT COUNT(*) FROM child;"), std::vector<int>{0});
    // SQLite refuses BEGIN inside a transaction, so this passes just when the failed scope has
    // left none open.
    EXPECT_NO_THROW(database->ExecuteWrite("BEGIN TRANSACTION; COMMIT;"));
}

TEST_F(LedgerwickDatabase, AFailingScriptDoesNotLeaveItsTransactionOpen) {
    auto database = Database::Open(path);
    database->ExecuteWrite("CREATE TABLE t (a INTEGER NOT NULL);");
    // The third statement breaks NOT NULL, so the script's own COMMIT is not reached. The first
    // row must vanish with the transaction that the script opened.
    EXPECT_THROW(database->ExecuteWrite("BEGIN TRANSACTION; INSERT INTO t VALUES (1); INSERT INTO t VALUES (NULL); COMMIT;"),
                 SqliteException);
    EXPECT_EQ(database->Read<int>("SELECT COUNT(*) FROM t;"), std::vector<int>{0});
    EXPECT_NO_THROW(database->ExecuteWrite("BEGIN TRANSACTION; COMMIT;"));
}

TEST_F(LedgerwickDatabase, TableInformationReadsIntoItsRecords) {
    auto database = Database::Open(path);
    database->ExecuteWrite("CREATE TABLE t (id TEXT PRIMARY KEY NOT NULL, n INTEGER DEFAULT 4, r REAL);");
    const auto columns = database->Read<ColumnDefinition>(TableInfo("t").GetColumnDefinitions());
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].Name(), "id");
    EXPECT_EQ(columns[0].Type(), TypeAffinity::Text);
    EXPECT_TRUE(columns[0].NotNull());
    EXPECT_TRUE(columns[0].IsPrimaryKey());
    // The default comes back as the text of its SQL expression, not as a number.
    EXPECT_EQ(columns[1].DefaultValue(), "4");
    EXPECT_EQ(columns[2].Index(), 2);
    // r has no default, which shows as an empty field, and flags are written as True or False.
    EXPECT_EQ(columns[2].GetDebugInfos(), "Index : 2\nName : r\nType : REAL\nNotNull : False\nDefaultValue : \nIsPrimaryKey : False");
    const auto indexes = database->Read<IndexDefinition>(TableInfo("t").GetIndexList());
    // SQLite builds an index of its own for a TEXT primary key. An INTEGER PRIMARY KEY would be
    // the rowid itself and the list would be empty.
    ASSERT_EQ(indexes.size(), 1u);
    EXPECT_EQ(indexes[0].Origin(), IndexDefinition::OriginCreation::PrimaryKey);
    // SQLite chose the index name, so it is taken from the list and not written out here.
    const auto info = database->Read<IndexInfo>(GetIndexInfo(indexes[0].Name()));
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0].ColumnName(), "id");
}

TEST_F(LedgerwickDatabase, AFileThatIsNoDatabaseIsRefusedAndLeftUntouched) {
    // The content must not be empty, since SQLite takes an empty file for a new database. The
    // padding makes it longer than a database header, so it is the content that gives it away.
    const std::string bytes = "this is a text file, not a database\n" + std::string(4096, 'x');
    TempFolder::WriteBytes(path, bytes);
    try {
        Database::Open(path, 1);
        FAIL() << "a text file must be refused";
    } catch (const SqliteException& error) {
        EXPECT_EQ(error.ResultCode(), SQLITE_NOTADB);
        EXPECT_NE(std::string(error.what()).find("file is not a database"), std::string::npos) << error.what();
    }
    // Open was asked for version 1, so this also shows that no version was written into the file
    // before it was refused.
    EXPECT_EQ(TempFolder::ReadBytes(path), bytes);
}

}  // namespace
}  // namespace Ledgerwick
