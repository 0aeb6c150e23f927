// Built statements run with their values bound: the SQL text that runs holds placeholders only,
// so no value, however it is written, can change the statement; values round-trip unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Debug.h"
#include "rx/Observable.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/Observables.h"
#include "game/data/ledgerwick/Select.h"
#include "game/data/ledgerwick/Update.h"
#include "game/save/support/TempFolder.h"

namespace Ledgerwick {
namespace bound_statements_tests {

using airport::engine::LogCapture;
using airport::engine::LogType;

// Texts that would break or change a statement spliced in as written, and bytes that are no
// letters (NUL-free): every one must come back as it went in.
const std::vector<std::string> kHostileTexts = {
    "O'Brien",
    "x'); DROP TABLE t; --",
    "' OR '1'='1",
    "?",
    "'?' ?1 :name @p $v",
    "a\"b`c[d]",
    "line\nbreak\ttab\r",
    "\x01\x02\x1f\x7f",
    "\xff\xfe\x80 not UTF-8 \xc3",
    "/* comment */ -- end",
    "NULL",
    "1; DELETE FROM t",
};

class BoundStatements : public ::testing::Test {
protected:
    void SetUp() override {
        database = Database::Open(folder.File("bound.db"));
        database->ExecuteWrite("CREATE TABLE t (a TEXT, b INTEGER NOT NULL DEFAULT 0);");
    }
    std::vector<std::string> Texts() { return database->Read<std::string>("SELECT a FROM t ORDER BY rowid;"); }
    int Count() { return database->Read<int>("SELECT COUNT(*) FROM t;").front(); }

    airport::testing::TempFolder folder;
    std::unique_ptr<Database> database;
};

TEST_F(BoundStatements, TheRunningTextHoldsPlaceholdersAndTheValuesGoBesideIt) {
    const auto update = Update("t").Set("a", Value("it's"), TypeAffinity::Text).Where(Where::Compare("b", "=", 7, TypeAffinity::Integer));
    const BoundQuery bound = Texts::ToBoundQuery(update);
    EXPECT_EQ(bound.sql, "UPDATE t\nSET a =  ?\nWHERE  b = ?;");
    EXPECT_EQ(bound.values, (std::vector<BoundValue>{BoundValue::Text("it's"), BoundValue::Integer(7)}));
    // The literal form, for logs and errors, is the one the builder always rendered.
    EXPECT_EQ(Texts::ToQuery(update), "UPDATE t\nSET a =  'it''s'\nWHERE  b = 7;");
    EXPECT_EQ(bound.LiteralSql(), Texts::ToQuery(update));

    const auto in = Select({ColumnName("a")}).From("t").Where(Where::In("a", {Value("x"), Value("y'z")}));
    const BoundQuery list = Texts::ToBoundQuery(in);
    EXPECT_NE(list.sql.find("IN (?,?)"), std::string::npos) << list.sql;
    EXPECT_EQ(list.values.size(), 2u);
}

TEST_F(BoundStatements, HostileTextsRoundTripThroughEveryStatementKindAndChangeNothingElse) {
    for (const std::string& text : kHostileTexts) {
        database->ExecuteWrite("DELETE FROM t;");
        database->ExecuteWrite(InsertInto("t").Columns({"a", "b"}).AddValues({Value(text), Value(1)}));
        database->ExecuteWrite(InsertInto("t").Columns({"a", "b"}).AddValues({Value("other"), Value(2)}));
        ASSERT_EQ(Count(), 2) << text;
        EXPECT_EQ(Texts().front(), text);
        // A condition on the text finds exactly its row.
        const auto found = database->Read<int>(Select({ColumnName("b")}).From("t").Where(Where::Compare("a", "=", Value(text))));
        EXPECT_EQ(found, std::vector<int>{1}) << text;
        // An update with it as the new value and as the condition touches that row alone.
        EXPECT_EQ(database->ExecuteWrite(Update("t").Set("b", 5, TypeAffinity::Integer).Where(Where::Compare("a", "=", Value(text)))), 1)
            << text;
        // A delete by it removes its row and leaves the table and the other row.
        EXPECT_EQ(database->ExecuteWrite(Delete("t").Where(Where::Compare("a", "=", Value(text)))), 1) << text;
        EXPECT_EQ(Texts(), std::vector<std::string>{"other"}) << text;
    }
}

TEST_F(BoundStatements, TheStreamsBindToo) {
    const std::string text = "x'); DROP TABLE t; --";
    int changed = -1;
    Extensions::Observables::ToWriteObservable(InsertInto("t").Columns({"a"}).AddValues({Value(text)}), *database).Subscribe([&](const int& n) {
        changed = n;
    });
    EXPECT_EQ(changed, 1);
    std::vector<std::string> read;
    Extensions::Observables::ToReadObservable<std::string>(Select({ColumnName("a")}).From("t").Where(Where::Compare("a", "=", Value(text))),
                                                           *database)
        .Subscribe([&](const std::string& a) { read.push_back(a); });
    EXPECT_EQ(read, std::vector<std::string>{text});
}

TEST_F(BoundStatements, VerboseLogsShowTheStatementWithItsValuesInPlace) {
    database->SetLoggingLevel(LoggingLevel::VERBOSE);
    airport::engine::Debug::SetMinimumLevel(LogType::Verbose);
    LogCapture capture;
    database->ExecuteWrite(InsertInto("t").Columns({"a", "b"}).AddValues({Value("it's ?"), Value(3)}));
    const std::vector<std::string> logged = capture.Messages(LogType::Verbose);
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.front(), "<color=#FF8000FF>[Database]</color> - Execute Command:\nINSERT INTO t (\"a\",\"b\")\nVALUES ('it''s ?',3);");
}

TEST_F(BoundStatements, AnInsertPastTheParameterLimitRunsAsSeveralStatementsThatLandTogether) {
    InsertInto insert("t");
    insert.Columns({"a", "b"});
    for (int i = 0; i < 5; ++i) insert.AddValues({Value("row'" + std::to_string(i)), Value(i)});
    const BoundQuery split = Texts::ToBoundQuery(insert, 4);  // two rows per statement
    EXPECT_EQ(split.statementCount, 3u);
    EXPECT_EQ(split.values.size(), 10u);
    EXPECT_EQ(database->ExecuteWrite(split), 5);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"row'0", "row'1", "row'2", "row'3", "row'4"}));

    // A failure in the last statement leaves none of the rows.
    database->ExecuteWrite("DELETE FROM t;");
    InsertInto failing("t");
    failing.Columns({"a", "b"});
    for (int i = 0; i < 4; ++i) failing.AddValues({Value("r"), Value(i)});
    failing.AddValues({Value("bad"), Value(nullptr)});  // NOT NULL
    EXPECT_THROW(database->ExecuteWrite(Texts::ToBoundQuery(failing, 4)), SqliteException);
    EXPECT_EQ(Count(), 0);
}

TEST_F(BoundStatements, AFailureNamesTheStatementWithItsValuesInPlace) {
    try {
        database->ExecuteWrite(InsertInto("t").Columns({"a", "b"}).AddValues({Value("it's"), Value(nullptr)}));
        FAIL() << "the NOT NULL column refuses the row";
    } catch (const SqliteException& error) {
        EXPECT_TRUE(std::string(error.what()).ends_with("(query: INSERT INTO t (\"a\",\"b\")\nVALUES ('it''s',NULL);)")) << error.what();
    }
}

}  // namespace bound_statements_tests
}  // namespace Ledgerwick
