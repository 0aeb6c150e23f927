/*
 * Reads the base service's fields, then the starting meals and the storage cost multiplier, either
 * of which may be zero.
 */
#include "game/data/config/CateringService.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void CateringService::Read(ConfigReader& reader) {
    Service::Read(reader);
    _startingMeals = reader.Int("startingMeals", Bound::NonNegative);
    _storageCostMultiplier = reader.Float("storageCostMultiplier", Bound::NonNegative);
}

}  // namespace airport
