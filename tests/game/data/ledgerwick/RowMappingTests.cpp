// Row classes to columns and back: names, stored forms, tolerant reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/Debug.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/Select.h"
#include "game/save/support/TempFolder.h"

namespace Ledgerwick {
namespace {

using airport::engine::LogCapture;
using airport::engine::LogType;
using airport::testing::TempFolder;

// Explicit values matter because the number is what gets written: Ramp is stored as 2, and a
// stored 1 reads back as Taxiway. Renumbering breaks the literals in the tests below.
enum class Kind { Runway = 0, Taxiway = 1, Ramp = 2 };

// DescribeColumns is a template on the derived row type, so the same base description can add its
// column to the map of a row class that inherits from it.
struct BaseRow {
    std::string _uid;
    template <class R>
    static void DescribeColumns(RowMap<R>& map) { map.Field("_uid", &BaseRow::_uid); }
};

struct AllKinds : BaseRow {
    std::string _text;
    bool _flag = false;
    int _count = 0;
    std::int64_t _big = 0;
    float _ratio = 0;
    double _amount = 0;
    Kind _kind = Kind::Runway;
    float _x = 0;
    std::optional<int> _maybe;
    // The order of the Field calls is the order of the columns in the generated INSERT and SELECT.
    // The base row is described last, which puts uid at the end.
    static void DescribeColumns(RowMap<AllKinds>& map) {
        map.Field("_text", &AllKinds::_text).Field("_flag", &AllKinds::_flag).Field("_count", &AllKinds::_count);
        map.Field("_big", &AllKinds::_big).Field("_ratio", &AllKinds::_ratio).Field("_amount", &AllKinds::_amount);
        // Rename acts on the Field just before it, so "__x" maps to pos_x while _maybe is still
        // only trimmed to maybe. Without the rename the column would be x, which the table does
        // not have.
        map.Field("_kind", &AllKinds::_kind).Field("__x", &AllKinds::_x).Rename("pos_x").Field("_maybe", &AllKinds::_maybe);
        BaseRow::DescribeColumns(map);
    }
};

struct Untrimmed {
    int _id = 0;
    int _value = 0;
    static void DescribeColumns(RowMap<Untrimmed>& map) {
        // With trimming off, _id keeps its underscore as a column name. An explicit Rename still
        // wins, so _value becomes v.
        map.DoNotTrimUnderscoresForDatabase().Field("_id", &Untrimmed::_id).Field("_value", &Untrimmed::_value).Rename("v");
    }
};

// Both fields end up as column a, since _a loses its underscore. Building the mapping must throw
// instead of letting one field shadow the other.
struct Duplicated {
    int _a = 0;
    int a = 0;
    static void DescribeColumns(RowMap<Duplicated>& map) { map.Field("_a", &Duplicated::_a).Field("a", &Duplicated::a); }
};

class LedgerwickRowMapping : public ::testing::Test {
protected:
    void SetUp() override {
        database = Database::Open(folder.File("rows.db"));
        // The declared types take part in the tests, because SQLite converts values to a column's
        // affinity on insert. The kind column is TEXT, so an enum written as 2 is held as the text
        // '2' and has to be parsed on reading.
        database->ExecuteWrite(
            "CREATE TABLE rows (text TEXT, flag TEXT, count INTEGER, big INTEGER, ratio REAL, amount REAL, kind TEXT, pos_x REAL, "
            "maybe INTEGER, uid TEXT);");
    }
    // Declared before the database so that it is destroyed after it: the connection goes away
    // before the folder holding its file.
    TempFolder folder;
    std::unique_ptr<Database> database;
};

TEST_F(LedgerwickRowMapping, ColumnNamesFollowTheDeclarations) {
    using Names = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Helper::GetDatabaseRenames<AllKinds>(),
              (Names{{"_text", "text"}, {"_flag", "flag"}, {"_count", "count"}, {"_big", "big"}, {"_ratio", "ratio"},
                     {"_amount", "amount"}, {"_kind", "kind"}, {"__x", "pos_x"}, {"_maybe", "maybe"}, {"_uid", "uid"}}));
    EXPECT_EQ(Helper::GetDatabaseRenames<Untrimmed>(), (Names{{"_id", "_id"}, {"_value", "v"}}));
    EXPECT_EQ(Helper::TrimFieldNameForSql("__id"), "id");
    EXPECT_THROW(MappingOf<Duplicated>(), std::logic_error);
}

TEST_F(LedgerwickRowMapping, RowsAreWrittenInTheirStoredFormsAndReadBack) {
    AllKinds row;
    row._uid = "ramp_1";
    // Each special character takes its own path: the double quote and the backslash gain a
    // backslash, the apostrophe is doubled for SQL, and the newline becomes a backslash and an n.
    // SQLite undoes only the doubled apostrophe, so the reader must undo the rest.
    row._text = "say \"hi\"\\ o'k\nnext";
    row._flag = true;
    row._count = -12;
    // Larger than 2^53 and not exactly representable as a double, so a detour through floating
    // point on either side would change the value.
    row._big = 1234567890123456789;
    row._ratio = 0.1f;
    row._amount = 2.5;
    row._kind = Kind::Ramp;
    row._x = -3.25f;
    const std::string insert = Texts::ToQuery(InsertInto("rows").Entities(std::vector<AllKinds>{row}));
    EXPECT_EQ(insert,
              "INSERT INTO rows (\"text\",\"flag\",\"count\",\"big\",\"ratio\",\"amount\",\"kind\",\"pos_x\",\"maybe\",\"uid\")\n"
              "VALUES ('say \\\"hi\\\"\\\\ o''k\\nnext','True',-12,1234567890123456789,0.1,2.5,2,-3.25,NULL,'ramp_1');");
    database->ExecuteWrite(insert);
    const auto back = database->Read<AllKinds>(Select::Of<AllKinds>().From("rows"));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]._uid, row._uid);
    EXPECT_EQ(back[0]._text, row._text);
    EXPECT_TRUE(back[0]._flag);
    EXPECT_EQ(back[0]._count, -12);
    EXPECT_EQ(back[0]._big, 1234567890123456789);
    EXPECT_EQ(back[0]._ratio, 0.1f);
    EXPECT_EQ(back[0]._amount, 2.5);
    EXPECT_EQ(back[0]._kind, Kind::Ramp);
    EXPECT_EQ(back[0]._x, -3.25f);
    EXPECT_FALSE(back[0]._maybe.has_value());
}

