#pragma once
// A time slot taken on a piece of equipment or a vehicle by the offline simulation, in game
// seconds: from FromTime up to ToTime, with what booked it and for which flight.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace airport {

enum class ReservationReason : int32_t {
    Runway = 0,
    FuelTruck = 1,
    CateringTruck = 2,
    InspectionCar = 3,
    PushbackTruck = 4,
    StairTruckDisembark = 5,
    StairTruckBoarding = 6,
};

struct SimulationReservation {
    SimulationReservation() = default;
    SimulationReservation(int64_t fromTime, int64_t toTime, std::optional<ReservationReason> reason = std::nullopt,
                          std::string flightId = {})
        : FromTime(fromTime), ToTime(toTime), Reason(reason), FlightId(std::move(flightId)) {}

    void UpdateDuration(int64_t newDuration) { ToTime = FromTime + newDuration; }

    int64_t FromTime = 0;
    int64_t ToTime = 0;
    std::optional<ReservationReason> Reason;
    std::string FlightId;
};

}  // namespace airport
