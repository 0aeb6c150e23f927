/*
 * Reads a currency's settings, giving every field except the type a default for when its key is
 * absent.
 */
#include "foundation/config/CurrencyInfo.h"

#include "foundation/config/ConfigReader.h"

namespace airport {

void CurrencyInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _name = reader.String("name", std::string());
    _type = reader.Enum<CurrencyType>("type");
    _initialValue = reader.Long("initialValue", int64_t{0});
    _hasLowerLimit = reader.Bool("hasLowerLimit", false);
    _hasUpperLimit = reader.Bool("hasUpperLimit", false);
    _minValue = reader.Long("minValue", int64_t{0});
    _maxValue = reader.Long("maxValue", int64_t{0});
    _logExpenseOverflow = reader.Bool("logExpenseOverflow", true);
    _spriteAtlasIndex = reader.Int("spriteAtlasIndex", 0, Bound::NonNegative);
    // Limits are compared only when both apply: a minimum of 100 with maxValue left at 0 is fine
    // without an upper limit, since MaxValue() then ignores the field.
    if (_hasLowerLimit && _hasUpperLimit && _minValue > _maxValue) reader.Fail("maxValue", "below the minimum value");
}

}  // namespace airport
