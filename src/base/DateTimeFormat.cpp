#include "base/DateTimeFormat.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/CultureInfo.h"
#include "base/FormatException.h"
#include "base/TimeZoneInfo.h"
#include "base/detail/CurrentDate.h"

namespace airport {
namespace {

constexpr int64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
constexpr int kFractionDigits = 7;  // ticks per second: 10^7

constexpr std::string_view kRoundTripPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
constexpr std::string_view kRoundTripOffsetPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffzzz";
constexpr std::string_view kSortablePattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
constexpr std::string_view kUniversalSortablePattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
constexpr std::string_view kRfc1123Pattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";

[[noreturn]] void BadFormat() { throw FormatException("Input string was not in a correct format."); }

int RepeatCount(std::string_view format, size_t pos) {
    size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return static_cast<int>(end - pos);
}

void AppendDigits(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
    out += digits;
}

// Reads a quoted literal starting at format[pos] (the quote); backslash escapes inside.
// Returns the number of format characters consumed.
size_t ReadQuoted(std::string_view format, size_t pos, std::string& literal) {
    const char quote = format[pos];
    size_t i = pos + 1;
    while (i < format.size()) {
        const char ch = format[i];
        if (ch == quote) return i + 1 - pos;
        if (ch == '\\') {
            if (i + 1 >= format.size()) BadFormat();
            literal += format[i + 1];
            i += 2;
            continue;
        }
        literal += ch;
        ++i;
    }
    throw FormatException("Cannot find a matching quote character for the character '" + std::string(1, quote) + "'.");
}

void AppendOffset(std::string& out, TimeSpan offset, int tokenLen) {
    int64_t ticks = offset.Ticks();
    out += ticks >= 0 ? '+' : '-';
    if (ticks < 0) ticks = -ticks;
    const int64_t hours = ticks / TimeSpan::TicksPerHour;
    const int64_t minutes = (ticks / TimeSpan::TicksPerMinute) % 60;
    if (tokenLen <= 1) {
        AppendDigits(out, hours, 1);
    } else {
        AppendDigits(out, hours, 2);
        if (tokenLen >= 3) {
            out += ':';
            AppendDigits(out, minutes, 2);
        }
    }
}

struct FormatContext {
    const DateTime& value;
    std::optional<TimeSpan> offset;  // set for DateTimeOffset
    const CultureInfo& culture;
};

void FormatCustom(const FormatContext& ctx, std::string_view format, std::string& out) {
    const DateTime& v = ctx.value;
    const CultureInfo& c = ctx.culture;
    size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        size_t len = 1;
        switch (ch) {
            case 'g': {
                len = static_cast<size_t>(RepeatCount(format, i));
                out += c.eraName;
                break;
            }
            case 'h': {
                const int n = RepeatCount(format, i);
                len = static_cast<size_t>(n);
                const int hour12 = v.Hour() % 12 == 0 ? 12 : v.Hour() % 12;
                AppendDigits(out, hour12, n <= 2 ? n : 2);
                break;
            }
            case 'H':
            case 'm':
            case 's': {
                const int n = RepeatCount(format, i);
                len = static_cast<size_t>(n);
                const int part = ch == 'H' ? v.Hour() : (ch == 'm' ? v.Minute() : v.Second());
                AppendDigits(out, part, n <= 2 ? n : 2);
                break;
            }
            case 'f':
            case 'F': {
                const int n = RepeatCount(format, i);
                len = static_cast<size_t>(n);
                if (n > 7) BadFormat();
                int64_t fraction = (v.Ticks() % TimeSpan::TicksPerSecond) / kPow10[7 - n];
                if (ch == 'f') {
                    AppendDigits(out, fraction, n);
                } else {
                    int digits = n;
                    while (digits > 0 && fraction % 10 == 0) {
                        fraction /= 10;
                        --digits;
                    }
                    if (digits > 0) {
                        AppendDigits(out, fraction, digits);
                    } else if (!out.empty() && out.back() == '.') {
                        out.pop_back();  // nothing after the separator: drop it too (as .NET)
                    }
                }
                break;
            }
            case 't': {
                const int n = RepeatCount(format, i);
                len = static_cast<size_t>(n);
                const std::string& designator = v.Hour() < 12 ? c.amDesignator : c.pmDesignator;
                if (n == 1) {
                    if (!designator.empty()) out += designator.front();
                } else {
                    out += designator;
                }
                break;
            }
            case 'd': {
                const int n = RepeatCount(format, i);
                len = static_cast<size_t>(n);
                if (n <= 2) AppendDigits(out, v.Day(), n);
                else if (n == 3) out += c.abbreviatedDayNames[static_cast<size_t>(v.DayOfWeek())];
                else out += c.dayNames[static_cast<size_t>(v.DayOfWeek())];
                break;
            }
            case 'M': {
                const int n = RepeatCount(format, i);
                len = static_cast<size_t>(n);
                if (n <= 2) AppendDigits(out, v.Month(), n);
                else if (n == 3) out += c.abbreviatedMonthNames[static_cast<size_t>(v.Month() - 1)];
                else out += c.monthNames[static_cast<size_t>(v.Month() - 1)];
                break;
            }
            case 'y': {
                const int n = RepeatCount(format, i);
                len = static_cast<size_t>(n);
                const int year = v.Year();
                if (n <= 2) AppendDigits(out, year % 100, n);
                else AppendDigits(out, year, n);
                break;
            }
            case 'z': {
                const int n = RepeatCount(format, i);
                len = static_cast<size_t>(n);
                // A DateTime's offset: zero for Utc, the local zone's otherwise (as .NET Core; the
                // classic runtime printed the local offset for Utc too, which K's "Z" then contradicts
                // and the text no longer reads back).
                TimeSpan offset = ctx.offset ? *ctx.offset
                                             : (v.Kind() == DateTimeKind::Utc ? TimeSpan::Zero : TimeZoneInfo::LocalUtcOffset());
                AppendOffset(out, offset, n);
                break;
            }
            case 'K': {
                if (ctx.offset) AppendOffset(out, *ctx.offset, 3);
                else if (v.Kind() == DateTimeKind::Utc) out += 'Z';
                else if (v.Kind() == DateTimeKind::Local) AppendOffset(out, TimeZoneInfo::LocalUtcOffset(), 3);
                break;
            }
            case ':': out += c.timeSeparator; break;
            case '/': out += c.dateSeparator; break;
            case '\'':
            case '"': len = ReadQuoted(format, i, out); break;
            case '%': {
                if (i + 1 >= format.size() || format[i + 1] == '%') BadFormat();
                FormatCustom(ctx, format.substr(i + 1, 1), out);
                len = 2;
                break;
            }
            case '\\': {
                if (i + 1 >= format.size()) BadFormat();
                out += format[i + 1];
                len = 2;
                break;
            }
            default: out += ch; break;
        }
        i += len;
    }
}

// .NET's DateTimeOffsetPattern: short date, long time and " zzz", unless the long time pattern
// already shows the offset (an unquoted, unescaped z).
std::string OffsetGeneralPattern(const CultureInfo& c) {
    const std::string& time = c.longTimePattern;
    bool hasZ = false;
    char quote = 0;
    for (size_t i = 0; i < time.size() && !hasZ; ++i) {
        const char ch = time[i];
        if (quote != 0) {
            if (ch == quote) quote = 0;
        } else if (ch == '\'' || ch == '"') {
            quote = ch;
        } else if (ch == '%' || ch == '\\') {
            ++i;
        } else {
            hasZ = ch == 'z';
        }
    }
    return c.shortDatePattern + " " + time + (hasZ ? "" : " zzz");
}

std::string FormatAny(const DateTime& value, std::optional<TimeSpan> offset, std::string_view format,
                      const CultureInfo& culture) {
    std::string general;
    if (format.empty()) {
        // No format: the general form, which for a DateTimeOffset ends with its offset.
        general = offset ? OffsetGeneralPattern(culture) : std::string("G");
        format = general;
    }
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    std::string out;
    if (format.size() == 1) {
        switch (format[0]) {
            case 'o':
            case 'O':
                FormatCustom({value, offset, invariant}, offset ? kRoundTripOffsetPattern : kRoundTripPattern, out);
                return out;
            case 'r':
            case 'R':
            case 'u': {
                // A DateTimeOffset prints its universal time; a DateTime is printed as it is.
                const DateTime shown = offset ? DateTime(value.Ticks() - offset->Ticks(), DateTimeKind::Utc) : value;
                FormatCustom({shown, TimeSpan::Zero, invariant}, format[0] == 'u' ? kUniversalSortablePattern : kRfc1123Pattern, out);
                return out;
            }
            case 's': FormatCustom({value, offset, invariant}, kSortablePattern, out); return out;
            case 'U': {
                if (offset) BadFormat();  // as .NET: no "U" for a DateTimeOffset
                const DateTime utc = value.ToUniversalTime();
                FormatCustom({utc, std::nullopt, culture}, culture.fullDateTimePattern, out);
                return out;
            }
            default: {
                const std::string pattern = DateTimeFormat::StandardPattern(format[0], culture);
                FormatCustom({value, offset, culture}, pattern, out);
                return out;
            }
        }
    }
    FormatCustom({value, offset, culture}, format, out);
    return out;
}

// ---- Parsing -------------------------------------------------------------------------------

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[i]) != Lower(prefix[i])) return false;
    return true;
}

