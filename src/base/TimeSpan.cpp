/*
 * Builds, scales, formats and parses time spans held as a signed 64-bit count of ticks. The From
 * methods go through Interval, which rounds to whole milliseconds, while Multiply and Divide go
 * through FromDoubleTicks and keep single ticks. Formatting first breaks the ticks into Parts,
 * then writes a standard layout or hands the pattern to FormatCustom. Parsing goes the other way
 * in ParseSpan, which reports an error kind that Parse turns into an exception and TryParse into
 * an empty result.
 */
#include "base/TimeSpan.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/CultureInfo.h"
#include "base/FormatException.h"
#include "base/Rounding.h"

namespace airport {
namespace {

TimeSpan Interval(double value, double scaleMilliseconds) {
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept a floating point Not-a-Number value.");
    const double millis = value * scaleMilliseconds;
    // .NET rounds to whole milliseconds, halves away from zero.
    const double rounded = millis + (value >= 0 ? 0.5 : -0.5);
    // The largest count of whole milliseconds whose ticks still fit in 64 bits. Testing against it
    // before the cast keeps both the cast and the multiplication in range, and turns an infinite
    // value into the overflow error.
    const double limit = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    if (rounded > limit || rounded < -limit) throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(static_cast<int64_t>(rounded) * TimeSpan::TicksPerMillisecond);
}

TimeSpan FromDoubleTicks(double ticks) {
    // 2^63 is the first double above the range; exactly 2^63 saturates as .NET does.
    constexpr double kTwo63 = 9223372036854775808.0;
    if (std::isnan(ticks) || ticks > kTwo63 || ticks < -kTwo63)
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    if (ticks == kTwo63) return TimeSpan::MaxValue;
    // -2^63 itself passes the test above and is exactly the smallest 64-bit value, so this cast is
    // in range.
    return TimeSpan(static_cast<int64_t>(ticks));
}

// Magnitudes of the parts of a span, computed on the unsigned magnitude so that MinValue works.
struct Parts {
    // The sign is kept apart because the other fields are magnitudes; whoever writes the text
    // decides whether to show it.
    bool negative;
    uint64_t days;
    int hours, minutes, seconds;
    int fraction;  // ticks within the second, 0..9999999
};

Parts Split(int64_t ticks) {
    Parts p{};
    p.negative = ticks < 0;
    const uint64_t mag = p.negative ? uint64_t{0} - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    p.days = mag / TimeSpan::TicksPerDay;
    uint64_t rest = mag % TimeSpan::TicksPerDay;
    p.hours = static_cast<int>(rest / TimeSpan::TicksPerHour);
    rest %= TimeSpan::TicksPerHour;
    p.minutes = static_cast<int>(rest / TimeSpan::TicksPerMinute);
    rest %= TimeSpan::TicksPerMinute;
    p.seconds = static_cast<int>(rest / TimeSpan::TicksPerSecond);
    p.fraction = static_cast<int>(rest % TimeSpan::TicksPerSecond);
    return p;
}

// The width is a minimum: 5 at width 2 gives "05", while 123 is written in full.
void AppendPadded(std::string& out, uint64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
    out += digits;
}

// Fraction digits without trailing zeros ("" when zero), limited to `digits` leading digits.
std::string TrimmedFraction(int fraction, int digits) {
    std::string text;
    // Padding to seven digits first gives each digit its place value: 500000 ticks become
    // "0500000" and end as "05". Cutting to fewer digits truncates and does not round.
    AppendPadded(text, static_cast<uint64_t>(fraction), 7);
    text.resize(static_cast<size_t>(digits));
    while (!text.empty() && text.back() == '0') text.pop_back();
    return text;
}

int RepeatCount(std::string_view format, size_t pos) {
    size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return static_cast<int>(end - pos);
}

[[noreturn]] void BadFormat() { throw FormatException("Input string was not in a correct format."); }

// Writes the magnitudes only, so a negative span loses its sign here. Hours stop at 23 and the
// rest is in the days: 30 hours with "%h" gives "6". Each pass of the loop handles one specifier
// or literal and sets len to the number of pattern characters it used.
std::string FormatCustom(const Parts& p, std::string_view format) {
    static constexpr int64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        int len = 1;
        switch (ch) {
            case 'h':
            case 'm':
            case 's': {
                len = RepeatCount(format, i);
                if (len > 2) BadFormat();
                const int v = ch == 'h' ? p.hours : (ch == 'm' ? p.minutes : p.seconds);
                AppendPadded(out, static_cast<uint64_t>(v), len);
                break;
            }
            case 'd':
                len = RepeatCount(format, i);
                if (len > 8) BadFormat();
                // Days have no upper field to carry into, so a short run such as "%d" still writes
                // the whole count.
                AppendPadded(out, p.days, len);
                break;
            case 'f':
                len = RepeatCount(format, i);
                if (len > 7) BadFormat();
                // Dividing drops the digits beyond the run without rounding: 1234567 with "fff" is
                // divided by 10^4 and gives 123. The limit of seven keeps the table index within 0
                // to 6.
                AppendPadded(out, static_cast<uint64_t>(p.fraction / kPow10[7 - len]), len);
                break;
            case 'F':
                len = RepeatCount(format, i);
                if (len > 7) BadFormat();
                // Unlike 'f', this writes nothing for a zero fraction; a separator written as a
                // literal before it stays.
                out += TrimmedFraction(p.fraction, len);
                break;
            case '\'':
            case '"': {
                // Only the same kind of quote closes the literal, so the other kind and
                // backslashes inside are copied as they are.
                const size_t close = format.find(ch, i + 1);
                if (close == std::string_view::npos) BadFormat();
                out.append(format.substr(i + 1, close - i - 1));
                len = static_cast<int>(close - i + 1);
                break;
            }
            case '%': {
                // "%x" formats one specifier on its own; "%%" and a trailing '%' are errors.
                if (i + 1 >= format.size() || format[i + 1] == '%') BadFormat();
                // The one-character pattern goes straight to this function because ToString takes
                // a single letter as a standard format: "%d" gives the days, "d" alone throws.
                out += FormatCustom(p, format.substr(i + 1, 1));
                len = 2;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) BadFormat();
                out += format[i + 1];
                len = 2;
                break;
            default:
                // Other characters, even ':' and '.', must be quoted or escaped: "hh\:mm" works,
                // "hh:mm" throws.
                BadFormat();
        }
        i += static_cast<size_t>(len);
    }
    return out;
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

enum class ParseError { None, Format, Overflow };

// Reads a span in two steps: the text is cut into digit runs and a string of separators, then the
// separators decide what each run means. result is written only on success.
ParseError ParseSpan(std::string_view text, const CultureInfo& culture, TimeSpan& result) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    // Numbers and the separators between them; the culture's decimal separator counts as '.'.
    std::vector<std::string_view> numbers;
    std::string seps;
    const std::string& dec = culture.numberDecimalSeparator;
    size_t i = 0;
    while (true) {
        const size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        // Digits are required at the start and after each separator, so "", ":30" and "1:" are
        // format errors.
        if (i == start) return ParseError::Format;
        numbers.push_back(text.substr(start, i - start));
        if (i == text.size()) break;
        if (text[i] == ':' || text[i] == '.') {
            seps += text[i];
            ++i;
        } else if (!dec.empty() && text.substr(i, dec.size()) == dec) {
            seps += '.';
            i += dec.size();
        } else {
            return ParseError::Format;
        }
    }
    // Which number is which, by the separator sequence.
    int d = -1, h = -1, m = -1, s = -1, f = -1;
    // A lone number is days. "1.02:03:04.5" has the separators ".::." and so reads as 1 day, 2
    // hours, 3 minutes, 4 seconds and a fraction. There is always one more number than separators,
    // which keeps these indices within the list.
    if (seps.empty()) d = 0;
    else if (seps == ":") h = 0, m = 1;
    else if (seps == "::") h = 0, m = 1, s = 2;
    else if (seps == "::.") h = 0, m = 1, s = 2, f = 3;
    else if (seps == ".:") d = 0, h = 1, m = 2;
    else if (seps == ".::") d = 0, h = 1, m = 2, s = 3;
    else if (seps == ".::.") d = 0, h = 1, m = 2, s = 3, f = 4;
    else if (seps == ":::") d = 0, h = 1, m = 2, s = 3;
    else if (seps == ":::.") d = 0, h = 1, m = 2, s = 3, f = 4;
    else return ParseError::Format;

