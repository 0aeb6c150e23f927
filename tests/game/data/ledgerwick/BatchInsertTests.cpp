// Batch inserts: each bound cell stores what the literal form of the same value stores, in
// columns of every affinity; a failing row rolls the whole batch back and names its SQL.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/NumberFormat.h"
#include "game/data/ledgerwick/BatchInsert.h"
#include "game/data/ledgerwick/DataReader.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/save/support/TempFolder.h"

namespace Ledgerwick {
namespace {

using airport::testing::TempFolder;

// One column per affinity, and one without a type.
constexpr const char* kTable = "CREATE TABLE t (a TEXT, b INTEGER, c REAL, d NUMERIC, e);";

// Its fields cover text, bool, signed and unsigned 64-bit, float, double and an optional, so one
// row exercises each conversion the tests of mapped rows compare.
struct MixedRow {
    std::string _text;
    bool _flag = false;
    int64_t _number = 0;
    uint64_t _big = 0;
    float _single = 0;
    double _double = 0;
    std::optional<int32_t> _maybe;
    static void DescribeColumns(RowMap<MixedRow>& map) {
        // Field names keep their leading underscore here, while the SQL names columns without it:
        // `_id` of the later KeyRow appears as "id" in the expected error text. The tables are
        // therefore created with the bare names.
        map.Field("_text", &MixedRow::_text)
            .Field("_flag", &MixedRow::_flag)
            .Field("_number", &MixedRow::_number)
            .Field("_big", &MixedRow::_big)
            .Field("_single", &MixedRow::_single)
            .Field("_double", &MixedRow::_double)
            .Field("_maybe", &MixedRow::_maybe);
    }
};

class BatchInsertTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = Database::Open(folder.File("batch.db"));
        // CREATE TABLE ... AS SELECT from the empty t gives u the same column names and affinities
        // but no rows. Both tables then convert an incoming value by the same rules, and their
        // rowids start level.
        db->ExecuteWrite(std::string(kTable) + " CREATE TABLE u AS SELECT * FROM t;");
    }
    // Each stored cell as its type and quoted form, row by row.
    std::vector<std::vector<std::string>> Cells(const std::string& table) {
        // typeof() stands beside quote() so that cells equal in value but stored differently still
        // differ: the integer 3 reads "integer3", the real 3 reads "real3.0". Ordering by rowid
        // keeps row n of t opposite row n of u.
        return db->ReadStrings("SELECT typeof(a)||quote(a), typeof(b)||quote(b), typeof(c)||quote(c), typeof(d)||quote(d), "
                               "typeof(e)||quote(e) FROM " + table + " ORDER BY rowid;");
    }
    // The value in all five columns: once as its literal (t), once bound (u).
    void WriteBothWays(const std::vector<Value>& values) {
        InsertInto literal("t");
        literal.Columns({"a", "b", "c", "d", "e"});
        for (const Value& value : values) literal.AddValues({value, value, value, value, value});
        db->ExecuteWrite(literal);
        // The batch takes a row count and two callbacks: one fills the cells of a row, the other
        // gives the same row as literal texts. Both capture `values` by reference, which holds
        // because ExecuteBatch runs before this statement ends.
        db->ExecuteBatch(BatchInsert(
            "u", {"a", "b", "c", "d", "e"}, values.size(),
            [&values](size_t row, std::vector<BoundValue>& cells) {
                // The loop assigns to cells that are already there and adds none, so it relies on
                // the vector arriving with one cell per named column.
                for (auto& cell : cells) cell = Helper::GetBoundValue(values[row]);
            },
            [&values](size_t row) { return std::vector<std::string>(5, Helper::GetSqlValue(values[row])); }));
    }
    TempFolder folder;
    // Declared after `folder`, so it is destroyed first and the database closes before the folder
    // object goes.
    std::unique_ptr<Database> db;
};

