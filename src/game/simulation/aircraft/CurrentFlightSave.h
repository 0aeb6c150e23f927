#pragma once
// The save row of an aircraft's service progress, made from the aircraft and the trucks serving it
// (the row is the save's; only the simulation knows the aircraft and its trucks).
#include "game/save/rows/CurrentFlightStateRow.h"

namespace airport {

class IEngineAircraft;

// From an aircraft on the ground: its flight id, the fuel delivered (refuel percentage x fuel
// needed) and its process start, plus what the fuel trucks now serving it carry; a passenger
// aircraft adds its meals the same way.
CurrentFlightStateRow CurrentFlightStateOf(IEngineAircraft& aircraft);

}  // namespace airport
