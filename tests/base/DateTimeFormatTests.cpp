/*
 * Pins down the texts that DateTime and DateTimeOffset write for standard and custom formats, and
 * the values that the exact and the general parser read from texts. Tables of cases drive much of
 * it, each check naming its case in the failure message. Formatting tests share one sample moment
 * whose seven fraction digits all differ, while parsing tests that lean on the current date first
 * install a fixed one. The local offset, the source of today and the current culture are shared
 * state behind static setters, so a test that depends on one sets it before its checks or relies
 * on the default.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/CultureInfo.h"
#include "base/DateTime.h"
#include "base/DateTimeOffset.h"
#include "base/FormatException.h"
#include "base/RuntimeRegistry.h"
#include "base/TimeZoneInfo.h"

namespace airport {
namespace {

// Thursday 2024-02-29 13:05:09.1234567 (a leap day).
DateTime Sample(DateTimeKind kind = DateTimeKind::Unspecified) {
    // The constructor stops at milliseconds, so the last digits are added as ticks of 100 ns: 123
    // ms are 1,230,000 ticks, and 4567 more make .1234567 s. The kind only labels the value; the
    // clock reads 13:05:09 for all three kinds.
    return DateTime(DateTime(2024, 2, 29, 13, 5, 9, 123).Ticks() + 4567, kind);
}

// The date the parsers take as today (texts without a date fall on it).
DateTime Today() { return DateTime(2031, 7, 14); }
// Builds the expected value for a text that holds a time and no date: midnight of the fixed day
// plus the clock time.
DateTime OnToday(int hour, int minute, int second) { return Today() + TimeSpan(hour, minute, second); }
// Call this before parsing a text that lacks a date or a year. With no source at all such a text
// is refused, as DatelessTextsFallOnToday shows, and with a real clock the expected values would
// move from day to day.
void FixToday() { DateTime::SetTodaySource([] { return Today(); }); }

// One format and the text that Sample() must give with it. No culture is passed in these tests,
// which means the invariant one.
struct FormatCase {
    const char* format;
    const char* expected;
};

// The empty format must give the same text as "G". Upper and lower case are equal for m, o, r and
// y, but choose different forms for d, f, g, t and u, so a lookup that ignores case would break
// half of this table.
TEST(DateTimeFormatTest, StandardFormatsInvariant) {
    const FormatCase cases[] = {
        {"", "02/29/2024 13:05:09"},
        {"d", "02/29/2024"},
        {"D", "Thursday, 29 February 2024"},
        {"f", "Thursday, 29 February 2024 13:05"},
        {"F", "Thursday, 29 February 2024 13:05:09"},
        {"g", "02/29/2024 13:05"},
        {"G", "02/29/2024 13:05:09"},
        {"m", "February 29"},
        {"M", "February 29"},
        {"o", "2024-02-29T13:05:09.1234567"},
        {"O", "2024-02-29T13:05:09.1234567"},
        {"r", "Thu, 29 Feb 2024 13:05:09 GMT"},
        {"R", "Thu, 29 Feb 2024 13:05:09 GMT"},
        {"s", "2024-02-29T13:05:09"},
        {"t", "13:05"},
        {"T", "13:05:09"},
        {"u", "2024-02-29 13:05:09Z"},
        {"U", "Thursday, 29 February 2024 13:05:09"},
        {"y", "2024 February"},
        {"Y", "2024 February"},
    };
    for (const auto& c : cases) EXPECT_EQ(Sample().ToString(c.format), c.expected) << c.format;
    // Having no argument at all must match the empty format in the first row.
    EXPECT_EQ(Sample().ToString(), "02/29/2024 13:05:09");
}

// The length of a run of letters picks the form: for 2024, "y" and "yy" write 24, "yyy" writes
// 2024 and "yyyyy" pads to 02024. Fractions are cut, not rounded: .1234567 gives 1234 with "ffff",
// where rounding would give 1235. A backslash also escapes inside quotes, and a letter without a
// meaning, such as the q in "q!", is copied.
TEST(DateTimeFormatTest, CustomPatterns) {
    const FormatCase cases[] = {
        {"MM/dd/yyyy HH:mm:ss", "02/29/2024 13:05:09"},
        {"yyyy-MM-ddTHH:mm:ssZ", "2024-02-29T13:05:09Z"},  // T and Z are literal
        {"yyyy'-'MM'-'dd", "2024-02-29"},
        {"yy y yyy yyyyy", "24 24 2024 02024"},
        {"M MM MMM MMMM", "2 02 Feb February"},
        {"d dd ddd dddd", "29 29 Thu Thursday"},
        {"H HH h hh", "13 13 1 01"},
        {"m mm s ss", "5 05 9 09"},
        {"tt t", "PM P"},
        {"f ff fff ffff fffff ffffff fffffff", "1 12 123 1234 12345 123456 1234567"},
        {"F FF FFF FFFF FFFFFFF", "1 12 123 1234 1234567"},
        {"HH:mm:ss.fff", "13:05:09.123"},
        {"'Year' yyyy", "Year 2024"},
        {"\"it's\" d", "it's 29"},
        {"'a\\'b'", "a'b"},
        {"\\d\\a\\y d", "day 29"},
        {"%d", "29"},
        {"%M", "2"},
        {"%h", "1"},
        {"gg yyyy", "A.D. 2024"},
        {"%K", ""},  // a lone letter is a standard format: "%" makes it custom
        {"q!", "q!"},
    };
    for (const auto& c : cases) EXPECT_EQ(Sample().ToString(c.format), c.expected) << c.format;
}

// "f" writes its full width, zeros included. "F" leaves out trailing zeros and, when no digit
// remains, takes back the '.' already written before it.
TEST(DateTimeFormatTest, FractionWithoutDigitsDropsItsPoint) {
    const DateTime whole(2024, 1, 2, 3, 4, 5);
    EXPECT_EQ(whole.ToString("HH:mm:ss.FFF"), "03:04:05");
    EXPECT_EQ(whole.ToString("HH:mm:ss.fff"), "03:04:05.000");
    // 5,000,000 ticks are half a second, so seven F shrink to the single digit 5.
    EXPECT_EQ(DateTime(whole.Ticks() + 5'000'000).ToString("ss.FFFFFFF"), "05.5");
    // One tick is .0000001 s. Cut to three digits it is 000, so the digits and the point vanish
    // although the fraction is not zero.
    EXPECT_EQ(DateTime(whole.Ticks() + 1).ToString("ss.FFF"), "05");
}

TEST(DateTimeFormatTest, KindsAndOffsets) {
    // Both parts carry the minus sign because TimeSpan adds them up: (-5, 30, 0) would be -04:30.
    // West of Greenwich the universal time is later, so "U" below turns 13:05:09 into 18:35:09.
    TimeZoneInfo::SetLocalUtcOffset(TimeSpan(-5, -30, 0));
    EXPECT_EQ(Sample(DateTimeKind::Utc).ToString("%K"), "Z");
    EXPECT_EQ(Sample(DateTimeKind::Local).ToString("%K"), "-05:30");
    EXPECT_EQ(Sample(DateTimeKind::Unspecified).ToString("%K"), "");
    EXPECT_EQ(Sample(DateTimeKind::Utc).ToString("o"), "2024-02-29T13:05:09.1234567Z");
    EXPECT_EQ(Sample(DateTimeKind::Local).ToString("o"), "2024-02-29T13:05:09.1234567-05:30");
    // A Utc value writes its own zero offset, whatever the local zone is.
    EXPECT_EQ(Sample(DateTimeKind::Utc).ToString("zzz"), "+00:00");
    // An Unspecified value borrows the local offset for the z fields, unlike "K" above, which
    // writes nothing for it. "z" and "zz" hold hours only, so the 30 minutes show up in "zzz"
    // alone.
    EXPECT_EQ(Sample(DateTimeKind::Unspecified).ToString("z zz zzz"), "-5 -05 -05:30");
    // "U" prints the universal time.
    EXPECT_EQ(Sample(DateTimeKind::Local).ToString("U"), "Thursday, 29 February 2024 18:35:09");
}

// Covers the first and last representable moments and the places where a year or an hour needs
// padding or wrapping.
TEST(DateTimeFormatTest, EdgeDates) {
    EXPECT_EQ(DateTime::MinValue.ToString("o"), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(DateTime::MinValue.ToString(), "01/01/0001 00:00:00");
    // Year 1 shows the difference between the two short forms: "yy" pads to 01 and "y" does not.
    EXPECT_EQ(DateTime::MinValue.ToString("yy y dddd"), "01 1 Monday");
    EXPECT_EQ(DateTime::MaxValue.ToString("o"), "9999-12-31T23:59:59.9999999");
    // The last tick has the fraction .9999999, which must be dropped. Rounding it up would leave
    // the range of dates.
    EXPECT_EQ(DateTime::MaxValue.ToString("F"), "Friday, 31 December 9999 23:59:59");
    // Hours 0 and 12 are both written as 12 on the 12-hour clock, so only the designator tells
    // midnight from noon.
    EXPECT_EQ(DateTime(2000, 1, 1, 0, 0, 0).ToString("h tt"), "12 AM");
    EXPECT_EQ(DateTime(2000, 1, 1, 12, 0, 0).ToString("h tt"), "12 PM");
    EXPECT_EQ(DateTime(2005, 1, 1).ToString("y yy"), "5 05");
}

// Checks that names, field order, separators and the 12-hour or 24-hour clock come from the
// culture passed in, and that the cultures themselves are looked up reliably.
TEST(DateTimeFormatTest, Cultures) {
    const CultureInfo& enUs = CultureInfo::GetCultureInfo("en-US");
    const CultureInfo& frFr = CultureInfo::GetCultureInfo("fr-FR");
    const CultureInfo& deDe = CultureInfo::GetCultureInfo("de-DE");
    EXPECT_EQ(Sample().ToString("G", enUs), "2/29/2024 1:05:09 PM");
    EXPECT_EQ(Sample().ToString("g", enUs), "2/29/2024 1:05 PM");
    EXPECT_EQ(Sample().ToString("D", enUs), "Thursday, February 29, 2024");
    EXPECT_EQ(Sample().ToString("F", enUs), "Thursday, February 29, 2024 1:05:09 PM");
    EXPECT_EQ(Sample().ToString("D", frFr), "jeudi 29 f\u00E9vrier 2024");
    EXPECT_EQ(Sample().ToString("G", frFr), "29/02/2024 13:05:09");
    EXPECT_EQ(Sample().ToString("D", deDe), "Donnerstag, 29. Februar 2024");
    EXPECT_EQ(Sample().ToString("d", deDe), "29.02.2024");
    // '/' is the culture's date separator; quoted it stays a slash.
    EXPECT_EQ(Sample().ToString("MM/dd/yyyy", deDe), "02.29.2024");
    EXPECT_EQ(Sample().ToString("MM'/'dd'/'yyyy", deDe), "02/29/2024");
    // The fixed formats ignore the culture.
    EXPECT_EQ(Sample().ToString("o", deDe), "2024-02-29T13:05:09.1234567");
    EXPECT_EQ(Sample().ToString("s", frFr), "2024-02-29T13:05:09");
    // This culture writes nothing for AM and PM, so a "tt" pattern can produce an empty text.
    EXPECT_EQ(Sample().ToString("tt", deDe), "");
    EXPECT_EQ(Sample().ToString("MMM", deDe), "Feb");
    // An unknown name throws; it does not fall back to the invariant culture.
    EXPECT_THROW(CultureInfo::GetCultureInfo("xx-YY"), std::invalid_argument);
    // The addresses are compared, not the contents: a name in other letter case finds the very
    // same object, and the empty name gives the invariant one.
    EXPECT_EQ(&CultureInfo::GetCultureInfo("EN-us"), &enUs);
    EXPECT_EQ(&CultureInfo::GetCultureInfo(""), &CultureInfo::InvariantCulture());
}

// The current culture applies only where a caller passes it on; DateTime::ToString without a
// culture stays invariant.
TEST(DateTimeFormatTest, CurrentCultureIsResetAndNeverImplicit) {
    EXPECT_EQ(CultureInfo::CurrentCulture().name, "");
    // This is a copy, so the edits below do not reach the shared German culture that other tests
    // look up.
    CultureInfo custom = CultureInfo::GetCultureInfo("de-DE");
    custom.name = std::string("x-custom");  // temporaries: GCC 12 -Wrestrict false positive
    custom.dateSeparator = std::string("-");
    CultureInfo::SetCurrentCulture(custom);
    EXPECT_EQ(CultureInfo::CurrentCulture().name, "x-custom");
    // If the current culture leaked in here, the text would be German, 29.02.2024.
    EXPECT_EQ(Sample().ToString("d"), "02/29/2024");
    // Passed explicitly, the custom culture does count: its '-' replaces each '/' of the pattern.
    EXPECT_EQ(Sample().ToString("yyyy/MM/dd", CultureInfo::CurrentCulture()), "2024-02-29");
    // The reset must bring back the invariant culture, or a culture set by one test would still be
    // current in the next.
    airport::RuntimeRegistry::ResetAll();
    EXPECT_EQ(CultureInfo::CurrentCulture().name, "");
}

// The refused formats are single letters that name no standard format, fraction runs longer than
// the seven digits a tick can fill, quotes left open, a backslash with nothing after it, and a "%"
// followed by nothing or by another "%". "q" fails here while "q!" passes above, because two
// characters already make a custom pattern.
TEST(DateTimeFormatTest, BadFormatsThrow) {
    for (const char* format : {"q", "x", "K", "fffffffff", "FFFFFFFF", "'open", "\"open", "yyyy\\", "%", "%%"})
        EXPECT_THROW(Sample().ToString(format), FormatException) << format;
}

// A text and the value it must read as. GeneralParse reuses this type with an empty format, which
// it never looks at.
struct ParseCase {
    const char* text;
    const char* format;
    DateTime expected;
};

TEST(DateTimeParseTest, ParseExactReadsEachPattern) {
    FixToday();
    const CultureInfo& inv = CultureInfo::InvariantCulture();
    // The two-digit years sit on both sides of the turn of the century window: 29 reads as 2029
    // and 30 as 1930. Month names match in any letter case. On the 12-hour clock, 12 AM becomes
    // hour 0 while 12:30 pm keeps hour 12. With ".FFF" the point and the digits may both be absent
    // from the text.
    const ParseCase cases[] = {
        {"02/29/2024 13:05:09", "MM/dd/yyyy HH:mm:ss", DateTime(2024, 2, 29, 13, 5, 9)},
        {"2/9/2024", "M/d/yyyy", DateTime(2024, 2, 9)},
        {"12/31/2024", "M/d/yyyy", DateTime(2024, 12, 31)},
        {"2024-02-29T13:05:09", "s", DateTime(2024, 2, 29, 13, 5, 9)},
        {"2024-02-29 13:05:09Z", "u", DateTime(2024, 2, 29, 13, 5, 9)},
        {"02/29/2024 13:05:09", "G", DateTime(2024, 2, 29, 13, 5, 9)},
        {"Thursday, 29 February 2024", "D", DateTime(2024, 2, 29)},
        {"Thu, 29 Feb 2024 13:05:09 GMT", "R", DateTime(2024, 2, 29, 13, 5, 9)},
        {"29 february 2024", "dd MMMM yyyy", DateTime(2024, 2, 29)},
        {"29 FEB 2024", "dd MMM yyyy", DateTime(2024, 2, 29)},
        {"1:05 PM", "h:mm tt", OnToday(13, 5, 0)},
        {"12:00 AM", "h:mm tt", OnToday(0, 0, 0)},
        {"12:30 pm", "hh:mm tt", OnToday(12, 30, 0)},
        {"29", "yy", DateTime(2029, 1, 1)},
        {"30", "yy", DateTime(1930, 1, 1)},
        {"13:05:09", "HH:mm:ss.FFF", OnToday(13, 5, 9)},
        {"13:05:09.5", "HH:mm:ss.FFF", OnToday(13, 5, 9) + TimeSpan(5'000'000)},
        {"13:05:09.1234567", "HH:mm:ss.fffffff", OnToday(13, 5, 9) + TimeSpan(1'234'567)},
        {"13:05:09.1 123", "HH:mm:ss.f FFF", OnToday(13, 5, 9) + TimeSpan(1'230'000)},  // fractions that agree
        {"Year 2024", "'Year' yyyy", DateTime(2024, 1, 1)},
        {"d2024", "\\dyyyy", DateTime(2024, 1, 1)},
        {"7", "%d", DateTime(2031, 1, 7)},  // a day without a year: this year, January
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::TryParseExact(c.text, c.format, inv);
        // ASSERT, not EXPECT: the lines below dereference the result, which must not be empty.
        ASSERT_TRUE(parsed.has_value()) << c.text << " / " << c.format;
        EXPECT_EQ(*parsed, c.expected) << c.text << " / " << c.format;
        // Equality ignores the kind, so it needs its own check. The Z of "u" and the GMT of "R"
        // are matched without being taken as a zone, so those rows stay Unspecified as well.
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified);
    }
    // The standard letters follow the culture when reading too: "d" expects day, month and year
    // with dots here, and "D" below expects French names.
    EXPECT_EQ(DateTime::ParseExact("29.02.2024", "d", CultureInfo::GetCultureInfo("de-DE")), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime::ParseExact("jeudi 29 f\u00E9vrier 2024", "D", CultureInfo::GetCultureInfo("fr-FR")),
              DateTime(2024, 2, 29));
}

TEST(DateTimeParseTest, ParseExactFailures) {
    const CultureInfo& inv = CultureInfo::InvariantCulture();
    // The first rows are well formed but name impossible values: day 30 of February, month 13, a
    // leap day in 2023, hour 24, minute 60. Others break the exact match: "MM" wants two digits,
    // "fff" wants three, and neither a leading space nor a trailing letter is skipped. Year 0 does
    // not exist, and 13 does not fit a 12-hour field.
    const std::pair<const char*, const char*> cases[] = {
        {"02/30/2024 00:00:00", "MM/dd/yyyy HH:mm:ss"},
        {"13/01/2024 00:00:00", "MM/dd/yyyy HH:mm:ss"},
        {"02/29/2023 00:00:00", "MM/dd/yyyy HH:mm:ss"},
        {"02/29/2024 24:00:00", "MM/dd/yyyy HH:mm:ss"},
        {"02/29/2024 23:60:00", "MM/dd/yyyy HH:mm:ss"},
        {"2/9/2024", "MM/dd/yyyy"},
        {"02/29/2024 13:05:09x", "MM/dd/yyyy HH:mm:ss"},
        {" 02/29/2024", "MM/dd/yyyy"},
        {"", "MM/dd/yyyy"},
        {"garbage", "MM/dd/yyyy"},
        {"2024-02-29T13:05:09", "yyyy-MM-ddTHH:mm:ssZ"},
        {"Fri, 29 Feb 2024 13:05:09 GMT", "R"},  // wrong day of the week
        {"13:05:09.12", "HH:mm:ss.fff"},
        {"0000", "yyyy"},
        {"13 PM", "h tt"},
        {"02/29/2024", "q"},
        {"02/29/2024", ""},
        {"13:05:09.1 2", "HH:mm:ss.f F"},  // fractions that disagree
        {"+02 +03", "zz zz"},              // zones that disagree
        {"Z+01:00", "Kzzz"},
        {"+14:01", "zzz"},                  // past the +-14 h of an offset
        {"+0230", "zz"},                    // "zz" reads the hours only
        {"+02", "zzz"},                     // "zzz" needs the minutes
    };
    for (const auto& [text, format] : cases) {
        // A bad format such as "q" or "" is also reported as an empty result here, not as an
        // exception. ParseExact below turns the same refusal into a FormatException.
        EXPECT_FALSE(DateTime::TryParseExact(text, format, inv).has_value()) << text << " / " << format;
        EXPECT_THROW(DateTime::ParseExact(text, format, inv), FormatException) << text << " / " << format;
    }
}

TEST(DateTimeParseTest, ZonesFollowTheStyles) {
    const CultureInfo& inv = CultureInfo::InvariantCulture();
    // The local zone is two hours ahead, so universal and local results differ and a missing or
    // doubled conversion shows.
    TimeZoneInfo::SetLocalUtcOffset(TimeSpan(2, 0, 0));
    const char* text = "2024-02-29T13:05:09Z";
    const char* format = "yyyy-MM-ddTHH:mm:ssZ";
    const DateTime utcClock(2024, 2, 29, 13, 5, 9);

    // A zone in the text: converted to local time by default.
    const DateTime local = DateTime::ParseExact(text, format, inv);
    // 13:05:09 universal time is 15:05:09 at +02:00.
    EXPECT_EQ(local, DateTime(2024, 2, 29, 15, 5, 9));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);

    // This flag asks for universal time, so the clock stays at 13:05:09 and the kind says Utc.
    const DateTime adjusted = DateTime::ParseExact(text, format, inv, DateTimeStyles::AdjustToUniversal);
    EXPECT_EQ(adjusted, utcClock);
    EXPECT_EQ(adjusted.Kind(), DateTimeKind::Utc);

    // Keeps the kind that the text itself states. For a Z that is Utc, the same outcome as the
    // flag above reached by another rule.
    const DateTime roundtrip = DateTime::ParseExact(text, format, inv, DateTimeStyles::RoundtripKind);
    EXPECT_EQ(roundtrip, utcClock);
    EXPECT_EQ(roundtrip.Kind(), DateTimeKind::Utc);

    // No zone in the text: the assume flags decide.
    const char* plain = "2024-02-29 13:05:09";
    const char* plainFormat = "yyyy-MM-dd HH:mm:ss";
    EXPECT_EQ(DateTime::ParseExact(plain, plainFormat, inv).Kind(), DateTimeKind::Unspecified);
    // Both flags are needed to keep 13:05:09. AssumeUniversal only says how to read the clock; on
    // its own the result is still converted to local time, which is the 15:05:09 expected further
    // down.
    const DateTime assumedUtc = DateTime::ParseExact(plain, plainFormat, inv,
                                                     DateTimeStyles::AssumeUniversal | DateTimeStyles::AdjustToUniversal);
    EXPECT_EQ(assumedUtc, utcClock);
    EXPECT_EQ(assumedUtc.Kind(), DateTimeKind::Utc);
    const DateTime assumedLocal = DateTime::ParseExact(plain, plainFormat, inv, DateTimeStyles::AssumeLocal);
    // Assuming local time moves nothing and only sets the kind. The two values compare equal
    // because equality looks at the clock alone.
    EXPECT_EQ(assumedLocal, utcClock);
    EXPECT_EQ(assumedLocal.Kind(), DateTimeKind::Local);
    const DateTime assumedLocalToUtc = DateTime::ParseExact(plain, plainFormat, inv,
                                                            DateTimeStyles::AssumeLocal | DateTimeStyles::AdjustToUniversal);
    // Read as local time and then adjusted: 13:05:09 at +02:00 is 11:05:09 universal time.
    EXPECT_EQ(assumedLocalToUtc, DateTime(2024, 2, 29, 11, 5, 9));
    EXPECT_EQ(DateTime::ParseExact(plain, plainFormat, inv, DateTimeStyles::AssumeUniversal), DateTime(2024, 2, 29, 15, 5, 9));

    // Offsets.
    const DateTime fromOffset = DateTime::ParseExact("2024-02-29T13:05:09+05:00", "yyyy-MM-ddTHH:mm:sszzz", inv,
                                                     DateTimeStyles::AdjustToUniversal);
    // The offset in the text decides here, not the local one: 13:05:09 less five hours is
    // 08:05:09.
    EXPECT_EQ(fromOffset, DateTime(2024, 2, 29, 8, 5, 9));
    // An offset beyond 14 hours is refused, even though the rest of the text is valid.
    EXPECT_FALSE(DateTime::TryParseExact("2024-02-29T13:05:09+15:00", "yyyy-MM-ddTHH:mm:sszzz", inv).has_value());
}

TEST(DateTimeParseTest, RoundTripsThroughTheirTexts) {
    const CultureInfo& inv = CultureInfo::InvariantCulture();
    // Whole seconds only, because the formats below write no fraction. DateTime::MaxValue would
    // lose its .9999999 and not compare equal.
    const DateTime values[] = {DateTime::MinValue, DateTime(2024, 2, 29, 13, 5, 9), DateTime(9999, 12, 31, 23, 59, 59)};
    for (const DateTime& value : values) {
        // "F" also writes the day of the week, which the parser checks against the date, so a
        // wrong name would make its own text unreadable.
        for (const char* format : {"G", "s", "MM/dd/yyyy HH:mm:ss", "F", "yyyy-MM-ddTHH:mm:ss"})
            EXPECT_EQ(DateTime::ParseExact(value.ToString(format), format, inv), value) << value.ToString(format);
    }
    const DateTime precise = Sample(DateTimeKind::Utc);
    // "o" carries all seven fraction digits, so the 4567 extra ticks of Sample survive.
    // RoundtripKind is needed as well: without it the Z would give a local time.
    const DateTime back = DateTime::ParseExact(precise.ToString("o"), "o", inv, DateTimeStyles::RoundtripKind);
    EXPECT_EQ(back, precise);
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    const DateTime unspecified = Sample();
    // Without a kind the "o" text ends after the fraction, and nothing in it may turn the result
    // into a local time.
    EXPECT_EQ(DateTime::ParseExact(unspecified.ToString("o"), "o", inv).Kind(), DateTimeKind::Unspecified);
    const CultureInfo& enUs = CultureInfo::GetCultureInfo("en-US");
    // The text is written as 1:05:09 PM, so the hour comes back as 13 only if the designator is
    // read along with it.
    EXPECT_EQ(DateTime::ParseExact(DateTime(2024, 2, 29, 13, 5, 9).ToString("G", enUs), "G", enUs),
              DateTime(2024, 2, 29, 13, 5, 9));
}

TEST(DateTimeParseTest, GeneralParse) {
    FixToday();
    // The general parser is given no format and finds the shape by itself. Unlike the exact parser
    // it skips spaces around the text and accepts one-digit months and days. A fraction is read by
    // place value, so .25 is 250 ms.
    const ParseCase cases[] = {
        {"02/29/2024 13:05:09", "", DateTime(2024, 2, 29, 13, 5, 9)},
        {"07:08", "", OnToday(7, 8, 0)},
        {"7:08 AM", "", OnToday(7, 8, 0)},
        {"7:08:09 PM", "", OnToday(19, 8, 9)},
        {"  02/29/2024 13:05:09  ", "", DateTime(2024, 2, 29, 13, 5, 9)},
        {"2/9/2024 1:05:09", "", DateTime(2024, 2, 9, 1, 5, 9)},
        {"2/9/2024 1:05 PM", "", DateTime(2024, 2, 9, 13, 5, 0)},
        {"02/29/2024", "", DateTime(2024, 2, 29)},
        {"02/29/2024 13:05", "", DateTime(2024, 2, 29, 13, 5, 0)},
        {"2024-02-29", "", DateTime(2024, 2, 29)},
        {"2024-02-29T13:05:09", "", DateTime(2024, 2, 29, 13, 5, 9)},
        {"2024-02-29T13:05", "", DateTime(2024, 2, 29, 13, 5, 0)},
        {"2024-02-29 13:05:09.25", "", DateTime(2024, 2, 29, 13, 5, 9, 250)},
        {"Thursday, 29 February 2024 13:05:09", "", DateTime(2024, 2, 29, 13, 5, 9)},
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::TryParse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
        // None of these texts names a zone, so none may come back as local or universal time.
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified) << c.text;
    }
    // The Z makes this universal time, converted to local by default. The expected clock is
    // unchanged, which holds only while the local offset is zero; this test sets no offset itself.
    const DateTime zoned = DateTime::Parse("2024-02-29T13:05:09.5Z");
    EXPECT_EQ(zoned.Kind(), DateTimeKind::Local);
    EXPECT_EQ(zoned, DateTime(2024, 2, 29, 13, 5, 9, 500));
    const DateTime rt = DateTime::Parse("2024-02-29T13:05:09Z", CultureInfo::InvariantCulture(), DateTimeStyles::RoundtripKind);
    EXPECT_EQ(rt.Kind(), DateTimeKind::Utc);
    // 13:05:09 at +01:00 is 12:05:09 universal time.
    EXPECT_EQ(DateTime::Parse("2024-02-29T13:05:09+01:00", CultureInfo::InvariantCulture(), DateTimeStyles::AdjustToUniversal),
              DateTime(2024, 2, 29, 12, 5, 9));
    EXPECT_EQ(DateTime::Parse("29.02.2024 13:05:09", CultureInfo::GetCultureInfo("de-DE")), DateTime(2024, 2, 29, 13, 5, 9));
    EXPECT_EQ(DateTime::Parse("2/29/2024 1:05:09 PM", CultureInfo::GetCultureInfo("en-US")), DateTime(2024, 2, 29, 13, 5, 9));

    // Blank texts, impossible dates and hours, and a valid date with extra words behind it are all
    // refused. The parser never returns just the part it understood.
    for (const char* bad : {"", "   ", "not a date", "2024-13-01", "02/30/2024", "25:05", "2024-02-29T25:00:00", "02/29/2024 13:05:09 extra"}) {
        EXPECT_FALSE(DateTime::TryParse(bad).has_value()) << bad;
        // The type named here also matches exceptions derived from it.
        EXPECT_THROW(DateTime::Parse(bad), std::invalid_argument) << bad;
    }
}

// Covers spellings that no single pattern of the culture describes, and then the limits of that
// leniency.
TEST(DateTimeParseTest, GeneralParseReadsTheRuntimesLenientForms) {
    FixToday();
    const CultureInfo& inv = CultureInfo::InvariantCulture();
    const CultureInfo& enUs = CultureInfo::GetCultureInfo("en-US");
    const CultureInfo& enGb = CultureInfo::GetCultureInfo("en-GB");
    const CultureInfo& frFr = CultureInfo::GetCultureInfo("fr-FR");
    const CultureInfo& deDe = CultureInfo::GetCultureInfo("de-DE");
    // The pointers refer to culture objects owned elsewhere; a case only borrows them.
    struct Case {
        const CultureInfo* culture;
        const char* text;
        DateTime expected;
    };
    // The size of a number settles its role beside a month name: "March 24" gives a day and "March
    // 2016" a year, with the first of the month filled in. In "3/24/16" the short year reads as
    // 2016.
    const Case cases[] = {
        // Three numbers: '/', '-' or the culture's separator, day and month in the culture's order.
        {&deDe, "13/01/7372", DateTime(7372, 1, 13)},
        {&deDe, "13-01-7372", DateTime(7372, 1, 13)},
        {&deDe, "13/1/7372 10:05", DateTime(7372, 1, 13, 10, 5, 0)},
        {&deDe, "7372/01/13", DateTime(7372, 1, 13)},  // a year first is year-month-day in every culture
        {&enGb, "24-3-2016 7:05:09", DateTime(2016, 3, 24, 7, 5, 9)},
        {&enUs, "3-24-2016", DateTime(2016, 3, 24)},
        {&inv, "3/24/16", DateTime(2016, 3, 24)},
        // Month names of the culture or of the invariant culture, and AM/PM of either.
        {&frFr, "24 March 9016 AM", DateTime(9016, 3, 24)},
        {&frFr, "24 March 9016 PM", DateTime(9016, 3, 24, 12, 0, 0)},  // a designator alone: its half's start
        {&frFr, "24 mars 9016", DateTime(9016, 3, 24)},
        {&frFr, "24 mars 9016 7:05 PM", DateTime(9016, 3, 24, 19, 5, 0)},
        {&deDe, "24 Mar 2016 19:05", DateTime(2016, 3, 24, 19, 5, 0)},
        {&inv, "24 March 2016", DateTime(2016, 3, 24)},
        {&inv, "March 24, 2016 7:05 AM", DateTime(2016, 3, 24, 7, 5, 0)},
        {&inv, "Mar 24 2016", DateTime(2016, 3, 24)},
        {&inv, "March 2016", DateTime(2016, 3, 1)},
        {&inv, "March 24", DateTime(Today().Year(), 3, 24)},  // no year: this year
        {&enUs, "24 March", DateTime(Today().Year(), 3, 24)},
        {&inv, "10 AM", OnToday(10, 0, 0)},
        {&inv, "10 PM", OnToday(22, 0, 0)},
        {&inv, "13:05 PM", OnToday(13, 5, 0)},  // a 24-hour time agrees with PM
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::TryParse(c.text, *c.culture);
        ASSERT_TRUE(parsed.has_value()) << "[" << c.culture->name << "] " << c.text;
        EXPECT_EQ(*parsed, c.expected) << "[" << c.culture->name << "] " << c.text << " -> " << parsed->ToString("o");
        // A designator such as AM is no zone, so the kind must remain Unspecified.
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified) << c.text;
    }
    // Lenient does not mean guessing: en-US will not swap day and month to rescue 24/3/2016, and a
    // month name must match as a whole word, so "Marchy" fails. 13 AM contradicts itself, while
    // 13:05 PM above agrees.
    const std::pair<const CultureInfo*, const char*> refused[] = {
        {&enUs, "24/3/2016"},        // month first in en-US
        {&deDe, "13/13/2024"},
        {&deDe, "13.01.7372 extra"},
        {&inv, "24 Marchy 2016"},
        {&inv, "2016/24/03"},         // a year first is followed by the month
        {&frFr, "24 mars 9016 25:00"},
        {&inv, "13 AM"},
    };
    for (const auto& [culture, text] : refused)
        EXPECT_FALSE(DateTime::TryParse(text, *culture).has_value()) << "[" << culture->name << "] " << text;
    // The exact parser knows the culture's names only.
    EXPECT_FALSE(DateTime::TryParseExact("24 March 9016", "d MMMM yyyy", frFr).has_value());
}

// Covers fields that overlap: an hour and its designator, or the same quantity written twice.
// Where they contradict each other, the text is refused and neither field wins.
TEST(DateTimeParseTest, ExactHoursFollowTheirClock) {
    FixToday();
    const CultureInfo& inv = CultureInfo::InvariantCulture();
    struct Case {
        const char* text;
        const char* format;
        std::optional<DateTime> expected;  // none: refused
    };
    // In "HH h", 13 and 1 disagree because 1 without a designator means one in the morning. Hour
    // 12 without one counts as 0, so 12:30 becomes 00:30. A full and a short year do not count as
    // agreeing either: "2024 24" is refused although 24 alone would be read as 2024.
    const Case cases[] = {
        // A 24-hour field with a designator: they must agree, and the hour is kept.
        {"19:05 PM", "HH:mm tt", OnToday(19, 5, 0)},
        {"12:05 PM", "HH:mm tt", OnToday(12, 5, 0)},
        {"07:05 AM", "HH:mm tt", OnToday(7, 5, 0)},
        {"07:05 PM", "HH:mm tt", std::nullopt},
        {"19:05 AM", "HH:mm tt", std::nullopt},
        // A designator and no hour: midnight, which PM contradicts.
        {"AM", "tt", OnToday(0, 0, 0)},
        {"PM", "tt", std::nullopt},
        {"03-17 P", "MM-dd t", std::nullopt},
        // A 12-hour field without a designator is a morning hour.
        {"12:30", "hh:mm", OnToday(0, 30, 0)},
        {"7:30", "h:mm", OnToday(7, 30, 0)},
        // A field read twice must agree.
        {"13 13", "HH H", OnToday(13, 0, 0)},
        {"13 1", "HH h", std::nullopt},
        {"07 7 AM", "HH h tt", OnToday(7, 0, 0)},
        {"2024 24", "yyyy yy", std::nullopt},
        {"24 24", "yy y", DateTime(2024, 1, 1)},
        {"03 Mar 2024", "MM MMM yyyy", DateTime(2024, 3, 1)},
        {"03 Apr 2024", "MM MMM yyyy", std::nullopt},
        {"05 5 2024", "dd d yyyy", DateTime(2024, 1, 5)},
        {"05 6 2024", "dd d yyyy", std::nullopt},
        {"AM PM", "tt tt", std::nullopt},
        {"Mon Monday 2024-01-01", "ddd dddd yyyy-MM-dd", DateTime(2024, 1, 1)},
        {"Mon Tuesday 2024-01-01", "ddd dddd yyyy-MM-dd", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::TryParseExact(c.text, c.format, inv);
        // Compares only whether there is a value, so that a text wrongly accepted fails just like
        // one wrongly refused.
        EXPECT_EQ(parsed.has_value(), c.expected.has_value()) << c.text << " / " << c.format;
        // Guards the two dereferences. A case with a value on one side only has already failed
        // above.
        if (parsed && c.expected) {
            EXPECT_EQ(*parsed, *c.expected) << c.text << " / " << c.format << " -> " << parsed->ToString("o");
        }
    }
}

// Shows how missing date parts are filled in, how a zone then shifts the result, and what happens
// when nobody can say which day it is.
TEST(DateTimeParseTest, DatelessTextsFallOnToday) {
    FixToday();
    TimeZoneInfo::SetLocalUtcOffset(TimeSpan(2, 0, 0));
    const CultureInfo& inv = CultureInfo::InvariantCulture();
    // The kind is listed beside the value because comparing two DateTime values would not notice a
    // wrong one.
    struct Case {
        const char* text;
        const char* format;  // "" for the general Parse
        DateTimeStyles styles;
        DateTime expected;
        DateTimeKind kind;
    };
    constexpr DateTimeStyles kNone = DateTimeStyles::None;
    // With this flag a bare time falls on 0001-01-01. It does not affect a text with a month or a
    // day, which still takes the current year, as the "03" row shows.
    constexpr DateTimeStyles kNoToday = DateTimeStyles::NoCurrentDateDefault;
    // Two rows traced: 23:30 at -05:00 is 04:30 universal time on the next day and 06:30 at
    // +02:00, hence one day and 6:30 after today. 01:00 at +05:00 on the first day would be 20:00
    // of the day before, so it wraps to 20:00 on the same day, or 22:00 in local time.
    const Case cases[] = {
        {"07:08", "HH:mm", kNone, OnToday(7, 8, 0), DateTimeKind::Unspecified},
        {"7:08 AM", "h:mm tt", kNone, OnToday(7, 8, 0), DateTimeKind::Unspecified},
        {"07:08", "", kNone, OnToday(7, 8, 0), DateTimeKind::Unspecified},
        {"7:08 AM", "", kNone, OnToday(7, 8, 0), DateTimeKind::Unspecified},
        {"07:08", "HH:mm", kNoToday, DateTime(1, 1, 1, 7, 8, 0), DateTimeKind::Unspecified},
        {"7:08 AM", "h:mm tt", kNoToday, DateTime(1, 1, 1, 7, 8, 0), DateTimeKind::Unspecified},
        {"07:08", "", kNoToday, DateTime(1, 1, 1, 7, 8, 0), DateTimeKind::Unspecified},
        {"7:08 AM", "", kNoToday, DateTime(1, 1, 1, 7, 8, 0), DateTimeKind::Unspecified},
        // A month or day without a year is in this year; the missing one of them is the first.
        {"03-17", "MM-dd", kNone, DateTime(2031, 3, 17), DateTimeKind::Unspecified},
        {"03", "MM", kNoToday, DateTime(2031, 3, 1), DateTimeKind::Unspecified},
        {"2024", "yyyy", kNone, DateTime(2024, 1, 1), DateTimeKind::Unspecified},
        // A zone moves today's time like any other; on 0001-01-01 a time pushed before the
        // first day wraps around to its end (the local zone is +02:00).
        {"23:30 -05:00", "HH:mm zzz", kNone, Today() + TimeSpan(1, 6, 30, 0), DateTimeKind::Local},
        {"01:00 +05:00", "HH:mm zzz", DateTimeStyles::NoCurrentDateDefault | DateTimeStyles::AdjustToUniversal,
         DateTime(1, 1, 1, 20, 0, 0), DateTimeKind::Utc},
        {"01:00 +05:00", "HH:mm zzz", kNoToday, DateTime(1, 1, 1, 22, 0, 0), DateTimeKind::Local},
    };
    for (const auto& c : cases) {
        // An empty format selects the general parser, so one table holds both parsers to the same
        // rules.
        const auto parsed = *c.format ? DateTime::TryParseExact(c.text, c.format, inv, c.styles)
                                      : DateTime::TryParse(c.text, inv, c.styles);
        ASSERT_TRUE(parsed.has_value()) << c.text << " / " << c.format;
        EXPECT_EQ(*parsed, c.expected) << c.text << " / " << c.format << " -> " << parsed->ToString("o");
        EXPECT_EQ(parsed->Kind(), c.kind) << c.text << " / " << c.format;
    }
    // Feb 29 without a year is read in this year, where it may not exist (as .NET).
    EXPECT_FALSE(DateTime::TryParseExact("02-29", "MM-dd", inv).has_value());

    // With no current-date source at all (a reset, and no device clock in this program) a text
    // that needs today is refused; one with a date or NoCurrentDateDefault still reads.
    RuntimeRegistry::ResetAll();
    // Asked directly, the missing source is an error that throws. The parsers below report the
    // same lack as a text they cannot read.
    EXPECT_THROW(DateTime::Today(), std::logic_error);
    EXPECT_FALSE(DateTime::TryParseExact("07:08", "HH:mm", inv).has_value());
    EXPECT_FALSE(DateTime::TryParse("07:08").has_value());
    EXPECT_EQ(DateTime::ParseExact("07:08", "HH:mm", inv, kNoToday), DateTime(1, 1, 1, 7, 8, 0));
    EXPECT_EQ(DateTime::ParseExact("2024", "yyyy", inv), DateTime(2024, 1, 1));

    // The source gives a local time: today is its date, at midnight, Kind Local.
    DateTime::SetTodaySource([] { return DateTime(2030, 12, 31, 23, 59, 59, DateTimeKind::Local); });
    // The source's 23:59:59 must be cut off. Its kind has to survive that, which the next line
    // checks because this comparison would not.
    EXPECT_EQ(DateTime::Today(), DateTime(2030, 12, 31));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
}

// Formats made of F and K can match zero characters, so an empty text would fit them. It must be
// refused before any field is tried on its own terms.
TEST(DateTimeParseTest, EmptyTextIsRefused) {
    FixToday();
    const CultureInfo& inv = CultureInfo::InvariantCulture();
    for (const char* format : {"FFFFFFF", "F", "%K", "K", "FFF K", "MM/dd/yyyy", "d", "o"}) {
        EXPECT_FALSE(DateTime::TryParseExact("", format, inv).has_value()) << format;
        // Allowing white space does not lift the rule.
        EXPECT_FALSE(DateTime::TryParseExact("", format, inv, DateTimeStyles::AllowWhiteSpaces).has_value()) << format;
        EXPECT_THROW(DateTime::ParseExact("", format, inv), FormatException) << format;
    }
    // The same formats read a text that has something in it.
    EXPECT_EQ(DateTime::ParseExact("5", "FFFFFFF", inv), Today() + TimeSpan(5'000'000));
}

TEST(DateTimeParseTest, SlashReadsTheDateSeparatorOrASlash) {
    const CultureInfo& deDe = CultureInfo::GetCultureInfo("de-DE");
    // A copy with unusual separators: '-' in dates and '.' in times, so that neither can be
    // confused with the character written in the pattern.
    CultureInfo dashes = CultureInfo::InvariantCulture();
    dashes.dateSeparator = std::string("-");
    dashes.timeSeparator = std::string(".");
    // Shows where the plain '/' stops being accepted: with this separator "29/-02/-2024" is read
    // and "29/02/2024" is not.
    CultureInfo slashFirst = CultureInfo::InvariantCulture();  // longer and starting with '/'
    slashFirst.dateSeparator = std::string("/-");
    struct Case {
        const CultureInfo* culture;
        const char* text;
        const char* format;
        bool accepted;
    };
    // Each separator is judged by itself, so "29/02.2024" may mix the two forms. The ':' of a
    // pattern works the same way: the dashes culture reads both 13.05 and 13:05.
    const Case cases[] = {
        {&deDe, "29.02.2024", "dd/MM/yyyy", true},
        {&deDe, "29/02/2024", "dd/MM/yyyy", true},
        {&deDe, "29/02.2024", "dd/MM/yyyy", true},
        {&deDe, "29-02-2024", "dd/MM/yyyy", false},
        {&deDe, "29/02/2024", "dd.MM.yyyy", false},  // a '.' in the format is a '.' only
        {&deDe, "29/02/2024", "dd'/'MM'/'yyyy", true},
        {&deDe, "29.02.2024", "dd'/'MM'/'yyyy", false},  // a quoted '/' is a '/' only
        {&deDe, "29/02/2024 13:05", "g", false},          // the culture's own pattern has '.'
        {&dashes, "29-02-2024 13.05", "dd/MM/yyyy HH:mm", true},
        {&dashes, "29/02/2024 13:05", "dd/MM/yyyy HH:mm", true},
        {&dashes, "29.02.2024 13-05", "dd/MM/yyyy HH:mm", false},
        {&slashFirst, "29/-02/-2024", "dd/MM/yyyy", true},
        {&slashFirst, "29/02/2024", "dd/MM/yyyy", false},
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::TryParseExact(c.text, c.format, *c.culture);
        EXPECT_EQ(parsed.has_value(), c.accepted) << c.culture->name << " " << c.text << " / " << c.format;
        if (parsed && c.accepted) {
            // Date() drops the time of day, so rows with and without 13:05 can share one expected
            // day.
            EXPECT_EQ(parsed->Date(), DateTime(2024, 2, 29)) << c.text;
        }
    }
}

// The general form is the culture's short date and long time followed by the offset, which must
// appear exactly once.
TEST(DateTimeOffsetFormatTest, GeneralFormEndsWithTheOffset) {
    const DateTimeOffset paris(DateTime(2024, 6, 1, 14, 0, 0), TimeSpan(2, 0, 0));
    // The clock time is the one at that offset, so the text shows 09:05 unchanged beside -05:30.
    const DateTimeOffset west(DateTime(2024, 6, 1, 9, 5, 0), TimeSpan(-5, -30, 0));
    const CultureInfo& enUs = CultureInfo::GetCultureInfo("en-US");
    const CultureInfo& deDe = CultureInfo::GetCultureInfo("de-DE");
    const CultureInfo& frFr = CultureInfo::GetCultureInfo("fr-FR");
    // With "zzz" in the time pattern, the offset must not be added a second time.
    CultureInfo zoned = CultureInfo::InvariantCulture();  // the offset already in the long time
    zoned.longTimePattern = std::string("HH:mm:ss zzz");
    // The quoted z is plain text, not an offset field. A bare search for the letter would wrongly
    // leave the offset out; the right text is "14:00:00 z +02:00".
    CultureInfo quotedZ = CultureInfo::InvariantCulture();
    quotedZ.longTimePattern = std::string("HH:mm:ss 'z'");
    // Holds pointers to the locals above, which outlive the table.
    struct Case {
        const DateTimeOffset* value;
        const CultureInfo* culture;
        const char* expected;
    };
    const Case cases[] = {
        {&paris, &CultureInfo::InvariantCulture(), "06/01/2024 14:00:00 +02:00"},
        {&paris, &enUs, "6/1/2024 2:00:00 PM +02:00"},
        {&paris, &deDe, "01.06.2024 14:00:00 +02:00"},
        {&paris, &frFr, "01/06/2024 14:00:00 +02:00"},
        {&west, &CultureInfo::InvariantCulture(), "06/01/2024 09:05:00 -05:30"},
        {&paris, &zoned, "06/01/2024 14:00:00 +02:00"},
        {&paris, &quotedZ, "06/01/2024 14:00:00 z +02:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value->ToString(*c.culture), c.expected) << c.culture->name;
        // An empty format must take the same path as no format, offset included.
        EXPECT_EQ(c.value->ToString("", *c.culture), c.expected) << c.culture->name;
    }
    EXPECT_EQ(paris.ToString(), "06/01/2024 14:00:00 +02:00");
    EXPECT_EQ(paris.ToString(""), "06/01/2024 14:00:00 +02:00");
    // The no-argument form follows the current culture; "G" is the general form without offset.
    CultureInfo::SetCurrentCulture("de-DE");
    // This differs from DateTime, whose text without a culture stays invariant whatever the
    // current one is.
    EXPECT_EQ(paris.ToString(), "01.06.2024 14:00:00 +02:00");
    EXPECT_EQ(paris.ToString("G", deDe), "01.06.2024 14:00:00");
}

}  // namespace
}  // namespace airport