struct ParseResult {
    int year = -1, month = -1, day = -1;
    int hour = -1, minute = -1, second = -1;
    int64_t fraction = 0;     // ticks
    int fractionDigits = -1;  // digits read by the most precise fraction field; -1 none
    int timeMark = -1;        // 0 AM, 1 PM
    int dayOfWeek = -1;
    bool twoDigitYear = false;
    bool hour12 = false;  // an 'h' field was read: the hour is on the 12-hour clock
    // As .NET's parse flags: a zone was read (offset holds it), and it was a UTC marker (Z, K's Z).
    bool zoneUsed = false;
    bool zoneUtc = false;
    TimeSpan offset;
};

// How the general parser differs from the exact one: as .NET's Parse, it also knows the invariant
// culture's month and day names and AM/PM designators, whatever the culture.
enum class Names : uint8_t { Culture, CultureAndInvariant };

class Parser {
public:
    Parser(std::string_view text, const CultureInfo& culture, DateTimeStyles styles, Names names = Names::Culture)
        : text_(text), c_(culture), innerWhite_(HasFlag(styles, DateTimeStyles::AllowInnerWhite)),
          trailingWhite_(HasFlag(styles, DateTimeStyles::AllowTrailingWhite)),
          invariantNames_(names == Names::CultureAndInvariant) {
        if (HasFlag(styles, DateTimeStyles::AllowLeadingWhite)) SkipWhite();
    }