TEST_F(BatchInsertTest, BoundValuesStoreWhatTheirLiteralsStoreInEveryAffinity) {
    // Values where affinity or range matters: "12" is text that an INTEGER column turns into a
    // number, the uint64 maximum lies beyond SQLite's signed 64-bit integers, and NaN and infinity
    // have no plain numeric literal in SQL.
    WriteBothWays({Value(), Value(""), Value("  "), Value("''"), Value("it's"), Value("12"), Value("1.5"), Value("True"), Value(true),
                   Value(false), Value(0), Value(-7), Value(std::numeric_limits<int64_t>::min()),
                   Value(std::numeric_limits<int64_t>::max()), Value(std::numeric_limits<uint64_t>::max()), Value(3.0f),
                   Value(0.1f), Value(1.0000001f), Value(123456789.0f), Value(1e-30f), Value(0.1), Value(1.0 / 3.0), Value(2e20),
                   Value(-1e-300), Value(std::nan("")), Value(std::numeric_limits<double>::infinity()), Value(-0.0)});
    EXPECT_EQ(Cells("u"), Cells("t"));
}

TEST_F(BatchInsertTest, RandomFloatsAndDoublesBindToTheValueSqliteReadsFromTheirText) {
    // The seed is fixed, so a failing number comes up again when the test is rerun.
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-40, 40);
    std::vector<Value> values;
    for (int i = 0; i < 4000; ++i) {
        const double number = mantissa(random) * std::pow(10.0, exponent(random));
        // Each number goes in as a double and again narrowed to float, 8000 values in all, because
        // the two types have different shortest texts.
        values.emplace_back(number);
        values.emplace_back(static_cast<float>(number));
    }
    WriteBothWays(values);
    // Compared as stored, to the last bit of each real.
    const auto differing = db->ReadStrings(
        "SELECT t.rowid, quote(t.a), quote(u.a), typeof(t.c), t.c - u.c FROM t JOIN u ON t.rowid = u.rowid WHERE t.a IS NOT u.a OR "
        "t.b IS NOT u.b OR t.c IS NOT u.c OR t.d IS NOT u.d OR t.e IS NOT u.e OR typeof(t.e) <> typeof(u.e) LIMIT 5;");
    // The message may call front() because gtest evaluates the streamed part just when the
    // expectation fails, and then there is at least one row.
    EXPECT_TRUE(differing.empty()) << differing.size() << " differ, first: " << differing.front()[1] << " / " << differing.front()[2]
                                   << " " << differing.front()[3] << " " << differing.front()[4];
}

TEST_F(BatchInsertTest, MappedRowsBindWhatTheirEntityInsertWrites) {
    db->ExecuteWrite("CREATE TABLE m (text TEXT, flag TEXT, number INTEGER, big INTEGER, single REAL, double REAL, maybe INTEGER);"
                     "CREATE TABLE n AS SELECT * FROM m;");
    // The rows hold the edges of each type: a quote, double quotes and a backslash in text, empty
    // and blank text, the uint64 and int64 maxima, and an optional with and without a value.
    const std::vector<MixedRow> rows{
        {"quote ' and \"json\"\\n", true, -5, 18446744073709551615ull, 1.0000001f, 0.1, 3},
        {"", false, 0, 7, 0.1f, 1.0 / 3.0, std::nullopt},
        {"   ", true, std::numeric_limits<int64_t>::max(), 0, -2.5e-8f, -1e300, -1},
    };
    // Both routes read the same `rows` through the same DescribeColumns, so a difference between m
    // and n can come just from how the values are written.
    db->ExecuteWrite(InsertInto("m").Entities(rows));
    db->ExecuteBatch(BatchInsert::Of("n", rows));
    const char* cells = "SELECT typeof(text)||quote(text), quote(flag), quote(number), typeof(big)||quote(big), quote(single), "
                        "quote(double), quote(maybe) FROM ";
    EXPECT_EQ(db->ReadStrings(std::string(cells) + "n ORDER BY rowid;"), db->ReadStrings(std::string(cells) + "m ORDER BY rowid;"));
}

