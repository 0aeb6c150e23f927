#pragma once
// The hours of a contract's time slot as the player reads them (the contract popup shows them).
#include <string>

#include "game/data/core/SlotTime.h"

namespace airport {

class StateOfTheDayMethods {
public:
    // The localized text of "BaseTranslation/Time/EAM", "/AM", "/AN", "/PM" or "/ALL"; any other
    // value logs "Could not find state of the day!" and gives "".
    static std::string GetHours(SlotTime slotTime);
};

}  // namespace airport