    bool Run(std::string_view format) {
        if (!ParsePattern(format)) return false;
        if (trailingWhite_) SkipWhite();
        return pos_ == text_.size();
    }

    ParseResult result;

private:
    void SkipWhite() {
        while (pos_ < text_.size() && IsWhite(text_[pos_])) ++pos_;
    }

    bool Digits(int minLen, int maxLen, int& value) {
        int count = 0;
        int64_t v = 0;
        while (count < maxLen && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            v = v * 10 + (text_[pos_] - '0');
            // Long tokens ("yyyyyyyyyy") read many digits: past any valid field, fail rather than wrap.
            if (v > INT32_MAX) return false;
            ++pos_;
            ++count;
        }
        if (count < minLen) return false;
        value = static_cast<int>(v);
        return true;
    }

    // .NET: a one-letter token reads one or two digits, a longer one exactly that many.
    bool TokenDigits(int tokenLen, int& value) {
        return tokenLen == 1 ? Digits(1, 2, value) : Digits(tokenLen, tokenLen, value);
    }

    bool Literal(std::string_view literal) {
        if (text_.substr(pos_, literal.size()) != literal) return false;
        pos_ += literal.size();
        return true;
    }

    // A '/' or ':' of the pattern, as .NET reads it: the character itself or the culture's
    // separator, the character first unless the separator is longer and starts with it (then
    // only the separator). Nothing matches at the end of the text, not even an empty separator.
    bool Separator(char ch, const std::string& separator) {
        if (pos_ >= text_.size()) return false;
        if (!(separator.size() > 1 && separator.front() == ch) && text_[pos_] == ch) {
            ++pos_;
            return true;
        }
        return Literal(separator);
    }

    // Longest case-insensitive match among names; the index found, -1 when none.
    template <size_t N>
    static void LongestName(std::string_view text, const std::array<std::string, N>& names, int& best, size_t& bestLen) {
        for (size_t k = 0; k < N; ++k) {
            const std::string& name = names[k];
            if (!name.empty() && name.size() > bestLen && StartsWithIgnoreCase(text, name)) {
                best = static_cast<int>(k);
                bestLen = name.size();
            }
        }
    }
    template <size_t N>
    int MatchName(const std::array<std::string, N>& names) {
        int best = -1;
        size_t bestLen = 0;
        LongestName(text_.substr(pos_), names, best, bestLen);
        pos_ += bestLen;
        return best;
    }
    // The general parser reads a month or a day in any of the names it knows, full or short.
    template <size_t N>
    int MatchAnyName(const std::array<std::string, N>& names, const std::array<std::string, N>& abbreviated,
                     const std::array<std::string, N>& invariantNames, const std::array<std::string, N>& invariantAbbreviated) {
        int best = -1;
        size_t bestLen = 0;
        const std::string_view rest = text_.substr(pos_);
        LongestName(rest, names, best, bestLen);
        LongestName(rest, abbreviated, best, bestLen);
        LongestName(rest, invariantNames, best, bestLen);
        LongestName(rest, invariantAbbreviated, best, bestLen);
        pos_ += bestLen;
        return best;
    }