// Floats of every magnitude (random bit patterns, subnormals, halves at the 7th digit, the largest)
// give the very cell of the float codec's literal, made without the general formatter.
TEST(FloatCells, TheFastFloatCellIsTheCellOfTheFloatsLiteral) {
    // 16777217 does not fit the 24-bit significand of a float and becomes 16777216, its neighbour
    // in the list. Infinity and NaN are listed by hand because the random loop below drops them.
    std::vector<float> floats{1.0f, -1.0f, 0.1f, 3.0f, 1.0000001f, 123456789.0f, 12345665.0f, 12345675.0f, 1234.5625f,
                              16777216.0f, 16777217.0f, 1e-5f, 1e-4f, 0.000123f, 9.999999e14f, 1e15f, 1e16f, 1.5e20f, -2.5e-8f,
                              std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                              std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::denorm_min(), 0.0f, -0.0f,
                              std::numeric_limits<float>::infinity(), std::nanf("")};
    std::mt19937 random(2024);
    for (int i = 0; i < 200000; ++i) {
        // Random bits spread the samples evenly over the exponents, which a uniform range of
        // values would not. The cast is needed because the generator's result type may be wider
        // than 32 bits, and bit_cast demands equal sizes.
        const float f = std::bit_cast<float>(static_cast<uint32_t>(random()));
        if (std::isfinite(f)) floats.push_back(f);
    }
    std::uniform_real_distribution<float> everyday(-1000.0f, 1000.0f);
    for (int i = 0; i < 50000; ++i) floats.push_back(everyday(random));
    // One cell serves all floats and starts out as text, so anything BindFloatCell leaves behind
    // from an earlier value shows up as a mismatch.
    BoundValue cell = BoundValue::Text("reused storage");
    for (const float f : floats) {
        // The expected cell goes the long way: float to round-trip text, text to double, double to
        // cell. For 0.1f that gives the double 0.1, whereas widening the float directly would give
        // 0.10000000149.
        const BoundValue literal = Helper::GetBoundValue(Value(airport::NumberFormat::ParseDouble(airport::NumberFormat::Format(f, "R"))));
        Helper::BindFloatCell(f, cell);
        // The kind is checked first because it decides which of the other members are compared.
        // ASSERT ends the test at the first mismatch instead of reporting up to 250,000 of them.
        ASSERT_EQ(cell.kind, literal.kind) << f;
        if (cell.kind == BoundValue::Kind::Integer) {
            ASSERT_EQ(cell.integer, literal.integer) << f;
        }
        // A Real cell carries a text beside its number, so both are compared for that kind.
        if (cell.kind == BoundValue::Kind::Real || cell.kind == BoundValue::Kind::Text) {
            ASSERT_EQ(cell.text, literal.text) << f;
        }
        if (cell.kind == BoundValue::Kind::Real) {
            // Comparing bits tells 0.0 from -0.0, which == would call equal.
            ASSERT_EQ(std::bit_cast<uint64_t>(cell.real), std::bit_cast<uint64_t>(literal.real)) << f;
        }
    }
}

