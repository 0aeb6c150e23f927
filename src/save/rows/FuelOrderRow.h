#pragma once
// The pending fuel order, the single row of table "fuel_order".
#include <cstdint>

#include "save/ledgerwick/RowMapping.h"
#include "save/rows/DatabaseRow.h"

namespace airport {

class FuelOrderRow : public DatabaseRow {
public:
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
