/*
 * Reads the catering settings after the common Service fields; the starting meals must not be
 * negative, the multiplier's sign is not checked.
 */
#include "foundation/config/CateringService.h"

#include "foundation/config/ConfigReader.h"

namespace airport {

void CateringService::Read(ConfigReader& reader) {
    Service::Read(reader);
    _startingMeals = reader.NonNegativeInt("startingMeals");
    _storageCostMultiplier = reader.Float("storageCostMultiplier");
}

}  // namespace airport
