/*
 * Turns numbers into text and text into numbers by .NET's rules. Both directions go through one
 * form, a string of significant digits and a scale, worth 0.digits x 10^scale, where no digits
 * means zero. For formatting, a value is first brought into that form (a double by exact expansion
 * and rounding); a single letter with an optional precision then goes to NumberToString and any
 * other format to NumberToStringFormat. For parsing, ParseNumberText reads the allowed grammar,
 * and the integer and floating readers check the range. The Try functions return nothing on
 * failure where the Parse functions throw.
 */
#include "base/NumberFormat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/CultureInfo.h"
#include "base/Decimal.h"
#include "base/FormatException.h"
#include "base/detail/NumberBuffer.h"

namespace airport {

using detail::NumberBuffer;
using detail::NumberKind;

namespace {

// Several bytes long in UTF-8, so pictures are matched against it as a substring and never by a
// single char.
constexpr std::string_view kPerMille = "\u2030";

// Significant digits a double (a float) is written with, and the digits used when a format asks
// for more ("R" when the first do not read back, "G16"+, "E15"+).
constexpr int kDoubleDigits = 15;
constexpr int kDoubleMoreDigits = 17;
constexpr int kFloatDigits = 7;
constexpr int kFloatMoreDigits = 9;
// 2^96 - 1 has 29 digits, so this many hold any Decimal mantissa.
constexpr int kDecimalDigits = 29;

[[noreturn]] void BadFormat(std::string_view format) {
    throw FormatException("Format specifier '" + std::string(format) + "' was invalid.");
}

// "N2" -> ('N', 2); "G" -> ('G', -1); anything else is a custom format -> ('\0', -1). The
// precision has at most two digits: "F100" is a picture format (a literal F and 1, then zeros).
char ParseFormatSpecifier(std::string_view format, int& precision) {
    // Stays -1 for a bare letter and for a picture, which lets the formatters tell "F" from "F0".
    precision = -1;
    if (format.empty()) return 'G';
    const char ch = format[0];
    if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))) return '\0';
    size_t i = 1;
    int value = -1;
    if (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        value = format[i++] - '0';
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            value = value * 10 + (format[i++] - '0');
            // Once the value has two digits, a third one stays unread, and the length check below
            // then makes the format a picture. Leading zeros do not count: "F007" is precision 7.
            if (value >= 10) break;
        }
    }
    if (i != format.size()) return '\0';
    precision = value;
    return ch;
}

char Upper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

// ---- Digits of binary floating point ---------------------------------------------------------

// The exact decimal expansion of a finite double (every binary fraction is a finite decimal).
NumberBuffer ExactDigits(double value) {
    NumberBuffer nb;
    nb.kind = NumberKind::FloatingPoint;
    // signbit also sees the sign of -0.0, which a comparison with zero would miss.
    nb.negative = std::signbit(value);
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t mant = bits & ((uint64_t{1} << 52) - 1);
    int exp;
    // The value is mant x 2^exp. A normal number has a hidden top bit that is put back here; a
    // subnormal one has none and uses the fixed lowest exponent. 1075 is the bias 1023 plus the 52
    // fraction bits.
    if (biased == 0) {
        exp = -1074;
    } else {
        mant |= uint64_t{1} << 52;
        exp = biased - 1075;
    }
    if (mant == 0) return nb;
    // Dropping factors of two keeps the big integer small. 0.5 starts as 2^52 x 2^-53 and ends as
    // 1 x 2^-1.
    while ((mant & 1) == 0) {
        mant >>= 1;
        ++exp;
    }
    // Little-endian base-1e9 big integer.
    constexpr uint32_t kBase = 1'000'000'000;
    std::vector<uint32_t> limbs;
    while (mant != 0) {
        limbs.push_back(static_cast<uint32_t>(mant % kBase));
        mant /= kBase;
    }
    // A limb is below 10^9 and a factor at most 2^31, so the product and carry fit 64 bits. The
    // last carry can itself exceed 10^9, hence the loop that adds limbs.
    auto multiply = [&](uint32_t factor) {
        uint64_t carry = 0;
        for (uint32_t& limb : limbs) {
            const uint64_t v = uint64_t{limb} * factor + carry;
            limb = static_cast<uint32_t>(v % kBase);
            carry = v / kBase;
        }
        while (carry != 0) {
            limbs.push_back(static_cast<uint32_t>(carry % kBase));
            carry /= kBase;
        }
    };
    // m * 2^e with e < 0 is m * 5^-e / 10^-e.
    int pointShift = 0;
    if (exp >= 0) {
        // Goes in steps of 31 bits, as 2^31 is the largest power of two in a 32-bit factor.
        for (int k = exp; k > 0; k -= 31) multiply(uint32_t{1} << std::min(k, 31));
    } else {
        // 0.125 is 1 x 2^-3: multiplying by 5^3 gives 125, and the point then moves three places
        // left.
        pointShift = -exp;
        // Ends at 5^13, the largest power of five that fits 32 bits; bigger exponents are worked
        // off 13 at a time.
        constexpr uint32_t kPow5[] = {1,        5,         25,         125,         625,
                                      3125,     15625,     78125,      390625,      1953125,
                                      9765625,  48828125,  244140625,  1220703125};
        for (int k = -exp; k > 0; k -= 13) multiply(kPow5[std::min(k, 13)]);
    }
    // Only the top limb is written without padding. The others need their nine digits, or inner
    // zeros would vanish: limbs 1 and 5 are 1000000005, not 15.
    std::string text = std::to_string(limbs.back());
    for (size_t i = limbs.size() - 1; i-- > 0;) {
        const std::string part = std::to_string(limbs[i]);
        text.append(9 - part.size(), '0');
        text += part;
    }
    // Taken before the trailing zeros go, since the length of the full text tells where the point
    // is: "125" with a shift of 3 gives scale 0, so 0.125.
    nb.scale = static_cast<int>(text.size()) - pointShift;
    while (!text.empty() && text.back() == '0') text.pop_back();
    nb.digits = std::move(text);
    return nb;
}

