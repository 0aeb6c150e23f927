#include "base/Decimal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <string>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"

namespace airport {
namespace {

using u128 = unsigned __int128;

// Indexed directly by a scale, so it must reach Decimal::MaxScale (28). Entries up to 1e22 are
// exact doubles, the later ones the nearest double.
constexpr double kDoublePowers10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                      1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                      1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

// Exact up to n = 38, the largest power of ten that fits 128 bits; zero or a negative n gives 1.
u128 Pow10(int n) {
    u128 v = 1;
    while (n-- > 0) v *= 10;
    return v;
}

constexpr u128 kMaxMantissa = (u128{1} << 96) - 1;

u128 Mantissa(const Decimal& d) { return (u128{d.High32()} << 64) | d.Low64(); }

// The two casts split the mantissa into its low 64 and high 32 bits. They lose nothing only
// because anything of 2^96 or more has been refused first.
Decimal Make(u128 mantissa, bool negative, int scale) {
    if (mantissa > kMaxMantissa) throw std::overflow_error("Value was either too large or too small for a Decimal.");
    return Decimal::FromParts(static_cast<uint64_t>(mantissa), static_cast<uint32_t>(mantissa >> 64), negative, scale);
}

std::string ToDigits(u128 v) {
    // The loop below would leave zero as an empty string.
    if (v == 0) return "0";
    std::string s;
    while (v != 0) {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    }
    return s;
}

// .NET's conversion of a binary float to decimal: scale to `digits` significant digits in
// double arithmetic, round half to even, then remove trailing zeros from the scale.
Decimal FromBinary(double value, int biasedExponent, int bias, int digits) {
    // Must come before the cast to an integer further down, which is undefined for NaN and
    // infinities.
    if (std::isnan(value) || std::isinf(value)) throw std::overflow_error("Value was either too large or too small for a Decimal.");
    // The biases passed in are one less than the IEEE ones, so the magnitude of a normal value
    // lies in [2^(exp-1), 2^exp): 1.0f has biased exponent 127 and gets exp 1.
    const int exp = biasedExponent - bias;
    // 10^28 is just over 2^93: smaller exponents always round to zero.
    if (exp < -94 || value == 0) return Decimal();
    if (exp > 96) throw std::overflow_error("Value was either too large or too small for a Decimal.");
    const bool negative = value < 0;
    double dbl = std::fabs(value);
    const double limit = kDoublePowers10[digits];      // 1e7 or 1e15
    const double lower = kDoublePowers10[digits - 1];  // 1e6 or 1e14
    // Estimated power of ten of the value: exp * log10(2) with log10(2) * 2^16 = 19728.3.
    int power = (digits - 1) - ((exp * 19728) >> 16);
    // For 0.1f exp is -3, the shift floors to -1 and power is 6 + 1 = 7, so dbl becomes about
    // 1000000.015, a seven-digit whole part.
    if (power >= 0) {
        if (power > Decimal::MaxScale) power = Decimal::MaxScale;
        dbl *= kDoublePowers10[power];
    } else {
        // The estimate can be one too low for a value that already has the wanted digits. 9000000f
        // gives power -1 but is below 1e7; dividing would cost a digit, so it is kept as it is
        // with power 0.
        if (power != -1 || dbl >= limit) dbl /= kDoublePowers10[-power];
        else power = 0;
    }
    // The estimate can also fall a digit short: 0.5f gives power 6 and 500000, which becomes
    // 5000000 with power 7. At the largest scale there is no room left, and a tiny value keeps
    // fewer digits.
    if (dbl < lower && power < Decimal::MaxScale) {
        dbl *= 10;
        ++power;
    }
    uint64_t mant = static_cast<uint64_t>(dbl);
    const double rest = dbl - static_cast<double>(mant);
    // Half to even: 2.5 stays 2 and 3.5 becomes 4.
    if (rest > 0.5 || (rest == 0.5 && (mant & 1) != 0)) ++mant;
    if (mant == 0) return Decimal();
    // A scale cannot be negative, so the power goes back into the mantissa: 1e20f is 1000000 with
    // power -14 and is stored as 10^20 with scale 0.
    if (power < 0) return Make(u128{mant} * Pow10(-power), negative, 0);
    // For 0.1f this takes 1000000 with scale 7 down to 1 with scale 1.
    while (power > 0 && mant % 10 == 0) {
        mant /= 10;
        --power;
    }
    return Make(mant, negative, power);
}

}  // namespace

// Negating in unsigned arithmetic gives the magnitude 2^63 for INT64_MIN, where a signed negation
// would overflow.
Decimal::Decimal(int64_t value)
    : low_(value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value)), negative_(value < 0) {}

Decimal Decimal::FromParts(uint64_t low64, uint32_t high32, bool negative, int scale) {
    if (scale < 0 || scale > MaxScale)
        throw std::out_of_range("Decimal's scale value must be between 0 and 28, inclusive (got " + std::to_string(scale) + ").");
    Decimal d;
    d.low_ = low64;
    d.high_ = high32;
    d.negative_ = negative;
    d.scale_ = static_cast<uint8_t>(scale);
    return d;
}

Decimal Decimal::FromSingle(float value) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    // Widening to double is exact, but the exponent is read from the float's own bits, where it
    // takes 8 bits from bit 23.
    return FromBinary(static_cast<double>(value), static_cast<int>((bits >> 23) & 0xFF), 126, 7);
}

