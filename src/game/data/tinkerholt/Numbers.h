#pragma once
// Number display and small numeric helpers.
#include <cstdint>
#include <string>

namespace Tinkerholt::Extensions::Numbers {

// "{0:n0}" in the current culture: group separators, no decimals ("1,234,567" in English).
std::string FormatNumberWithSeparator(int32_t number);
std::string FormatNumberWithSeparator(int64_t number);
// The fraction of 1 times 100, without decimals, then " %": 0.256 gives "26 %".
std::string ToPercentageDisplay(float percentage);
// Linear map from [from1, to1] onto [from2, to2], without clamping.
float Remap(float value, float from1, float to1, float from2, float to2);
double Remap(double value, double from1, double to1, double from2, double to2);
// Nearest integer of the float read as a decimal of at most seven significant digits, halves away
// from zero: 2.5 gives 3, -2.5 gives -3, and 0.49999997f (0.5 as seven digits) gives 1.
int32_t ReallyRoundToInt(float f);

}  // namespace Tinkerholt::Extensions::Numbers
