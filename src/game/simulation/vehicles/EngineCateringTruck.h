#pragma once
// The catering truck: loads meals at its catering building and delivers them to a passenger
// aircraft through the aircraft's catering hook.
#include <cstdint>
#include <string>

#include "game/data/config/VehicleInfo.h"
#include "rx/Disposable.h"
#include "game/simulation/vehicles/RefillingAtServiceEngineVehicle.h"

namespace airport {

class EngineAircraft;

// Instantiated once, in EngineCateringTruck.cpp.
extern template class EngineVehicle<CateringTruckInfo>;
extern template class EngineServiceVehicle<CateringTruckInfo>;
extern template class RefillingAtServiceEngineVehicle<CateringTruckInfo>;

class EngineCateringTruck : public RefillingAtServiceEngineVehicle<CateringTruckInfo> {
public:
    static constexpr const char* kCateringServicePaymentKey = "Logs/FinancialOperations/CateringServicePayment";

    EngineCateringTruck();
    ~EngineCateringTruck() override;

    airport::EngineVehicleLevel* EngineVehicleLevel() const override;
    int32_t GetVehicleLevel() const override;
    std::string GetVehicleServiceType() const override { return "catering"; }
    int32_t AircraftCapacity(IEngineAircraft* aircraft) const override;
    using EngineServiceVehicle::AircraftCapacity;
    using EngineServiceVehicle::RefillVehicle;
    void UpdateFlowMaxVolume(IEngineAircraft* engineAircraft) override;
    engine::Vector3 GetRampHookPoint(IEngineRamp* ramp) const override;
    // The ramp's position plus the aircraft's catering hook position turned half a turn.
    engine::Vector3 GetHookPoint(IEngineRamp* ramp, IEngineAircraft* engineAircraft) const override;
    engine::Quaternion RotationAtServiceBuilding() const override;
    engine::Quaternion RotationAtRamp() const override;
    // Also turns to the aircraft's catering hook rotation when the aircraft has a hook position.
    void StartActionAtRamp(int64_t currentTime) override;
    void SetAircraftProcessStartTime(int64_t currentTime) override;
    void SetAircraftProcessEndTime(int64_t currentTime) override;
    void SetVehicleProcessRealStartTime(int64_t refillStartTime) override;
    float AircraftPercentage() const override;
    void SetAircraftPercentage(float percentage) override;
    void IncreaseAircraftPercentage(float increaseValue) override;
    bool AircraftIsRefilled() const override;
    // CateringPercentage × CateringNeeded × the catering price, rounded down.
    int32_t EarnedMoney() const override;
    FinancialOperationId ServiceRevenuesId() const override { return FinancialOperationId::CateringServiceRevenues; }
    std::string ServiceRevenuesIcon() const override { return "SP_Icon_Catering_Unit"; }
    std::string ServiceRevenuesLocalizationKey() const override { return kCateringServicePaymentKey; }
    HistoryRecordId DeliveryHistoryRecordId() const override { return HistoryRecordId::CateringDelivered; }
    std::string DeliveryHistoryRecordMessage() const override;
    // The catering buildings' changed stocks are written.
    void UpdateBuildingInSave() override;
    float GetSimulationAlreadyWithdrawnQuantity(const CurrentFlightStateRow& flightState) const override {
        return flightState.MealsWithdrawn();
    }
    int64_t GetSimulationRefillProcessStartTime(const CurrentFlightStateRow& flightState) const override {
        return flightState.CateringProcessStartTime();
    }

    // The current aircraft as a passenger aircraft; always equal to CurrentAircraft (the truck's
    // scene object writes every change, and the twin follows it itself for the offline runs).
    airport::EngineAircraft* EngineAircraft() const { return _engineAircraft; }
    void SetEngineAircraft(airport::EngineAircraft* aircraft) { _engineAircraft = aircraft; }

private:
    airport::EngineAircraft* _engineAircraft = nullptr;
    rx::Disposable _currentAircraftDisposable;
};

}  // namespace airport
