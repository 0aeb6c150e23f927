#pragma once
// The fuel business: the money earned per unit of fuel put into an aircraft, and the fuel orders.
#include <cstdint>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class FuelServiceGlobalInfo : public ServerUpdatableConfig {
public:
    int32_t RefuelPricePerFuelUnit() const { return _refuelPricePerFuelUnit; }
    int32_t FuelIncreaseOnOrder() const { return _fuelIncreaseOnOrder; }
    int64_t OrderDurationInSeconds() const { return _orderDurationInSeconds; }
    void Read(ConfigReader& reader) override;

private:
    int32_t _refuelPricePerFuelUnit = 0;
    int32_t _fuelIncreaseOnOrder = 0;
    int64_t _orderDurationInSeconds = 0;
};

}  // namespace airport