    // As .NET: a field read twice ("HH ... H", "MM ... MMM") must give the same value both times.
    static bool SetField(int& field, int value) {
        if (field >= 0 && field != value) return false;
        field = value;
        return true;
    }

    // A signed offset as .NET reads it: "z" one or two hour digits, "zz" exactly two, "zzz"
    // (and K) one or two hour digits, an optional ':' and two minute digits.
    bool Offset(int tokenLen) {
        if (pos_ >= text_.size() || (text_[pos_] != '+' && text_[pos_] != '-')) return false;
        const bool negative = text_[pos_] == '-';
        ++pos_;
        int hours = 0, minutes = 0;
        if (tokenLen == 2) {
            if (!Digits(2, 2, hours)) return false;
        } else {
            if (!Digits(1, 2, hours)) return false;
            if (tokenLen >= 3) {
                if (pos_ < text_.size() && text_[pos_] == ':') ++pos_;
                if (!Digits(2, 2, minutes) || minutes > 59) return false;
            }
        }
        const TimeSpan offset(hours, minutes, 0);
        return SetOffset(negative ? -offset : offset);
    }

    // A zone read again must agree with the one read before.
    bool SetOffset(TimeSpan offset) {
        if (result.zoneUsed && result.offset != offset) return false;
        result.zoneUsed = true;
        result.offset = offset;
        return true;
    }

    bool SetUtc() {
        if (!SetOffset(TimeSpan::Zero)) return false;
        result.zoneUtc = true;
        return true;
    }

    // Fraction fields read again must agree on the digits both hold ("f FFF" reads "1 123");
    // the more precise one is kept.
    bool SetFraction(int64_t ticks, int digits) {
        if (result.fractionDigits >= 0) {
            const int common = std::min(digits, result.fractionDigits);
            const int64_t unit = kPow10[kFractionDigits - common];
            if (ticks / unit != result.fraction / unit) return false;
            if (digits <= result.fractionDigits) return true;
        }
        result.fraction = ticks;
        result.fractionDigits = digits;
        return true;
    }

