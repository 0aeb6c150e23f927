// The exact SQL text of every statement kind and block.
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "game/data/ledgerwick/CreateTable.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/Pragma.h"
#include "game/data/ledgerwick/Select.h"
#include "game/data/ledgerwick/Update.h"

namespace Ledgerwick {
namespace {

// The text is produced by a function, not stored as a string, so that an exception while rendering
// is raised inside ExpectTexts and reported under the case's label.
struct TextCase {
    const char* label;
    std::function<std::string()> render;
    const char* sql;
};

// A wrong text is reported and the loop goes on, but a throwing case ends it: ASSERT_NO_THROW
// returns from this helper, so the cases after it are not run.
void ExpectTexts(std::initializer_list<TextCase> cases) {
    for (const auto& c : cases) {
        std::string text;
        ASSERT_NO_THROW(text = c.render()) << c.label;
        EXPECT_EQ(text, c.sql) << c.label;
    }
}

// Must stay an aggregate with _id before _score, because the insert cases build rows by position,
// as in {"a", 1}.
struct PairRow {
    std::string _id;
    std::optional<int> _score;
    static void DescribeColumns(RowMap<PairRow>& map) { map.Field("_id", &PairRow::_id).Field("_score", &PairRow::_score); }
};

// Clause blocks begin with their own line break, so a statement can append them one after another.
// The spacing is part of the contract too: two spaces after WHERE, and a trailing space after an
// ORDER BY without a direction. Column names are quoted after any table prefix, so t.col becomes
// t."col", whereas the table names here gain quotes only for a hyphen or a space.
TEST(LedgerwickStatements, BlocksRenderTheirText) {
    // Limit with one argument is a count and renders an offset of 0. With two, the offset comes
    // first, as in SQLite's comma form: Limit(5, 20) skips 5 rows and returns up to 20.
    ExpectTexts({
        {"where or", [] { return Texts::ToQuery(Where(Sql("a = 1")).Or(Sql("b = 2"))); }, "\nWHERE  a = 1 OR b = 2"},
        {"where compare escapes the value",
         [] { return Texts::ToQuery(Where::Compare("contract_id", "=", Value("c'1")).AndCompare("rowid", "=", 1, TypeAffinity::Integer)); },
         "\nWHERE  contract_id = 'c''1' AND rowid = 1"},
        {"where in", [] { return Texts::ToQuery(Where::In("objective_id", {Value("m1"), Value("m2")})); },
         "\nWHERE  objective_id IN ('m1','m2')"},
        {"order by descending", [] { return Texts::ToQuery(OrderBy("name", OrderType::Descending)); }, "\nORDER BY name  DESC"},
        {"order by without type", [] { return Texts::ToQuery(OrderBy("date")); }, "\nORDER BY date "},
        {"limit of a count", [] { return Texts::ToQuery(Limit(10)); }, "\nLIMIT 0, 10"},
        {"limit with offset", [] { return Texts::ToQuery(Limit(5, 20)); }, "\nLIMIT 5, 20"},
        {"group by", [] { return Texts::ToQuery(GroupBy("contract_id")); }, "\nGROUP BY \"contract_id\""},
        {"escaped column", [] { return ColumnName("t.col").Name(); }, "t.\"col\""},
        {"already quoted column", [] { return ColumnName("\"col\"").Name(); }, "\"col\""},
        {"star", [] { return ColumnName("*").Name(); }, "*"},
        {"count star", [] { return FunctionExpression::Count("*").Expression(); }, "COUNT(*)"},
        {"sum", [] { return FunctionExpression::Sum("value").Expression(); }, "SUM(\"value\")"},
        {"table with hyphen", [] { return TableName("a-b").Name(); }, "'a-b'"},
        {"table with space", [] { return TableName("a b").Name(); }, "'a b'"},
        {"bare table", [] { return TableName("currency").Name(); }, "currency"},
        {"table alias", [] { return Texts::ToQuery(TableReference("flight").As("f")); }, "flight AS f"},
        {"column flags", [] { return Texts::ToQuery(Column::Block("id", TypeAffinity::Text).PrimaryKey().NotNull().Unique()); },
         "\"id\" TEXT PRIMARY KEY UNIQUE NOT NULL"},
        {"column autoincrement and default",
         [] { return Texts::ToQuery(Column::Block("n", TypeAffinity::Integer).PrimaryKey(OrderType::Ascending, true).Default(Value(0))); },
         "\"n\" INTEGER PRIMARY KEY ASC AUTOINCREMENT DEFAULT 0"},
        {"text default is a literal", [] { return Texts::ToQuery(Column::Block("s", TypeAffinity::Text).Default(Value("it's"))); },
         "\"s\" TEXT DEFAULT 'it''s'"},
        {"column reference",
         [] {
             // The update action is passed before the delete action, but the text prints ON DELETE
             // first. NoAction followed by Cascade therefore gives ON DELETE CASCADE ON UPDATE NO
             // ACTION; swapping the arguments would silently change what a delete does.
             return Texts::ToQuery(Column::Block("airline_id", TypeAffinity::Text)
                                       .References("player_airline", "airline_id", OnDeleteUpdateAction::NoAction,
                                                   OnDeleteUpdateAction::Cascade));
         },
         "\"airline_id\" TEXT REFERENCES player_airline(\"airline_id\") ON DELETE CASCADE ON UPDATE NO ACTION"},
        {"table foreign key",
         [] { return Texts::ToQuery(ForeignKey({ColumnName("a")}, TableName("t"), {ColumnName("b")}).OnUpdate(OnDeleteUpdateAction::SetNull)); },
         "FOREIGN KEY (\"a\") REFERENCES t(\"b\") ON UPDATE SET NULL"},
        {"named primary-key constraint",
         [] {
             // The direction is optional for each key column: Descending adds DESC to a, while
             // nullopt leaves b without a keyword.
             return Texts::ToQuery(Constraint("pk").PrimaryKey(std::vector<Constraint::KeyColumn>{
                 {ColumnName("a"), OrderType::Descending}, {ColumnName("b"), std::nullopt}}));
         },
         "CONSTRAINT pk PRIMARY KEY (\"a\" DESC, \"b\")"},
        {"unique after primary key",
         [] { return Texts::ToQuery(Constraint().PrimaryKey(std::vector<ColumnName>{"a"}).Unique({"b", "c"})); },
         "PRIMARY KEY (\"a\")UNIQUE (\"b\",\"c\")"},
        {"inner join on", [] { return Texts::ToQuery(Join::Inner("contract").On("a.contract_id", ColumnName("b.contract_id"))); },
         "INNER JOIN contract ON a.\"contract_id\" = b.\"contract_id\""},
        {"left join using", [] { return Texts::ToQuery(Join::Left("flight").Using("flight_id")); },
         "LEFT JOIN flight USING (\"flight_id\")"},
        {"cross join", [] { return Texts::ToQuery(Join::Cross("totals")); }, "CROSS JOIN totals"},
        {"column list", [] { return ColumnNameExtensions::ToQuery({"a", "b"}); }, "(\"a\",\"b\")"},
        {"empty column list", [] { return ColumnNameExtensions::ToQuery({}); }, "()"},
    });
}

// SELECT renders without a closing semicolon, since it can be embedded in another statement;
// UPDATE and DELETE end with one. Setting both quantifiers on a select keeps the later one, so All
// followed by Distinct gives SELECT DISTINCT.
TEST(LedgerwickStatements, SelectUpdateDeleteRenderTheirText) {
    ExpectTexts({
        {"select of no column", [] { return Texts::ToQuery(Select().From("t")); }, "SELECT *\nFROM t"},
        {"all then distinct", [] { return Texts::ToQuery(Select({"a"}).All().Distinct().From("t")); }, "SELECT DISTINCT \"a\"\nFROM t"},
        {"full select",
         [] {
             // The alias x given in From is what the join condition refers to. ColumnName("x.id")
             // keeps that prefix bare and quotes only the column, giving x."id".
             return Texts::ToQuery(Select({ColumnName("a"), ColumnName("b")})
                                       .From(TableReference("t").As("x"))
                                       .InnerJoin("u", ColumnName("x.id"), ColumnName("u.id"))
                                       .CrossJoin("v")
                                       .Where(Where::Compare("a", ">", 3, TypeAffinity::Integer))
                                       .GroupBy("b")
                                       .OrderBy("a", OrderType::Ascending)
                                       .Limit(2, 5));
         },
         "SELECT \"a\",\"b\"\nFROM t AS x\nINNER JOIN u ON x.\"id\" = u.\"id\"\nCROSS JOIN v\nWHERE  a > 3\nGROUP BY \"b\"\nORDER BY a  ASC\nLIMIT 2, 5"},
        {"select of a row class", [] { return Texts::ToQuery(Select::Of<PairRow>().From("pairs")); }, "SELECT \"id\",\"score\"\nFROM pairs"},
        {"update of two targets",
         [] {
             // The affinity passed to Set decides the literal: Integer leaves 5 bare, while a true
             // set with Text in the next case becomes 'True', the same form that bool row fields
             // are stored in. Further targets go on their own line after a comma and a tab.
             return Texts::ToQuery(Update("date").Set("game_date", 5, TypeAffinity::Integer).Set("irl_date", 6, TypeAffinity::Integer).Where(Sql("rowid = 1")));
         },
         "UPDATE date\nSET game_date =  5,\n\tirl_date =  6\nWHERE  rowid = 1;"},
        {"update of a text boolean", [] { return Texts::ToQuery(Update("funnel").Set("completed", true, TypeAffinity::Text)); },
         "UPDATE funnel\nSET completed =  'True';"},
        {"update with arithmetic", [] { return Texts::ToQuery(Update("totals").Set("flights_commercial", Expression(Sql("flights_commercial + 1")))); },
         "UPDATE totals\nSET flights_commercial =  flights_commercial + 1;"},
        {"delete with clauses",
         [] { return Texts::ToQuery(Delete("history").Where(Sql("expiration_date < 10")).OrderBy("game_date").Limit(3)); },
         "DELETE FROM history\nWHERE  expiration_date < 10\nORDER BY game_date \nLIMIT 0, 3;"},
        {"delete of everything", [] { return Texts::ToQuery(Delete("current_flight")); }, "DELETE FROM current_flight;"},
    });
}

// A single row stays on the VALUES line, and several rows each get an indented line. With no rows
// the statement falls back to DEFAULT VALUES. Entities derives both columns and values from the
// row mapping, and replaces an earlier OnConflict clause. EntitiesIgnoringNullFields leaves out a
// column that no entity fills, so score disappears when its only value is empty.
TEST(LedgerwickStatements, InsertRendersRowsSelectsAndDefaults) {
    ExpectTexts({
        {"one row", [] { return Texts::ToQuery(InsertInto("t").Columns({"a", "b"}).AddValues({1, "x"})); },
         "INSERT INTO t (\"a\",\"b\")\nVALUES (1,'x');"},
        {"two rows", [] { return Texts::ToQuery(InsertInto("t").Columns({"a"}).AddValues({1}).AddValues({2})); },
         "INSERT INTO t (\"a\")\nVALUES\n\t(1),\n\t(2);"},
        {"no rows", [] { return Texts::ToQuery(InsertInto("t")); }, "INSERT INTO t DEFAULT VALUES;"},
        {"or replace with upsert",
         [] { return Texts::ToQuery(InsertInto("t").OrReplace().Columns({"id"}).AddValues({"a"}).OnConflict(Sql("(id) DO NOTHING"))); },
         "INSERT OR REPLACE INTO t (\"id\")\nVALUES ('a')\nON CONFLICT (id) DO NOTHING;"},
        {"insert of a select", [] { return Texts::ToQuery(InsertInto("t").Columns({"a"}).SelectStatement(Select({"a"}).From("u"))); },
         "INSERT INTO t (\"a\")\nSELECT \"a\"\nFROM u;"},
        {"entities",
         [] { return Texts::ToQuery(InsertInto("pairs").Entities(std::vector<PairRow>{{"a", 1}, {"b's", std::nullopt}})); },
         "INSERT INTO pairs (\"id\",\"score\")\nVALUES\n\t('a',1),\n\t('b''s',NULL);"},
        {"entities ignoring a column no entity holds",
         [] { return Texts::ToQuery(InsertInto("pairs").EntitiesIgnoringNullFields(std::vector<PairRow>{{"a", std::nullopt}})); },
         "INSERT INTO pairs (\"id\")\nVALUES ('a');"},
        {"entities drop upsert clauses of the original",
         [] { return Texts::ToQuery(InsertInto("pairs").OnConflict(Sql("DO NOTHING")).Entities(std::vector<PairRow>{{"a", 2}})); },
         "INSERT INTO pairs (\"id\",\"score\")\nVALUES ('a',2);"},
        {"no entities", [] { return Texts::ToQuery(InsertInto("pairs").Entities(std::vector<PairRow>{})); }, "INSERT INTO pairs DEFAULT VALUES;"},
    });
    // DEFAULT VALUES would insert one row of defaults, so an empty entity list is not a harmless
    // no-op. Ignore tells the caller to skip the statement, and it is true only when the option
    // was requested and there are no rows: one entity turns it off, and so does leaving out the
    // option.
    EXPECT_TRUE(InsertInto("pairs").IgnoreIfValuesAreNullOrEmpty().Entities(std::vector<PairRow>{}).Ignore());
    EXPECT_FALSE(InsertInto("pairs").IgnoreIfValuesAreNullOrEmpty().Entities(std::vector<PairRow>{{"a", 1}}).Ignore());
    EXPECT_FALSE(InsertInto("pairs").Ignore());
}

TEST(LedgerwickStatements, DefinitionsAndPragmasRenderTheirText) {
    ExpectTexts({
        {"create table",
         [] {
             // The three flags on id add PRIMARY KEY, UNIQUE and NOT NULL. Leaving them out, as
             // for value, gives a column with only its type.
             return Texts::ToQuery(CreateTable("currency").AddColumn("id", TypeAffinity::Text, true, true, true).AddColumn("value", TypeAffinity::Integer));
         },
         "CREATE TABLE currency (\n\t\"id\" TEXT PRIMARY KEY UNIQUE NOT NULL,\n\t\"value\" INTEGER\n);"},
        {"create temp table with key and flags",
         [] {
             // The position of a flag in the text does not follow the order of the calls:
             // WithoutRowId is set before any column is added, yet its clause comes after the
             // closing parenthesis.
             return Texts::ToQuery(CreateTable("t").Temp().IfNotExists().WithoutRowId().AddColumn("a", TypeAffinity::Integer)
                                       .AddForeignKey(ForeignKey({"a"}, "u", {"b"})));
         },
         "CREATE TEMP TABLE IF NOT EXISTS t (\n\t\"a\" INTEGER,\n\tFOREIGN KEY (\"a\") REFERENCES u(\"b\")\n) WITHOUT ROWID;"},
        {"create table with constraint",
         [] { return Texts::ToQuery(CreateTable("t").AddColumn("a", TypeAffinity::Real).AddConstraint(Constraint().Unique({"a"}))); },
         "CREATE TABLE t (\n\t\"a\" REAL,\n\tUNIQUE (\"a\")\n);"},
        {"alter add column", [] { return Texts::ToQuery(AlterTable("ramp").AddColumn("ramp_type", TypeAffinity::Text)); },
         "ALTER TABLE ramp\nADD COLUMN \"ramp_type\" TEXT;"},
        {"alter rename column", [] { return Texts::ToQuery(AlterTable("t").RenameColumn("a", "b")); },
         "ALTER TABLE t\nRENAME COLUMN \"a\" TO \"b\";"},
        {"alter rename table", [] { return Texts::ToQuery(AlterTable("t").RenameTable("u")); }, "ALTER TABLE t\nRENAME TO u;"},
        {"drop table", [] { return Texts::ToQuery(DropTable("t")); }, "DROP TABLE t;"},
        {"drop table if exists", [] { return Texts::ToQuery(DropTable("t").IfExists()); }, "DROP TABLE IF EXISTS t;"},
        {"create index",
         [] { return Texts::ToQuery(CreateIndex("idx").Unique().IfNotExists().On("t").Columns({"a", "b"}).Where(Sql("a > 0"))); },
         "CREATE UNIQUE INDEX IF NOT EXISTS idx\n ON t (\"a\",\"b\")\nWHERE  a > 0;"},
        {"drop index", [] { return Texts::ToQuery(DropIndex("idx").IfExists()); }, "DROP INDEX IF EXISTS idx;"},
        {"user version", [] { return Texts::ToQuery(Pragma::UserVersion()); }, "PRAGMA user_version;"},
        {"set user version", [] { return Texts::ToQuery(Pragma::SetUserVersion(3)); }, "PRAGMA user_version = 3;"},
        {"foreign keys off", [] { return Texts::ToQuery(Pragma::SetForeignKeysEnabled(false)); }, "PRAGMA foreign_keys = off;"},
        {"table info", [] { return Texts::ToQuery(TableInfo("flight").GetColumnDefinitions()); }, "PRAGMA table_info = flight;"},
        {"index list", [] { return Texts::ToQuery(TableInfo("flight").GetIndexList()); }, "PRAGMA index_list = flight;"},
        {"table info without query", [] { return Texts::ToQuery(TableInfo("flight")); }, ""},
        {"index info", [] { return Texts::ToQuery(GetIndexInfo("idx")); }, "PRAGMA index_info = idx;"},
    });
}

TEST(LedgerwickStatements, DropColumnsScriptRebuildsTheTableUnderAFreshName) {
    // The CreateTable passed in describes the table as it should be afterwards, so a and b are the
    // columns that are kept, not the ones dropped. The same list supplies the columns of the
    // copying INSERT and of its SELECT.
    const auto script = AlterTable("shop").DropColumns(CreateTable("shop").AddColumn("a", TypeAffinity::Text).AddColumn("b", TypeAffinity::Integer));
    const std::string first = Texts::ToQuery(script);
    // Rendering the same object again must give a new temporary name, so the name is made while
    // rendering and not when the script is built. Code that needs the text twice has to keep the
    // first string.
    const std::string second = Texts::ToQuery(script);
    const std::regex shape(
        "PRAGMA foreign_keys = off;\nBEGIN TRANSACTION;\n"
        "CREATE TABLE '(shop_[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12})' \\(\n\t\"a\" TEXT,\n\t\"b\" INTEGER\n\\);\n"
        "INSERT INTO '\\1' \\(\"a\",\"b\"\\)\nSELECT \"a\",\"b\"\nFROM shop;\n"
        "DROP TABLE shop;\nALTER TABLE '\\1'\nRENAME TO shop;\nCOMMIT;\nPRAGMA foreign_keys = on;\n");
    EXPECT_TRUE(std::regex_match(first, shape)) << first;
    EXPECT_TRUE(std::regex_match(second, shape)) << second;
    EXPECT_NE(first, second);
}

// Names are refused as soon as they are passed in, before any SQL is rendered. The rules differ by
// kind: a space is an error in a column name, but a table name with a space is accepted and
// quoted. An apostrophe is refused in a table name, as it would end the single-quoted form.
TEST(LedgerwickStatements, IdentifiersFromDataAreChecked) {
    EXPECT_THROW(ColumnName("a b"), std::invalid_argument);
    EXPECT_THROW(ColumnName("x\"; DROP TABLE t; --"), std::invalid_argument);
    EXPECT_THROW(ColumnName("`raw`"), std::invalid_argument);
    EXPECT_THROW(TableName("t; DROP TABLE u"), std::invalid_argument);
    EXPECT_THROW(TableName("it's"), std::invalid_argument);
    EXPECT_THROW(Update("t").Set("a = 1 --", 1, TypeAffinity::Integer), std::invalid_argument);
    // ORDER BY prints its column without quotes, so nothing in the rendered text would keep a
    // second statement apart from the name.
    EXPECT_THROW(OrderBy("a; DROP TABLE t"), std::invalid_argument);
    EXPECT_THROW(Pragma("journal_mode", std::string("OFF; DROP TABLE t")), std::invalid_argument);
    // The column argument of Compare must be a name, not a condition. Free SQL text goes in
    // through Sql, as the other cases do.
    EXPECT_THROW(Where::Compare("a OR 1", "=", 1), std::invalid_argument);
    // The comparison operator is checked as well as the names, because it is placed in the text
    // unquoted.
    EXPECT_THROW(Join::Inner("t").On("a", ColumnName("b"), "= 1 OR"), std::invalid_argument);
    // A try block is used because EXPECT_THROW cannot look at the exception's message and
    // parameter name. A dotted name is valid when referring to a column, as t.col shows above, but
    // not when defining one. FAIL covers the case where nothing is thrown.
    try {
        Column::Block("t.col", TypeAffinity::Text);
        FAIL() << "a table-qualified column definition must be refused";
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), "ColumnName can not contains (.)");
        EXPECT_EQ(error.ParamName(), "name");
    }
}

}  // namespace
}  // namespace Ledgerwick
