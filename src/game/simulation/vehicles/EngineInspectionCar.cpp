/*
 * Fills in the inspection-specific parts of a vehicle that loads at the aircraft and unloads at
 * its building. A subscription to the current aircraft keeps _engineAircraft, the same aircraft
 * seen as a passenger one, up to date. The progress, time and earnings methods work through that
 * pointer, so with no aircraft, or one of another type, they do nothing or return zero or false.
 */
#include "game/simulation/vehicles/EngineInspectionCar.h"
#include "game/simulation/vehicles/EngineInspectionBuilding.h"

#include <cmath>

#include "game/data/config/AircraftModel.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "game/simulation/vehicles/detail/ServiceRequirement.h"

namespace airport {

EngineInspectionCar::EngineInspectionCar() : RefillingAtAircraftEngineVehicle(airport::ReservationReason::InspectionCar) {
    // The dynamic_cast yields null for an aircraft that is not an EngineAircraft, which clears the
    // pointer left by the previous one.
    _currentAircraftDisposable = _currentAircraft.Subscribe(
        [this](IEngineAircraft* const& aircraft) { _engineAircraft = dynamic_cast<airport::EngineAircraft*>(aircraft); });
}

// The subscribed lambda captures this, so it must be cut off before the car's members go away;
// otherwise a later change of aircraft would write into a destroyed object.
EngineInspectionCar::~EngineInspectionCar() { _currentAircraftDisposable.Dispose(); }

airport::EngineVehicleLevel* EngineInspectionCar::EngineVehicleLevel() const { return GlobalUpgradesManager::InspectionCarLevel(); }

int32_t EngineInspectionCar::GetVehicleLevel() const { return GlobalUpgradesManager::GetInspectionCarLevel(); }

int32_t EngineInspectionCar::AircraftCapacity(IEngineAircraft* aircraft) const {
    return vehicle_detail::ServiceRequirement(aircraft, "inspection");
}

void EngineInspectionCar::UpdateFlowMaxVolume(IEngineAircraft* engineAircraft) {
    const IAircraftModel* model = engineAircraft ? engineAircraft->AircraftModel() : nullptr;
    // Without an aircraft or a model the flow keeps its earlier volume.
    if (model) _buildingFlow.SetVolume(static_cast<float>(model->DataCapacity()));
}

engine::Vector3 EngineInspectionCar::GetRampHookPoint(IEngineRamp* ramp) const {
    return vehicle_detail::InspectionHookPoint(ramp, Position());
}

engine::Vector3 EngineInspectionCar::GetHookPoint(IEngineRamp* ramp, IEngineAircraft*) const { return GetRampHookPoint(ramp); }

engine::Quaternion EngineInspectionCar::RotationAtServiceBuilding() const {
    const IEngineServiceEquipment* building = _associatedServiceEquipment.Value();
    // The car takes the building's heading as it is, without the quarter turn that the fuel truck
    // applies. A car with no building keeps its own rotation.
    return building ? building->Rotation() : Rotation();
}

engine::Quaternion EngineInspectionCar::RotationAtRamp() const { return engine::Quaternion::Euler(0.0f, 180.0f, 0.0f); }

void EngineInspectionCar::SetAircraftProcessStartTime(int64_t currentTime) {
    if (_engineAircraft) _engineAircraft->SetInspectionServiceStartTime(currentTime);
}

void EngineInspectionCar::SetAircraftProcessEndTime(int64_t currentTime) {
    if (_engineAircraft) _engineAircraft->SetInspectionServiceEndTime(currentTime);
}

float EngineInspectionCar::AircraftPercentage() const {
    return _engineAircraft ? _engineAircraft->InspectionPercentage().Value() : 0.0f;
}

void EngineInspectionCar::SetAircraftPercentage(float percentage) {
    if (_engineAircraft) _engineAircraft->InspectionPercentage().SetValue(percentage);
}

void EngineInspectionCar::IncreaseAircraftPercentage(float increaseValue) {
    // The sum is stored without a cap here, so the caller decides how large a step may be.
    if (_engineAircraft)
        _engineAircraft->InspectionPercentage().SetValue(_engineAircraft->InspectionPercentage().Value() + increaseValue);
}

// The car fills up with data from the aircraft, so it counts as full once that aircraft reports
// itself inspected, not by any level held in the car.
bool EngineInspectionCar::TruckIsRefilled() const { return _engineAircraft && _engineAircraft->Inspected(); }

int32_t EngineInspectionCar::EarnedMoney() const {
    if (!_engineAircraft) return 0;
    const PAXAircraftType* type = _engineAircraft->AircraftType();
    // An aircraft without a type is priced at 0. A percentage of 0.75 at a price of 333 gives
    // 249.75, and 249 is paid.
    const float money = _engineAircraft->InspectionPercentage().Value() * static_cast<float>(type ? type->InspectionPrice() : 0);
    return Rounding::SaturateToInt32(std::floor(static_cast<double>(money)));
}

std::string EngineInspectionCar::DeliveryHistoryRecordMessage() const {
    return "The flight " + vehicle_detail::ModelName(CurrentAircraftValue()) + " has been inspected.";
}

// This instantiation serves the inspection building, whose header declares it extern; that is why
// the header is included above. The other three belong to the car's own bases. Removing one breaks
// linking for the units that use it.
template class EngineServiceEquipment<ServiceInfo, EngineInspectionCar>;
template class EngineVehicle<InspectionCarInfo>;
template class EngineServiceVehicle<InspectionCarInfo>;
template class RefillingAtAircraftEngineVehicle<InspectionCarInfo>;

}  // namespace airport