    // A part that is absent counts as 0. Leading zeros go first so that they do not count toward
    // the ten-digit cap, which keeps stoull from overflowing.
    auto value = [&](int index, uint64_t max, uint64_t& out) {
        if (index < 0) {
            out = 0;
            return true;
        }
        std::string_view digits = numbers[static_cast<size_t>(index)];
        while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
        if (digits.size() > 10) return false;
        out = std::stoull(std::string(digits));
        return out <= max;
    };
    uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    // 10675199 is the number of whole days in the largest span. A part beyond its limit is an
    // overflow, not a format error: "24:00" fails this way because hours end at 23.
    if (!value(d, 10675199, days) || !value(h, 23, hours) || !value(m, 59, minutes) || !value(s, 59, seconds))
        return ParseError::Overflow;
    if (f >= 0) {
        std::string digits(numbers[static_cast<size_t>(f)]);
        if (digits.size() > 7) return ParseError::Overflow;
        // Zeros go on the right because the digits are decimal places: "5" becomes 5000000 ticks,
        // "05" becomes 500000.
        digits.append(7 - digits.size(), '0');
        fraction = std::stoull(digits);
    }
    // With the limits above the sum stays below 10675200 days of ticks, which fits in an unsigned
    // 64-bit value, so it cannot wrap before the range test.
    const uint64_t ticks = days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                           minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond + fraction;
    // The negative side reaches one tick further, which lets the text of MinValue be read back;
    // the negation below is unsigned for the same reason.
    const uint64_t limit = negative ? uint64_t{1} << 63 : static_cast<uint64_t>(INT64_MAX);
    if (ticks > limit) return ParseError::Overflow;
    result = TimeSpan(negative ? static_cast<int64_t>(uint64_t{0} - ticks) : static_cast<int64_t>(ticks));
    return ParseError::None;
}

}  // namespace

