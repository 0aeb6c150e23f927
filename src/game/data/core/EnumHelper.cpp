/*
 * Sorts buildable categories into interior and exterior and translates their names for display.
 */
#include "game/data/core/EnumHelper.h"

#include "platform/localization/Localization.h"

namespace airport {

// The namespace qualifier selects the free function; without it the name would resolve to this
// member and recurse endlessly.
bool EnumHelper::IsInteriorCategory(BuildableCategory category) { return airport::IsInteriorCategory(category); }

bool EnumHelper::IsExteriorCategory(BuildableCategory category) {
    switch (category) {
        case BuildableCategory::Tarmac:
        case BuildableCategory::Service:
        case BuildableCategory::Security:
        case BuildableCategory::Public:
        case BuildableCategory::WorksiteExterior: return true;
        // A category added to the enumeration stays non-exterior until it gets a case above.
        default: return false;
    }
}

std::string EnumHelper::ToLocalizationKey(BuildableCategory category) {
    return platform::Localization::Translate("UI/BuilderUI/BuildableCategory/" +
                                             Tinkerholt::Extensions::EnumNames<BuildableCategory>::Name(category));
}

}  // namespace airport
