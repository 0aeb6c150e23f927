#pragma once
// A designer-set amount of one currency: a price, a reward, a conversion rate.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/core/AbbreviationUtility.h"

namespace airport {

class ConfigReader;
class CurrencyInfo;
enum class Bound;

class CurrencyOperationInfo {
public:
    CurrencyOperationInfo() = default;
    CurrencyOperationInfo(CurrencyInfo* currency, int64_t value) : _currency(currency), _value(value) {}

    CurrencyInfo* Currency() const { return _currency; }
    int64_t Value() const { return _value; }
    // "<sprite=N>" of the currency, then the value abbreviated in the mode.
    std::string Format(AbbreviationMode mode) const;

    // Reads {"currency": "<currency id>", "value": amount} from the nested object `key`, the
    // amount held to `valueBound`. The currency is a reference: the object must stay where it is
    // until the content pack has resolved it.
    void Read(ConfigReader& reader, std::string_view key, Bound valueBound);
    // The same from the object itself (an entry of a list).
    void ReadObject(ConfigReader& amount, Bound valueBound);

private:
    CurrencyInfo* _currency = nullptr;
    int64_t _value = 0;
};

}  // namespace airport
