/*
 * Reads the fuel price per unit, the amount an order adds and the order's duration in seconds,
 * after the base class's fields.
 */
#include "foundation/config/FuelServiceGlobalInfo.h"

#include "foundation/config/ConfigReader.h"

namespace airport {

void FuelServiceGlobalInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _refuelPricePerFuelUnit = reader.Int("refuelPricePerFuelUnit");
    _fuelIncreaseOnOrder = reader.Int("fuelIncreaseOnOrder");
    _orderDurationInSeconds = reader.Long("orderDurationInSeconds");
}

}  // namespace airport
