// Parsing a content file: numbers beyond a double and nesting beyond the limit are refused with
// the field where they sit, other malformed text for the whole file; a well-formed file parses to
// the same document as the JSON library's own parser gives.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/data/config/ConfigDocument.h"
#include "game/data/config/ConfigReader.h"

namespace airport::testing {
namespace {

using nlohmann::json;

// The field is compared as a whole and an empty one means the fault belongs to the file, while the
// reason need only occur somewhere in the message.
struct ParseCase {
    const char* name;
    std::string text;
    std::string field;
    std::string reason;  // a part of the reason
};

// GoogleTest finds this overload through the argument's namespace. Without it a failing case would
// be printed as raw bytes of the struct instead of its name.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class ConfigDocumentRefusal : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ConfigDocumentRefusal, NamesTheFieldAndTheReason) {
    const ParseCase& c = GetParam();
    try {
        ConfigDocument::Parse(c.text, "config/f.json");
        // FAIL records the failure and returns from the test, so accepted text does not reach the
        // catch below. An exception of another type escapes the catch and fails the test too.
        FAIL() << "the text was accepted";
    } catch (const ContentPackError& e) {
        EXPECT_EQ(e.File(), "config/f.json");
        EXPECT_EQ(e.Field(), c.field);
        EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
    }
}

// Nested(2) gives "[[]]". The brackets balance, so depth is the one thing wrong with the text.
std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Indexes(2) gives "[0][0]", the path to the first entry two lists down, in the form the error
// reports.
std::string Indexes(size_t count) {
    std::string path;
    for (size_t i = 0; i < count; ++i) path += "[0]";
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigDocumentRefusal,
    ::testing::Values(
        ParseCase{"NumberBeyondADouble", R"({"a": 1e400})", "a", "out of range for a number: 1e400"},
        ParseCase{"NegativeNumberBeyondADouble", R"({"a": 1, "b": -1e400})", "b", "out of range for a number: -1e400"},
        ParseCase{"IntegerLiteralBeyondADouble", "{\"a\": " + std::string(400, '9') + "}", "a", "out of range for a number: 999"},
        ParseCase{"InAList", R"({"a": [1, 2, 1e400]})", "a[2]", "out of range"},
        ParseCase{"InNestedObjectsAndLists", R"({"a": {"b": [[0], [1, {"c": 1e999}]]}})", "a.b[1][1].c", "out of range"},
        ParseCase{"AfterAClosedSibling", R"({"a": [[1, 2], 3e400]})", "a[1]", "out of range"},
        // The path stops at the limit, so the message stays short however deep the text goes.
        ParseCase{"NestedArrays", "{\"deep\": " + Nested(200000) + "}", "deep" + Indexes(ConfigDocument::kMaxNesting - 1),
                  "nested deeper than 64 levels"},
        ParseCase{"NestedObjects", [] {
                      // The root object plus 100 inner ones make 101 levels, well past the limit
                      // of 64.
                      std::string text = "{\"a\": ";
                      for (int i = 0; i < 100; ++i) text += "{\"k\": ";
                      text += "1";
                      for (int i = 0; i < 100; ++i) text += "}";
                      return text + "}";
                  }(),
                  "a" + [] {
                      // The root is level 1 and the value of "a" level 2, so "a" followed by 63
                      // times ".k" names the object at level 65, the first one refused. The list
                      // case above counts the same way; the top-level case has no key in front and
                      // so needs 64 indexes.
                      std::string path;
                      for (int i = 0; i < ConfigDocument::kMaxNesting - 1; ++i) path += ".k";
                      return path;
                  }(),
                  "nested deeper than"},
        ParseCase{"TopLevelNesting", Nested(100000), Indexes(ConfigDocument::kMaxNesting), "nested deeper than"},
        ParseCase{"Truncated", R"({"id": "cron", )", "", "not valid JSON"},
        ParseCase{"TrailingText", R"({"id": "cron"} x)", "", "not valid JSON"},
        ParseCase{"NotUtf8", "{\"id\": \"\xff\"}", "", "not valid JSON"}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(ConfigDocument, NestingUpToTheLimitParses) {
    // The root object is the first level.
    const std::string text = "{\"deep\": " + Nested(ConfigDocument::kMaxNesting - 1) + "}";
    json document;
    ASSERT_NO_THROW(document = ConfigDocument::Parse(text, "config/f.json"));
    EXPECT_TRUE(document["deep"].is_array());
    // One more bracket pair than above makes 65 levels with the root, which pins the limit from
    // both sides.
    EXPECT_THROW(ConfigDocument::Parse("{\"deep\": " + Nested(ConfigDocument::kMaxNesting) + "}", "config/f.json"),
                 ContentPackError);
}

// The sample gathers what a parser of its own could get wrong: the largest unsigned 64-bit number,
// an escape left for the parser to decode by the raw string, empty containers, and a repeated key,
// for which the library keeps the later value, 2.
TEST(ConfigDocument, GivesTheSameDocumentAsTheLibraryParser) {
    const std::string text = R"({"id": "x", "n": null, "t": true, "i": -3, "u": 18446744073709551615, "r": 2.5,
        "s": "caf\u00e9", "l": [1, [2, {"k": "v"}], []], "o": {"a": {}, "b": [0.1]}, "dup": 1, "dup": 2})";
    EXPECT_EQ(ConfigDocument::Parse(text, "config/f.json"), json::parse(text));
}

}  // namespace
}  // namespace airport::testing