// A mapped float lands, in a column of every affinity, as the same stored cell as its literal.
TEST_F(BatchInsertTest, MappedFloatsStoreWhatTheirLiteralsStoreInEveryAffinity) {
    struct FloatRow {
        float _a = 0, _b = 0, _c = 0, _d = 0, _e = 0;
        std::string _s;
        static void DescribeColumns(RowMap<FloatRow>& map) {
            map.Field("_a", &FloatRow::_a).Field("_b", &FloatRow::_b).Field("_c", &FloatRow::_c).Field("_d", &FloatRow::_d)
                .Field("_e", &FloatRow::_e).Field("_s", &FloatRow::_s);
        }
    };
    db->ExecuteWrite("CREATE TABLE fl (a TEXT, b INTEGER, c REAL, d NUMERIC, e, s TEXT); CREATE TABLE fb AS SELECT * FROM fl;");
    std::mt19937 random(77);
    std::vector<FloatRow> rows;
    const char* texts[] = {"plain", "it's", "  ", "''", "\"quoted\"", "back\\slash", "line\nfeed", "42", ""};
    for (int i = 0; i < 6000; ++i) {
        float f = std::bit_cast<float>(static_cast<uint32_t>(random()));
        // A pattern that is infinite or NaN is replaced instead of skipped, so the row count stays
        // at 6000.
        if (!std::isfinite(f)) f = static_cast<float>(i) * 0.37f;
        // Each third row gets a multiple of 1/64 between -156.25 and 156.25, exact in a float and
        // sometimes whole: 640 / 64 is 10. The cast to int comes before the subtraction because
        // the generator's result is unsigned and would wrap below zero.
        if (i % 3 == 0) f = static_cast<float>(static_cast<int>(random() % 20001) - 10000) / 64.0f;
        // This comes after the line above so that it wins: row 201 is divisible by 3 but must hold
        // 0.0. Rows 1, 201, 401 get 0.0 and rows 101, 301, 501 get -0.0.
        if (i % 100 == 1) f = i % 200 == 1 ? 0.0f : -0.0f;
        rows.push_back({f, f, f, f, f, texts[i % 9]});
    }
    db->ExecuteWrite(InsertInto("fl").Entities(rows));
    db->ExecuteBatch(BatchInsert::Of("fb", rows));
    const auto differing = db->ReadStrings(
        "SELECT fl.rowid, quote(fl.c), quote(fb.c) FROM fl JOIN fb ON fl.rowid = fb.rowid WHERE fl.a IS NOT fb.a OR fl.b IS NOT fb.b "
        "OR fl.c IS NOT fb.c OR fl.d IS NOT fb.d OR fl.e IS NOT fb.e OR fl.s IS NOT fb.s OR typeof(fl.a) <> typeof(fb.a) OR "
        "typeof(fl.b) <> typeof(fb.b) OR typeof(fl.c) <> typeof(fb.c) OR typeof(fl.d) <> typeof(fb.d) OR typeof(fl.e) <> typeof(fb.e) "
        "OR typeof(fl.s) <> typeof(fb.s) LIMIT 5;");
    EXPECT_TRUE(differing.empty()) << differing.size() << " differ, first row " << differing.front()[0] << ": " << differing.front()[1]
                                   << " / " << differing.front()[2];
    // The join above skips rows that fb lacks, so a batch that wrote nothing would also show no
    // differences; the count rules that out.
    EXPECT_EQ(db->Read<int64_t>("SELECT COUNT(*) FROM fb;").front(), 6000);
}