// A float field is stored in its round-trip text, rewritten as a 64-bit number, and reads back
// unchanged.
TEST_F(LedgerwickRowMapping, FloatFieldsAreStoredInTheirRoundTripText) {
    struct Case {
        float value;
        const char* stored;
    };
    // The longer texts need nine significant digits: cut to seven, 1.0000001f would become 1 and
    // read back as a different float. Negative zero is written as 0 and still passes the read
    // check, because -0.0f == 0.0f.
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.0000001f, "1.00000012"},
        {1.0f / 3, "0.333333343"},
        {16777215.0f, "16777215"},
        {1e7f, "10000000"},
        {3e-7f, "3E-07"},
        {-0.0f, "0"},
        {std::numeric_limits<float>::max(), "3.40282347E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldCodec<float>::Write(c.value), c.stored) << c.value;
        AllKinds row;
        row._ratio = c.value;
        // Clears the previous case's row; otherwise at(0) below could return that row instead of
        // the new one.
        database->ExecuteWrite("DELETE FROM rows;");
        database->ExecuteWrite(InsertInto("rows").Entities(std::vector<AllKinds>{row}));
        EXPECT_EQ(database->Read<AllKinds>(Select::Of<AllKinds>().From("rows")).at(0)._ratio, c.value) << c.stored;
    }
    // Doubles are written with fewer digits than exact round trips need: the sum is
    // 0.30000000000000004, but its stored text is 0.3.
    EXPECT_EQ(FieldCodec<double>::Write(0.1 + 0.2), "0.3");
}

