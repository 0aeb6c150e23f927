/*
 * Reads a currency and an amount from a nested object; the keyed overload opens the child and
 * hands it to ReadObject, which also serves callers already holding the object's reader.
 */
#include "foundation/config/CurrencyOperationInfo.h"

#include "foundation/config/ConfigReader.h"
#include "foundation/config/CurrencyInfo.h"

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

}  // namespace airport
