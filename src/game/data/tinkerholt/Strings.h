#pragma once
// Text helpers of the Tinkerholt utility library.
#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/data/tinkerholt/EnumNames.h"

#include "engine/Color.h"

namespace Tinkerholt::Extensions::Strings {

// The engine's rich-text colour markup: "<color=#RRGGBBAA>" + text + "</color>", each channel of
// the colour (0 to 1) as two upper-case hexadecimal digits (0 to 255, rounded).
std::string WithColor(std::string_view text, float r, float g, float b, float a = 1.0f);
std::string WithColor(std::string_view text, const airport::engine::Color& color);
// The same with the hexadecimal colour text given directly (without '#').
std::string WithColor(std::string_view text, std::string_view hexColor);

// Every occurrence of `what` in `text` replaced by `with`, left to right; a replacement is not
// searched again. An empty `what` changes nothing.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with);

// True for an absent text or one that is empty after trimming white space.
bool IsNullOrEmpty(std::string_view text);
bool IsNullOrEmpty(const std::optional<std::string>& text);
bool IsNullOrEmpty(const char* text);
inline bool IsNotNullOrEmpty(std::string_view text) { return !IsNullOrEmpty(text); }
inline bool IsNotNullOrEmpty(const std::optional<std::string>& text) { return !IsNullOrEmpty(text); }
inline bool IsNotNullOrEmpty(const char* text) { return !IsNullOrEmpty(text); }

// The member of enumeration T named `str` (its names come from EnumNames<T>); a decimal integer
// that is a member's value is accepted too. std::invalid_argument for any other text.
template <class T>
T ToEnum(std::string_view str, bool ignoreCase = false) {
    if (auto value = EnumNames<T>::Parse(str, ignoreCase)) return *value;
    throw std::invalid_argument("Requested value '" + std::string(str) + "' was not found.");
}

}  // namespace Tinkerholt::Extensions::Strings
