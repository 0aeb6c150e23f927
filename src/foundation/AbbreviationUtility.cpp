/*
 * Writes a number either in full with separators or shortened to its largest fitting unit, using
 * integer arithmetic only, so the dropped digits are never rounded up.
 */
#include "foundation/AbbreviationUtility.h"

#include "foundation/tinkerholt/Numbers.h"

namespace airport {

std::string AbbreviationUtility::Format(int64_t number, AbbreviationMode mode) {
    if (mode == AbbreviationMode::None) return Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(number);
    static constexpr struct {
        int64_t scale;
        // Largest first, since the loop takes the first unit that fits.
        const char* suffix;
    } kUnits[] = {{1'000'000'000'000, "T"}, {1'000'000'000, "B"}, {1'000'000, "M"}, {1'000, "K"}};
    const bool negative = number < 0;
    // Negated as unsigned because the lowest int64_t has no positive counterpart.
    const uint64_t magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    for (const auto& unit : kUnits) {
        const uint64_t scale = static_cast<uint64_t>(unit.scale);
        if (magnitude < scale) continue;
        const uint64_t whole = magnitude / scale;
        // 1,234,567 leaves 234,567 after the whole million, which gives 2 and the text "1.2M".
        // 999,999 stays "999.9K", and a zero tenth is left out.
        const uint64_t tenth = (magnitude % scale) * 10 / scale;
        std::string text = (negative ? "-" : "") + std::to_string(whole);
        if (tenth != 0) text += "." + std::to_string(tenth);
        return text + unit.suffix;
    }
    return std::to_string(number);
}

}  // namespace airport