Decimal Decimal::FromDouble(double value) {
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    return FromBinary(value, static_cast<int>((bits >> 52) & 0x7FF), 1022, 15);
}

std::string Decimal::MantissaDigits() const { return ToDigits(Mantissa(*this)); }

std::string Decimal::ToString() const {
    // Built by appending (inserting into the digit string trips a false GCC 12 -Wrestrict).
    const std::string digits = MantissaDigits();
    std::string out;
    if (negative_ && !IsZero()) out += '-';
    if (scale_ == 0) return out + digits;
    // Below one: mantissa 5 with scale 3 needs two zeros after the point and gives 0.005.
    if (digits.size() <= scale_) {
        out += "0.";
        out.append(scale_ - digits.size(), '0');
        return out + digits;
    }
    const size_t whole = digits.size() - scale_;
    out.append(digits, 0, whole);
    out += '.';
    out.append(digits, whole, std::string::npos);
    return out;
}

std::string Decimal::ToString(std::string_view format) const { return NumberFormat::Format(*this, format); }
std::string Decimal::ToString(std::string_view format, const CultureInfo& culture) const {
    return NumberFormat::Format(*this, format, culture);
}

double Decimal::ToDouble() const {
    constexpr double kTwoTo64 = 18446744073709551616.0;
    // The high word times 2^64 is exact; the sum and the division can each round. A negative zero
    // comes back as -0.0.
    double dbl = (static_cast<double>(low_) + static_cast<double>(high_) * kTwoTo64) / kDoublePowers10[scale_];
    return negative_ ? -dbl : dbl;
}

int64_t Decimal::ToInt64() const {
    const u128 whole = Mantissa(*this) / Pow10(scale_);
    if (negative_) {
        if (whole > (u128{1} << 63)) throw std::overflow_error("Value was either too large or too small for an Int64.");
        // Subtracting one before negating and one after reaches -2^63 without overflow. Zero is
        // taken out first because whole - 1 would wrap, as for -0.5.
        return whole == 0 ? 0 : -static_cast<int64_t>(static_cast<uint64_t>(whole - 1)) - 1;
    }
    if (whole > static_cast<u128>(INT64_MAX)) throw std::overflow_error("Value was either too large or too small for an Int64.");
    return static_cast<int64_t>(whole);
}

int32_t Decimal::ToInt32() const {
    const int64_t v = ToInt64();
    if (v < INT32_MIN || v > INT32_MAX) throw std::overflow_error("Value was either too large or too small for an Int32.");
    return static_cast<int32_t>(v);
}

Decimal Decimal::Round(int decimals, MidpointRounding mode) const {
    if (decimals < 0 || decimals > MaxScale)
        throw std::out_of_range("Decimal can only round to between 0 and 28 digits of precision.");
    // Fewer decimals are not padded: 1.5 rounded to 2 stays 1.5. Past this line the divisor is at
    // least 10.
    if (scale_ <= decimals) return *this;
    // 2.345 to two decimals gives q = 234 and r = 5, exactly half of 10: ToEven keeps 2.34,
    // AwayFromZero makes it 2.35.
    const u128 divisor = Pow10(scale_ - decimals);
    const u128 mantissa = Mantissa(*this);
    u128 q = mantissa / divisor;
    const u128 r = mantissa % divisor;
    const u128 half = divisor / 2;  // divisor is even: exact half
    bool up = false;
    switch (mode) {
        case MidpointRounding::ToEven: up = r > half || (r == half && (q & 1) != 0); break;
        case MidpointRounding::AwayFromZero: up = r >= half; break;
        case MidpointRounding::ToZero: up = false; break;
        // q is a magnitude, so going down means a larger q for a negative value: -1.2 becomes -2.
        case MidpointRounding::ToNegativeInfinity: up = negative_ && r != 0; break;
        case MidpointRounding::ToPositiveInfinity: up = !negative_ && r != 0; break;
        default: throw std::invalid_argument("Invalid MidpointRounding value.");
    }
    if (up) ++q;
    return Make(q, negative_, decimals);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    const bool aZero = a.IsZero(), bZero = b.IsZero();
    if (aZero && bZero) return 0;
    const bool aNeg = a.negative_ && !aZero, bNeg = b.negative_ && !bZero;
    if (aNeg != bNeg) return aNeg ? -1 : 1;
    // Same sign: compare magnitudes, whole parts first, then fractions at a common scale.
    const u128 ma = Mantissa(a), mb = Mantissa(b);
    const u128 pa = Pow10(a.scale_), pb = Pow10(b.scale_);
    int magnitude = 0;
    // Bringing whole mantissas to one scale could need far more than 128 bits. The fractions alone
    // stay below 10^28 at the common scale: 0.1 and 0.10 both become 10 there.
    const u128 wa = ma / pa, wb = mb / pb;
    if (wa != wb) {
        magnitude = wa < wb ? -1 : 1;
    } else {
        const int scale = std::max(a.scale_, b.scale_);
        const u128 fa = (ma % pa) * Pow10(scale - a.scale_), fb = (mb % pb) * Pow10(scale - b.scale_);
        magnitude = fa < fb ? -1 : (fa > fb ? 1 : 0);
    }
    return aNeg ? -magnitude : magnitude;
}

}  // namespace airport
