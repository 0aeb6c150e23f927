/*
 * Reads the fuel price, order size and order duration after the base fields, giving no default for
 * them and refusing negative values.
 */
#include "game/data/config/FuelServiceGlobalInfo.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void FuelServiceGlobalInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _refuelPricePerFuelUnit = reader.Int("refuelPricePerFuelUnit", Bound::NonNegative);
    _fuelIncreaseOnOrder = reader.Int("fuelIncreaseOnOrder", Bound::NonNegative);
    _orderDurationInSeconds = reader.Long("orderDurationInSeconds", Bound::NonNegative);
}

}  // namespace airport
