/*
 * Checks how large numbers are shortened to a value, a size tag and a unit, and when they stay
 * whole with separators. Format takes its decimals, padding, size offset and pattern from the
 * settings given to Initialize, unless a call passes its own, and reads the current culture for
 * its separators.
 */
#include <gtest/gtest.h>

#include "base/CultureInfo.h"
#include "game/data/core/AbbreviationUtility.h"

namespace airport {
namespace abbreviation_utility_tests {

struct Case {
    int64_t number;
    AbbreviationMode mode;
    const char* expected;
};

// Up to two decimals are kept and trailing zeros dropped: 1,534,567 gives 1.53 but -2,000,000
// gives -2. One below a million, 999,999 is still written whole.
TEST(AbbreviationUtility, ValueThenSizeTagThenUnitAndSeparatedBelowEveryThreshold) {
    const Case cases[] = {
        {1'500'000, AbbreviationMode::Short, "1.5<size=+0>M"},
        {1'534'567, AbbreviationMode::Short, "1.53<size=+0>M"},
        {-2'000'000, AbbreviationMode::Short, "-2<size=+0>M"},
        {2'500'000'000, AbbreviationMode::Literal, "2.5<size=+0> Billion"},
        {3'000'000'000'000, AbbreviationMode::None, "3<size=+0> Trillion"},
        {999'999, AbbreviationMode::Short, "999,999"},
        {-12'345, AbbreviationMode::Short, "-12,345"},
        {0, AbbreviationMode::Short, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(AbbreviationUtility::Format(c.number, c.mode), c.expected) << c.number;
}

TEST(AbbreviationUtility, SettingsDecideDecimalsPaddingOffsetAndAMalformedFormatFallsBack) {
    AbbreviationUtilitySettings s = AbbreviationUtilitySettings::Defaults();
    s._padding = true;
    s._fontSizeOffset = -4;
    s._format = "{0} - {1}";
    AbbreviationUtility::Initialize(s);
    EXPECT_EQ(AbbreviationUtility::Format(1'500'000, AbbreviationMode::Short), "1.50 - <size=-4>M");
    EXPECT_EQ(AbbreviationUtility::Format(2'250'000'000, AbbreviationMode::Short, 1, "{0}{1}"), "2.2<size=-4>B");  // ties to even
    // No argument exists for {2}, so the whole number is shown.
    EXPECT_EQ(AbbreviationUtility::Format(1'500'000, AbbreviationMode::Short, 2, "{0}{2}"), "1,500,000");
    EXPECT_TRUE(s.ValidateFormat());
    s._format = "{0}";
    EXPECT_FALSE(s.ValidateFormat());
    // The group separators follow the current culture.
    CultureInfo::SetCurrentCulture(CultureInfo::GetCultureInfo("fr-FR"));
    // Still the pattern given to Initialize: the later change of s does not reach Format.
    EXPECT_EQ(AbbreviationUtility::Format(1'500'000, AbbreviationMode::Short), "1,50 - <size=-4>M");
    CultureInfo::SetCurrentCulture(CultureInfo::InvariantCulture());
}

}  // namespace abbreviation_utility_tests
}  // namespace airport
