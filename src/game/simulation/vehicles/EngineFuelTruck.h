#pragma once
// The fuel truck: fills up at its fuel station from the depots in the station's reach and
// refuels the aircraft at the ramp's fuel hook point. It serves any aircraft through the common
// aircraft interface.
#include <cstdint>
#include <string>

#include "game/data/config/VehicleInfo.h"
#include "game/simulation/vehicles/RefillingAtServiceEngineVehicle.h"

namespace airport {

// Instantiated once, in EngineFuelTruck.cpp.
extern template class EngineVehicle<FuelTruckInfo>;
extern template class EngineServiceVehicle<FuelTruckInfo>;
extern template class RefillingAtServiceEngineVehicle<FuelTruckInfo>;

class EngineFuelTruck : public RefillingAtServiceEngineVehicle<FuelTruckInfo> {
public:
    static constexpr const char* kFuelServicePaymentKey = "Logs/FinancialOperations/FuelServicePayment";

    EngineFuelTruck();

    airport::EngineVehicleLevel* EngineVehicleLevel() const override;
    int32_t GetVehicleLevel() const override;
    std::string GetVehicleServiceType() const override { return "fuel"; }
    // The "fuel" requirement of the flight's model at its contract's previous relationship; the
    // aircraft's own need for a flight without a contract (general aviation).
    int32_t AircraftCapacity(IEngineAircraft* aircraft) const override;
    using EngineServiceVehicle::AircraftCapacity;
    using EngineServiceVehicle::RefillVehicle;
    void UpdateFlowMaxVolume(IEngineAircraft* engineAircraft) override;
    // The ramp's fuel hook point, on any ramp.
    engine::Vector3 GetRampHookPoint(IEngineRamp* ramp) const override;
    engine::Vector3 GetHookPoint(IEngineRamp* ramp, IEngineAircraft* engineAircraft) const override;
    // The building's rotation turned 90° back about the vertical axis.
    engine::Quaternion RotationAtServiceBuilding() const override;
    engine::Quaternion RotationAtRamp() const override;
    void SetAircraftProcessStartTime(int64_t currentTime) override;
    void SetAircraftProcessEndTime(int64_t currentTime) override;
    void SetVehicleProcessRealStartTime(int64_t refillStartTime) override;
    float AircraftPercentage() const override;
    void SetAircraftPercentage(float percentage) override;
    void IncreaseAircraftPercentage(float increaseValue) override;
    bool AircraftIsRefilled() const override;
    // RefuelPercentage × FuelNeeded × the fuel price per unit × the refuel price factor, rounded down.
    int32_t EarnedMoney() const override;
    FinancialOperationId ServiceRevenuesId() const override { return FinancialOperationId::FuelServiceRevenues; }
    std::string ServiceRevenuesIcon() const override { return "SP_Icon_Fuel_Unit"; }
    std::string ServiceRevenuesLocalizationKey() const override { return kFuelServicePaymentKey; }
    HistoryRecordId DeliveryHistoryRecordId() const override { return HistoryRecordId::FuelDelivered; }
    std::string DeliveryHistoryRecordMessage() const override;
    // The depots' changed fuel, through the save's tagged-depot write.
    void UpdateBuildingInSave() override;
    float GetSimulationAlreadyWithdrawnQuantity(const CurrentFlightStateRow& flightState) const override {
        return flightState.FuelWithdrawn();
    }
    int64_t GetSimulationRefillProcessStartTime(const CurrentFlightStateRow& flightState) const override {
        return flightState.FuelProcessStartTime();
    }
};

}  // namespace airport
