#pragma once
// Texts and icons of haul types. General aviation has none (the empty text), except its
// analytics code.
#include <string>

#include "game/data/core/HaulType.h"

namespace airport {

class HaulTypeExtensions {
public:
    static std::string ToShortString(HaulType haulType);          // translated "SH", "MH", "LH"
    static std::string HaulTypeToString(HaulType haulType);       // translated full name
    static std::string HaulTypeIconToString(HaulType haulType);   // sprite path
    static std::string RampTypeIconToString(HaulType haulType);   // sprite path
    // "SH", "MH", "LH", "GA"; another value is std::out_of_range naming "haulType".
    static std::string GetTypeForAnalytics(HaulType haulType);
};

}  // namespace airport