TEST_F(LedgerwickRowMapping, TextsThatLookLikeNumbersStayTexts) {
    AllKinds row;
    row._text = "007";
    database->ExecuteWrite(InsertInto("rows").Entities(std::vector<AllKinds>{row}));
    // typeof shows the storage class inside SQLite. Had the value been held as a number, the
    // leading zeros would be lost and 007 would come back as 7.
    EXPECT_EQ(database->ReadStrings("SELECT text, typeof(text), uid FROM rows;"), (std::vector<std::vector<std::string>>{{"007", "text", ""}}));
    EXPECT_EQ(database->Read<AllKinds>(Select::Of<AllKinds>().From("rows")).at(0)._text, "007");
}

TEST_F(LedgerwickRowMapping, ReadsAreTolerantOfStoredVariants) {
    // Written by hand so that the values bypass the field codecs. Affinity still applies first:
    // '12' is held as the integer 12 in count, while the bare 1 in flag becomes the text '1'.
    database->ExecuteWrite(
        "INSERT INTO rows (text, flag, count, big, ratio, kind, uid) VALUES "
        "('a \"raw\" quote', 'True', '12', 1E+18, '0.5', 1, 'NULL'),"
        "('bad \\q escape', 'FALSE', 7.0, '-3', 2, '2', NULL),"
        "('c:\\path', 1, NULL, NULL, NULL, NULL, '');");
    const auto rows = database->Read<AllKinds>("SELECT * FROM rows ORDER BY rowid;");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]._text, "a \"raw\" quote");
    EXPECT_TRUE(rows[0]._flag);
    EXPECT_EQ(rows[0]._count, 12);
    EXPECT_EQ(rows[0]._big, 1000000000000000000);
    EXPECT_EQ(rows[0]._ratio, 0.5f);
    EXPECT_EQ(rows[0]._kind, Kind::Taxiway);
    EXPECT_EQ(rows[0]._uid, "") << "the text NULL leaves the field as constructed";
    // \q is not a known escape, so the backslash stays in the text. The same holds for \p in the
    // path of the third row.
    EXPECT_EQ(rows[1]._text, "bad \\q escape");
    EXPECT_FALSE(rows[1]._flag);
    EXPECT_EQ(rows[1]._count, 7);
    EXPECT_EQ(rows[1]._big, -3);
    EXPECT_EQ(rows[1]._kind, Kind::Ramp);
    EXPECT_EQ(rows[2]._text, "c:\\path");
    EXPECT_TRUE(rows[2]._flag);
    // A NULL leaves the field at its initial value, here 0, and does not fail the row.
    EXPECT_EQ(rows[2]._count, 0);
}

TEST_F(LedgerwickRowMapping, UnknownColumnsWarnAndBadNumbersFailTheirRow) {
    // 'many' cannot be converted to an integer, so SQLite keeps it as text in the INTEGER column,
    // and the error appears only when the row is mapped.
    database->ExecuteWrite("INSERT INTO rows (text, count) VALUES ('a', 1), ('b', 'many'), ('c', 3);");
    LogCapture capture;
    const auto one = database->Read<AllKinds>("SELECT text, 5 AS extra FROM rows WHERE text = 'a';");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]._text, "a");
    EXPECT_TRUE(capture.Contains(LogType::Warning, "Could not found extra=5 field in the object"));
    std::vector<std::string> seen;
    // Mapping happens inside the callback, one row at a time. Row a is recorded, row b throws
    // through ExecuteRead, and row c is not reached.
    EXPECT_THROW(database->ExecuteRead("SELECT * FROM rows ORDER BY rowid;",
                                       [&](const DataReader& reader) { seen.push_back(Helper::FromRow<AllKinds>(reader)._text); }),
                 ParseException);
    EXPECT_EQ(seen, std::vector<std::string>{"a"}) << "rows before the bad one stay handled";
}

}  // namespace
}  // namespace Ledgerwick
