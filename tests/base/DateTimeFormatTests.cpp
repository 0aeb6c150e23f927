#include <gtest/gtest.h>

#include <string>

#include "base/CultureInfo.h"
#include "base/DateTime.h"
#include "base/FormatException.h"
#include "base/RuntimeRegistry.h"
#include "base/TimeZoneInfo.h"

namespace airport {
namespace {

// Thursday 2024-02-29 13:05:09.1234567 (a leap day).
DateTime Sample(DateTimeKind kind = DateTimeKind::Unspecified) {
    return DateTime(DateTime(2024, 2, 29, 13, 5, 9, 123).Ticks() + 4567, kind);
}

struct FormatCase {
    const char* format;
    const char* expected;
};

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
    EXPECT_EQ(Sample().ToString(), "02/29/2024 13:05:09");
}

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

TEST(DateTimeFormatTest, FractionWithoutDigitsDropsItsPoint) {
    const DateTime whole(2024, 1, 2, 3, 4, 5);
    EXPECT_EQ(whole.ToString("HH:mm:ss.FFF"), "03:04:05");
    EXPECT_EQ(whole.ToString("HH:mm:ss.fff"), "03:04:05.000");
    EXPECT_EQ(DateTime(whole.Ticks() + 5'000'000).ToString("ss.FFFFFFF"), "05.5");
    EXPECT_EQ(DateTime(whole.Ticks() + 1).ToString("ss.FFF"), "05");
}

TEST(DateTimeFormatTest, KindsAndOffsets) {
    TimeZoneInfo::SetLocalUtcOffset(TimeSpan(-5, -30, 0));
    EXPECT_EQ(Sample(DateTimeKind::Utc).ToString("%K"), "Z");
    EXPECT_EQ(Sample(DateTimeKind::Local).ToString("%K"), "-05:30");
    EXPECT_EQ(Sample(DateTimeKind::Unspecified).ToString("%K"), "");
    EXPECT_EQ(Sample(DateTimeKind::Utc).ToString("o"), "2024-02-29T13:05:09.1234567Z");
    EXPECT_EQ(Sample(DateTimeKind::Local).ToString("o"), "2024-02-29T13:05:09.1234567-05:30");
    EXPECT_EQ(Sample(DateTimeKind::Utc).ToString("zzz"), "+00:00");
    EXPECT_EQ(Sample(DateTimeKind::Unspecified).ToString("z zz zzz"), "-5 -05 -05:30");
    // "U" prints the universal time.
    EXPECT_EQ(Sample(DateTimeKind::Local).ToString("U"), "Thursday, 29 February 2024 18:35:09");
}

TEST(DateTimeFormatTest, EdgeDates) {
    EXPECT_EQ(DateTime::MinValue.ToString("o"), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(DateTime::MinValue.ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::MinValue.ToString("yy y dddd"), "01 1 Monday");
    EXPECT_EQ(DateTime::MaxValue.ToString("o"), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime::MaxValue.ToString("F"), "Friday, 31 December 9999 23:59:59");
    EXPECT_EQ(DateTime(2000, 1, 1, 0, 0, 0).ToString("h tt"), "12 AM");
    EXPECT_EQ(DateTime(2000, 1, 1, 12, 0, 0).ToString("h tt"), "12 PM");
    EXPECT_EQ(DateTime(2005, 1, 1).ToString("y yy"), "5 05");
}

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
    EXPECT_EQ(Sample().ToString("tt", deDe), "");
    EXPECT_EQ(Sample().ToString("MMM", deDe), "Feb");
    EXPECT_THROW(CultureInfo::GetCultureInfo("xx-YY"), std::invalid_argument);
    EXPECT_EQ(&CultureInfo::GetCultureInfo("EN-us"), &enUs);
    EXPECT_EQ(&CultureInfo::GetCultureInfo(""), &CultureInfo::InvariantCulture());
}

TEST(DateTimeFormatTest, CurrentCultureIsResetAndNeverImplicit) {
    EXPECT_EQ(CultureInfo::CurrentCulture().name, "");
    CultureInfo custom = CultureInfo::GetCultureInfo("de-DE");
    custom.name = std::string("x-custom");  // temporaries: GCC 12 -Wrestrict false positive
    custom.dateSeparator = std::string("-");
    CultureInfo::SetCurrentCulture(custom);
    EXPECT_EQ(CultureInfo::CurrentCulture().name, "x-custom");
    EXPECT_EQ(Sample().ToString("d"), "02/29/2024");
    EXPECT_EQ(Sample().ToString("yyyy/MM/dd", CultureInfo::CurrentCulture()), "2024-02-29");
    airport::RuntimeRegistry::ResetAll();
    EXPECT_EQ(CultureInfo::CurrentCulture().name, "");
}

TEST(DateTimeFormatTest, BadFormatsThrow) {
    for (const char* format : {"q", "x", "K", "fffffffff", "FFFFFFFF", "'open", "\"open", "yyyy\\", "%", "%%"})
        EXPECT_THROW(Sample().ToString(format), FormatException) << format;
}

struct ParseCase {
    const char* text;
    const char* format;
    DateTime expected;
};

TEST(DateTimeParseTest, ParseExactReadsEachPattern) {
    const CultureInfo& inv = CultureInfo::InvariantCulture();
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
        {"1:05 PM", "h:mm tt", DateTime(1, 1, 1, 13, 5, 0)},
        {"12:00 AM", "h:mm tt", DateTime(1, 1, 1, 0, 0, 0)},
        {"12:30 pm", "hh:mm tt", DateTime(1, 1, 1, 12, 30, 0)},
        {"29", "yy", DateTime(2029, 1, 1)},
        {"30", "yy", DateTime(1930, 1, 1)},
        {"13:05:09", "HH:mm:ss.FFF", DateTime(1, 1, 1, 13, 5, 9)},
        {"13:05:09.5", "HH:mm:ss.FFF", DateTime(DateTime(1, 1, 1, 13, 5, 9).Ticks() + 5'000'000)},
        {"13:05:09.1234567", "HH:mm:ss.fffffff", DateTime(DateTime(1, 1, 1, 13, 5, 9).Ticks() + 1'234'567)},
        {"Year 2024", "'Year' yyyy", DateTime(2024, 1, 1)},
        {"d2024", "\\dyyyy", DateTime(2024, 1, 1)},
        {"7", "%d", DateTime(1, 1, 7)},
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::TryParseExact(c.text, c.format, inv);
        ASSERT_TRUE(parsed.has_value()) << c.text << " / " << c.format;
        EXPECT_EQ(*parsed, c.expected) << c.text << " / " << c.format;
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified);
    }
    EXPECT_EQ(DateTime::ParseExact("29.02.2024", "d", CultureInfo::GetCultureInfo("de-DE")), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime::ParseExact("jeudi 29 f\u00E9vrier 2024", "D", CultureInfo::GetCultureInfo("fr-FR")),
              DateTime(2024, 2, 29));
}