// ---- Rounding and layout, as .NET's number formatter ------------------------------------------

char DigitAt(const NumberBuffer& nb, size_t i) { return i < nb.digits.size() ? nb.digits[i] : '\0'; }

// Keeps `pos` digits, rounding the rest half away from zero (the digits are exact).
void RoundNumber(NumberBuffer& nb, int pos) {
    std::string& d = nb.digits;
    // pos may be negative or beyond the digits. A negative one keeps nothing and gives zero. One
    // past the end rounds nothing and just drops trailing zeros.
    int i = 0;
    while (i < pos && i < static_cast<int>(d.size())) ++i;
    // The first dropped digit decides. "1996" cut to 3 digits sees the 6, steps back over both
    // nines and raises the 1, leaving "2" with the same scale, so still two thousand for a scale
    // of 4.
    if (i == pos && i < static_cast<int>(d.size()) && d[static_cast<size_t>(i)] >= '5') {
        while (i > 0 && d[static_cast<size_t>(i - 1)] == '9') --i;
        if (i > 0) {
            ++d[static_cast<size_t>(i - 1)];
        } else {
            // All kept digits were nines, or none were kept: the number becomes a 1 one place
            // higher. 0.996 to two digits turns into "1" with scale 1, and 0.6 to no digits does
            // the same.
            ++nb.scale;
            d[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && d[static_cast<size_t>(i - 1)] == '0') --i;
    }
    if (i == 0) {
        // A value that rounds to zero prints no sign: no format writes "-0".
        nb.negative = false;
        nb.scale = 0;
    }
    d.resize(static_cast<size_t>(i));
}

// A double as the formatters take it: rounded to `count` significant digits, halves away from
// zero on the exact binary value.
NumberBuffer DigitsOf(double value, int count) {
    NumberBuffer nb = ExactDigits(value);
    // Kept for NumberToString, which falls back on it when "G" names no precision.
    nb.precision = count;
    if (!nb.digits.empty()) RoundNumber(nb, count);
    return nb;
}

// Whether the digits read back as `value` (a float reads them as a double first, then narrows).
template <class T>
bool ReadsBack(const NumberBuffer& nb, T value) {
    // Zero has no digits and would give a text that cannot be read.
    if (nb.digits.empty()) return value == 0;
    // The sign is left out here, so the comparison at the end is with the magnitude.
    const std::string text = "0." + nb.digits + "e" + std::to_string(nb.scale);
    double parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Rounding up can push the digits of the largest values past the range of T, and they must not
    // be narrowed then.
    if (result.ec != std::errc() || parsed > std::numeric_limits<T>::max()) return false;
    return static_cast<T>(parsed) == std::fabs(value);
}

void FormatExponent(std::string& out, const CultureInfo& c, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += c.negativeSign;
        value = -value;
    } else if (positiveSign) {
        out += c.positiveSign;
    }
    // Pads but never cuts: 5 with three digits and a wanted sign gives E+005, while a longer
    // exponent is written whole.
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

void FormatGeneral(std::string& out, const NumberBuffer& nb, int maxDigits, const CultureInfo& c, char expChar,
                   bool suppressScientific) {
    int digPos = nb.scale;
    bool scientific = false;
    // 0.0001 has scale -3 and is written out; 0.00001 has scale -4 and becomes 1E-05. At the upper
    // end 1E+15 has scale 16, which is over the 15 digits of a double.
    if (!suppressScientific && (digPos > maxDigits || digPos < -3)) {
        digPos = 1;
        scientific = true;
    }
    size_t d = 0;
    if (digPos > 0) {
        // Digits that were stripped as trailing zeros are given back: "12" with scale 4 prints
        // 1200.
        do {
            const char ch = DigitAt(nb, d);
            out += ch != '\0' ? ch : '0';
            if (ch != '\0') ++d;
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    // The separator appears only if something follows it, so whole numbers end without one.
    if (DigitAt(nb, d) != '\0' || digPos < 0) {
        out += c.numberDecimalSeparator;
        // One zero for each step the scale lies below zero: "5" with scale -2 is 0.005.
        while (digPos < 0) {
            out += '0';
            ++digPos;
        }
        while (DigitAt(nb, d) != '\0') out += nb.digits[d++];
    }
    // The scale counts from 0.ddd but the text shows d.dd, so the exponent is one less.
    if (scientific) FormatExponent(out, c, nb.scale - 1, expChar, 2, true);
}

// maxDigits includes the digit before the point. "E2" comes in as 3, and 1234.5 gives 1.23E+003.
void FormatScientific(std::string& out, const NumberBuffer& nb, int maxDigits, const CultureInfo& c, char expChar) {
    size_t d = 0;
    out += DigitAt(nb, d) != '\0' ? nb.digits[d++] : '0';
    if (maxDigits != 1) out += c.numberDecimalSeparator;  // "E0" has no decimal point
    while (--maxDigits > 0) out += DigitAt(nb, d) != '\0' ? nb.digits[d++] : '0';
    // Zero has no leading digit to count from; without this case its exponent would come out as
    // -1.
    const int e = nb.digits.empty() ? 0 : nb.scale - 1;
    FormatExponent(out, c, e, expChar, 3, true);
}

void FormatFixed(std::string& out, const NumberBuffer& nb, int maxDigits, const CultureInfo& c, bool groupDigits) {
    int digPos = nb.scale;
    size_t d = 0;
    // Gives zeros once the digits run out, both for whole places and for decimals.
    auto next = [&] {
        const char ch = DigitAt(nb, d);
        if (ch == '\0') return '0';
        ++d;
        return ch;
    };
    if (digPos > 0) {
        const int group = c.numberGroupSize;
        for (int k = digPos; k > 0; --k) {
            out += next();
            // k counts the places left including this one. In 1234567 the separators follow the
            // digits at k = 7 and k = 4, and k > 1 keeps one from ending the number.
            if (groupDigits && group > 0 && k > 1 && (k - 1) % group == 0) out += c.numberGroupSeparator;
        }
    } else {
        out += '0';
    }
    if (maxDigits > 0) {
        out += c.numberDecimalSeparator;
        if (digPos < 0) {
            // These are the zeros between the point and the first digit. 0.00123 with "F4" holds
            // "12" with scale -2, so two zeros and two digits make 0.0012. They use up part of the
            // wanted decimals.
            const int zeros = std::min(-digPos, maxDigits);
            out.append(static_cast<size_t>(zeros), '0');
            maxDigits -= zeros;
        }
        while (maxDigits-- > 0) out += next();
    }
}

// '#', '-' and '%' are places for the number and the culture's own symbols; anything else, such as
// a blank, is copied.
void AppendPattern(std::string& out, std::string_view pattern, const std::string& number, const CultureInfo& c) {
    for (char ch : pattern) {
        if (ch == '#') out += number;
        else if (ch == '-') out += c.negativeSign;
        else if (ch == '%') out += c.percentSymbol;
        else out += ch;
    }
}

// The buffer is taken by value because the cases round and shift it in place. Each case rounds
// first and looks at the sign afterwards, since rounding to zero clears the sign.
std::string NumberToString(NumberBuffer nb, char fmt, int precision, const CultureInfo& c) {
    std::string out;
    switch (fmt) {
        case 'G':
        case 'g': {
            const char expChar = fmt == 'g' ? 'e' : 'E';
            if (precision < 1) {
                // Only a bare "G" comes here. "G0" has precision 0 and takes the rounding path
                // below, which drops a decimal's trailing zeros.
                if (nb.kind == NumberKind::Decimal && precision < 0) {
                    // A decimal prints all its digits, trailing zeros included, never in E-notation.
                    if (nb.negative && !nb.digits.empty()) out += c.negativeSign;
                    FormatGeneral(out, nb, static_cast<int>(nb.digits.size()), c, expChar, true);
                    return out;
                }
                precision = nb.precision;
            }
            RoundNumber(nb, precision);
            if (nb.negative) out += c.negativeSign;
            FormatGeneral(out, nb, precision, c, expChar, false);
            return out;
        }
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            if (precision < 0) precision = c.numberDecimalDigits;
            // The digits to keep are those before the point plus the decimals. 1234.567 with "F2"
            // has scale 4, so six digits stay and the text is 1234.57.
            RoundNumber(nb, nb.scale + precision);
            if (nb.negative) out += c.negativeSign;  // NumberNegativePattern 1 ("-n") in every culture here
            FormatFixed(out, nb, precision, c, fmt == 'N' || fmt == 'n');
            return out;
        }
        case 'E':
        case 'e': {
            if (precision < 0) precision = 6;
            // The precision of "E" counts decimals only; one more digit stands before the point.
            ++precision;
            RoundNumber(nb, precision);
            if (nb.negative) out += c.negativeSign;
            FormatScientific(out, nb, precision, c, fmt);
            return out;
        }
        case 'P':
        case 'p': {
            if (precision < 0) precision = c.percentDecimalDigits;
            // Multiplies by 100 without touching the digits. It has to come before rounding so
            // that the decimals are those of the percentage: 0.1234 with "P1" gets scale 2, keeps
            // three digits and shows 12.3.
            nb.scale += 2;
            RoundNumber(nb, nb.scale + precision);
            std::string number;
            FormatFixed(number, nb, precision, c, true);
            // Indexed by the culture's pattern numbers; the clamps below keep an odd number from
            // reading past the tables.
            static constexpr std::string_view kPositive[] = {"# %", "#%", "%#", "% #"};
            static constexpr std::string_view kNegative[] = {"-# %", "-#%", "-%#", "%-#", "%#-",  "#-%",
                                                             "#%-",  "-% #", "# %-", "% #-", "% -#", "#- %"};
            if (nb.negative) AppendPattern(out, kNegative[std::clamp(c.percentNegativePattern, 0, 11)], number, c);
            else AppendPattern(out, kPositive[std::clamp(c.percentPositivePattern, 0, 3)], number, c);
            return out;
        }
        default: break;
    }
    // Reached by a letter that has no case above, such as "Z", or "D" and "X" with a floating
    // value. BadFormat does not return.
    BadFormat(std::string(1, fmt) + (precision >= 0 ? std::to_string(precision) : ""));
}

// ---- Custom (picture) formats -------------------------------------------------------------

bool IsPerMille(std::string_view format, size_t i) { return format.substr(i, kPerMille.size()) == kPerMille; }

// Start of section `section` (0 positive, 1 negative, 2 zero); 0 when the format has no such section.
size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    size_t src = 0;
    while (src < format.size()) {
        const char ch = format[src++];
        // Quoted and escaped text is stepped over, so a semicolon inside it does not end a
        // section.
        if (ch == '\'' || ch == '"') {
            while (src < format.size() && format[src++] != ch) {}
        } else if (ch == '\\') {
            if (src < format.size()) ++src;
        } else if (ch == ';') {
            if (--section != 0) continue;
            // An empty section counts as absent and the first one is used: in "0;;zero" a negative
            // number falls back to "0", while zero finds "zero".
            if (src < format.size() && format[src] != ';') return src;
            return 0;
        }
    }
    return 0;
}

std::string NumberToStringFormat(NumberBuffer nb, std::string_view format, const CultureInfo& c) {
    int digitCount = 0, decimalPos = -1, firstDigit = 0x7FFFFFFF, lastDigit = 0;
    bool scientific = false, thousandSeps = false;
    size_t section = FindSection(format, nb.digits.empty() ? 2 : (nb.negative ? 1 : 0));
    // The first pass measures the picture and rounds. If the value becomes zero there, the zero
    // section is measured instead, so everything is reset at the top. By then the digits are gone,
    // so there is no third pass.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandSeps = false;
        int scaleAdjust = 0, thousandPos = -1, thousandCount = 0;
        size_t src = section;
        while (src < format.size() && format[src] != ';') {
            const char ch = format[src++];
            switch (ch) {
                case '#': ++digitCount; break;
                case '0':
                    // firstDigit is the place of the first '0' and lastDigit the place after the
                    // last one. Between them a digit is written even where the number has none.
                    if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // A comma means grouping or scaling, depending on what follows. In "#,##0,,"
                    // the first comma is followed by more digits and turns grouping on; the last
                    // two stand together at the end and are counted, so 1234567890 shows as 1,235.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%': scaleAdjust += 2; break;
                case '\'':
                case '"':
                    while (src < format.size() && format[src++] != ch) {}
                    break;
                case '\\':
                    if (src < format.size()) ++src;
                    break;
                case 'E':
                case 'e':
                    // An E is an exponent only when zeros follow, with or without a sign;
                    // otherwise it is plain text.
                    if ((src < format.size() && format[src] == '0') ||
                        (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0')) {
                        while (++src < format.size() && format[src] == '0') {}
                        scientific = true;
                    }
                    break;
                default:
                    if (IsPerMille(format, src - 1)) {
                        scaleAdjust += 3;
                        // The first byte of the sign has been consumed already, so only the rest
                        // is skipped.
                        src += kPerMille.size() - 1;
                    }
                    break;
            }
        }
        // Without a point, the point lies after the last digit place.
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos) scaleAdjust -= thousandCount * 3;  // "0," divides by 1000
            else thousandSeps = true;
        }
        if (!nb.digits.empty()) {
            nb.scale += scaleAdjust;
            // Whole digits plus the decimal places of the picture: 12.3456 with "0.00" has scale 2
            // and two decimals, so four digits stay and give 12.35. In scientific form the
            // exponent takes up the size, so the places alone count.
            const int pos = scientific ? digitCount : nb.scale + digitCount - decimalPos;
            RoundNumber(nb, pos);
            if (nb.digits.empty()) {
                // 0.01 with "0.0;-0.0;zero" rounds to nothing and is shown as "zero". Rounding has
                // set the scale to 0, so the second pass does not build on the first one's
                // adjustment.
                const size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            nb.negative = false;
            nb.scale = 0;
        }
        break;
    }

    // Both become distances from the point. "#00.0#" gives firstDigit 2, two forced whole places,
    // and lastDigit -1, one forced decimal.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos, adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the count of whole places still to come; it is 0 at the point and negative
        // after it. adjust is how many more whole digits the number has than the picture: 1234
        // with "0" gives 3, and 5 with "000" gives -2.
        digPos = std::max(nb.scale, decimalPos);
        adjust = nb.scale - decimalPos;
    }

    // Positions (digits left of the point) after which a group separator goes.
    std::vector<int> sepPositions;
    if (thousandSeps && !c.numberGroupSeparator.empty() && c.numberGroupSize > 0) {
        // Places that the number does not fill count only when a '0' forces them: 5 with "0,000"
        // still needs its separator and gives 0,005.
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = std::max(firstDigit, totalDigits);
        // Seven digits in groups of three give the positions 3 and 6. They are used from the back,
        // as the text is written from the left.
        for (int total = c.numberGroupSize; numDigits > total; total += c.numberGroupSize) sepPositions.push_back(total);
    }
    int sepIndex = static_cast<int>(sepPositions.size()) - 1;

    // The sign is added only for the first section. A negative section spells its own, so -5 with
    // "0;(0)" shows as (5).
    std::string out;
    // A value that rounded to zero has lost its sign already.
    if (nb.negative && section == 0) out += c.negativeSign;
    bool decimalWritten = false;
    size_t d = 0;
    auto appendSeparatorIfDue = [&] {
        if (thousandSeps && digPos > 1 && sepIndex >= 0 && digPos == sepPositions[static_cast<size_t>(sepIndex)] + 1) {
            out += c.numberGroupSeparator;
            --sepIndex;
        }
    };
    size_t src = section;
    while (src < format.size() && format[src] != ';') {
        char ch = format[src++];
        // Digits beyond the picture's places go out just before its first digit place or point,
        // after any literal in front: 1234 with "$0" gives $1234. Testing '.' as well covers
        // ".00", which has no whole place.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                out += DigitAt(nb, d) != '\0' ? nb.digits[d++] : '0';
                appendSeparatorIfDue();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char digit;
                if (adjust < 0) {
                    ++adjust;
                    // The number has no digit for this place yet: a '0' place prints a zero and a
                    // '#' before it prints nothing.
                    digit = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // After the digits run out, zeros go on only as far as the last '0' place: 1.5
                    // is 1.50 with "0.00" but 1.5 with "0.0#".
                    digit = DigitAt(nb, d) != '\0' ? nb.digits[d++] : (digPos > lastDigit ? '0' : '\0');
                }
                if (digit != '\0') {
                    out += digit;
                    appendSeparatorIfDue();
                }
                // Counts down even when nothing was printed, because the point is recognised by
                // digPos reaching 0.
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;  // repeated points are not echoed
                // Written only if a forced decimal or a remaining digit follows, so 5 with "0.##"
                // is plain 5.
                if (lastDigit < 0 || (decimalPos < digitCount && DigitAt(nb, d) != '\0')) {
                    out += c.numberDecimalSeparator;
                    decimalWritten = true;
                }
                break;
            case '%': out += c.percentSymbol; break;
            // Its effect on grouping or scale was worked out in the first pass.
            case ',': break;
            case '\'':
            case '"':
                while (src < format.size() && format[src] != ch) out += format[src++];
                if (src < format.size()) ++src;
                break;
            case '\\':
                if (src < format.size()) out += format[src++];
                break;
            case 'E':
            case 'e': {
                bool positiveSign = false;
                int zeros = 0;
                if (scientific) {
                    // Here src stands on a zero already, so it is counted now; after a sign the
                    // loop below counts them all.
                    if (src < format.size() && format[src] == '0') {
                        ++zeros;
                    } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
                        positiveSign = true;
                    } else if (src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0') {
                    } else {
                        out += ch;
                        break;
                    }
                    while (++src < format.size() && format[src] == '0') ++zeros;
                    zeros = std::min(zeros, 10);
                    // 12345 with "0.00E+00" has scale 5 and one whole place, so the exponent is 4
                    // and the text 1.23E+04.
                    const int exponent = nb.digits.empty() ? 0 : nb.scale - decimalPos;
                    FormatExponent(out, c, exponent, ch, zeros, positiveSign);
                    // Only the first exponent is filled in; a later one is copied as text.
                    scientific = false;
                } else {
                    out += ch;
                    if (src < format.size()) {
                        if (format[src] == '+' || format[src] == '-') out += format[src++];
                        while (src < format.size() && format[src] == '0') out += format[src++];
                    }
                }
                break;
            }
            default:
                if (IsPerMille(format, src - 1)) {
                    out += c.perMilleSymbol;
                    src += kPerMille.size() - 1;
                } else {
                    out += ch;
                }
                break;
        }
    }
    return out;
}

