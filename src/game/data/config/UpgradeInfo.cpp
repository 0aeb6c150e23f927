/*
 * Reads an upgrade's text keys and the fields its levels share, and refuses an info whose class
 * HasUpgradeFactory does not know. UpgradeInfoT::Read runs UpgradeInfo::Read first, then reads
 * each level in the place where it will stay. The saturating helpers are for level subclasses that
 * format their values.
 */
#include "game/data/config/UpgradeInfo.h"

#include <cmath>
#include <limits>

#include "base/Rounding.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/data/config/LiveEventData.h"
#include "game/data/config/CurrencyInfo.h"

namespace airport {

void UpgradeLevel::Read(ConfigReader& reader) {
    _purchasePrice.Read(reader, "purchasePrice", Bound::NonNegative);
    // Cleared first so that a second read without the field leaves no earlier skin behind.
    _upgradeSkin = nullptr;
    if (reader.Has("upgradeSkin")) reader.Reference("upgradeSkin", _upgradeSkin);
    _modelSprite = reader.String("modelSprite", std::string());
    _additionalDailyCost = reader.Long("additionalDailyCost", int64_t{0}, Bound::NonNegative);
}

int32_t UpgradeLevel::SaturatedReallyRoundToInt(float value) {
    // Tested first: NaN compares false with both limits and would otherwise reach the rounding.
    if (std::isnan(value)) return 0;
    // Beyond these the rounding cannot fit a 32-bit integer (2147483520 is the largest float below 2^31).
    if (value >= 2147483520.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return Tinkerholt::Extensions::Numbers::ReallyRoundToInt(value);
}

int64_t UpgradeLevel::SaturatedRoundToInt64(double value) {
    if (std::isnan(value)) return 0;
    // As a double this literal is exactly 2^63, one past the largest int64_t, so the test needs
    // >=. The next double below, 2^63 - 1024, still fits.
    if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return Rounding::RoundToInt64(value, MidpointRounding::ToEven);
}

void UpgradeInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _titleKey = reader.String("titleKey");
    _descriptionKey = reader.String("descriptionKey");
    _upgradeDescriptionKey = reader.String("upgradeDescriptionKey");
}

void UpgradeInfo::CheckReferences() const {
    if (!HasUpgradeFactory(*this))
        throw ContentPackError(Path(), "$type", "no upgrade is made for the upgrade '" + Id() + "' of this class");
}

}  // namespace airport
