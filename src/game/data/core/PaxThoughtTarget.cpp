/*
 * Maps the subject of a passenger's thought to the path of its icon sprite. Each case returns a
 * string literal, so the view stays valid for the whole run and the caller has nothing to keep
 * alive. The switch has no default, which lets a compiler warn about an enumerator without a case;
 * a value that matches none goes on to the throw.
 */
#include "game/data/core/PaxThoughtTarget.h"

#include <stdexcept>
#include <string>

namespace airport {

std::string_view PaxThoughtTargetMethods::GetIcon(PaxThoughtTarget target) {
    switch (target) {
        case PaxThoughtTarget::Density: return "PaxSatIcons/SP_PaxSatIcon_Terminal_Density";
        case PaxThoughtTarget::Pathfinding: return "PaxSatIcons/SP_PaxSatIcon_Terminal_Pathfinding";
        case PaxThoughtTarget::Food: return "PaxSatIcons/SP_PaxSatIcon_Service_Restauration";
        case PaxThoughtTarget::Comfort: return "PaxSatIcons/SP_PaxSatIcon_Service_Comfort";
        case PaxThoughtTarget::Luxury: return "PaxSatIcons/SP_PaxSatIcon_Service_Luxury";
        case PaxThoughtTarget::Entertainment: return "PaxSatIcons/SP_PaxSatIcon_Service_Entertainment";
        case PaxThoughtTarget::Shopping: return "PaxSatIcons/SP_PaxSatIcon_Service_Shopping";
        case PaxThoughtTarget::Fashion: return "PaxSatIcons/SP_PaxSatIcon_Service_Fashion";
        case PaxThoughtTarget::Facilities: return "PaxSatIcons/SP_PaxSatIcon_Service_Facilities";
        case PaxThoughtTarget::Hygiene: return "PaxSatIcons/SP_PaxSatIcon_Service_Hygiene";
        // These three share one delay icon, while BoardingTimeOut has a warning icon of its own.
        case PaxThoughtTarget::CheckIn:
        case PaxThoughtTarget::Boarding:
        case PaxThoughtTarget::Security: return "PaxSatIcons/SP_PaxSatIcon_Terminal_Delay";
        case PaxThoughtTarget::BoardingTimeOut: return "PaxSatIcons/SP_PaxSatIcon_StateWarningDelay";
    }
    // The message carries the raw number, as an unlisted value has no name to print.
    throw std::out_of_range("Index was outside the bounds of the array: PaxThoughtTarget " +
                            std::to_string(static_cast<int>(target)));
}

}  // namespace airport
