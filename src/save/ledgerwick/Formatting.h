#pragma once
// Invariant-culture number texts as the save stores them, and their parsing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Ledgerwick::Formatting {

// General text with at most `precision` significant digits: trailing zeros dropped, exponent
// form ("1E+18", "1E-05") for exponents >= precision or <= -5; non-finite values give "NaN",
// "Infinity", "-Infinity".
std::string FormatGeneral(double value, int precision);
// A 64-bit float: at most 15 significant digits.
std::string FormatDouble(double value);
// A 32-bit float: at most 7 significant digits.
std::string FormatFloat(float value);
// A 32-bit float in the shortest text that reads back to the same float, general layout.
std::string FormatFloatRoundTrip(float value);

// Whole text (blanks around allowed, leading sign) as a 64-bit integer; no value on any other text.
std::optional<std::int64_t> ParseInt64(std::string_view text);
// Whole text as a 64-bit float in the invariant culture: blanks around, a leading sign, digits with
// optional thousands separators, a decimal point and an exponent; "NaN", "Infinity", "-Infinity".
std::optional<double> ParseDouble(std::string_view text);

}  // namespace Ledgerwick::Formatting
