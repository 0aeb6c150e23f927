/*
 * Maps each subsidiary to its own localization key and looks the text up anew on every call.
 */
#include "game/data/core/SubsidiaryExtensions.h"

#include "game/data/lingwell/LocalizedString.h"

namespace airport {

std::string SubsidiaryExtensions::SubsidiaryToString(Subsidiary subsidiary) {
    switch (subsidiary) {
        case Subsidiary::LowCost: return Lingwell::LocalizedString::FromKey("Subsidiary/LowCost").ToString();
        case Subsidiary::Domestic: return Lingwell::LocalizedString::FromKey("Subsidiary/Domestic").ToString();
        case Subsidiary::International: return Lingwell::LocalizedString::FromKey("Subsidiary/International").ToString();
    }
    // Reached only by a number outside the three enumerators.
    return std::string();
}

}  // namespace airport
