#pragma once
// The localized name of an airline subsidiary, shown with the airline's contracts.
#include <string>

#include "game/data/core/Subsidiary.h"

namespace airport {

class SubsidiaryExtensions {
public:
    // The text of "Subsidiary/LowCost", "Subsidiary/Domestic" or "Subsidiary/International"; the
    // empty text for any other value.
    static std::string SubsidiaryToString(Subsidiary subsidiary);
};

}  // namespace airport
