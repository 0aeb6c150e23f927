// Every custom pattern reads back the text it writes, for every kind of DateTime: zone fields
// (z zz zzz K), fractions (f F), literals and the usual fields, in generated combinations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/CultureInfo.h"
#include "base/DateTime.h"
#include "base/DateTimeFormat.h"
#include "base/TimeZoneInfo.h"

namespace airport {
namespace {

// ---- Pattern generator ----------------------------------------------------------------------
//
// A pattern is fields joined by separators. Two fields may touch only where the text they write
// cannot be split another way by the parser, which reads greedily and never backtracks: a field
// of varying width (z, F) followed by digits, or a K (which an Unspecified value writes as
// nothing) followed by an offset, would be ambiguous in any reader. Fields that may write nothing
// (K, F with zero digits, and the '.' before such an F) let their neighbours meet, so the check
// looks through them; and once a ".F" may have vanished, the next '.' would be read as its own.

struct Field {
    std::string pattern;
    bool variableDigits = false;  // writes a varying number of digits (z, F)
    bool startsWithDigit = false;  // may write a digit first
    bool startsWithSign = false;   // writes an offset first (z, zz, zzz; K for a Local value)
    bool mayVanish = false;        // may write nothing (K, F)
    bool isFraction = false;       // an F run (a '.' just before it may vanish with it)
    bool afterDot = false;         // an F run with that '.' before it
    char letter = 0;
};

Field MakeField(const std::string& pattern) {
    Field f;
    f.pattern = pattern;
    f.letter = pattern[0];
    switch (f.letter) {
        case 'z':
            f.startsWithSign = true;
            f.variableDigits = pattern.size() == 1;
            break;
        case 'K':
            f.startsWithSign = true;
            f.mayVanish = true;
            break;
        case 'F':
            f.variableDigits = f.startsWithDigit = f.mayVanish = f.isFraction = true;
            break;
        default: f.startsWithDigit = true; break;  // f runs and the fixed-width numeric fields
    }
    return f;
}

bool MayTouch(const Field& before, const Field& after) {
    if (before.variableDigits && after.startsWithDigit) return false;
    if (before.letter == 'K' && after.letter == 'z') return false;
    return true;
}

class PatternGenerator {
public:
    explicit PatternGenerator(uint32_t seed) : rng_(seed) {}

    std::string Next() {
        const int count = 1 + Pick(6);
        std::string out;
        std::vector<Field> touching;  // fields whose text may end right where the next one starts
        char lastLetter = 0;
        for (int k = 0; k < count; ++k) {
            Field field = MakeField(RandomField());
            bool canTouch = k > 0 && field.letter != lastLetter && Pick(2) == 0;
            for (const Field& t : touching) canTouch = canTouch && MayTouch(t, field);
            bool keepTouching = false;
            if (k > 0 && !canTouch) {
                std::string separator = field.isFraction && Pick(2) == 0 ? "." : RandomSeparator();
                // A '.' that a K writing nothing leaves at the end is dropped by an F writing
                // nothing after it, and ".K" then no longer matches: keep the '.' for fields that write.
                if (separator == "." && field.letter == 'K') separator = ":";
                for (const Field& t : touching)
                    if (separator == "." && t.afterDot) separator = ":";
                field.afterDot = separator == "." && field.isFraction;
                out += separator;
                keepTouching = separator == ".";  // ".F" writes nothing at all when F writes nothing
            } else {
                keepTouching = true;
            }
            out += field.pattern;
            if (!(keepTouching && field.mayVanish)) touching.clear();
            touching.push_back(field);
            lastLetter = field.letter;
        }
        return out.size() == 1 ? "%" + out : out;  // one letter alone would be a standard format
    }

private:
    int Pick(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }

    std::string RandomField() {
        static const char* const kFixed[] = {"z", "zz", "zzz", "K", "yyyy", "MM", "dd", "HH", "mm", "ss"};
        const int choice = Pick(14);
        if (choice < 10) return kFixed[choice];
        return std::string(static_cast<size_t>(1 + Pick(7)), choice < 12 ? 'F' : 'f');
    }