// The second argument is the number of milliseconds in the unit. Finer input is rounded away:
// FromSeconds(0.0004) is zero.
TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1.0); }

TimeSpan TimeSpan::Multiply(double factor) const {
    if (std::isnan(factor)) throw std::invalid_argument("TimeSpan does not accept a floating point Not-a-Number value.");
    // Rounds to whole ticks, halves to even: 5 ticks times 0.5 is 2.5 and gives 2.
    return FromDoubleTicks(Rounding::Round(static_cast<double>(ticks_) * factor));
}

TimeSpan TimeSpan::Divide(double divisor) const {
    if (std::isnan(divisor)) throw std::invalid_argument("TimeSpan does not accept a floating point Not-a-Number value.");
    // A zero divisor gives an infinity, or NaN for a zero span, and FromDoubleTicks throws
    // std::overflow_error for both.
    return FromDoubleTicks(Rounding::Round(static_cast<double>(ticks_) / divisor));
}

std::string TimeSpan::ToString() const { return ToString("c", CultureInfo::InvariantCulture()); }

std::string TimeSpan::ToString(std::string_view format) const {
    return ToString(format, CultureInfo::InvariantCulture());
}

std::string TimeSpan::ToString(std::string_view format, const CultureInfo& culture) const {
    const Parts p = Split(ticks_);
    std::string out;
    // This layout ignores the culture and can be read back by Parse: 1 day, 2 hours, 3 minutes and
    // 4.5 seconds give "1.02:03:04.5000000".
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        if (p.negative) out += '-';
        if (p.days != 0) {
            out += std::to_string(p.days);
            out += '.';
        }
        AppendPadded(out, static_cast<uint64_t>(p.hours), 2);
        out += ':';
        AppendPadded(out, static_cast<uint64_t>(p.minutes), 2);
        out += ':';
        AppendPadded(out, static_cast<uint64_t>(p.seconds), 2);
        if (p.fraction != 0) {
            out += '.';
            AppendPadded(out, static_cast<uint64_t>(p.fraction), 7);
        }
        return out;
    }
    // The short culture form leaves out zero days and trailing fraction zeros and does not pad the
    // hours: the same span gives "1:2:03:04.5" with a '.' separator.
    if (format == "g") {
        if (p.negative) out += culture.negativeSign;
        if (p.days != 0) {
            out += std::to_string(p.days);
            out += ':';
        }
        out += std::to_string(p.hours);
        out += ':';
        AppendPadded(out, static_cast<uint64_t>(p.minutes), 2);
        out += ':';
        AppendPadded(out, static_cast<uint64_t>(p.seconds), 2);
        const std::string fraction = TrimmedFraction(p.fraction, 7);
        if (!fraction.empty()) out += culture.numberDecimalSeparator + fraction;
        return out;
    }
    // The long culture form always shows days and seven fraction digits: "1:02:03:04.5000000".
    if (format == "G") {
        if (p.negative) out += culture.negativeSign;
        out += std::to_string(p.days);
        out += ':';
        AppendPadded(out, static_cast<uint64_t>(p.hours), 2);
        out += ':';
        AppendPadded(out, static_cast<uint64_t>(p.minutes), 2);
        out += ':';
        AppendPadded(out, static_cast<uint64_t>(p.seconds), 2);
        out += culture.numberDecimalSeparator;
        AppendPadded(out, static_cast<uint64_t>(p.fraction), 7);
        return out;
    }
    if (format.size() == 1) BadFormat();  // a single letter must be a standard format
    return FormatCustom(p, format);
}

TimeSpan TimeSpan::Parse(std::string_view text) { return Parse(text, CultureInfo::InvariantCulture()); }

TimeSpan TimeSpan::Parse(std::string_view text, const CultureInfo& culture) {
    TimeSpan result;
    switch (ParseSpan(text, culture, result)) {
        case ParseError::None: return result;
        case ParseError::Overflow:
            throw std::overflow_error("The TimeSpan string '" + std::string(text) +
                                      "' could not be parsed because at least one of the numeric components is out of range or contains too many digits.");
        case ParseError::Format: break;
    }
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) { return TryParse(text, CultureInfo::InvariantCulture()); }

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text, const CultureInfo& culture) {
    TimeSpan result;
    // Format and overflow errors both end as an empty result; a caller that must tell them apart
    // needs Parse.
    if (ParseSpan(text, culture, result) != ParseError::None) return std::nullopt;
    return result;
}

}  // namespace airport
