#pragma once
// The flight-performance record names the placed ramp its aircraft used; the scene, which holds
// the placed ramps, answers for the simulation (installed with the engine's object).
namespace airport {

void InstallFlightPerformanceRampNames();

}  // namespace airport
