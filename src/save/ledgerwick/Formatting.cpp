/*
 * Turns numbers into invariant text and back. The formatters settle non-finite values and zero
 * first, take scientific text from the standard library, split it into sign, digits and exponent,
 * and let one layout routine choose between plain and exponent form. They differ in how many
 * digits they ask for. The parsers trim blanks, deal with the sign, and give no value unless the
 * number reader consumed the whole remaining text without overflow.
 */
#include "save/ledgerwick/Formatting.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Ledgerwick::Formatting {
namespace {

// Compared by hand because isspace depends on the C locale and is undefined for negative char
// values.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Lays out significant digits d1 d2 ... (value = 0.d1d2... * 10^(exponent+1)) as the invariant
// general format does.
std::string Layout(bool negative, std::string digits, int exponent, int scientificFrom) {
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out;
    if (negative) out += '-';
    // With a limit of 15, 1e14 is written out in full and 1e15 becomes "1E+15"; at the small end
    // 0.0001 stays plain and 0.00001 becomes "1E-05".
    if (exponent >= scientificFrom || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        // The exponent has at least two digits, so 5 gives "05" while 100 stays "100".
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (exponent < 0) {
        out += "0.";
        // Digits "12" with exponent -3 need two zeros after the point and give "0.0012".
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        // Exponent 2 means three integer digits: "5" is padded to "500", and "12345" is split into
        // "123.45". The padding restores zeros that were stripped at the top.
        const size_t integerDigits = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            out += digits;
            out.append(integerDigits - digits.size(), '0');
        } else {
            out.append(digits, 0, integerDigits);
            out += '.';
            out.append(digits, integerDigits, std::string::npos);
        }
    }
    return out;
}

// Splits a "d.ddde[+-]xx" scientific text into its digits and exponent.
void SplitScientific(const char* text, bool& negative, std::string& digits, int& exponent) {
    // For example "-1.2500e+03" gives negative, the digits "12500" and exponent 3.
    negative = *text == '-';
    if (negative) ++text;
    digits.clear();
    const char* p = text;
    for (; *p && *p != 'e' && *p != 'E'; ++p) {
        if (*p != '.') digits += *p;
    }
    exponent = (*p) ? std::atoi(p + 1) : 0;
}

std::optional<std::string> NonFinite(double value) {
    if (std::isnan(value)) return std::string("NaN");
    if (std::isinf(value)) return std::string(value < 0 ? "-Infinity" : "Infinity");
    return std::nullopt;
}

}  // namespace

std::string FormatGeneral(double value, int precision) {
    if (auto special = NonFinite(value)) return *special;
    // Negative zero also compares equal to 0, so it is written without a sign.
    if (value == 0) return "0";
    char buffer[64];
    // This form has one digit before the point, hence precision - 1 after it; precision must be at
    // least 1. Rounding happens here, before the exponent is read: 999.96 at precision 4 becomes
    // "1.000e+03" and is laid out as "1000".
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);
    bool negative = false;
    std::string digits;
    int exponent = 0;
    SplitScientific(buffer, negative, digits, exponent);
    return Layout(negative, digits, exponent, precision);
}

std::string FormatDouble(double value) { return FormatGeneral(value, 15); }

std::string FormatFloat(float value) { return FormatGeneral(static_cast<double>(value), 7); }

std::string FormatFloatRoundTrip(float value) {
    if (auto special = NonFinite(value)) return *special;
    if (value == 0) return "0";
    char buffer[64];
    // Without a precision, to_chars writes the shortest digits that read back to the same float:
    // 16777216 keeps all eight digits here, while FormatFloat gives "1.677722E+07". It adds no
    // terminator, so one byte is held back for the one the splitter needs.
    auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific);
    *result.ptr = '\0';
    bool negative = false;
    std::string digits;
    int exponent = 0;
    SplitScientific(buffer, negative, digits, exponent);
    // The shortest float text has at most 9 digits, so the 15-digit general layout keeps them all.
    return Layout(negative, digits, exponent, 15);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A digit has to follow the optional sign directly, so "-", "+-5" and "- 5" give no value.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    // Read as unsigned, because the magnitude of the smallest value, 9223372036854775808, does not
    // fit a signed 64-bit integer.
    std::uint64_t magnitude = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    if (negative) {
        if (magnitude > static_cast<std::uint64_t>(INT64_MAX) + 1) return std::nullopt;
        // The subtraction wraps modulo 2^64 and the cast turns it into the negative number, which
        // also works for the smallest value.
        return static_cast<std::int64_t>(0 - magnitude);
    }
    if (magnitude > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
}

std::optional<double> ParseDouble(std::string_view text) {
    text = Trim(text);
    // These spellings are case-sensitive; "nan" falls through to the loop and is refused at its
    // first letter.
    if (text == "NaN") return std::nan("");
    if (text == "Infinity" || text == "+Infinity") return INFINITY;
    if (text == "-Infinity") return -INFINITY;
    std::string cleaned;
    cleaned.reserve(text.size());
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') cleaned += '-';
        ++i;
    }
    bool digitSeen = false;
    bool inInteger = true;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digitSeen = true;
            cleaned += c;
        } else if (c == ',' && inInteger && digitSeen) {
            // Group lengths are not checked, so "1,234.5" reads as 1234.5 and "12,34" as 1234. A
            // comma before the first digit or after a point or exponent is refused.
            continue;  // thousands separator
        } else if (c == '.' || c == 'e' || c == 'E') {
            inInteger = false;
            cleaned += c;
        } else if ((c == '+' || c == '-') && !cleaned.empty() && (cleaned.back() == 'e' || cleaned.back() == 'E')) {
            cleaned += c;
        } else {
            return std::nullopt;
        }
    }
    if (cleaned.empty() || cleaned == "-") return std::nullopt;
    double value = 0;
    auto [ptr, ec] = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value, std::chars_format::general);
    // The loop does not count points or exponents; "1.2.3" is refused here because reading stops
    // at the second point, and "1e400" because it is out of range.
    if (ec != std::errc() || ptr != cleaned.data() + cleaned.size()) return std::nullopt;
    return value;
}

}  // namespace Ledgerwick::Formatting
