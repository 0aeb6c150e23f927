#include "game/data/config/CurrencySettings.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/CurrencyInfo.h"

namespace airport {

CurrencyInfo* CurrencySettings::GetCurrencyWithId(std::string_view id) const {
    for (CurrencyInfo* info : _currencies)
        if (info && info->Id() == id) return info;
    return nullptr;
}

void CurrencySettings::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("currencies", _currencies);
    std::vector<ConfigReader> entries = reader.Children("softCurrencyConversion");
    // Sized first: each entry's currency is resolved into its place once the pack is loaded.
    _softCurrencyConversion.assign(entries.size(), CurrencyOperationInfo());
    for (size_t i = 0; i < entries.size(); ++i) _softCurrencyConversion[i].ReadObject(entries[i], Bound::NonNegative);
}

}  // namespace airport
