/*
 * Maps an area to a localization key and returns the translation of that key.
 */
#include "game/data/core/AreaMethods.h"

#include "engine/Debug.h"
#include "platform/localization/Localization.h"

namespace airport {

std::string AreaMethods::GetLocalizedName(Area area) {
    const char* key = nullptr;
    switch (area) {
        case Area::CheckIn: key = "Config/Buildables/CheckInDesk"; break;
        case Area::Security: key = "Config/Buildables/SecurityGate"; break;
        case Area::Gate: key = "AreaZone/BoardingArea"; break;
        case Area::Boarding: key = "Config/Buildables/BoardingDesk"; break;
        case Area::PoliceControl: key = "Config/Buildables/PoliceControl"; break;
    }
    // With no default case, key stays null for a value outside the five enumerators, such as one
    // cast from 5.
    if (!key) {
        engine::Debug::LogError("Area not defined! " + Tinkerholt::Extensions::EnumNames<Area>::Name(area));
        return {};
    }
    return platform::Localization::Translate(key);
}

}  // namespace airport
