// Reading values out of a content file: numbers beyond the range of the field's type and values
// outside what the field's meaning allows are refused with the field and the reason, never
// wrapped or narrowed; error messages stay short whatever the bad value holds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "game/data/config/ConfigDocument.h"
#include "game/data/config/ConfigReader.h"

namespace airport::testing {
// The member at -1 matters: 18446744073709551615 has the same 64 bits as -1, so a careless cast
// would turn that number into Minus.
enum class SignedKind { Minus = -1, Zero = 0 };
}  // namespace airport::testing

// A specialisation has to stand in a namespace enclosing the template, and before the first use of
// Enum<SignedKind>. That is why airport::testing is closed above and opened again below.
template <>
struct Tinkerholt::Extensions::EnumMembers<airport::testing::SignedKind> {
    using E = airport::testing::SignedKind;
    // Each pair ties the text a file may hold to its enum value.
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"Minus", E::Minus}, {"Zero", E::Zero}};
};

namespace airport::testing {
namespace {

using nlohmann::json;

// The read function makes the one call under test, so a single test body serves the different
// getters. The field is the full path, such as "o.l[0].v", and is compared exactly.
struct ReadCase {
    const char* name;
    std::string document;  // the file's text
    std::function<void(ConfigReader&)> read;
    std::string field;
    std::string reason;  // a part of the reason
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ConfigReaderRefusal : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ConfigReaderRefusal, NamesTheFieldAndTheReason) {
    const ReadCase& c = GetParam();
    // Parsing stays outside the try block because the parser throws the same exception type. A
    // text refused there ends the test as a failure instead of passing for a refusal by the
    // reader.
    const json document = ConfigDocument::Parse(c.document, "config/f.json");
    ConfigReader reader(document, "config/f.json", nullptr);
    try {
        c.read(reader);
        FAIL() << "the value was accepted";
    } catch (const ContentPackError& e) {
        EXPECT_EQ(e.File(), "config/f.json");
        EXPECT_EQ(e.Field(), c.field);
        EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
    }
}

// Most literals lie one step past a limit: 2147483648 is 2^31 and 4294967296 is 2^32.
// 18446744073709551616 is 2^64, which no 64-bit integer holds, so the library's parser stores it
// as a double. So does it with -9223372036854775809, which then rounds to exactly -2^63, a value
// the type can hold, yet it must be refused. 1e39 fits a double but not a float, whose largest
// value is about 3.4e38. The optional read with default 7 shows that a bad value is refused, not
// replaced by the default.
INSTANTIATE_TEST_SUITE_P(
    BeyondTheType, ConfigReaderRefusal,
    ::testing::Values(
        ReadCase{"Int32At2To31", R"({"v": 2147483648})", [](ConfigReader& r) { r.Int("v"); }, "v", "out of range for a 32-bit integer"},
        ReadCase{"Int32BelowItsMinimum", R"({"v": -2147483649})", [](ConfigReader& r) { r.Int("v"); }, "v",
                 "out of range for a 32-bit integer"},
        ReadCase{"Int32FromAnUnsignedBeyond2To63", R"({"v": 18446744073709551615})", [](ConfigReader& r) { r.Int("v"); }, "v",
                 "out of range for a 32-bit integer"},
        ReadCase{"Int64At2To63", R"({"v": 9223372036854775808})", [](ConfigReader& r) { r.Long("v"); }, "v",
                 "out of range for a 64-bit integer"},
        ReadCase{"Int64BeyondAnyInteger", R"({"v": 18446744073709551616})", [](ConfigReader& r) { r.Long("v"); }, "v",
                 "out of range for a 64-bit integer"},
        ReadCase{"Int64BelowItsMinimum", R"({"v": -9223372036854775809})", [](ConfigReader& r) { r.Long("v"); }, "v",
                 "out of range for a 64-bit integer"},
        ReadCase{"OptionalInt32At2To31", R"({"v": 2147483648})", [](ConfigReader& r) { r.Int("v", 7); }, "v",
                 "out of range for a 32-bit integer"},
        ReadCase{"NegativeIntoUnsigned", R"({"v": -1})", [](ConfigReader& r) { r.UInt("v", 0); }, "v", "must not be negative"},
        ReadCase{"UnsignedAt2To32", R"({"v": 4294967296})", [](ConfigReader& r) { r.UInt("v", 0); }, "v",
                 "out of range for an unsigned 32-bit integer"},
        ReadCase{"RealBeyondAFloat", R"({"v": 1e39})", [](ConfigReader& r) { r.Float("v"); }, "v", "out of range for a 32-bit real"},
        ReadCase{"PairEntryBeyondAFloat", R"({"v": [0, -1e39]})", [](ConfigReader& r) { r.FloatPair("v"); }, "v[1]",
                 "out of range for a 32-bit real"},
        ReadCase{"Int32ListEntry", R"({"v": [1, 2147483648]})", [](ConfigReader& r) { r.IntList("v"); }, "v[1]",
                 "out of range for a 32-bit integer"},
        ReadCase{"Int64ListEntry", R"({"v": [9223372036854775808]})", [](ConfigReader& r) { r.LongList("v"); }, "v[0]",
                 "out of range for a 64-bit integer"},
        ReadCase{"NestedField", R"({"o": {"l": [{"v": 2147483648}]}})",
                 [](ConfigReader& r) { r.Child("o").Children("l")[0].Int("v"); }, "o.l[0].v", "out of range"},
        // 2^64 - 1 must not wrap to -1 and name the member with that number.
        ReadCase{"EnumNumberBeyond2To63", R"({"v": 18446744073709551615})", [](ConfigReader& r) { r.Enum<SignedKind>("v"); },
                 "v", "unknown value '18446744073709551615'"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// The values here fit their types and break just the bound passed to the getter. Zero separates
// two of the bounds: Positive refuses it, NonNegative takes it. A default covers an absent field,
// so -1 is refused even though the default 1.0 would be allowed. In lists and pairs the path names
// the entry, as "v[1]" for the -2 in [3, -2].
INSTANTIATE_TEST_SUITE_P(
    OutsideTheBound, ConfigReaderRefusal,
    ::testing::Values(
        ReadCase{"NegativeInt", R"({"v": -1})", [](ConfigReader& r) { r.Int("v", Bound::NonNegative); }, "v",
                 "must not be negative, got -1"},
        ReadCase{"NegativeLong", R"({"v": -5})", [](ConfigReader& r) { r.Long("v", Bound::NonNegative); }, "v", "must not be negative"},
        ReadCase{"NegativeReal", R"({"v": -0.5})", [](ConfigReader& r) { r.Float("v", Bound::NonNegative); }, "v",
                 "must not be negative"},
        ReadCase{"NegativeDouble", R"({"v": -0.5})", [](ConfigReader& r) { r.Double("v", Bound::NonNegative); }, "v",
                 "must not be negative"},
        ReadCase{"ZeroWherePositive", R"({"v": 0})", [](ConfigReader& r) { r.Int("v", Bound::Positive); }, "v", "must be above 0"},
        ReadCase{"ZeroRealWherePositive", R"({"v": 0.0})", [](ConfigReader& r) { r.Float("v", Bound::Positive); }, "v",
                 "must be above 0"},
        ReadCase{"OptionalGivenAndOutside", R"({"v": -1})", [](ConfigReader& r) { r.Float("v", 1.0f, Bound::NonNegative); }, "v",
                 "must not be negative"},
        ReadCase{"FractionAboveOne", R"({"v": 1.5})", [](ConfigReader& r) { r.Float("v", Bound::Fraction); }, "v",
                 "must be between 0 and 1"},
        ReadCase{"FractionPairEntry", R"({"v": [0.2, 1.1]})", [](ConfigReader& r) { r.FloatPair("v", Bound::Fraction); }, "v[1]",
                 "must be between 0 and 1"},
        ReadCase{"ListEntry", R"({"v": [3, -2]})", [](ConfigReader& r) { r.LongList("v", Bound::NonNegative); }, "v[1]",
                 "must not be negative"},
        ReadCase{"EmptyIntList", R"({"v": []})", [](ConfigReader& r) { r.IntList("v", Bound::Any, Entries::AtLeastOne); }, "v",
                 "must not be empty"},
        ReadCase{"EmptyObjectList", R"({"v": []})", [](ConfigReader& r) { r.Children("v", Entries::AtLeastOne); }, "v",
                 "must not be empty"},
        ReadCase{"EmptyTextList", R"({"v": []})", [](ConfigReader& r) { r.StringList("v", Entries::AtLeastOne); }, "v",
                 "must not be empty"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(ConfigReader, ValuesAtTheEdgesOfTheirRangesAreKept) {
    // The integers are the last ones their types hold, such as 2147483647 = 2^31 - 1, so together
    // with the refusals above they fix each limit to the exact number.
    const json document = ConfigDocument::Parse(
        R"({"i": 2147483647, "j": -2147483648, "l": 9223372036854775807, "m": -9223372036854775808, "u": 4294967295,
            "z": 0, "one": 1, "tiny": 1e-400, "list": [0, 1]})",
        "config/f.json");
    ConfigReader reader(document, "config/f.json", nullptr);
    EXPECT_EQ(reader.Int("i"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(reader.Int("j"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(reader.Long("l"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(reader.Long("m"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(reader.UInt("u", 0), std::numeric_limits<uint32_t>::max());
    // The default 9 comes back because the key is not in the document.
    EXPECT_EQ(reader.UInt("absent", 9), 9u);
    EXPECT_EQ(reader.Int("z", Bound::NonNegative), 0);
    // The text holds the integer 1, so this shows both that a real field takes an integer and that
    // Fraction includes its upper end.
    EXPECT_EQ(reader.Float("one", Bound::Fraction), 1.0f);
    EXPECT_EQ(reader.Double("tiny", Bound::NonNegative), 0.0);  // below a double's smallest: 0, not refused
    EXPECT_EQ(reader.IntList("list", Bound::NonNegative, Entries::AtLeastOne).size(), 2u);
    EXPECT_EQ(reader.Float("absent", 0.5f, Bound::Positive), 0.5f);
}

TEST(ConfigReader, ANonFiniteNumberInADocumentBuiltInMemoryIsRefused) {
    // JSON text has no spelling for infinity or NaN, so the document is built in code. The list
    // under "c" mixes a good channel, a NaN and an integer, so the colour must be refused for its
    // second entry.
    const json document = {{"d", std::numeric_limits<double>::infinity()}, {"f", std::nan("")}, {"c", {0.5, std::nan(""), 0}}};
    ConfigReader reader(document, "asset", nullptr);
    EXPECT_THROW(reader.Double("d"), ContentPackError);
    EXPECT_THROW(reader.Float("f"), ContentPackError);
    EXPECT_THROW(reader.Color("c"), ContentPackError);
}

// A value nested 200,000 levels deep (possible in a document built in memory, which the parser's
// limit does not guard) is described in a few characters, without walking all of it.
TEST(ConfigReader, TheMessageOfADeeplyNestedValueStaysShort) {
    json deep = 1;
    // Each round wraps the value in one more list. Moving it in and out keeps a round cheap;
    // copying would walk the whole nest again each time, at a cost growing with the square of the
    // depth.
    for (int i = 0; i < 200000; ++i) {
        json outer = json::array();
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    json document = json::object();
    document["v"] = std::move(deep);
    ConfigReader reader(document, "asset", nullptr);
    try {
        reader.Int("v");
        FAIL();
    } catch (const ContentPackError& e) {
        EXPECT_EQ(e.Field(), "v");
        // Four opening brackets are enough to show that the description starts with the value
        // itself and not with a general phrase.
        EXPECT_NE(e.Reason().find("expected an integer, got [[[["), std::string::npos) << e.what();
        // The bound covers the whole message, with the file and the field in it, against a value
        // whose full text would have 400,001 characters.
        EXPECT_LT(std::string(e.what()).size(), 120u);
    }
}

// The library's own dump throws on text that is not UTF-8 unless told otherwise, and an error
// message must not fail while it is being made. Short values must come out whole.
TEST(ConfigReader, DescriptionsAreCutAndNeverThrow) {
    // Written out with its quotes the text would have 1,002 characters; the result has 40,
    // including whatever marks the cut.
    EXPECT_EQ(ConfigReader::Describe(json(std::string(1000, 'x'))).size(), 40u);
    EXPECT_EQ(ConfigReader::Describe(json::array({1, 2})), "[1,2]");
    EXPECT_EQ(ConfigReader::Describe(json{{"a", 1}}), R"({"a":1})");
    // A text that is not UTF-8 (built in memory; the parser refuses it) is shown, not thrown on.
    EXPECT_NO_THROW(ConfigReader::Describe(json(std::string("\xff\xfe"))));
}

}  // namespace
}  // namespace airport::testing
