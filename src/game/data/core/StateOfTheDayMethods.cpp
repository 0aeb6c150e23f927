/*
 * Maps a time slot to its translation key and returns the localised text for it.
 */
#include "game/data/core/StateOfTheDayMethods.h"

#include "engine/Debug.h"
#include "game/data/lingwell/LocalizedString.h"

namespace airport {

std::string StateOfTheDayMethods::GetHours(SlotTime slotTime) {
    const char* key = nullptr;
    switch (slotTime) {
        case SlotTime::EAM: key = "BaseTranslation/Time/EAM"; break;
        case SlotTime::AM: key = "BaseTranslation/Time/AM"; break;
        case SlotTime::AN: key = "BaseTranslation/Time/AN"; break;
        case SlotTime::PM: key = "BaseTranslation/Time/PM"; break;
        case SlotTime::ALL: key = "BaseTranslation/Time/ALL"; break;
    }
    // The key is still null only for a number cast from outside the enumeration, since each
    // SlotTime member has a case above.
    if (!key) {
        engine::Debug::LogError("Could not find state of the day!");
        return std::string();
    }
    return Lingwell::LocalizedString::FromKey(key).ToString();
}

}  // namespace airport