const CultureInfo& OrInvariant(const CultureInfo* culture) {
    return culture != nullptr ? *culture : CultureInfo::InvariantCulture();
}

template <class T>
std::string FormatFloating(T value, std::string_view format, const CultureInfo& c) {
    // ExactDigits takes finite values only, so these leave with the culture's symbols, whatever
    // the format says.
    if (std::isnan(value)) return c.nanSymbol;
    if (std::isinf(value)) return value > 0 ? c.positiveInfinitySymbol : c.negativeInfinitySymbol;
    constexpr bool isDouble = std::is_same_v<T, double>;
    constexpr int digits = isDouble ? kDoubleDigits : kFloatDigits;
    constexpr int moreDigits = isDouble ? kDoubleMoreDigits : kFloatMoreDigits;
    int precision = -1;
    const char fmt = ParseFormatSpecifier(format, precision);
    switch (Upper(fmt)) {
        case 'R': {
            // The general text of the usual digits when they read back, else of the longer ones;
            // always with an upper-case "E".
            NumberBuffer nb = DigitsOf(static_cast<double>(value), digits);
            // 1/3 as a float gives 0.3333333, which reads back as a different float, so nine
            // digits are used and the text is 0.333333343.
            if (!ReadsBack(nb, value)) nb = DigitsOf(static_cast<double>(value), moreDigits);
            const int generalDigits = nb.precision;
            return NumberToString(std::move(nb), 'G', generalDigits, c);
        }
        // "E" does not count its leading digit, so "E15" already needs 16 digits and the test is
        // >=. "G" counts all its digits, so 15 are still enough for "G15".
        case 'E': return NumberToString(DigitsOf(value, precision >= digits ? moreDigits : digits), fmt, precision, c);
        case 'G': return NumberToString(DigitsOf(value, precision > digits ? moreDigits : digits), fmt, precision, c);
        default: break;
    }
    // All other formats work on the usual digits, and places beyond them are zeros: 0.1f with "F9"
    // is 0.100000000.
    NumberBuffer nb = DigitsOf(static_cast<double>(value), digits);
    if (fmt != '\0') return NumberToString(std::move(nb), fmt, precision, c);
    return NumberToStringFormat(std::move(nb), format, c);
}

}  // namespace

