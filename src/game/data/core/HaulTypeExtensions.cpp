/*
 * Turns a haul type into display text, icon paths or an analytics code. The first four methods
 * choose through Pick, and the two text methods then translate the chosen key. General aviation
 * has no text or icon here, so those four return an empty string for it, while the analytics
 * method has a code for it.
 */
#include "game/data/core/HaulTypeExtensions.h"

#include <stdexcept>

#include "platform/localization/Localization.h"

namespace airport {
namespace {

std::string Pick(HaulType haulType, const char* shortHaul, const char* mediumHaul, const char* longHaul) {
    switch (haulType) {
        case HaulType::ShortHaul: return shortHaul;
        case HaulType::MediumHaul: return mediumHaul;
        case HaulType::LongHaul: return longHaul;
        default: return {};
    }
}

// An empty key skips the lookup, so ToShortString(GeneralAviation) gives an empty string without
// asking the localization for a nameless entry.
std::string Translated(const std::string& key) { return key.empty() ? key : platform::Localization::Translate(key); }

}  // namespace

std::string HaulTypeExtensions::ToShortString(HaulType haulType) {
    return Translated(Pick(haulType, "Config/AircraftTypes/SH", "Config/AircraftTypes/MH", "Config/AircraftTypes/LH"));
}

std::string HaulTypeExtensions::HaulTypeToString(HaulType haulType) {
    return Translated(Pick(haulType, "Config/AircraftTypes/ShortHaul", "Config/AircraftTypes/MediumHaul",
                           "Config/AircraftTypes/LongHaul"));
}

// The path is returned untranslated, because it names an asset and not a text key.
std::string HaulTypeExtensions::HaulTypeIconToString(HaulType haulType) {
    return Pick(haulType, "Icons/SP_Icon_AircraftSH", "Icons/SP_Icon_AircraftMH", "Icons/SP_Icon_AircraftLH");
}

std::string HaulTypeExtensions::RampTypeIconToString(HaulType haulType) {
    return Pick(haulType, "Icons/SP_icon_Ramp_SH", "Icons/SP_icon_Ramp_MH", "Icons/SP_icon_Ramp_LH");
}

std::string HaulTypeExtensions::GetTypeForAnalytics(HaulType haulType) {
    switch (haulType) {
        case HaulType::ShortHaul: return "SH";
        case HaulType::MediumHaul: return "MH";
        case HaulType::LongHaul: return "LH";
        case HaulType::GeneralAviation: return "GA";
    }
    // Reached only by a number cast from outside the enumeration: 7 throws with "haulType: 7",
    // where Pick would quietly return an empty string.
    throw std::out_of_range("haulType: " + std::to_string(static_cast<int>(haulType)));
}

}  // namespace airport
