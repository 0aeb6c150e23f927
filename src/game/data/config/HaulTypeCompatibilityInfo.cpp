/*
 * Loads an upgrade level's haul types from their names and joins them into one display text, both
 * in the order the pack lists them.
 */
#include "game/data/config/HaulTypeCompatibilityInfo.h"

#include "game/data/core/HaulTypeExtensions.h"
#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

std::string HaulTypeCompatibilityUpgradeLevel::GetFormattedValue() const {
    std::string text;
    for (size_t i = 0; i < _compatibleHaulTypes.size(); ++i) {
        // The separator precedes every entry but the first, so three types give two commas and an
        // empty list gives an empty text.
        if (i > 0) text += ", ";
        text += HaulTypeExtensions::ToShortString(_compatibleHaulTypes[i]);
    }
    return text;
}

void HaulTypeCompatibilityUpgradeLevel::Read(ConfigReader& reader) {
    UpgradeLevel::Read(reader);
    // Names only ("MediumHaul"); an absent list is an empty one.
    _compatibleHaulTypes.clear();
    if (!reader.Has("compatibleHaulTypes")) return;
    const std::vector<std::string> names = reader.StringList("compatibleHaulTypes");
    for (size_t i = 0; i < names.size(); ++i) {
        // The index goes into the error's field name: a bad second entry is reported at
        // "compatibleHaulTypes[1]".
        const auto haulType = Tinkerholt::Extensions::EnumNames<HaulType>::Parse(names[i], false);
        if (!haulType) reader.Fail("compatibleHaulTypes[" + std::to_string(i) + "]", "unknown value '" + names[i] + "' for HaulType");
        _compatibleHaulTypes.push_back(*haulType);
    }
}

}  // namespace airport