// Used once a value is already in digits, by integers and Decimal. Floating values choose their
// digit count by the format and so have their own entry.
std::string detail::FormatNumber(NumberBuffer number, std::string_view format, const CultureInfo& culture) {
    int precision = -1;
    const char fmt = ParseFormatSpecifier(format, precision);
    if (fmt != '\0') return NumberToString(std::move(number), fmt, precision, culture);
    return NumberToStringFormat(std::move(number), format, culture);
}

// Taking the sign and magnitude apart lets one function serve both INT64_MIN and the largest
// unsigned value.
std::string NumberFormat::FormatInteger(bool negative, uint64_t magnitude, size_t byteSize, std::string_view format,
                                        const CultureInfo* culture) {
    const CultureInfo& c = OrInvariant(culture);
    int precision = -1;
    const char fmt = ParseFormatSpecifier(format, precision);
    if (fmt == 'X' || fmt == 'x') {
        // The two's complement bits of the value in its own width.
        uint64_t bits = negative ? uint64_t{0} - magnitude : magnitude;
        // Cuts the bits to the type's width, so -1 in two bytes is FFFF. Eight bytes are left out
        // because a shift by 64 is undefined.
        if (byteSize < 8) bits &= (uint64_t{1} << (byteSize * 8)) - 1;
        const char* hex = fmt == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        std::string digits;
        // Runs at least once, so zero gives "0".
        do {
            digits.insert(digits.begin(), hex[bits & 0xF]);
            bits >>= 4;
        } while (bits != 0);
        if (precision > static_cast<int>(digits.size())) digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
        return digits;
    }
    if (Upper(fmt) == 'D' || (Upper(fmt) == 'G' && precision < 1)) {
        // Decimal digits, zero-padded to the precision of "D".
        std::string digits = std::to_string(magnitude);
        // The zeros go in before the sign is added: -42 with "D5" is -00042. For "G" the precision
        // is below 1 here and pads nothing.
        if (precision > static_cast<int>(digits.size())) digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
        return negative ? c.negativeSign + digits : digits;
    }
    NumberBuffer nb;
    nb.negative = negative;
    // Zero stays without digits, which is how the formatters know it; it also keeps the loop that
    // strips zeros from emptying the string. 1200 becomes "12" with scale 4.
    if (magnitude != 0) {
        nb.digits = std::to_string(magnitude);
        nb.scale = static_cast<int>(nb.digits.size());
        while (nb.digits.back() == '0') nb.digits.pop_back();
    }
    return detail::FormatNumber(std::move(nb), format, c);
}

