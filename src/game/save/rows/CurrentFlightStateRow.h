#pragma once
// The service progress of an aircraft on the ground, table "current_flight": what its refuelling
// and catering had reached, so that a reload neither serves it twice nor forgets what its trucks
// carry. The aircraft builds it from its own state when the table is rewritten; the rest of the
// game reads it through the typed read.
#include <cstdint>
#include <string>

#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/DatabaseRow.h"

namespace airport {

class CurrentFlightStateRow : public DatabaseRow {
public:
    // Made from an aircraft on the ground by the simulation (CurrentFlightStateOf,
    // simulation/aircraft/CurrentFlightSave.h), which alone knows the aircraft and its trucks.
    CurrentFlightStateRow() = default;

    std::string _flightId;
    int64_t _fuelProcessStartTime = 0;
    int64_t _cateringProcessStartTime = 0;  // passenger aircraft only
    float _fuelWithdrawn = 0.0f;            // delivered plus what its trucks carry
    float _mealsWithdrawn = 0.0f;

    const std::string& FlightId() const { return _flightId; }
    int64_t FuelProcessStartTime() const { return _fuelProcessStartTime; }
    int64_t CateringProcessStartTime() const { return _cateringProcessStartTime; }
    float FuelWithdrawn() const { return _fuelWithdrawn; }
    float MealsWithdrawn() const { return _mealsWithdrawn; }
    void SetFuelProcessStartTime(int64_t time) { _fuelProcessStartTime = time; }
    void SetCateringProcessStartTime(int64_t time) { _cateringProcessStartTime = time; }

    static void DescribeColumns(Ledgerwick::RowMap<CurrentFlightStateRow>& map) {
        map.Field("_flightId", &CurrentFlightStateRow::_flightId).Rename("flight_id");
        map.Field("_fuelProcessStartTime", &CurrentFlightStateRow::_fuelProcessStartTime).Rename("fuel_process_start_time");
        map.Field("_cateringProcessStartTime", &CurrentFlightStateRow::_cateringProcessStartTime).Rename("catering_process_start_time");
        map.Field("_fuelWithdrawn", &CurrentFlightStateRow::_fuelWithdrawn).Rename("withdrawn_fuel");
        map.Field("_mealsWithdrawn", &CurrentFlightStateRow::_mealsWithdrawn).Rename("withdrawn_meals");
    }
};

}  // namespace airport
