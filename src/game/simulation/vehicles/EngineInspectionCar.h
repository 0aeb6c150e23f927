#pragma once
// The inspection car: collects the inspection data of passenger aircraft at the ramp's
// inspection hook point and unloads it at its inspection building.
#include <cstdint>
#include <string>

#include "game/data/config/VehicleInfo.h"
#include "rx/Disposable.h"
#include "game/simulation/vehicles/RefillingAtAircraftEngineVehicle.h"

namespace airport {

class EngineAircraft;

// Instantiated once, in EngineInspectionCar.cpp.
extern template class EngineVehicle<InspectionCarInfo>;
extern template class EngineServiceVehicle<InspectionCarInfo>;
extern template class RefillingAtAircraftEngineVehicle<InspectionCarInfo>;

class EngineInspectionCar : public RefillingAtAircraftEngineVehicle<InspectionCarInfo> {
public:
    static constexpr const char* kInspectionServicePaymentKey = "TODO loca ServiceRevenuesLocalizationKey";

    EngineInspectionCar();
    ~EngineInspectionCar() override;

    airport::EngineVehicleLevel* EngineVehicleLevel() const override;
    int32_t GetVehicleLevel() const override;
    std::string GetVehicleServiceType() const override { return "inspection"; }
    // The "inspection" requirement of the flight's model at its contract's previous relationship.
    int32_t AircraftCapacity(IEngineAircraft* aircraft) const override;
    using EngineServiceVehicle::AircraftCapacity;
    using EngineServiceVehicle::RefillVehicle;
    // The model's data capacity.
    void UpdateFlowMaxVolume(IEngineAircraft* engineAircraft) override;
    engine::Vector3 GetRampHookPoint(IEngineRamp* ramp) const override;
    engine::Vector3 GetHookPoint(IEngineRamp* ramp, IEngineAircraft* engineAircraft) const override;
    engine::Quaternion RotationAtServiceBuilding() const override;
    engine::Quaternion RotationAtRamp() const override;
    void SetAircraftProcessStartTime(int64_t currentTime) override;
    void SetAircraftProcessEndTime(int64_t currentTime) override;
    void SetVehicleProcessRealStartTime(int64_t) override {}
    float AircraftPercentage() const override;
    void SetAircraftPercentage(float percentage) override;
    void IncreaseAircraftPercentage(float increaseValue) override;
    bool TruckIsRefilled() const override;
    // InspectionPercentage × the aircraft type's inspection price, rounded down.
    int32_t EarnedMoney() const override;
    FinancialOperationId ServiceRevenuesId() const override { return FinancialOperationId::InspectionServiceRevenues; }
    std::string ServiceRevenuesIcon() const override { return "SP_Icon_Inspection"; }
    std::string ServiceRevenuesLocalizationKey() const override { return kInspectionServicePaymentKey; }
    HistoryRecordId DeliveryHistoryRecordId() const override { return HistoryRecordId::InspectionDone; }
    std::string DeliveryHistoryRecordMessage() const override;
    // The inspection building keeps no stock to save.
    void UpdateBuildingInSave() override {}
    int64_t GetSimulationRefillProcessStartTime(const CurrentFlightStateRow&) const override { return 0; }

    // The current aircraft as a passenger aircraft; always equal to CurrentAircraft (the car's
    // scene object writes every change, and the twin follows it itself for the offline runs).
    airport::EngineAircraft* EngineAircraft() const { return _engineAircraft; }
    void SetEngineAircraft(airport::EngineAircraft* aircraft) { _engineAircraft = aircraft; }

private:
    airport::EngineAircraft* _engineAircraft = nullptr;
    rx::Disposable _currentAircraftDisposable;
};

}  // namespace airport