std::string NumberFormat::Format(double value, std::string_view format) {
    return FormatFloating(value, format, CultureInfo::InvariantCulture());
}
std::string NumberFormat::Format(double value, std::string_view format, const CultureInfo& culture) {
    return FormatFloating(value, format, culture);
}
std::string NumberFormat::Format(float value, std::string_view format) {
    return FormatFloating(value, format, CultureInfo::InvariantCulture());
}
std::string NumberFormat::Format(float value, std::string_view format, const CultureInfo& culture) {
    return FormatFloating(value, format, culture);
}
std::string NumberFormat::Format(const Decimal& value, std::string_view format) {
    return Format(value, format, CultureInfo::InvariantCulture());
}
std::string NumberFormat::Format(const Decimal& value, std::string_view format, const CultureInfo& culture) {
    NumberBuffer nb;
    nb.kind = NumberKind::Decimal;
    nb.precision = kDecimalDigits;
    nb.negative = value.IsNegative();
    std::string digits = value.MantissaDigits();
    // A zero mantissa has to leave the digits empty, as the text "0" would count as a significant
    // digit. Otherwise trailing zeros stay in: 1.50 is "150" with scale 1, and a bare "G" prints
    // 1.50.
    if (digits != "0") {
        nb.scale = static_cast<int>(digits.size()) - value.Scale();
        nb.digits = std::move(digits);
    }
    return detail::FormatNumber(std::move(nb), format, culture);
}

