/*
 * Gives the passenger aircraft its ramp, progress values and service needs, and drives it both in
 * play and in the offline replay. The two drivers share the base class's steps, and the replay
 * finishes with the planned-stay shortcut.
 */
#include "simulation/aircraft/EngineAircraft.h"

#include <cmath>

#include <algorithm>

#include "airlines/ContractGeneration.h"
#include "airlines/ContractInfo.h"
#include "engine/Mathf.h"
#include "simulation/GameEngine.h"
#include "simulation/SimulationEngine.h"
#include "simulation/aircraft/EngineRamp.h"
#include "simulation/aircraft/AircraftFlowDelay.h"
#include "simulation/aircraft/detail/PlannedStayReplay.h"

namespace airport {

EngineAircraft::EngineAircraft(PAXFlight& flight, const AircraftSpeedInfo* aircraftSpeedInfo, engine::Vector3 position)
    : GenericEngineAircraft(flight, aircraftSpeedInfo, position) {
    // The flight's ramp, by its UID (none when no such ramp is registered).
    if (airport::EngineRamp* ramp = SimulationEngine::FindEngineRamp(flight.RampUID())) SetEngineRamp(ramp);
}

PAXAircraftType* EngineAircraft::AircraftType() const { return _aircraftModel ? _aircraftModel->AircraftType() : nullptr; }

int64_t EngineAircraft::InspectionDuration() const {
    const PAXAircraftType* type = AircraftType();
    return type ? int64_t{type->InspectionDuration()} : 0;
}

int64_t EngineAircraft::GetCurrentDelay() const { return AircraftFlowDelay::GetCurrentDelay(*this); }

// With disembarking begun at 1000 and boarding planned at 1600, a time of 1300 gives 300 / 600 =
// 0.5.
float EngineAircraft::ParkingServicePercentage() const {
    const auto done = static_cast<float>(GameEngine::GetTime() - _disembarkationStartTime);
    const auto window = static_cast<float>(_flight->TheoreticalBoardingTime() - _disembarkationStartTime);
    const float progress = done / window;
    // When both differences are 0 the division gives NaN, which is turned into 0 before clamping.
    return std::isnan(progress) ? 0.0f : engine::Mathf::Clamp01(progress);
}

float EngineAircraft::PushbackPercentage() const {
    const auto done = static_cast<float>(GameEngine::GetTime() - _pushbackStartTime);
    return engine::Mathf::Clamp01(done / static_cast<float>(PushbackDuration));
}

bool EngineAircraft::CanRefuel() const { return ServiceContains("fuel"); }

// The match is exact and case-sensitive, and a flight without a contract needs no service.
// Refuelling, catering and inspection are all decided here.
bool EngineAircraft::ServiceContains(const std::string& serviceId) const {
    const ContractInfo* contract = _flight->GetContractInfo();
    if (!contract) return false;
    const std::vector<std::string>& services = contract->NecessaryServicesIds();
    return std::find(services.begin(), services.end(), serviceId) != services.end();
}

int32_t EngineAircraft::GetCateringPrice() const {
    const ContractGenerationConfig* config = ContractGeneration::Config();
    return config ? config->_mealSellPrice : 0;
}

void EngineAircraft::InGameSimulation(int64_t currentDate) {
    // True ends this tick, so the pushback steps run only when the steps up to parking did not
    // claim it.
    if (ManageInGameStepsUntilParking(currentDate)) return;
    // The passenger aircraft's steps after parking join here with its simulation.
    ManageInGameStepsFromPushback(currentDate);
}

bool EngineAircraft::RunLightSimulation(int64_t saveTime, int64_t now) {
    if (_flight->IsCancelled() || IsHeldApproaching()) return false;
    if (LightSimulateLanding(saveTime, now)) return true;
    // Checked again because the offline landing can cancel the flight or leave it approaching, and
    // neither may enter the planned stay.
    if (_flight->IsCancelled() || IsApproaching()) return false;
    // A late landing shifts the whole stay: planned 1000 to 4000 but landed at 1200, the take-off
    // ends at 1200 + 3000 = 4200. At 4000 the aircraft is still on the airport (true); at 4200 it
    // is gone (false).
    return detail::ReplayPlannedStay(*this, now);
}

}  // namespace airport
