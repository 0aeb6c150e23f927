/*
 * Reads an amount of one currency and formats it for display. Read only opens the nested object
 * and leaves the rest to ReadObject, so nested amounts and list entries follow the same rules.
 */
#include "game/data/config/CurrencyOperationInfo.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/CurrencyInfo.h"

namespace airport {

void CurrencyOperationInfo::Read(ConfigReader& reader, std::string_view key, Bound valueBound) {
    ConfigReader amount = reader.Child(key);
    ReadObject(amount, valueBound);
}

void CurrencyOperationInfo::ReadObject(ConfigReader& amount, Bound valueBound) {
    amount.Reference("currency", _currency);
    _value = amount.Long("value", valueBound);
    amount.CheckNoUnknownFields();
}

// With no currency set, sprite index 0 is used.
std::string CurrencyOperationInfo::Format(AbbreviationMode mode) const {
    return "<sprite=" + std::to_string(_currency ? _currency->SpriteAtlasIndex() : 0) + ">" + AbbreviationUtility::Format(_value, mode);
}

}  // namespace airport