// ---- Parsing ---------------------------------------------------------------------------------

namespace {

constexpr size_t kMaxParsedDigits = 50;

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

struct ParsedNumber {
    bool negative = false;
    std::string digits;  // significant digits, no leading zeros
    int64_t scale = 0;   // value = 0.digits x 10^scale
};

bool Consume(std::string_view text, size_t& pos, std::string_view token) {
    // An empty token is refused because it would match everywhere without moving on, and the loops
    // that call this would not end.
    if (token.empty() || text.substr(pos, token.size()) != token) return false;
    pos += token.size();
    return true;
}

// .NET's number grammar for the allowed styles.
bool ParseNumberText(std::string_view text, NumberStyles styles, const CultureInfo& c, ParsedNumber& out) {
    size_t pos = 0;
    size_t end = text.size();
    if (HasFlag(styles, NumberStyles::AllowLeadingWhite))
        while (pos < end && IsWhite(text[pos])) ++pos;
    if (HasFlag(styles, NumberStyles::AllowTrailingWhite))
        while (end > pos && IsWhite(text[end - 1])) --end;
    text = text.substr(0, end);

    bool signSeen = false, parens = false, currencySeen = false;
    // Takes a sign and a currency symbol once each in either order, so both "-$5" and "$-5" can
    // pass. An opening parenthesis counts as the sign, which is why "(-5)" fails.
    auto leading = [&] {
        while (true) {
            if (!signSeen && HasFlag(styles, NumberStyles::AllowLeadingSign)) {
                if (Consume(text, pos, c.negativeSign)) {
                    out.negative = signSeen = true;
                    continue;
                }
                if (Consume(text, pos, c.positiveSign)) {
                    signSeen = true;
                    continue;
                }
            }
            if (!signSeen && !parens && HasFlag(styles, NumberStyles::AllowParentheses) && Consume(text, pos, "(")) {
                parens = out.negative = signSeen = true;
                continue;
            }
            if (!currencySeen && HasFlag(styles, NumberStyles::AllowCurrencySymbol) && Consume(text, pos, c.currencySymbol)) {
                currencySeen = true;
                continue;
            }
            return;
        }
    };
    leading();

    bool anyDigit = false, decimalSeen = false;
    while (pos < text.size()) {
        const char ch = text[pos];
        if (ch >= '0' && ch <= '9') {
            anyDigit = true;
            // Leading zeros are not stored, but after the point each lowers the scale: "0.005"
            // gives "5" with scale -2.
            if (out.digits.empty() && ch == '0') {
                if (decimalSeen) --out.scale;
            } else {
                // Significant digits past the 50th are dropped, as the classic runtime does.
                if (out.digits.size() < kMaxParsedDigits) out.digits += ch;
                // Raised for dropped digits too, so a very long whole number keeps its size and
                // loses only precision.
                if (!decimalSeen) ++out.scale;
            }
            ++pos;
            continue;
        }
        if (!decimalSeen && HasFlag(styles, NumberStyles::AllowDecimalPoint) && Consume(text, pos, c.numberDecimalSeparator)) {
            decimalSeen = true;
            continue;
        }
        // Group sizes are not checked: with a comma as separator, "1,2,3" reads as 123.
        if (anyDigit && !decimalSeen && HasFlag(styles, NumberStyles::AllowThousands) &&
            Consume(text, pos, c.numberGroupSeparator)) {
            continue;
        }
        break;
    }
    if (!anyDigit) return false;
    while (!out.digits.empty() && out.digits.back() == '0') out.digits.pop_back();
    // Undoes what the zeros after a point did to the scale, so "0.000" is a plain zero.
    if (out.digits.empty()) out.scale = 0;

    if (HasFlag(styles, NumberStyles::AllowExponent) && pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        // A separate position is used because this may not be an exponent after all. With "5e" no
        // digit follows, pos stays on the letter, and the check at the end refuses the text.
        size_t p = pos + 1;
        bool expNegative = false;
        if (Consume(text, p, c.negativeSign)) expNegative = true;
        else Consume(text, p, c.positiveSign);
        if (p < text.size() && text[p] >= '0' && text[p] <= '9') {
            int64_t exponent = 0;
            while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
                // Stops growing after six digits, far beyond any range the readers accept, so a
                // long exponent cannot overflow; its digits are still consumed.
                if (exponent < 100000) exponent = exponent * 10 + (text[p] - '0');
                ++p;
            }
            if (!out.digits.empty()) out.scale += expNegative ? -exponent : exponent;
            pos = p;
        }
    }