TEST(DateTimeParseTest, ParseExactFailures) {
    const CultureInfo& inv = CultureInfo::InvariantCulture();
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
    };
    for (const auto& [text, format] : cases) {
        EXPECT_FALSE(DateTime::TryParseExact(text, format, inv).has_value()) << text << " / " << format;
        EXPECT_THROW(DateTime::ParseExact(text, format, inv), FormatException) << text << " / " << format;
    }
}

TEST(DateTimeParseTest, ZonesFollowTheStyles) {
    const CultureInfo& inv = CultureInfo::InvariantCulture();
    TimeZoneInfo::SetLocalUtcOffset(TimeSpan(2, 0, 0));
    const char* text = "2024-02-29T13:05:09Z";
    const char* format = "yyyy-MM-ddTHH:mm:ssZ";
    const DateTime utcClock(2024, 2, 29, 13, 5, 9);

    // A zone in the text: converted to local time by default.
    const DateTime local = DateTime::ParseExact(text, format, inv);
    EXPECT_EQ(local, DateTime(2024, 2, 29, 15, 5, 9));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);

    const DateTime adjusted = DateTime::ParseExact(text, format, inv, DateTimeStyles::AdjustToUniversal);
    EXPECT_EQ(adjusted, utcClock);
    EXPECT_EQ(adjusted.Kind(), DateTimeKind::Utc);

    const DateTime roundtrip = DateTime::ParseExact(text, format, inv, DateTimeStyles::RoundtripKind);
    EXPECT_EQ(roundtrip, utcClock);
    EXPECT_EQ(roundtrip.Kind(), DateTimeKind::Utc);

    // No zone in the text: the assume flags decide.
    const char* plain = "2024-02-29 13:05:09";
    const char* plainFormat = "yyyy-MM-dd HH:mm:ss";
    EXPECT_EQ(DateTime::ParseExact(plain, plainFormat, inv).Kind(), DateTimeKind::Unspecified);
    const DateTime assumedUtc = DateTime::ParseExact(plain, plainFormat, inv,
                                                     DateTimeStyles::AssumeUniversal | DateTimeStyles::AdjustToUniversal);
    EXPECT_EQ(assumedUtc, utcClock);
    EXPECT_EQ(assumedUtc.Kind(), DateTimeKind::Utc);
    const DateTime assumedLocal = DateTime::ParseExact(plain, plainFormat, inv, DateTimeStyles::AssumeLocal);
    EXPECT_EQ(assumedLocal, utcClock);
    EXPECT_EQ(assumedLocal.Kind(), DateTimeKind::Local);
    const DateTime assumedLocalToUtc = DateTime::ParseExact(plain, plainFormat, inv,
                                                            DateTimeStyles::AssumeLocal | DateTimeStyles::AdjustToUniversal);
    EXPECT_EQ(assumedLocalToUtc, DateTime(2024, 2, 29, 11, 5, 9));
    EXPECT_EQ(DateTime::ParseExact(plain, plainFormat, inv, DateTimeStyles::AssumeUniversal), DateTime(2024, 2, 29, 15, 5, 9));

    // Offsets.
    const DateTime fromOffset = DateTime::ParseExact("2024-02-29T13:05:09+05:00", "yyyy-MM-ddTHH:mm:sszzz", inv,
                                                     DateTimeStyles::AdjustToUniversal);
    EXPECT_EQ(fromOffset, DateTime(2024, 2, 29, 8, 5, 9));
    EXPECT_FALSE(DateTime::TryParseExact("2024-02-29T13:05:09+15:00", "yyyy-MM-ddTHH:mm:sszzz", inv).has_value());
}

