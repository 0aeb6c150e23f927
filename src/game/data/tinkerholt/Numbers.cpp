#include "game/data/tinkerholt/Numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "base/CultureInfo.h"
#include "base/Rounding.h"

namespace Tinkerholt::Extensions::Numbers {
namespace {

std::string Grouped(int64_t number, const airport::CultureInfo& culture) {
    // Magnitude as unsigned so that INT64_MIN has one too.
    uint64_t magnitude = number < 0 ? uint64_t(0) - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    const std::string digits = std::to_string(magnitude);
    const int group = culture.numberGroupSize > 0 ? culture.numberGroupSize : 3;
    std::string out;
    const int count = static_cast<int>(digits.size());
    for (int i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % group == 0) out += culture.numberGroupSeparator;
        out += digits[static_cast<std::size_t>(i)];
    }
    return number < 0 ? culture.negativeSign + out : out;
}

// The float as a decimal of seven significant digits (how the game's decimal conversion reads it).
double AsSevenDigitDecimal(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));
    return std::strtod(buffer, nullptr);
}

}  // namespace

std::string FormatNumberWithSeparator(int32_t number) { return FormatNumberWithSeparator(int64_t{number}); }

std::string FormatNumberWithSeparator(int64_t number) { return Grouped(number, airport::CultureInfo::CurrentCulture()); }

std::string ToPercentageDisplay(float percentage) {
    const float scaled = percentage * 100.0f;
    if (std::isnan(scaled)) return airport::CultureInfo::CurrentCulture().nanSymbol + " %";
    if (std::isinf(scaled)) {
        const auto& culture = airport::CultureInfo::CurrentCulture();
        return (scaled > 0 ? culture.positiveInfinitySymbol : culture.negativeInfinitySymbol) + " %";
    }
    const double rounded = airport::Rounding::Round(AsSevenDigitDecimal(scaled), airport::MidpointRounding::AwayFromZero);
    // "F0": no group separators; a value that rounds to zero shows no sign.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded == 0.0 ? 0.0 : rounded);
    std::string text = buffer;
    if (!text.empty() && text[0] == '-') text = airport::CultureInfo::CurrentCulture().negativeSign + text.substr(1);
    return text + " %";
}

float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

double Remap(double value, double from1, double to1, double from2, double to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

int32_t ReallyRoundToInt(float f) {
    if (!std::isfinite(f)) throw std::overflow_error("Value was either too large or too small for a Decimal.");
    // Below a million, seven significant digits move a value by at most half a millionth of it: a
    // value farther than a millionth of itself from a half rounds as it stands, the same integer
    // without the decimal's text round trip (the grids ask for thousands at each placement).
    const double value = static_cast<double>(f);
    const double magnitude = std::fabs(value);
    if (magnitude < 1e6) {
        const double whole = std::floor(magnitude);
        const double fraction = magnitude - whole;
        if (std::fabs(fraction - 0.5) > magnitude * 1e-6) {
            const double rounded = fraction > 0.5 ? whole + 1.0 : whole;
            return static_cast<int32_t>(value < 0.0 ? -rounded : rounded);
        }
    }
    return airport::Rounding::RoundToInt32(AsSevenDigitDecimal(f), airport::MidpointRounding::AwayFromZero);
}

}  // namespace Tinkerholt::Extensions::Numbers