    bool ParsePattern(std::string_view format) {
        size_t i = 0;
        while (i < format.size()) {
            const char ch = format[i];
            if (innerWhite_) {
                if (IsWhite(ch)) {
                    ++i;
                    continue;
                }
                SkipWhite();
            }
            const int n = RepeatCount(format, i);
            size_t len = static_cast<size_t>(n);
            int value = 0;
            switch (ch) {
                case 'y':
                    // The raw digits are compared: "yy" and "yyyy" in one pattern never agree.
                    if (!TokenDigits(n, value)) return false;
                    if (n <= 2) result.twoDigitYear = true;
                    if (!SetField(result.year, value)) return false;
                    break;
                case 'M':
                    if (n <= 2) {
                        if (!TokenDigits(n, value)) return false;
                    } else {
                        const CultureInfo& inv = CultureInfo::InvariantCulture();
                        const int m = invariantNames_ ? MatchAnyName(c_.monthNames, c_.abbreviatedMonthNames, inv.monthNames,
                                                                     inv.abbreviatedMonthNames)
                                                      : MatchName(n == 3 ? c_.abbreviatedMonthNames : c_.monthNames);
                        if (m < 0) return false;
                        value = m + 1;
                    }
                    if (!SetField(result.month, value)) return false;
                    break;
                case 'd':
                    if (n <= 2) {
                        if (!TokenDigits(n, value)) return false;
                        if (!SetField(result.day, value)) return false;
                    } else {
                        const CultureInfo& inv = CultureInfo::InvariantCulture();
                        const int d = invariantNames_ ? MatchAnyName(c_.dayNames, c_.abbreviatedDayNames, inv.dayNames,
                                                                     inv.abbreviatedDayNames)
                                                      : MatchName(n == 3 ? c_.abbreviatedDayNames : c_.dayNames);
                        if (d < 0 || !SetField(result.dayOfWeek, d)) return false;
                    }
                    break;
                case 'h':
                case 'H':
                case 'm':
                case 's':
                    if (!TokenDigits(n == 1 ? 1 : 2, value)) return false;
                    if (ch == 'h') result.hour12 = true;
                    if (!SetField(ch == 'm' ? result.minute : (ch == 's' ? result.second : result.hour), value)) return false;
                    break;
                case 'f':
                case 'F': {
                    if (n > kFractionDigits) return false;
                    const size_t start = pos_;
                    if (!Digits(ch == 'f' ? n : 0, n, value)) return false;
                    const int digits = static_cast<int>(pos_ - start);
                    if (!SetFraction(value * kPow10[kFractionDigits - digits], digits)) return false;
                    break;
                }
                case 't': {
                    const std::string& am = c_.amDesignator;
                    const std::string& pm = c_.pmDesignator;
                    auto match = [&](const std::string& d) {
                        const std::string_view want = n == 1 ? std::string_view(d).substr(0, 1) : std::string_view(d);
                        return !want.empty() && StartsWithIgnoreCase(text_.substr(pos_), want) ? want.size() : size_t{0};
                    };
                    size_t amLen = match(am), pmLen = match(pm);
                    if (invariantNames_ && amLen == 0 && pmLen == 0) {
                        const CultureInfo& inv = CultureInfo::InvariantCulture();
                        amLen = match(inv.amDesignator);
                        pmLen = match(inv.pmDesignator);
                    }
                    if (amLen == 0 && pmLen == 0) {
                        if (!am.empty() || !pm.empty()) return false;  // a culture without designators
                        break;
                    }
                    if (!SetField(result.timeMark, pmLen > amLen ? 1 : 0)) return false;
                    pos_ += std::max(amLen, pmLen);
                    break;
                }
                case 'z':
                    if (!Offset(n)) return false;
                    break;
                case 'K':
                    // "Z", an offset, or nothing at all (an Unspecified value writes nothing).
                    len = 1;
                    if (pos_ < text_.size() && text_[pos_] == 'Z') {
                        ++pos_;
                        if (!SetUtc()) return false;
                    } else if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
                        if (!Offset(3)) return false;
                    }
                    break;
                case 'Z':
                    // As .NET's exact parser: an unquoted Z reads a UTC designator ("Z" or "GMT").
                    len = 1;
                    if (StartsWithIgnoreCase(text_.substr(pos_), "GMT")) pos_ += 3;
                    else if (pos_ < text_.size() && (text_[pos_] == 'Z' || text_[pos_] == 'z')) ++pos_;
                    else return false;
                    if (!SetUtc()) return false;
                    break;
                case 'g':
                    if (!c_.eraName.empty() && StartsWithIgnoreCase(text_.substr(pos_), c_.eraName)) pos_ += c_.eraName.size();
                    break;
                case ':':
                    len = 1;
                    if (!Separator(':', c_.timeSeparator)) return false;
                    break;
                case '/':
                    len = 1;
                    if (!Separator('/', c_.dateSeparator)) return false;
                    break;
                case '\'':
                case '"': {
                    std::string literal;
                    // An unclosed quote is a bad pattern: the parsers report it as no match.
                    try {
                        len = ReadQuoted(format, i, literal);
                    } catch (const FormatException&) {
                        return false;
                    }
                    if (!Literal(literal)) return false;
                    break;
                }
                case '%':
                    if (i + 1 >= format.size() || format[i + 1] == '%') return false;
                    if (!ParsePattern(format.substr(i + 1, 1))) return false;
                    len = 2;
                    break;
                case '\\':
                    if (i + 1 >= format.size()) return false;
                    if (!Literal(format.substr(i + 1, 1))) return false;
                    len = 2;
                    break;
                case '.':
                    len = 1;
                    if (!Literal(".")) {
                        // "ss.FFF" also reads a text without fraction: the F digits are optional.
                        if (i + 1 < format.size() && format[i + 1] == 'F') {
                            len += static_cast<size_t>(RepeatCount(format, i + 1));
                        } else {
                            return false;
                        }
                    }
                    break;
                default:
                    len = 1;
                    if (!Literal(format.substr(i, 1))) return false;
                    break;
            }
            i += len;
        }
        return true;
    }

    std::string_view text_;
    size_t pos_ = 0;
    const CultureInfo& c_;
    bool innerWhite_;
    bool trailingWhite_;
    bool invariantNames_;
};

// The exact parser follows the pattern's clock; the general one only moves the hour it read.
enum class HourRule : uint8_t { Exact, General };

// The hour once AM/PM is applied, as .NET; none when they contradict.
std::optional<int> ApplyTimeMark(const ParseResult& r, HourRule rule) {
    if (rule == HourRule::General || r.hour12) {
        int hour = r.hour < 0 ? 0 : r.hour;
        // An 'h' field without a designator is a morning hour; a designator without a time is
        // the start of its half of the day (".. AM" midnight, ".. PM" noon).
        const int mark = r.timeMark < 0 && r.hour12 && rule == HourRule::Exact ? 0 : r.timeMark;
        if (mark < 0) return hour;
        if (hour > (rule == HourRule::General && mark == 1 ? 23 : 12)) return std::nullopt;
        if (mark == 0 && hour == 12) hour = 0;
        if (mark == 1 && hour < 12) hour += 12;
        return hour;
    }
    // A 24-hour field with a designator: they must agree ("17:15 PM", never "03:15 PM"); a
    // designator with no hour at all reads as midnight, which only AM agrees with.
    if ((r.timeMark == 0 && r.hour >= 12) || (r.timeMark == 1 && r.hour < 12)) return std::nullopt;
    return r.hour < 0 ? 0 : r.hour;
}