    // Trailing sign, currency symbol and closing parenthesis.
    while (pos < text.size()) {
        // A sign is accepted here only if none stood in front.
        if (!signSeen && HasFlag(styles, NumberStyles::AllowTrailingSign)) {
            if (Consume(text, pos, c.negativeSign)) {
                out.negative = signSeen = true;
                continue;
            }
            if (Consume(text, pos, c.positiveSign)) {
                signSeen = true;
                continue;
            }
        }
        if (!currencySeen && HasFlag(styles, NumberStyles::AllowCurrencySymbol) && Consume(text, pos, c.currencySymbol)) {
            currencySeen = true;
            continue;
        }
        if (parens && Consume(text, pos, ")")) {
            parens = false;
            continue;
        }
        if (HasFlag(styles, NumberStyles::AllowTrailingWhite) && IsWhite(text[pos])) {
            ++pos;
            continue;
        }
        break;
    }
    // Left-over text or an unclosed parenthesis makes the whole text invalid.
    return pos == text.size() && !parens;
}

// Overflow is kept apart from a malformed text because the throwing functions raise different
// exceptions for the two.
enum class IntResult { Ok, Format, Overflow };

IntResult ParseInteger(std::string_view text, NumberStyles styles, const CultureInfo& c, int64_t min, int64_t max,
                       int64_t& value) {
    ParsedNumber n;
    // Trailing zeros are gone from the digits, so "1.0" is "1" with scale 1 and passes the next
    // check, while "1.5" has two digits for scale 1 and is an overflow.
    if (!ParseNumberText(text, styles, c, n)) return IntResult::Format;
    // Digits past the decimal point: .NET accepts only zeros there (others overflow).
    if (n.scale < static_cast<int64_t>(n.digits.size())) return IntResult::Overflow;
    // A scale of 20 means at least 10^19, which is more than an int64_t holds.
    if (n.scale > 19) return IntResult::Overflow;
    uint64_t magnitude = 0;
    for (int64_t i = 0; i < n.scale; ++i) {
        // Gives back the zeros that parsing stripped: "1200" comes as "12" with scale 4.
        const int digit = i < static_cast<int64_t>(n.digits.size()) ? n.digits[static_cast<size_t>(i)] - '0' : 0;
        // Tested before multiplying, since unsigned arithmetic would wrap without notice.
        if (magnitude > (UINT64_MAX - static_cast<uint64_t>(digit)) / 10) return IntResult::Overflow;
        magnitude = magnitude * 10 + static_cast<uint64_t>(digit);
    }
    if (n.negative) {
        // Adding one before negating avoids overflow for INT64_MIN. For int32_t the limit is
        // 2147483648, one more than the positive side allows.
        const uint64_t limit = static_cast<uint64_t>(-(min + 1)) + 1;
        if (magnitude > limit) return IntResult::Overflow;
        value = magnitude == 0 ? 0 : -static_cast<int64_t>(magnitude - 1) - 1;
    } else {
        if (magnitude > static_cast<uint64_t>(max)) return IntResult::Overflow;
        value = static_cast<int64_t>(magnitude);
    }
    return IntResult::Ok;
}

enum class FloatResult { Ok, Format, Overflow };

// A double as the classic runtime reads it: a number of the allowed styles, else exactly one of
// the culture's NaN and infinity symbols (blanks around allowed). A value beyond the range is an
// overflow, not an infinity; a value too small for the range, and "-0", read as 0.
FloatResult ParseDoubleText(std::string_view text, NumberStyles styles, const CultureInfo& c, double& value) {
    ParsedNumber n;
    // The symbols are tried only after the number grammar fails, and they must match the trimmed
    // text exactly.
    if (!ParseNumberText(text, styles, c, n)) {
        std::string_view t = text;
        while (!t.empty() && IsWhite(t.front())) t.remove_prefix(1);
        while (!t.empty() && IsWhite(t.back())) t.remove_suffix(1);
        if (t == c.positiveInfinitySymbol) value = std::numeric_limits<double>::infinity();
        else if (t == c.negativeInfinitySymbol) value = -std::numeric_limits<double>::infinity();
        else if (t == c.nanSymbol) value = std::numeric_limits<double>::quiet_NaN();
        else return FloatResult::Format;
        return FloatResult::Ok;
    }
    value = 0;
    // Outside 400 places either way the result is certain, as doubles run from about 5e-324 to
    // 1.8e308.
    if (n.digits.empty() || n.scale < -400) return FloatResult::Ok;
    if (n.scale > 400) return FloatResult::Overflow;
    // Rebuilt with a plain point and no culture symbols, the one form from_chars reads.
    const std::string canonical = "0." + n.digits + "e" + std::to_string(n.scale);
    const auto result = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    // This error covers both ends of the range and leaves value unset, so the sign of the scale
    // tells a too large number from a too small one.
    if (result.ec == std::errc::result_out_of_range) {
        if (n.scale > 0) return FloatResult::Overflow;
        value = 0;
        return FloatResult::Ok;
    }
    if (std::isinf(value)) return FloatResult::Overflow;
    if (n.negative && value != 0) value = -value;
    return FloatResult::Ok;
}

