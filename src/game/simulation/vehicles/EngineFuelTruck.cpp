/*
 * Supplies the fuel-specific answers that the shared refilling vehicle base asks for: how much an
 * aircraft takes, where the truck stands and faces, how far refuelling has come and what it earns.
 * Progress is not kept in the truck; the percentage and the process times are read from and
 * written to the current aircraft, so they stay with it. With no current aircraft the setters do
 * nothing and the getters answer zero or false.
 */
#include "game/simulation/vehicles/EngineFuelTruck.h"

#include <cmath>

#include "game/data/config/ContractGeneration.h"
#include "game/data/config/FuelService.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/simulation/core/IFlight.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/aircraft/IEngineRamp.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "game/simulation/vehicles/detail/ServiceRequirement.h"

namespace airport {

EngineFuelTruck::EngineFuelTruck() : RefillingAtServiceEngineVehicle(airport::ReservationReason::FuelTruck) {}

airport::EngineVehicleLevel* EngineFuelTruck::EngineVehicleLevel() const { return GlobalUpgradesManager::FuelTruckLevel(); }

int32_t EngineFuelTruck::GetVehicleLevel() const { return GlobalUpgradesManager::GetFuelTruckLevel(); }

int32_t EngineFuelTruck::AircraftCapacity(IEngineAircraft* aircraft) const {
    if (!aircraft) return 0;
    // The cast also fails for an aircraft whose flight is null, so that one too is measured by its
    // own FuelNeeded instead of a contract requirement.
    if (!dynamic_cast<const PAXFlight*>(aircraft->GetFlight())) return aircraft->FuelNeeded();
    return vehicle_detail::ServiceRequirement(aircraft, "fuel");
}

void EngineFuelTruck::UpdateFlowMaxVolume(IEngineAircraft* engineAircraft) {
    // A null aircraft leaves the volume of the previous one in place.
    if (engineAircraft) _buildingFlow.SetVolume(static_cast<float>(engineAircraft->FuelNeeded()));
}

engine::Vector3 EngineFuelTruck::GetRampHookPoint(IEngineRamp* ramp) const { return ramp ? ramp->FuelHookPoint() : Position(); }

engine::Vector3 EngineFuelTruck::GetHookPoint(IEngineRamp* ramp, IEngineAircraft*) const { return GetRampHookPoint(ramp); }

engine::Quaternion EngineFuelTruck::RotationAtServiceBuilding() const {
    const IEngineServiceEquipment* building = _associatedServiceEquipment.Value();
    if (!building) return Rotation();
    engine::Vector3 euler = building->Rotation().EulerAngles();
    // fmod keeps the sign of its input, so a negative angle needs a full turn added to land in 0
    // to 360 before the quarter turn comes off. A building at -30 becomes 330 and the truck faces
    // 240; one at 30 gives -60, which is the same heading as 300.
    float y = std::fmod(euler.y, 360.0f);
    if (y < 0.0f) y += 360.0f;
    euler.y = y - 90.0f;
    return engine::Quaternion::Euler(euler);
}

// A fixed heading that does not depend on the ramp's own rotation.
engine::Quaternion EngineFuelTruck::RotationAtRamp() const { return engine::Quaternion::Euler(0.0f, 180.0f, 0.0f); }

void EngineFuelTruck::SetAircraftProcessStartTime(int64_t currentTime) {
    if (IEngineAircraft* aircraft = CurrentAircraftValue()) aircraft->SetRefuelStartTime(currentTime);
}

void EngineFuelTruck::SetAircraftProcessEndTime(int64_t currentTime) {
    if (IEngineAircraft* aircraft = CurrentAircraftValue()) aircraft->SetRefuelEndTime(currentTime);
}

void EngineFuelTruck::SetVehicleProcessRealStartTime(int64_t refillStartTime) {
    if (IEngineAircraft* aircraft = CurrentAircraftValue()) aircraft->SetRefuelProcessStartTime(refillStartTime);
}

float EngineFuelTruck::AircraftPercentage() const {
    IEngineAircraft* aircraft = CurrentAircraftValue();
    return aircraft ? aircraft->RefuelPercentage().Value() : 0.0f;
}

void EngineFuelTruck::SetAircraftPercentage(float percentage) {
    if (IEngineAircraft* aircraft = CurrentAircraftValue()) aircraft->RefuelPercentage().SetValue(percentage);
}

void EngineFuelTruck::IncreaseAircraftPercentage(float increaseValue) {
    // Adds to the stored value without an upper limit here, so a caller that must not overshoot
    // has to size the step itself.
    if (IEngineAircraft* aircraft = CurrentAircraftValue())
        aircraft->RefuelPercentage().SetValue(aircraft->RefuelPercentage().Value() + increaseValue);
}

bool EngineFuelTruck::AircraftIsRefilled() const {
    IEngineAircraft* aircraft = CurrentAircraftValue();
    // No current aircraft counts as not refilled, so callers need no null check of their own.
    return aircraft && aircraft->Refueled();
}

int32_t EngineFuelTruck::EarnedMoney() const {
    IEngineAircraft* aircraft = CurrentAircraftValue();
    if (!aircraft) return 0;
    const ContractGenerationConfig* config = ContractGeneration::Config();
    // Without a loaded config the factor is 0 and the service earns nothing. With a percentage of
    // 0.5, a need of 1001, a price of 1 and a factor of 1, the product 500.5 is paid as 500.
    const float factor = config ? static_cast<float>(config->_refuelPriceFactor) : 0.0f;
    const float money = aircraft->RefuelPercentage().Value() * static_cast<float>(aircraft->FuelNeeded()) *
                        static_cast<float>(FuelService::FuelPricePerDrop()) * factor;
    return Rounding::SaturateToInt32(std::floor(static_cast<double>(money)));
}

std::string EngineFuelTruck::DeliveryHistoryRecordMessage() const {
    return "The flight " + vehicle_detail::ModelName(CurrentAircraftValue()) + " has been fueled.";
}

// The header declares these three instantiations extern, so other units rely on the code being
// emitted here; dropping a line leaves them with unresolved symbols at link time.
template class EngineVehicle<FuelTruckInfo>;
template class EngineServiceVehicle<FuelTruckInfo>;
template class RefillingAtServiceEngineVehicle<FuelTruckInfo>;

void EngineFuelTruck::UpdateBuildingInSave() {
    DatabaseUserSave* save = UserSaveManager::UserSave();
    // Skipped when there is no save or it has already been disposed, so fuel can be drawn without
    // a save behind it.
    if (save && !save->IsDisposed()) save->UpdateFuelForTaggedDepots();
}

}  // namespace airport
