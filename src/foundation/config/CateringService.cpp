#include "foundation/config/CateringService.h"

#include "foundation/config/ConfigReader.h"

namespace airport {

void CateringService::Read(ConfigReader& reader) {
    Service::Read(reader);
    _startingMeals = reader.Int("startingMeals");
    if (_startingMeals < 0) reader.Fail("startingMeals", "must not be negative");
    _storageCostMultiplier = reader.Float("storageCostMultiplier");
}

}  // namespace airport