    std::string RandomSeparator() {
        static const char* const kSeparators[] = {":", "/", " ", "\\T", "'T'", "T", "\"at\"", "'o\\'clock'", ".", "_"};
        return kSeparators[Pick(static_cast<int>(std::size(kSeparators)))];
    }

    std::mt19937 rng_;
};

// ---- The property ---------------------------------------------------------------------------

// The parsed value seen in the original's kind: a zone in the text gives a local (or, with
// RoundtripKind and a UTC marker, universal) time of the same instant.
DateTime InKind(DateTime parsed, DateTimeKind kind) {
    if (parsed.Kind() == DateTimeKind::Unspecified || parsed.Kind() == kind) return DateTime::SpecifyKind(parsed, kind);
    if (kind == DateTimeKind::Utc) return parsed.ToUniversalTime();
    return DateTime::SpecifyKind(parsed.ToLocalTime(), kind);
}

struct Failure {
    std::string message;
};

void CheckRoundTrip(const std::string& pattern, DateTime value, DateTimeStyles styles, std::vector<Failure>& failures) {
    const CultureInfo& inv = CultureInfo::InvariantCulture();
    const std::string text = value.ToString(pattern, inv);
    const auto parsed = DateTime::TryParseExact(text, pattern, inv, styles);
    // A pattern that wrote nothing (a lone K or F) cannot read back: an empty text is refused.
    if (text.empty()) {
        if (parsed) failures.push_back({"pattern \"" + pattern + "\": the empty text is read"});
        return;
    }
    const char* kind = value.Kind() == DateTimeKind::Utc ? "Utc" : (value.Kind() == DateTimeKind::Local ? "Local" : "Unspecified");
    const std::string where = "pattern \"" + pattern + "\", " + kind + ", local " +
                              TimeZoneInfo::LocalUtcOffset().ToString() + ", styles " +
                              std::to_string(static_cast<uint32_t>(styles)) + ": \"" + text + "\"";
    if (!parsed) {
        failures.push_back({where + " is refused"});
        return;
    }
    const std::string again = InKind(*parsed, value.Kind()).ToString(pattern, inv);
    if (again != text) failures.push_back({where + " reads back as \"" + again + "\""});
}

void CheckAll(const std::vector<std::string>& patterns) {
    // Texts without a date fall on this day; no value lies on a Feb 29 (which a text with
    // month and day but no year would put in this non-leap year).
    DateTime::SetTodaySource([] { return DateTime(2030, 6, 15); });
    const DateTime values[] = {
        DateTime(2024, 3, 17, 13, 5, 9) + TimeSpan(1'234'567),  // every fraction digit non-zero
        DateTime(2031, 11, 3, 4, 0, 0),                          // no fraction: F writes nothing
        DateTime(1999, 12, 31, 23, 59, 59) + TimeSpan(9'000'000),
        DateTime(2024, 1, 1, 0, 30, 0) + TimeSpan(50'000),
    };
    // Whole hours: "z" and "zz" write the hours of an offset only, so a half-hour zone is lost
    // by those patterns by design.
    const TimeSpan zones[] = {TimeSpan(2, 0, 0), TimeSpan(-5, 0, 0), TimeSpan::Zero, TimeSpan(14, 0, 0)};
    std::vector<Failure> failures;
    for (const TimeSpan& zone : zones) {
        TimeZoneInfo::SetLocalUtcOffset(zone);
        for (const std::string& pattern : patterns)
            for (const DateTime& value : values)
                for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified})
                    for (DateTimeStyles styles : {DateTimeStyles::None, DateTimeStyles::RoundtripKind})
                        CheckRoundTrip(pattern, DateTime::SpecifyKind(value, kind), styles, failures);
    }
    for (size_t k = 0; k < failures.size() && k < 20; ++k) ADD_FAILURE() << failures[k].message;
    EXPECT_TRUE(failures.empty()) << failures.size() << " round trips failed";
}

TEST(DateTimeFormatRoundTripTest, ZonePatternsReadBackForEveryKind) {
    CheckAll({
        "K:zzz\\TFFFFzz",
        "K zzz",
        "zzzK",
        "zz:mm",
        "z:mm",
        "zzz:ss",
        "HH:mm:ss.FFFFFFFK",
        "yyyy-MM-ddTHH:mm:ss.fffffffzzz",
        "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK",
        "ss.F fff",
        "dd HH zz",
        "MM/dd HH:mm K",
    });
}

TEST(DateTimeFormatRoundTripTest, GeneratedPatternsReadBackForEveryKind) {
    PatternGenerator generator(20240229);
    std::vector<std::string> patterns;
    for (int k = 0; k < 400; ++k) patterns.push_back(generator.Next());
    CheckAll(patterns);
}

// ---- Every culture, with names, designators and yearless patterns ----------------------------
//
// Patterns drawn from the fields a culture changes (names, AM/PM, separators) as well as the
// numeric and zone fields, one field of each kind at most (zone fields may repeat: they agree),
// always split by a separator; plus every standard format. A text must read back as it was
// written, except where the runtime itself refuses it: a text without a year is in this year
// and one without any date is today, so a weekday or a Feb 29 that no longer fits is refused, and
// a designator with no hour field reads as midnight, which a PM contradicts.

struct CulturePattern {
    std::string pattern;
    bool year = false, twoDigitYear = false, month = false, day = false, weekday = false;
    bool hour = false, timeMark = false;
};

// The fields a custom pattern holds, from its runs of letters outside quotes.
CulturePattern Describe(const std::string& pattern, const std::string& custom) {
    CulturePattern out;
    out.pattern = pattern;
    for (size_t i = 0; i < custom.size();) {
        const char ch = custom[i];
        if (ch == '\'' || ch == '"') {
            const size_t close = custom.find(ch, i + 1);
            if (close == std::string::npos) break;
            i = close + 1;
            continue;
        }
        if (ch == '\\') {
            i += 2;
            continue;
        }
        size_t n = 1;
        while (i + n < custom.size() && custom[i + n] == ch) ++n;
        switch (ch) {
            case 'y':
                out.year = true;
                out.twoDigitYear = n <= 2;
                break;
            case 'M': out.month = true; break;
            case 'd': (n <= 2 ? out.day : out.weekday) = true; break;
            case 'H':
            case 'h': out.hour = true; break;
            case 't': out.timeMark = true; break;
            default: break;
        }
        i += n;
    }
    return out;
}

class CulturePatternGenerator {
public:
    explicit CulturePatternGenerator(uint32_t seed) : rng_(seed) {}

