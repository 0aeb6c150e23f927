/*
 * Checks the string helpers against .NET behaviour: ordinal comparison, trimming, splitting and
 * joining, replacing and changing case. The helpers work on the bytes of a std::string, so case
 * folding covers ASCII letters only and other characters pass through unchanged. The tests need no
 * setup and don't depend on each other.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/StringUtils.h"

namespace airport {
namespace {

using Parts = std::vector<std::string>;

// Only the sign of a comparison is checked, so callers shouldn't rely on a particular magnitude.
// When one string is a prefix of the other, the shorter sorts first.
TEST(StringUtilsTest, OrdinalComparisons) {
    EXPECT_LT(StringUtils::CompareOrdinal("Apple", "apple"), 0);  // 'A' (65) before 'a' (97)
    EXPECT_LT(StringUtils::CompareOrdinal("abc", "abd"), 0);
    EXPECT_LT(StringUtils::CompareOrdinal("ab", "abc"), 0);
    EXPECT_GT(StringUtils::CompareOrdinal("b", "abc"), 0);
    EXPECT_EQ(StringUtils::CompareOrdinal("same", "same"), 0);
    // In UTF-8 this character starts with byte 0xC3 (195), above 'z' (122). Compared as signed
    // char it would be -61 and sort before it.
    EXPECT_GT(StringUtils::CompareOrdinal("\u00E9", "z"), 0);  // bytes compare unsigned
    EXPECT_EQ(StringUtils::CompareOrdinalIgnoreCase("HeLLo", "hello"), 0);
    // The folding direction decides this order: '_' is 95, between 'Z' (90) and 'z' (122). Folding
    // to lower case would turn the result around.
    EXPECT_GT(StringUtils::CompareOrdinalIgnoreCase("a_", "aZ"), 0);  // upper-case folding, as .NET
    EXPECT_TRUE(StringUtils::EqualsOrdinalIgnoreCase("CateringTruck", "cateringtruck"));
    EXPECT_FALSE(StringUtils::EqualsOrdinalIgnoreCase("abc", "abcd"));
    EXPECT_TRUE(StringUtils::StartsWithIgnoreCase("Hello world", "HELLO"));
    EXPECT_TRUE(StringUtils::EndsWithIgnoreCase("file.JSON", ".json"));
    // A suffix longer than the text must give false without reading before the start of the text.
    EXPECT_FALSE(StringUtils::EndsWithIgnoreCase("json", "file.json"));
}

TEST(StringUtilsTest, TrimAndWhiteSpace) {
    EXPECT_EQ(StringUtils::Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(StringUtils::TrimStart("  a  "), "a  ");
    EXPECT_EQ(StringUtils::TrimEnd("  a  "), "  a");
    // The second argument replaces white space as what is stripped, and repeated characters go
    // from both ends.
    EXPECT_EQ(StringUtils::Trim("xxaxx", "x"), "a");
    EXPECT_EQ(StringUtils::Trim("   "), "");
    EXPECT_TRUE(StringUtils::IsNullOrEmpty(""));
    EXPECT_FALSE(StringUtils::IsNullOrEmpty(" "));
    EXPECT_TRUE(StringUtils::IsNullOrWhiteSpace(" \t\n"));
    EXPECT_FALSE(StringUtils::IsNullOrWhiteSpace(" a "));
}

TEST(StringUtilsTest, SplitLikeDotNet) {
    struct Case {
        const char* text;
        StringSplitOptions options;
        Parts expected;
    };
    // RemoveEmptyTrimmed has to trim before it drops empty entries. The last entry of " a , b ,  "
    // is two spaces; dropping first would keep it, and trimming would then leave an empty part in
    // the result.
    const Case cases[] = {
        {"a,,b", StringSplitOptions::None, {"a", "", "b"}},
        {"a,,b", StringSplitOptions::RemoveEmptyEntries, {"a", "b"}},
        {"", StringSplitOptions::None, {""}},
        {"", StringSplitOptions::RemoveEmptyEntries, {}},
        {",a,", StringSplitOptions::None, {"", "a", ""}},
        {" a , b ,  ", StringSplitOptions::TrimEntries, {"a", "b", ""}},
        {" a , b ,  ", StringSplitOptions::RemoveEmptyTrimmed, {"a", "b"}},
        {"abc", StringSplitOptions::None, {"abc"}},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::Split(c.text, ',', c.options), c.expected) << c.text;
    // A separator of several characters is matched as a whole, and one at the end of the text
    // still opens a last, empty part.
    EXPECT_EQ(StringUtils::Split("a::b::", "::"), (Parts{"a", "b", ""}));
    EXPECT_EQ(StringUtils::Split("a::b", ""), (Parts{"a::b"}));
    EXPECT_EQ(StringUtils::Join(", ", {"x", "y", "z"}), "x, y, z");
    EXPECT_EQ(StringUtils::Join(", ", {}), "");
}

TEST(StringUtilsTest, ReplaceAndCase) {
    EXPECT_EQ(StringUtils::Replace("1,5", ",", "."), "1.5");
    // Scanning continues behind the inserted text. If it restarted inside it, replacing "a" by
    // "aa" would never end.
    EXPECT_EQ(StringUtils::Replace("aaa", "a", "aa"), "aaaaaa");  // replaced text is not rescanned
    EXPECT_EQ(StringUtils::Replace("abab", "ab", ""), "");
    EXPECT_EQ(StringUtils::Replace("none", "x", "y"), "none");
    EXPECT_THROW(StringUtils::Replace("abc", "", "x"), std::invalid_argument);
    EXPECT_EQ(StringUtils::ToLowerInvariant("MiXeD 123 \u00C9"), "mixed 123 \u00C9");  // ASCII letters only
    EXPECT_EQ(StringUtils::ToUpperInvariant("mixed"), "MIXED");
    EXPECT_TRUE(StringUtils::Contains("catering", "ter"));
    EXPECT_TRUE(StringUtils::StartsWith("catering", "cat"));
    EXPECT_TRUE(StringUtils::EndsWith("catering", "ing"));
}

}  // namespace
}  // namespace airport
