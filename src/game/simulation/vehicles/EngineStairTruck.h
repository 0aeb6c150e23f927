#pragma once
// The stair truck: brings stairs to a passenger aircraft whose model needs them, once for the
// disembarkation and once for the boarding. It drives to the ramp, waits there until the aircraft
// starts the disembarkation or the boarding (ActionAtRamp), and is released at its end.
#include <cstdint>
#include <optional>

#include "game/data/config/VehicleInfo.h"
#include "rx/Disposable.h"
#include "game/simulation/vehicles/EngineVehicle.h"

namespace airport {

class EngineAircraft;

// Instantiated once, in EngineStairTruck.cpp.
extern template class EngineVehicle<StairTruckInfo>;

class EngineStairTruck : public EngineVehicle<StairTruckInfo> {
public:
    EngineStairTruck();
    ~EngineStairTruck() override;

    airport::EngineVehicleLevel* EngineVehicleLevel() const override;
    int32_t GetVehicleLevel() const override;
    int64_t EndTime(IEngineAircraft*, int64_t theoreticalEndTime) const override { return theoreticalEndTime; }
    // Drive to the ramp's stair hook point, plus the disembarkation (inspection not started yet)
    // or the boarding of the aircraft's type, plus the request lead of that use.
    int64_t TimeForTheoreticalFullProcess(IEngineAircraft* engineAircraft) override;
    void StartProcess() override;
    void InGameSimulation() override;
    void CheckIfNeedsToBeUsed() override;
    engine::Vector3 GetRampHookPoint(IEngineRamp* ramp) const override;
    // The ramp's position plus the aircraft's stair hook position turned by 180° about y.
    engine::Vector3 GetHookPoint(IEngineRamp* ramp, IEngineAircraft* engineAircraft) const override;
    VehicleStatus ArrivedAtRampStatus() const override { return VehicleStatus::Waiting; }
    void StartActionAtRamp(int64_t currentTime) override;
    void ActionAtRamp() override {}

    // The aircraft calls it on an idle truck.
    void StartProcess(int64_t now, IEngineAircraft* engineAircraft);
    void StartProcessSimulation(int64_t now, IEngineAircraft* engineAircraft, std::optional<ReservationReason> reason);

    // Play: the disembarkation or the boarding starts / is over.
    void StartActionAtRamp();
    void DoRotationAtRamp();
    void EndActionAtRamp();

    // Offline: called for the aircraft at theoreticalRequestTime; released at the end of the use.
    void LightSimulateCall(int64_t now, int64_t theoreticalRequestTime, airport::EngineAircraft* aircraft);
    void LightSimulateLeave(int64_t now, int64_t disembarkationEndTime);

    bool IsQueued() const { return _isQueued; }
    void SetIsQueued(bool queued) { _isQueued = queued; }
    int64_t CallTime() const { return _callTime; }
    int64_t ArrivalAtRampTime() const { return _arrivalAtRampTime; }
    // The passenger aircraft it serves; follows CurrentAircraft.
    airport::EngineAircraft* EngineAircraft() const { return _engineAircraft; }

private:
    bool _isQueued = false;
    int64_t _callTime = 0;
    int64_t _arrivalAtRampTime = 0;
    airport::EngineAircraft* _engineAircraft = nullptr;
    rx::Disposable _currentAircraftDisposable;
};

}  // namespace airport
