#pragma once
// What the row classes share beyond the mapping: the parse of an enumeration kept by name, the
// saturating money conversions, and the read that skips a stored row the game could not use.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/Rounding.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/data/tinkerholt/Strings.h"
#include "game/save/usersave/SaveReadException.h"
#include "game/data/ledgerwick/Database.h"

namespace airport::RowValues {

// The member an enumeration text names, parsed without regard to case; the parse error of
// Strings::ToEnum (std::invalid_argument) for a text that names no member.
template <class E>
E ParseStored(const std::string& text) {
    return Tinkerholt::Extensions::Strings::ToEnum<E>(text, true);
}

// The problem of a text that names no member of E, none when it names one. An empty text is
// fine when allowEmpty (the field then holds no value).
template <class E>
std::optional<std::string> CheckStored(const char* column, const std::string& text, bool allowEmpty) {
    if (text.empty() && allowEmpty) return std::nullopt;
    if (Tinkerholt::Extensions::EnumNames<E>::Parse(text, true)) return std::nullopt;
    return std::string("column \"") + column + "\" holds \"" + text + "\", which names no member";
}

// Money as a 32-bit column: clamped to the int32 range instead of wrapping; NaN gives 0.
inline int32_t SaturateToInt32(int64_t value) { return Rounding::SaturateToInt32(value); }
// The whole part (toward zero) of a double, clamped the same way.
inline int32_t SaturateToInt32(double value) { return Rounding::SaturateToInt32(value); }

}  // namespace airport::RowValues
