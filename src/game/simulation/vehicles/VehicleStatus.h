#pragma once
// Where a ground vehicle is in its round: parked, at its service building, on its way to or at the
// ramp, or driving back to its parking spot.
#include <cstdint>

namespace airport {

enum class VehicleStatus : int32_t {
    Available = 0,
    // Service vehicles only: driving to, and working at, their place at the service building.
    GoingToServiceBuilding = 1,
    ActionAtServiceBuilding = 2,
    GoingToRamp = 3,
    // Stopped: at the ramp until the aircraft needs it, or at the service building until a place frees.
    Waiting = 4,
    ActionAtRamp = 5,
    BackToParkingPosition = 6,
};

}  // namespace airport