    CulturePattern Next() {
        static const std::vector<std::vector<const char*>> kFamilies = {
            {"yyyy", "yy"}, {"MM", "M"}, {"MMM", "MMMM"}, {"dd", "d"}, {"ddd", "dddd"}, {"HH", "H", "hh", "h"},
            {"mm"}, {"ss"}, {"tt", "t"}, {"fff"}, {"z", "zz", "zzz", "K"}, {"z", "zz", "zzz", "K"}, {"gg"},
        };
        static const char* const kSeparators[] = {" ", "/", ":", "-", ", ", "'T'", " | "};
        std::vector<size_t> families(kFamilies.size());
        for (size_t k = 0; k < families.size(); ++k) families[k] = k;
        std::shuffle(families.begin(), families.end(), rng_);
        const size_t count = 1 + static_cast<size_t>(Pick(5));
        std::string pattern;
        for (size_t k = 0; k < count; ++k) {
            const auto& family = kFamilies[families[k]];
            if (k > 0) {
                std::string separator = kSeparators[Pick(static_cast<int>(std::size(kSeparators)))];
                // A K that writes nothing (Unspecified) would leave the '-' to be read as its sign.
                if (separator == "-" && pattern.back() == 'K') separator = " ";
                pattern += separator;
            }
            pattern += family[static_cast<size_t>(Pick(static_cast<int>(family.size())))];
        }
        if (pattern.size() == 1) pattern = "%" + pattern;
        return Describe(pattern, pattern);
    }

private:
    int Pick(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }
    std::mt19937 rng_;
};

CulturePattern StandardPattern(char letter, const CultureInfo& culture) {
    return Describe(std::string(1, letter),
                    letter == 'U' ? culture.fullDateTimePattern : DateTimeFormat::StandardPattern(letter, culture));
}

constexpr int kThisYear = 2030;  // today is 2030-06-15, a Saturday

// Whether the runtime reads the text of `value` written with `p` (see above).
bool RuntimeReadsBack(const CulturePattern& p, DateTime value, const CultureInfo& culture) {
    if (p.timeMark && !p.hour && value.Hour() >= 12 && !culture.pmDesignator.empty()) return false;
    const bool noDate = !p.year && !p.month && !p.day;
    int year = kThisYear;
    if (p.year) {
        year = value.Year();
        if (p.twoDigitYear) {
            const int max = culture.twoDigitYearMax;
            year = (max / 100 - (year % 100 > max % 100 ? 1 : 0)) * 100 + year % 100;
        }
    }
    const int month = p.month ? value.Month() : (noDate ? 6 : 1);
    const int day = p.day ? value.Day() : (noDate ? 15 : 1);
    if (day > DateTime::DaysInMonth(year, month)) return false;
    return !p.weekday || DateTime(year, month, day).DayOfWeek() == value.DayOfWeek();
}

TEST(DateTimeFormatRoundTripTest, CulturePatternsReadBackAsTheRuntimeReadsThem) {
    DateTime::SetTodaySource([] { return DateTime(kThisYear, 6, 15, 10, 0, 0, DateTimeKind::Local); });
    std::vector<CulturePattern> patterns;
    CulturePatternGenerator generator(20260128);
    for (int k = 0; k < 300; ++k) patterns.push_back(generator.Next());
    const DateTime values[] = {
        DateTime(2024, 1, 29, 7, 14, 0),                                  // a morning, in a leap year
        DateTime(2031, 4, 17, 19, 5, 9, 120),                             // an evening ("yy" reads 1931)
        DateTime(1999, 12, 31, 23, 59, 59, 999),                          // a zone moves it into the next year
        DateTime(2024, 2, 29, 12, 30, 0),                                 // noon of a leap day
        DateTime(2030, 6, 15, 0, 5, 0),                                   // today, just after midnight
    };
    const char* const cultures[] = {"", "en-US", "en-GB", "fr-FR", "de-DE"};
    size_t checks = 0;
    std::vector<std::string> failures;
    for (const char* name : cultures) {
        const CultureInfo& culture = CultureInfo::GetCultureInfo(name);
        std::vector<CulturePattern> all = patterns;
        for (char letter : std::string("dDfFgGmMoOrRstTuUyY")) all.push_back(StandardPattern(letter, culture));
        for (const TimeSpan& zone : {TimeSpan(2, 0, 0), TimeSpan(-5, 0, 0)}) {
            TimeZoneInfo::SetLocalUtcOffset(zone);
            for (const CulturePattern& p : all)
                for (const DateTime& v : values)
                    for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified})
                        for (DateTimeStyles styles : {DateTimeStyles::None, DateTimeStyles::RoundtripKind}) {
                            const DateTime value = DateTime::SpecifyKind(v, kind);
                            const std::string text = value.ToString(p.pattern, culture);
                            if (text.empty()) continue;  // an empty text is refused (tested above)
                            ++checks;
                            const auto parsed = DateTime::TryParseExact(text, p.pattern, culture, styles);
                            const std::string where = "[" + culture.name + "] \"" + p.pattern + "\" kind " +
                                                      std::to_string(static_cast<int>(kind)) + " local " + zone.ToString() +
                                                      " styles " + std::to_string(static_cast<uint32_t>(styles)) + ": \"" +
                                                      text + "\"";
                            if (!RuntimeReadsBack(p, value, culture)) {
                                if (parsed) failures.push_back(where + " is read, the runtime refuses it");
                            } else if (!parsed) {
                                failures.push_back(where + " is refused");
                            } else if (const std::string again = InKind(*parsed, kind).ToString(p.pattern, culture); again != text) {
                                failures.push_back(where + " reads back as \"" + again + "\"");
                            }
                        }
        }
    }
    for (size_t k = 0; k < failures.size() && k < 20; ++k) ADD_FAILURE() << failures[k];
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << checks << " round trips failed";
}

}  // namespace
}  // namespace airport
