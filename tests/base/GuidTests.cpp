/*
 * Checks how ids are made, seeded, parsed, printed, ordered and hashed. NewGuid draws from a
 * source that SeedNewGuids makes repeatable and RuntimeRegistry::ResetAll releases again. That
 * source outlives a single test, so a test that seeds it has to reset it. The parsing tests use
 * one sample id in its accepted spellings and in damaged ones.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/FormatException.h"
#include "base/Guid.h"
#include "base/GuidSeed.h"
#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

TEST(GuidTest, NewGuidHasTheVersionFourShapeAndIsUnique) {
    // The third group starts with the version digit 4; the fourth starts with 8, 9, a or b because
    // its two top bits are fixed to 10.
    const std::regex shape("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 500; ++i) {
        const Guid guid = Guid::NewGuid();
        const std::string text = guid.ToString();
        ASSERT_EQ(text.size(), 36u);
        ASSERT_TRUE(std::regex_match(text, shape)) << text;
        EXPECT_EQ(guid.Version(), 4);
        // The set keeps one copy of equal texts, so a repeated id shows up below as a size under
        // 500.
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 500u);
    EXPECT_NE(Guid::NewGuid(), Guid::Empty);
}

// A seed repeats the same sequence of well-formed, distinct ids; the runtime reset ends it.
TEST(GuidTest, SeededIdsRepeatUntilTheRuntimeIsReset) {
    // Seeding at the start of each call restarts the sequence, so two calls with one seed must
    // agree item by item, even though ids were drawn in between.
    const auto draw = [](uint64_t seed) {
        SeedNewGuids(seed);
        std::vector<Guid> ids;
        for (int i = 0; i < 3; ++i) ids.push_back(Guid::NewGuid());
        return ids;
    };
    const std::vector<Guid> first = draw(1234);
    EXPECT_EQ(draw(1234), first);
    EXPECT_NE(draw(1235), first);
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(first[0].Version(), 4);
    // The checks above are EXPECTs, which do not end the test, so this reset also runs after a
    // mismatch and later tests do not inherit the seed.
    RuntimeRegistry::ResetAll();
    EXPECT_NE(Guid::NewGuid(), first[0]);
}

TEST(GuidTest, ParseForms) {
    const Guid expected = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(expected.ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    // Upper case, missing hyphens, a matching pair of braces or parentheses, and white space
    // around the text are all accepted and give the same id.
    for (const char* text : {"0F8FAD5B-D9CB-469F-A165-70867728950E", "0f8fad5bd9cb469fa16570867728950e",
                             "{0f8fad5b-d9cb-469f-a165-70867728950e}", "(0f8fad5b-d9cb-469f-a165-70867728950e)",
                             "  0f8fad5b-d9cb-469f-a165-70867728950e \n"})
        EXPECT_EQ(Guid::TryParse(text), expected) << text;
    EXPECT_EQ(expected.ToString("N"), "0f8fad5bd9cb469fa16570867728950e");
    EXPECT_EQ(expected.ToString("B"), "{0f8fad5b-d9cb-469f-a165-70867728950e}");
    EXPECT_EQ(expected.ToString("P"), "(0f8fad5b-d9cb-469f-a165-70867728950e)");
    EXPECT_EQ(Guid::Empty.ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(Guid::Parse(Guid::Empty.ToString()), Guid::Empty);
    EXPECT_THROW(expected.ToString("X"), FormatException);
}

TEST(GuidTest, ParseFailures) {
    // In order: nothing, a digit short, a digit too many, a wrong separator, a non-hex letter, an
    // opening brace closed by a parenthesis, a hyphen one place late with the length still 36, and
    // plain words.
    for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-469f-a165-70867728950e0",
                            "0f8fad5b-d9cb-469f-a165_70867728950e", "0f8fad5b-d9cb-469f-a165-70867728950g",
                            "{0f8fad5b-d9cb-469f-a165-70867728950e)", "0f8fad5bd-9cb-469f-a165-70867728950e",
                            "not a guid"}) {
        // Both parsers must agree on bad text: TryParse returns none where Parse throws.
        EXPECT_FALSE(Guid::TryParse(bad).has_value()) << bad;
        EXPECT_THROW(Guid::Parse(bad), FormatException) << bad;
    }
}

TEST(GuidTest, ValueSemantics) {
    const Guid a = Guid::Parse("00000000-0000-0000-0000-000000000001");
    const Guid b = Guid::Parse("00000000-0000-0000-0000-000000000002");
    EXPECT_LT(a, b);
    EXPECT_EQ(a, Guid::Parse(a.ToString()));
    // The repeated first id must hash and compare equal to its earlier copy, which leaves two
    // entries.
    std::unordered_set<Guid> set{a, b, a};
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
}  // namespace airport