std::optional<DateTime> Complete(const Parser& parser, const CultureInfo& culture, DateTimeStyles styles,
                                 HourRule hourRule = HourRule::Exact) {
    ParseResult r = parser.result;
    // The date parts the text left out, as .NET's defaults: no date at all is today (or
    // 0001-01-01 when asked), a month or day without a year is in this year.
    const bool timeOnly = r.year < 0 && r.month < 0 && r.day < 0;
    int year = r.year, month = r.month, day = r.day;
    if (timeOnly && HasFlag(styles, DateTimeStyles::NoCurrentDateDefault)) {
        year = month = day = 1;
    } else if (timeOnly || year < 0) {
        const std::optional<DateTime> today = detail::CurrentLocalDate();
        if (!today) return std::nullopt;  // no clock to tell today's date
        if (timeOnly) {
            year = today->Year();
            month = today->Month();
            day = today->Day();
        } else {
            year = today->Year();
        }
    } else if (r.twoDigitYear) {
        const int maxYear = culture.twoDigitYearMax;
        const int y = maxYear % 100;
        year = (maxYear / 100 - (year > y ? 1 : 0)) * 100 + year;
    }
    if (month < 0) month = 1;
    if (day < 0) day = 1;
    const std::optional<int> markedHour = ApplyTimeMark(r, hourRule);
    if (!markedHour) return std::nullopt;
    const int hour = *markedHour;
    const int minute = r.minute < 0 ? 0 : r.minute;
    const int second = r.second < 0 ? 0 : r.second;
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month))
        return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const int64_t ticks = DateTime::DateToTicks(year, month, day) + DateTime::TimeToTicks(hour, minute, second) + r.fraction;
    if (r.dayOfWeek >= 0 && static_cast<int>(DateTime(ticks).DayOfWeek()) != r.dayOfWeek) return std::nullopt;

    // Zones, as .NET's DateTimeStyles rules.
    const bool toUniversal = HasFlag(styles, DateTimeStyles::AdjustToUniversal);
    if (!r.zoneUsed) {
        if (HasFlag(styles, DateTimeStyles::AssumeLocal)) {
            if (!toUniversal) return DateTime(ticks, DateTimeKind::Local);
            r.zoneUsed = true;
            r.offset = TimeZoneInfo::LocalUtcOffset();
        } else if (HasFlag(styles, DateTimeStyles::AssumeUniversal)) {
            if (toUniversal) return DateTime(ticks, DateTimeKind::Utc);
            r.zoneUsed = true;
            r.offset = TimeSpan::Zero;
        } else {
            return DateTime(ticks, DateTimeKind::Unspecified);
        }
    }
    if (r.offset.Ticks() < -14 * TimeSpan::TicksPerHour || r.offset.Ticks() > 14 * TimeSpan::TicksPerHour)
        return std::nullopt;
    if (HasFlag(styles, DateTimeStyles::RoundtripKind) && r.zoneUtc) return DateTime(ticks, DateTimeKind::Utc);
    int64_t adjusted = ticks - r.offset.Ticks();
    if (!toUniversal) adjusted += TimeZoneInfo::LocalUtcOffset().Ticks();
    // A time on the first day (no date, NoCurrentDateDefault) that the zone moves before
    // 0001-01-01 wraps around to that day's end, as .NET does.
    if (ticks < TimeSpan::TicksPerDay && adjusted < 0) adjusted += TimeSpan::TicksPerDay;
    if (adjusted < DateTime::MinTicks || adjusted > DateTime::MaxTicks) return std::nullopt;
    return DateTime(adjusted, toUniversal ? DateTimeKind::Utc : DateTimeKind::Local);
}

std::optional<DateTime> ParseOne(std::string_view text, std::string_view format, const CultureInfo& culture,
                                 DateTimeStyles styles) {
    Parser parser(text, culture, styles);
    if (!parser.Run(format)) return std::nullopt;
    return Complete(parser, culture, styles);
}

