/*
 * Gives the general-aviation aircraft its ramp and its progress values, and drives it in play and
 * in the offline replay. Both drivers try the landing steps first and go on to the later ones only
 * when those return false.
 */
#include "simulation/aircraft/GeneralAviationEngineAircraft.h"

#include "simulation/GameEngine.h"
#include "simulation/SimulationEngine.h"
#include "simulation/aircraft/EngineGeneralAviationRamp.h"
#include "simulation/LightSimulation.h"
#include "simulation/aircraft/detail/PlannedStayReplay.h"

namespace airport {

GeneralAviationEngineAircraft::GeneralAviationEngineAircraft(GeneralAviationFlight& flight, const AircraftSpeedInfo* aircraftSpeedInfo,
                                                             engine::Vector3 position)
    : GenericEngineAircraft(flight, aircraftSpeedInfo, position) {
    // The flight's ramp, by its UID (none when no such ramp is registered).
    for (EngineGeneralAviationRamp* ramp : SimulationEngine::EngineGeneralAviationRamps())
        if (ramp && ramp->UID() == flight.RampUID()) {
            SetEngineRamp(ramp);
            // The first ramp with the flight's UID wins; without a match no ramp is set.
            break;
        }
}

GenericAircraftType* GeneralAviationEngineAircraft::AircraftType() const {
    return _aircraftModel ? _aircraftModel->AircraftType() : nullptr;
}

float GeneralAviationEngineAircraft::ParkingServicePercentage() const {
    // An inspection begun at 1000 with a parking duration of 600 reads 900 / 600 = 1.5 at 1900, so
    // a caller that needs a fraction must clamp it.
    return static_cast<float>(GameEngine::GetTime() - _flight->RealInspectionStartTime()) /
           static_cast<float>(_flight->ParkingDuration());
}

float GeneralAviationEngineAircraft::PushbackPercentage() const {
    return static_cast<float>(GameEngine::GetTime() - _pushbackStartTime) / static_cast<float>(PushbackDuration);
}

void GeneralAviationEngineAircraft::InGameSimulation(int64_t currentDate) {
    // True means the arrival steps handled this tick, and nothing from pushback on runs.
    if (ManageInGameStepsUntilParking(currentDate)) return;
    // The general-aviation aircraft's steps after parking join here with its simulation.
    ManageInGameStepsFromPushback(currentDate);
}

int64_t GeneralAviationEngineAircraft::LightSimulationLandingDelay() const { return LightSimulation::GeneralAviationFlightDefaultDelay(); }

bool GeneralAviationEngineAircraft::RunLightSimulation(int64_t saveTime, int64_t now) {
    if (_flight->IsCancelled() || IsHeldApproaching()) return false;
    if (LightSimulateLanding(saveTime, now)) return true;
    // The landing step can return false with the aircraft still approaching, and such an aircraft
    // must not be moved into its stay.
    if (_flight->IsCancelled() || IsApproaching()) return false;
    // If no real landing time is recorded yet, the planned one is stored. For a stay planned from
    // 500 to 2000, a replay up to 1500 leaves the aircraft on the airport (true), and one up to
    // 2000 records the take-off end and returns false.
    return detail::ReplayPlannedStay(*this, now);
}

}  // namespace airport
