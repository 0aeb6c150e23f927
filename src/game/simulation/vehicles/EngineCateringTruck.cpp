/*
 * Adapts the general refilling vehicle to catering: it supplies the level, hook points and
 * rotations, and passes process times and the delivered percentage through to the aircraft. The
 * constructor follows the current aircraft and keeps it as an EngineAircraft when it is one. The
 * methods that need that type do nothing, or return 0 or false, while that pointer is null, so
 * they can be called with no aircraft or with one of another type.
 */
#include "game/simulation/vehicles/EngineCateringTruck.h"

#include <cmath>

#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "game/simulation/vehicles/detail/ServiceRequirement.h"

namespace airport {

EngineCateringTruck::EngineCateringTruck() : RefillingAtServiceEngineVehicle(airport::ReservationReason::CateringTruck) {
    // The cast gives null both for no aircraft and for an aircraft of another class, which is the
    // state the _engineAircraft tests below handle.
    _currentAircraftDisposable = _currentAircraft.Subscribe(
        [this](IEngineAircraft* const& aircraft) { _engineAircraft = dynamic_cast<airport::EngineAircraft*>(aircraft); });
}

// The subscription's callback holds this, so it must end before the truck does.
EngineCateringTruck::~EngineCateringTruck() { _currentAircraftDisposable.Dispose(); }

airport::EngineVehicleLevel* EngineCateringTruck::EngineVehicleLevel() const { return GlobalUpgradesManager::CateringTruckLevel(); }

int32_t EngineCateringTruck::GetVehicleLevel() const { return GlobalUpgradesManager::GetCateringTruckLevel(); }

int32_t EngineCateringTruck::AircraftCapacity(IEngineAircraft* aircraft) const { return aircraft ? aircraft->CateringNeeded() : 0; }

void EngineCateringTruck::UpdateFlowMaxVolume(IEngineAircraft* engineAircraft) {
    // Without an aircraft the flow keeps the volume set last.
    if (engineAircraft) _buildingFlow.SetVolume(static_cast<float>(engineAircraft->CateringNeeded()));
}

engine::Vector3 EngineCateringTruck::GetRampHookPoint(IEngineRamp* ramp) const {
    return vehicle_detail::CateringHookPoint(ramp, Position());
}

engine::Vector3 EngineCateringTruck::GetHookPoint(IEngineRamp* ramp, IEngineAircraft* engineAircraft) const {
    if (!ramp) return Position();
    // A ramp without an aircraft gets a zero offset, which gives the ramp's own position.
    return vehicle_detail::HalfTurnedFromRamp(ramp, engineAircraft ? engineAircraft->CateringHookPosition() : engine::Vector3::zero());
}

engine::Quaternion EngineCateringTruck::RotationAtServiceBuilding() const {
    const IEngineServiceEquipment* building = _associatedServiceEquipment.Value();
    return building ? building->Rotation() : Rotation();
}

engine::Quaternion EngineCateringTruck::RotationAtRamp() const { return engine::Quaternion::Euler(0.0f, 180.0f, 0.0f); }

void EngineCateringTruck::StartActionAtRamp(int64_t currentTime) {
    RefillingAtServiceEngineVehicle::StartActionAtRamp(currentTime);
    IEngineAircraft* aircraft = CurrentAircraftValue();
    // A zero hook position stands for no hook, and the rotation then stays as the base call left
    // it. The base runs first so that the hook's rotation is the last one set.
    if (aircraft && aircraft->CateringHookPosition() != engine::Vector3::zero()) SetRotation(aircraft->CateringHookRotation());
}

void EngineCateringTruck::SetAircraftProcessStartTime(int64_t currentTime) {
    if (_engineAircraft) _engineAircraft->SetCateringStartTime(currentTime);
}

void EngineCateringTruck::SetAircraftProcessEndTime(int64_t currentTime) {
    if (_engineAircraft) _engineAircraft->SetCateringEndTime(currentTime);
}

void EngineCateringTruck::SetVehicleProcessRealStartTime(int64_t refillStartTime) {
    if (_engineAircraft) _engineAircraft->SetCateringProcessStartTime(refillStartTime);
}

float EngineCateringTruck::AircraftPercentage() const { return _engineAircraft ? _engineAircraft->CateringPercentage().Value() : 0.0f; }

void EngineCateringTruck::SetAircraftPercentage(float percentage) {
    if (_engineAircraft) _engineAircraft->CateringPercentage().SetValue(percentage);
}

void EngineCateringTruck::IncreaseAircraftPercentage(float increaseValue) {
    if (_engineAircraft) _engineAircraft->CateringPercentage().SetValue(_engineAircraft->CateringPercentage().Value() + increaseValue);
}

// Refilled is the aircraft's own Catered verdict, not a test of the percentage made here.
bool EngineCateringTruck::AircraftIsRefilled() const { return _engineAircraft && _engineAircraft->Catered(); }

int32_t EngineCateringTruck::EarnedMoney() const {
    if (!_engineAircraft) return 0;
    // The percentage works as a fraction: 0.5 of 25 meals at a price of 3 is 37.5, paid as 37.
    const float money = _engineAircraft->CateringPercentage().Value() * static_cast<float>(_engineAircraft->CateringNeeded()) *
                        static_cast<float>(_engineAircraft->GetCateringPrice());
    return Rounding::SaturateToInt32(std::floor(static_cast<double>(money)));
}

std::string EngineCateringTruck::DeliveryHistoryRecordMessage() const {
    return "The flight " + vehicle_detail::ModelName(CurrentAircraftValue()) + " has been catered.";
}

void EngineCateringTruck::UpdateBuildingInSave() {
    DatabaseUserSave* save = UserSaveManager::UserSave();
    // Drawing meals only marks a building dirty, so the write is asked for here; with no save, or
    // a disposed one, it is skipped.
    if (save && !save->IsDisposed()) save->UpdateMealsForCateringBuildingsNeeded();
}

// The header declares these three as extern templates, so their code must be emitted here for
// other units to link.
template class EngineVehicle<CateringTruckInfo>;
template class EngineServiceVehicle<CateringTruckInfo>;
template class RefillingAtServiceEngineVehicle<CateringTruckInfo>;

}  // namespace airport