// One form of the general parser: the invariant names and designators are known too, and AM/PM
// only moves the hour that was read.
std::optional<DateTime> ParseGeneral(std::string_view text, std::string_view format, const CultureInfo& culture,
                                     DateTimeStyles styles) {
    Parser parser(text, culture, styles, Names::CultureAndInvariant);
    if (!parser.Run(format)) return std::nullopt;
    return Complete(parser, culture, styles, HourRule::General);
}

// The order of day, month and year in the culture's short date ("DMY" for "dd.MM.yyyy"), as
// the general parser reads three numbers; "MDY" when the pattern does not tell.
std::string DateOrder(std::string_view pattern) {
    std::string order;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char ch = pattern[i];
        if (ch == '\\') {
            ++i;
        } else if (ch == '\'' || ch == '"') {
            const size_t close = pattern.find(ch, i + 1);
            if (close == std::string_view::npos) break;
            i = close;
        } else if (ch == 'd' || ch == 'M' || ch == 'y') {
            const char part = ch == 'd' ? 'D' : (ch == 'M' ? 'M' : 'Y');
            // "dddd" is the day's name, not its number.
            if (!(ch == 'd' && RepeatCount(pattern, i) > 2) && order.find(part) == std::string::npos) order += part;
            i += static_cast<size_t>(RepeatCount(pattern, i)) - 1;
        }
    }
    return order.size() == 3 ? order : std::string("MDY");
}

// The general parser's dates beyond the culture's own patterns, as .NET's reads them: three
// numbers split by the culture's date separator, '/' or '-' (a four-digit year first is always
// year-month-day; otherwise day and month in the culture's order), and dates with a month name
// in the culture's or the invariant language ("24 March 2016", "March 24, 2016", "March 2016",
// "March 24"); each alone, with a time (24-hour, or 12-hour with AM/PM) or with AM/PM only.
std::vector<std::string> GeneralForms(const CultureInfo& culture) {
    const std::string order = DateOrder(culture.shortDatePattern);
    std::vector<std::string> separators{"/", "-"};
    if (std::find(separators.begin(), separators.end(), culture.dateSeparator) == separators.end() &&
        !culture.dateSeparator.empty())
        separators.push_back(culture.dateSeparator);
    std::vector<std::string> dates;
    for (const std::string& sep : separators) {
        std::string quoted = "'";
        for (char ch : sep) {
            if (ch == '\'' || ch == '\\') quoted += '\\';
            quoted += ch;
        }
        quoted += "'";
        const std::string dayMonth = order == "DMY" || order == "YDM" ? "d" + quoted + "M" : "M" + quoted + "d";
        dates.push_back("yyyy" + quoted + (order == "YDM" ? "d" + quoted + "M" : "M" + quoted + "d"));
        dates.push_back(dayMonth + quoted + "yyyy");
        if (order == "YMD" || order == "YDM") dates.push_back("yy" + quoted + (order == "YDM" ? "d" + quoted + "M" : "M" + quoted + "d"));
        else dates.push_back(dayMonth + quoted + "yy");
    }
    for (const char* named : {"d MMMM yyyy", "MMMM d, yyyy", "MMMM d yyyy", "MMMM yyyy", "d MMMM", "MMMM d"})
        dates.emplace_back(named);
    std::vector<std::string> forms;
    for (const std::string& date : dates) {
        for (const char* time : {"", " H:m", " H:m:s", " H:m:s.FFFFFFF", " h tt", " h:m tt", " h:m:s tt", " tt"})
            forms.push_back(date + time);
    }
    forms.emplace_back("h tt");  // "10 AM": an hour alone, today
    return forms;
}

// "MM/dd/yyyy" -> "M/d/yyyy": two-letter numeric tokens made to accept one digit as well.
std::string Lenient(std::string_view pattern) {
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const char ch = pattern[i];
        if (ch == '\'' || ch == '"') {
            const size_t close = pattern.find(ch, i + 1);
            const size_t end = close == std::string_view::npos ? pattern.size() : close + 1;
            out.append(pattern.substr(i, end - i));
            i = end;
            continue;
        }
        const int n = RepeatCount(pattern, i);
        if (n == 2 && (ch == 'M' || ch == 'd' || ch == 'H' || ch == 'h')) out += ch;
        else out.append(pattern.substr(i, static_cast<size_t>(n)));
        i += static_cast<size_t>(n);
    }
    return out;
}

}  // namespace

