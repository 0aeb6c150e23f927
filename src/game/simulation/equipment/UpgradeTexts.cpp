/*
 * Builds the display strings and log messages that the Upgrade template shares, along with its
 * overflow-proof arithmetic. The text functions look up a localized string or join parts already
 * formatted, while the numeric helpers clamp at the type's limits instead of wrapping. No state is
 * kept, so calls may come in any order.
 */
#include "game/simulation/equipment/UpgradeTexts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/Debug.h"
#include "game/data/core/Utils.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/data/core/AbbreviationUtility.h"

namespace airport {

std::string UpgradeTexts::Localized(const std::string& key) { return Lingwell::LocalizedString::FromKey(key).ToString(); }

std::string UpgradeTexts::WithVariable(const std::string& key, const std::string& value) {
    return Lingwell::LocalizedString::FromKey(key).Replace(kVariable, value).ToString();
}

std::string UpgradeTexts::GainDescription(const std::string& nextValue) { return kGainColor + nextValue; }

std::string UpgradeTexts::VehicleUpgradeDescription(const std::string& currentValue, const std::string& nextValue, bool hasNext) {
    // At the last level nextValue is ignored and the text carries no colour tag.
    if (!hasNext) return currentValue;
    return currentValue + " " + kGainColor + " -> " + nextValue;
}

// nextLevelPart is appended as it stands; Upgrade passes an empty string at the last level,
// leaving just the label and the amount.
std::string UpgradeTexts::AdditionalDailyCosts(int32_t boughtCosts, const std::string& nextLevelPart) {
    return Localized(kAdditionalDailyCostsKey) + Utils::DisplayDollarValue(int64_t{boughtCosts}, AbbreviationMode::None) + nextLevelPart;
}

std::string UpgradeTexts::NextLevelAdditionalDailyCost(int64_t cost) {
    return " (+" + Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(cost) + ")";
}

void UpgradeTexts::CheckLevel(int level, size_t count) {
    // The sign is tested before the cast to size_t. With 3 levels, 2 passes and 3 throws; with
    // none, every level throws.
    if (level < 0 || static_cast<size_t>(level) >= count)
        throw std::out_of_range("level: " + std::to_string(level) + " is outside the " + std::to_string(count) + " levels");
}

void UpgradeTexts::LogNoLevels(const std::string& id) { engine::Debug::LogError("[UPGRADE] Upgrade " + id + " has no levels!"); }

void UpgradeTexts::LogNoUpgradeAtTime(const std::string& id, int32_t purchases) {
    engine::Debug::LogError("[UPGRADE] Could not find the upgrade for " + id + ", has been upgraded " + std::to_string(purchases) +
                            " times");
}

int32_t UpgradeTexts::SaturatedAdd32(int32_t sum, int64_t value) {
    // Clamping the value first keeps the 64-bit addition itself from overflowing. For 2000000000
    // plus 5000000000, the value becomes 2147483647, the wide sum 4147483647 and the result
    // 2147483647.
    const int64_t wide =
        static_cast<int64_t>(sum) + std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(std::clamp<int64_t>(wide, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int64_t UpgradeTexts::SaturatedAdd64(int64_t sum, int64_t value) {
    int64_t result = 0;
    // A sum can only overflow when both operands have the same sign, so the sign of value tells
    // which limit was crossed.
    if (__builtin_add_overflow(sum, value, &result))
        return value > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return result;
}

int32_t UpgradeTexts::FloatTruncatedToInt32(float value) {
    if (std::isnan(value)) return 0;
    // These tests come before the cast because converting an out-of-range float is undefined. The
    // upper bound is 2^31, as a float cannot hold 2147483647 exactly; -2^31 itself fits, hence the
    // strict comparison below.
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace airport
