#pragma once
// The airfield equipment a flight's wear value applies to.
namespace airport {

enum class FlightWearEquipmentType : int { Runway = 0, Taxiway = 1, Ramp = 2 };

}  // namespace airport