std::string DateTimeFormat::StandardPattern(char format, const CultureInfo& c) {
    switch (format) {
        case 'd': return c.shortDatePattern;
        case 'D': return c.longDatePattern;
        case 'f': return c.longDatePattern + " " + c.shortTimePattern;
        case 'F': return c.fullDateTimePattern;
        case 'g': return c.shortDatePattern + " " + c.shortTimePattern;
        case 'G': return c.shortDatePattern + " " + c.longTimePattern;
        case 'm':
        case 'M': return c.monthDayPattern;
        case 'y':
        case 'Y': return c.yearMonthPattern;
        case 't': return c.shortTimePattern;
        case 'T': return c.longTimePattern;
        case 'o':
        case 'O': return std::string(kRoundTripPattern);
        case 's': return std::string(kSortablePattern);
        case 'u': return std::string(kUniversalSortablePattern);
        case 'r':
        case 'R': return std::string(kRfc1123Pattern);
        case 'U': return "";
        default: break;
    }
    throw FormatException("Input string was not in a correct format: unknown standard date format '" +
                          std::string(1, format) + "'.");
}

std::string DateTimeFormat::Format(const DateTime& value, std::string_view format, const CultureInfo& culture) {
    return FormatAny(value, std::nullopt, format, culture);
}

std::string DateTimeFormat::FormatWithOffset(const DateTime& clockTime, TimeSpan offset, std::string_view format,
                                             const CultureInfo& culture) {
    return FormatAny(clockTime, offset, format, culture);
}

std::optional<DateTime> DateTimeFormat::ParseExact(std::string_view text, std::string_view format,
                                                   const CultureInfo& culture, DateTimeStyles styles) {
    // As .NET: an empty text is refused whatever the format (even one that could read nothing).
    if (text.empty() || format.empty()) return std::nullopt;
    if (format.size() == 1) {
        const CultureInfo& invariant = CultureInfo::InvariantCulture();
        std::string pattern;
        try {
            pattern = StandardPattern(format[0], culture);
        } catch (const FormatException&) {
            return std::nullopt;
        }
        switch (format[0]) {
            case 'o':
            case 'O':
            case 's':
            case 'u':
            case 'r':
            case 'R': return ParseOne(text, pattern, invariant, styles);
            case 'U': {
                // The full pattern, read as universal time.
                Parser parser(text, culture, styles);
                if (!parser.Run(culture.fullDateTimePattern)) return std::nullopt;
                // As .NET: a zone of offset zero, not a UTC marker (RoundtripKind gives Local).
                parser.result.zoneUsed = true;
                parser.result.offset = TimeSpan::Zero;
                return Complete(parser, culture, styles);
            }
            default: return ParseOne(text, pattern, culture, styles);
        }
    }
    return ParseOne(text, format, culture, styles);
}

std::optional<DateTime> DateTimeFormat::Parse(std::string_view text, const CultureInfo& culture, DateTimeStyles styles) {
    styles = styles | DateTimeStyles::AllowWhiteSpaces;
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    // ISO 8601 first (the same in every culture), then the culture's date and date-time forms.
    static const char* const kIso[] = {
        "yyyy'-'M'-'d'T'H':'m':'s.FFFFFFFK", "yyyy'-'M'-'d'T'H':'mK", "yyyy'-'M'-'d H':'m':'s.FFFFFFFK",
        "yyyy'-'M'-'d H':'mK", "yyyy'-'M'-'dK", "ddd, d MMM yyyy H':'m':'s Z",
    };
    for (const char* format : kIso) {
        if (auto result = ParseGeneral(text, format, invariant, styles)) return result;
    }
    std::vector<std::string> patterns;
    for (char standard : {'G', 'g', 'd', 'F', 'f', 'D'}) {
        const std::string pattern = StandardPattern(standard, culture);
        patterns.push_back(pattern);
        patterns.push_back(Lenient(pattern));
    }
    // Seconds with a fraction, and the 12-hour clock, for the culture's short date.
    patterns.push_back(Lenient(culture.shortDatePattern) + " H:m:s.FFFFFFF");
    patterns.push_back(Lenient(culture.shortDatePattern) + " h:m:s tt");
    patterns.push_back(Lenient(culture.shortDatePattern) + " h:m tt");
    // A time alone ("07:08", "7:08 AM"): on today's date, as ParseExact defaults it.
    for (const std::string* time : {&culture.longTimePattern, &culture.shortTimePattern}) {
        patterns.push_back(*time);
        patterns.push_back(Lenient(*time));
    }
    for (const char* time : {"H:m:s.FFFFFFF", "h:m:s tt", "h:m tt"}) patterns.emplace_back(time);
    for (const std::string& pattern : patterns) {
        if (auto result = ParseGeneral(text, pattern, culture, styles)) return result;
    }
    for (const std::string& pattern : GeneralForms(culture)) {
        if (auto result = ParseGeneral(text, pattern, culture, styles)) return result;
    }
    return std::nullopt;
}

}  // namespace airport