// A float is read as a double and narrowed; beyond the float range it is an overflow.
FloatResult ParseFloatText(std::string_view text, NumberStyles styles, const CultureInfo& c, float& value) {
    double wide = 0;
    const FloatResult result = ParseDoubleText(text, styles, c, wide);
    // A failed read is passed on and value is left as it was.
    if (result != FloatResult::Ok) return result;
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    if (std::isfinite(wide) && std::fabs(wide) > kFloatMax) {
        // Narrowing rounds to nearest: from the halfway point to the next power of two on, a
        // value becomes an infinity, and that is an overflow.
        if (std::fabs(wide) >= 0x1.ffffffp127) return FloatResult::Overflow;
        // Between the largest float and the halfway point the nearest float is still the largest
        // one, so it is set directly.
        value = wide < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
        return FloatResult::Ok;
    }
    // Infinities and NaN read from the culture's symbols also come through here and stay what they
    // are.
    value = static_cast<float>(wide);
    return FloatResult::Ok;
}

[[noreturn]] void ThrowFormat(std::string_view text) {
    throw FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
}

template <class T>
T ParseIntegerOrThrow(std::string_view text, NumberStyles styles, int64_t min, int64_t max, const char* type) {
    int64_t value = 0;
    switch (ParseInteger(text, styles, CultureInfo::InvariantCulture(), min, max, value)) {
        // The cast loses nothing, because the value has been checked against the limits of T.
        case IntResult::Ok: return static_cast<T>(value);
        case IntResult::Overflow: throw std::overflow_error(std::string("Value was either too large or too small for an ") + type + ".");
        case IntResult::Format: break;
    }
    ThrowFormat(text);
}

// These two overloads let the templates below choose the reader by the type of value.
FloatResult ParseFloatingText(std::string_view text, NumberStyles styles, const CultureInfo& c, double& value) {
    return ParseDoubleText(text, styles, c, value);
}
FloatResult ParseFloatingText(std::string_view text, NumberStyles styles, const CultureInfo& c, float& value) {
    return ParseFloatText(text, styles, c, value);
}

template <class T>
std::optional<T> TryParseFloating(std::string_view text, NumberStyles styles, const CultureInfo& c) {
    T value = 0;
    // A malformed text and an overflow look the same to the caller here; ParseFloatingOrThrow
    // keeps them apart.
    if (ParseFloatingText(text, styles, c, value) != FloatResult::Ok) return std::nullopt;
    return value;
}

template <class T>
T ParseFloatingOrThrow(std::string_view text, NumberStyles styles, const CultureInfo& c, const char* type) {
    T value = 0;
    switch (ParseFloatingText(text, styles, c, value)) {
        case FloatResult::Ok: return value;
        case FloatResult::Overflow: throw std::overflow_error(std::string("Value was either too large or too small for a ") + type + ".");
        case FloatResult::Format: break;
    }
    // Reached only for a malformed text. It does not return, so the function needs no value after
    // it.
    ThrowFormat(text);
}

}  // namespace

std::optional<int32_t> NumberFormat::TryParseInt32(std::string_view text, NumberStyles styles) {
    return TryParseInt32(text, styles, CultureInfo::InvariantCulture());
}
std::optional<int32_t> NumberFormat::TryParseInt32(std::string_view text, NumberStyles styles, const CultureInfo& culture) {
    int64_t value = 0;
    // Parsed in 64 bits against the 32-bit limits, so a value outside them gives nullopt and is
    // not cut.
    if (ParseInteger(text, styles, culture, INT32_MIN, INT32_MAX, value) != IntResult::Ok) return std::nullopt;
    return static_cast<int32_t>(value);
}
std::optional<int64_t> NumberFormat::TryParseInt64(std::string_view text, NumberStyles styles) {
    return TryParseInt64(text, styles, CultureInfo::InvariantCulture());
}
std::optional<int64_t> NumberFormat::TryParseInt64(std::string_view text, NumberStyles styles, const CultureInfo& culture) {
    int64_t value = 0;
    if (ParseInteger(text, styles, culture, INT64_MIN, INT64_MAX, value) != IntResult::Ok) return std::nullopt;
    return value;
}
std::optional<double> NumberFormat::TryParseDouble(std::string_view text, NumberStyles styles) {
    return TryParseFloating<double>(text, styles, CultureInfo::InvariantCulture());
}
std::optional<double> NumberFormat::TryParseDouble(std::string_view text, NumberStyles styles, const CultureInfo& culture) {
    return TryParseFloating<double>(text, styles, culture);
}
std::optional<float> NumberFormat::TryParseFloat(std::string_view text, NumberStyles styles) {
    return TryParseFloating<float>(text, styles, CultureInfo::InvariantCulture());
}
std::optional<float> NumberFormat::TryParseFloat(std::string_view text, NumberStyles styles, const CultureInfo& culture) {
    return TryParseFloating<float>(text, styles, culture);
}

int32_t NumberFormat::ParseInt32(std::string_view text, NumberStyles styles) {
    // The integer Parse functions read with the invariant culture; another culture can be given
    // only to the Try forms.
    return ParseIntegerOrThrow<int32_t>(text, styles, INT32_MIN, INT32_MAX, "Int32");
}
int64_t NumberFormat::ParseInt64(std::string_view text, NumberStyles styles) {
    return ParseIntegerOrThrow<int64_t>(text, styles, INT64_MIN, INT64_MAX, "Int64");
}
double NumberFormat::ParseDouble(std::string_view text, NumberStyles styles) {
    return ParseDouble(text, styles, CultureInfo::InvariantCulture());
}
double NumberFormat::ParseDouble(std::string_view text, NumberStyles styles, const CultureInfo& culture) {
    return ParseFloatingOrThrow<double>(text, styles, culture, "Double");
}
float NumberFormat::ParseFloat(std::string_view text, NumberStyles styles) {
    // "Single" is .NET's name for float and appears only in the overflow message.
    return ParseFloatingOrThrow<float>(text, styles, CultureInfo::InvariantCulture(), "Single");
}

}  // namespace airport
