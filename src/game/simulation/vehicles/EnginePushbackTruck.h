#pragma once
// The pushback truck: pushes an aircraft back from its ramp at departure. It drives to the ramp's
// pushback hook point, waits there until the pushback starts (ActionAtRamp) and is released at
// its end. The airport's built-in truck (IsDefaultPushback) belongs to the scene, not to a depot,
// and is usable without agents.
#include <cstdint>
#include <optional>

#include "game/data/config/VehicleInfo.h"
#include "game/simulation/vehicles/EngineVehicle.h"

namespace airport {

// Instantiated once, in EnginePushbackTruck.cpp.
extern template class EngineVehicle<PushBackTruckInfo>;

class EnginePushbackTruck : public EngineVehicle<PushBackTruckInfo> {
public:
    // LightSimulate's answers.
    static constexpr int kPushbackNotStarted = 0;
    static constexpr int kPushbackInProgress = 1;
    static constexpr int kPushbackDone = 2;

    EnginePushbackTruck() = default;

    airport::EngineVehicleLevel* EngineVehicleLevel() const override;
    int32_t GetVehicleLevel() const override;
    int64_t EndTime(IEngineAircraft*, int64_t theoreticalEndTime) const override { return theoreticalEndTime; }
    // Drive to the ramp's pushback hook point, plus the pushback, plus the passenger aircraft's
    // pushback request lead.
    int64_t TimeForTheoreticalFullProcess(IEngineAircraft* engineAircraft) override;
    void StartProcess() override;
    void InGameSimulation() override;
    void CheckIfNeedsToBeUsed() override;
    // The ramp's pushback hook point; a ramp without one is reported and its position used.
    engine::Vector3 GetRampHookPoint(IEngineRamp* ramp) const override;
    engine::Vector3 GetHookPoint(IEngineRamp* ramp, IEngineAircraft*) const override { return GetRampHookPoint(ramp); }
    VehicleStatus ArrivedAtRampStatus() const override { return VehicleStatus::Waiting; }
    void StartActionAtRamp(int64_t) override {}
    void ActionAtRamp() override {}

    // The default truck needs no agents.
    bool HasRequiredAgents() const override;

    void StartProcess(int64_t now, IEngineAircraft* engineAircraft);
    void StartProcessSimulation(int64_t now, IEngineAircraft* engineAircraft, std::optional<ReservationReason> reason);

    // Play: the aircraft's pushback starts / is over.
    void StartPushback();
    void EndPushback();

    // Offline.
    void LightSimulateCall(int64_t saveTime, int64_t now, int64_t theoreticalRequestTime, IEngineAircraft* aircraft);
    // 0 not started at now, 1 in progress (now up to its end included), 2 done.
    int LightSimulate(int64_t saveTime, int64_t now, IEngineAircraft* aircraft, int64_t pushbackDuration);

    bool IsDefaultPushback() const { return _isDefaultPushback; }
    void SetIsDefaultPushback(bool isDefault);
    bool IsQueued() const { return _isQueued; }
    void SetIsQueued(bool queued) { _isQueued = queued; }
    int64_t ArrivalAtRampTime() const { return _arrivalAtRampTime; }
    int64_t MinimumPushbackTime() const { return _minimumPushbackTime; }
    // Set by the aircraft to its end of boarding.
    void SetMinimumPushbackTime(int64_t time) { _minimumPushbackTime = time; }
    int64_t PushbackStartTime() const { return _pushbackStartTime; }
    int64_t PushbackEndTime() const { return _pushbackEndTime; }

private:
    bool _isDefaultPushback = false;
    bool _isQueued = false;
    int64_t _arrivalAtRampTime = 0;
    int64_t _minimumPushbackTime = 0;
    int64_t _pushbackStartTime = 0;
    int64_t _pushbackEndTime = 0;
};

}  // namespace airport
