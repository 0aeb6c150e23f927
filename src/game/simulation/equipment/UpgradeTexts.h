#pragma once
// The texts, logs and saturating sums shared by every upgrade, whatever its types.
#include <cstdint>
#include <string>
#include <string_view>

namespace airport {

class UpgradeTexts {
public:
    static constexpr const char* kVariable = "#VARIABLE";
    static constexpr const char* kGainColor = "<color=#89DE21>";
    static constexpr const char* kAdditionalDailyCostsKey = "Config/Upgrades/AdditionalDailyCosts";
    static constexpr const char* kFundsErrorKey = "FloatingText/Equipment/UpgradeFundsError";

    // The translation of the key in the current language.
    static std::string Localized(const std::string& key);
    // The translation with "#VARIABLE" replaced by the value.
    static std::string WithVariable(const std::string& key, const std::string& value);
    // "<color=#89DE21>" followed by the next level's value (no closing tag).
    static std::string GainDescription(const std::string& nextValue);
    // The current-value text; with a next level, "{0} <color=#89DE21> -> {1}".
    static std::string VehicleUpgradeDescription(const std::string& currentValue, const std::string& nextValue, bool hasNext);
    // "{0}{1}{2}": the localized label, the dollar amount without abbreviation, the next level's part.
    static std::string AdditionalDailyCosts(int32_t boughtCosts, const std::string& nextLevelPart);
    // " (+" + the cost with thousands separators + ")".
    static std::string NextLevelAdditionalDailyCost(int64_t cost);

    // std::out_of_range naming "level" unless 0 <= level < count.
    static void CheckLevel(int level, size_t count);

    static void LogNoLevels(const std::string& id);
    static void LogNoUpgradeAtTime(const std::string& id, int32_t purchases);

    static int32_t SaturatedAdd32(int32_t sum, int64_t value);
    static int64_t SaturatedAdd64(int64_t sum, int64_t value);
    // Truncated toward zero; NaN gives 0, values beyond the range its limits.
    static int32_t FloatTruncatedToInt32(float value);
};

}  // namespace airport