TEST(DateTimeParseTest, RoundTripsThroughTheirTexts) {
    const CultureInfo& inv = CultureInfo::InvariantCulture();
    const DateTime values[] = {DateTime::MinValue, DateTime(2024, 2, 29, 13, 5, 9), DateTime(9999, 12, 31, 23, 59, 59)};
    for (const DateTime& value : values) {
        for (const char* format : {"G", "s", "MM/dd/yyyy HH:mm:ss", "F", "yyyy-MM-ddTHH:mm:ss"})
            EXPECT_EQ(DateTime::ParseExact(value.ToString(format), format, inv), value) << value.ToString(format);
    }
    const DateTime precise = Sample(DateTimeKind::Utc);
    const DateTime back = DateTime::ParseExact(precise.ToString("o"), "o", inv, DateTimeStyles::RoundtripKind);
    EXPECT_EQ(back, precise);
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    const DateTime unspecified = Sample();
    EXPECT_EQ(DateTime::ParseExact(unspecified.ToString("o"), "o", inv).Kind(), DateTimeKind::Unspecified);
    const CultureInfo& enUs = CultureInfo::GetCultureInfo("en-US");
    EXPECT_EQ(DateTime::ParseExact(DateTime(2024, 2, 29, 13, 5, 9).ToString("G", enUs), "G", enUs),
              DateTime(2024, 2, 29, 13, 5, 9));
}

TEST(DateTimeParseTest, GeneralParse) {
    const ParseCase cases[] = {
        {"02/29/2024 13:05:09", "", DateTime(2024, 2, 29, 13, 5, 9)},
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
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified) << c.text;
    }
    const DateTime zoned = DateTime::Parse("2024-02-29T13:05:09.5Z");
    EXPECT_EQ(zoned.Kind(), DateTimeKind::Local);
    EXPECT_EQ(zoned, DateTime(2024, 2, 29, 13, 5, 9, 500));
    const DateTime rt = DateTime::Parse("2024-02-29T13:05:09Z", CultureInfo::InvariantCulture(), DateTimeStyles::RoundtripKind);
    EXPECT_EQ(rt.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Parse("2024-02-29T13:05:09+01:00", CultureInfo::InvariantCulture(), DateTimeStyles::AdjustToUniversal),
              DateTime(2024, 2, 29, 12, 5, 9));
    EXPECT_EQ(DateTime::Parse("29.02.2024 13:05:09", CultureInfo::GetCultureInfo("de-DE")), DateTime(2024, 2, 29, 13, 5, 9));
    EXPECT_EQ(DateTime::Parse("2/29/2024 1:05:09 PM", CultureInfo::GetCultureInfo("en-US")), DateTime(2024, 2, 29, 13, 5, 9));

    for (const char* bad : {"", "   ", "not a date", "2024-13-01", "02/30/2024", "13:05", "2024-02-29T25:00:00", "02/29/2024 13:05:09 extra"}) {
        EXPECT_FALSE(DateTime::TryParse(bad).has_value()) << bad;
        EXPECT_THROW(DateTime::Parse(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace airport
