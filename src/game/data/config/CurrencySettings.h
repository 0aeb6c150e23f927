#pragma once
// The designers' currency set-up: the currencies of a new game and, for each currency that can
// be turned into dollars, how many dollars one unit is worth.
#include <string_view>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/config/CurrencyOperationInfo.h"

namespace airport {

class CurrencyInfo;

class CurrencySettings : public ServerUpdatableConfig {
public:
    const std::vector<CurrencyInfo*>& Currencies() const { return _currencies; }
    // Dollars per unit, one entry per convertible currency, in order.
    const std::vector<CurrencyOperationInfo>& SoftCurrencyConversion() const { return _softCurrencyConversion; }
    // The first configured currency with that id (ordinal), or null.
    CurrencyInfo* GetCurrencyWithId(std::string_view id) const;

    // For settings built in code (tests, defaults).
    void Set(std::vector<CurrencyInfo*> currencies, std::vector<CurrencyOperationInfo> softCurrencyConversion) {
        _currencies = std::move(currencies);
        _softCurrencyConversion = std::move(softCurrencyConversion);
    }

    // Conversion rates are never negative.
    void Read(ConfigReader& reader) override;

private:
    std::vector<CurrencyInfo*> _currencies;
    std::vector<CurrencyOperationInfo> _softCurrencyConversion;
};

}  // namespace airport
