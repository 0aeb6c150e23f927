#pragma once
// The pending fuel order, the single row of table "fuel_order". Delivery times are real Unix
// seconds; speed-ups take seconds off the time set when ordering.
#include <cstdint>
#include <string>

#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/DatabaseRow.h"

namespace airport {

class FuelOrderRow : public DatabaseRow {
public:
    FuelOrderRow() = default;
    FuelOrderRow(int32_t fuelQuantity, int64_t deliveryTime) : _fuelQuantity(fuelQuantity), _originalDeliveryTime(deliveryTime) {}

    int32_t FuelQuantity() const { return _fuelQuantity; }
    int64_t OriginalDeliveryTime() const { return _originalDeliveryTime; }
    int64_t TimeReduction() const { return _timeReduction; }
    // The delivery time after the speed-ups (in the past when they exceed what was left).
    int64_t DeliveryTime() const;
    // Adds the seconds to the time reduction, then writes the reduction to the open save.
    void SpeedUpDelivery(int64_t seconds);
    // "- Fuel quantity: <n> | Delivery time: <UTC date in the current culture's "g" pattern>"
    std::string ToString() const;

    int32_t _fuelQuantity = 0;
    int64_t _originalDeliveryTime = 0;  // real Unix seconds
    int64_t _timeReduction = 0;

    static void DescribeColumns(Ledgerwick::RowMap<FuelOrderRow>& map) {
        map.Field("_fuelQuantity", &FuelOrderRow::_fuelQuantity).Rename("fuel_quantity");
        map.Field("_originalDeliveryTime", &FuelOrderRow::_originalDeliveryTime).Rename("delivery_time");
        map.Field("_timeReduction", &FuelOrderRow::_timeReduction).Rename("time_reduction");
    }
};

}  // namespace airport