TEST_F(BatchInsertTest, AFailingRowRollsTheBatchBackAndNamesItsLiteralSql) {
    db->ExecuteWrite("CREATE TABLE k (id TEXT PRIMARY KEY, v INTEGER);");
    struct KeyRow {
        std::string _id;
        int64_t _v = 0;
        static void DescribeColumns(RowMap<KeyRow>& map) { map.Field("_id", &KeyRow::_id).Field("_v", &KeyRow::_v); }
    };
    const std::vector<KeyRow> rows{{"a", 1}, {"b", 2}, {"a", 3}};
    try {
        db->ExecuteBatch(BatchInsert::Of("k", rows));
        FAIL() << "the duplicate key should fail";
    } catch (const SqliteException& error) {
        // The values ('a',3) point to the third row, not to the first one that holds the same key.
        EXPECT_NE(std::string(error.what()).find("INSERT INTO k (\"id\",\"v\")\nVALUES ('a',3)"), std::string::npos) << error.what();
    }
    // Rows 'a' and 'b' were accepted before the failure, so zero shows that they were rolled back
    // too.
    EXPECT_EQ(db->Read<int64_t>("SELECT COUNT(*) FROM k;").front(), 0);
    // Among rows written many to a statement, the error still names the failing row.
    std::vector<KeyRow> many;
    for (int64_t i = 0; i < 40; ++i) many.push_back({"m" + std::to_string(i), i});
    // Row 21 now repeats the key of row 3. The expected text ('m3',21) can match just the later
    // row, since row 3 would read ('m3',3).
    many[21]._id = "m3";
    try {
        db->ExecuteBatch(BatchInsert::Of("k", many));
        FAIL() << "the duplicate key should fail";
    } catch (const SqliteException& error) {
        EXPECT_NE(std::string(error.what()).find("VALUES ('m3',21)"), std::string::npos) << error.what();
    }
    EXPECT_EQ(db->Read<int64_t>("SELECT COUNT(*) FROM k;").front(), 0);
    many[21]._id = "m21";
    EXPECT_EQ(db->ExecuteBatch(BatchInsert::Of("k", many)), 40);
    // 0 + 1 + ... + 39 is 780. The WHERE clause drops a row whose id and v do not belong together,
    // so values shifted between rows would lower the sum.
    EXPECT_EQ(db->Read<int64_t>("SELECT SUM(v) FROM k WHERE id = 'm' || v;").front(), 780);
    db->ExecuteWrite("DELETE FROM k;");
    // The kept statement runs again once the rows are sound, and or-replace has its own.
    EXPECT_EQ(db->ExecuteBatch(BatchInsert::Of("k", std::vector<KeyRow>{{"a", 1}, {"b", 2}})), 2);
    // The last argument asks for or-replace: the existing 'a' with 1 becomes 'a' with 9, and 'b'
    // stays as it was.
    EXPECT_EQ(db->ExecuteBatch(BatchInsert::Of("k", std::vector<KeyRow>{{"a", 9}}, true)), 1);
    EXPECT_EQ(db->ReadStrings("SELECT id, v FROM k ORDER BY id;"), (std::vector<std::vector<std::string>>{{"a", "9"}, {"b", "2"}}));
}

TEST_F(BatchInsertTest, ABoundStatementReadsAndWritesItsValuesAsDataAndNamesItsSqlWhenItFails) {
    db->ExecuteWrite("CREATE TABLE k (id TEXT PRIMARY KEY, v INTEGER);");
    const std::string insert = "INSERT INTO k (id, v) VALUES (?, ?);";
    EXPECT_EQ(db->ExecuteBound(insert, {BoundValue::Text("a' OR 1=1 --"), BoundValue::Integer(1)}), 1);
    // A default BoundValue binds NULL, which the IS NULL condition below relies on to find 'b'.
    EXPECT_EQ(db->ExecuteBound(insert, {BoundValue::Text("b"), BoundValue{}}), 1);
    try {
        db->ExecuteBound(insert, {BoundValue::Text("b"), BoundValue::Integer(2)});
        FAIL() << "the duplicate key should fail";
    } catch (const SqliteException& error) {
        // The error of a bound statement carries the SQL with its question marks, unlike the batch
        // error, which has the values written in.
        EXPECT_NE(std::string(error.what()).find(insert), std::string::npos) << error.what();
    }
    // The kept statement is reset after the failure and runs again.
    EXPECT_EQ(db->ExecuteBound(insert, {BoundValue::Text("c"), BoundValue::Integer(3)}), 1);
    std::vector<std::string> read;
    // The callback receives the result rows while the return value counts changed rows, hence 0
    // for a SELECT. 'b' matches by its NULL and 'c' by its 3; the first row has 1 and stays out.
    EXPECT_EQ(db->ExecuteBound("SELECT id FROM k WHERE v IS NULL OR v >= ? ORDER BY id;", {BoundValue::Integer(3)},
                               [&read](const DataReader& row) { read.emplace_back(row.GetText(0)); }),
              0);
    EXPECT_EQ(read, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(db->Read<int64_t>("SELECT COUNT(*) FROM k WHERE id = 'a'' OR 1=1 --';").front(), 1);
}

}  // namespace
}  // namespace Ledgerwick
