#pragma once
// Turns an aircraft status into its model's configuration: the triggers of its animation
// controllers (flaps, spoilers, reversers, engines, body, three kinds of doors) and its five light
// groups. Each controller and the light manager may be missing on a model: their steps are
// skipped. Lights follow the status only.
#include "engine/MonoBehaviour.h"
#include "game/simulation/aircraft/AircraftStatus.h"

namespace airport {
namespace engine {
class Animator;
}

class AircraftLightManager;

class AircraftAnimatorManager : public engine::MonoBehaviour {
public:
    static constexpr const char* Open = "Open";
    static constexpr const char* Close = "Close";
    static constexpr const char* TakeOff = "TakeOff";
    static constexpr const char* Landing = "Landing";
    static constexpr const char* Idle = "Idle";
    static constexpr const char* Reset = "Reset";
    static constexpr const char* NormalFromLanding = "NormalFromLanding";

    engine::Animator* _mainDoorAnimator = nullptr;
    engine::Animator* _spoilerAnimator = nullptr;
    engine::Animator* _reverserAnimator = nullptr;
    engine::Animator* _serviceDoorsAnimator = nullptr;
    engine::Animator* _cargoDoorsAnimator = nullptr;
    engine::Animator* _flapsAnimator = nullptr;
    engine::Animator* _engineAnimator = nullptr;
    engine::Animator* _aircraftAnimator = nullptr;
    engine::GameObject* _stairs = nullptr;
    // What the model shows while its doors stand open (the opening and the swung door) and while
    // passengers leave or board it (its cabin's windows lit); each may be missing.
    engine::GameObject* _mainDoorOpenLook = nullptr;
    engine::GameObject* _serviceDoorsOpenLook = nullptr;
    engine::GameObject* _cargoDoorsOpenLook = nullptr;
    engine::GameObject* _cabinLights = nullptr;
    AircraftLightManager* _aircraftLightManager = nullptr;

    // Stores the status and applies its configuration; a status above Gone (19) throws
    // std::out_of_range naming "aircraftStatus".
    void SetNewConfigurationAnimation(AircraftStatus status);
    // Clears the pending triggers of every present controller.
    void ResetAnimators();
    // Every light group off.
    void SetHangarState();
    AircraftStatus CurrentStatus() const { return _aircraftStatus; }

    // Single-controller steps: the controller must be present.
    void EngineRun();
    void EngineStop();
    void AircraftLanding();
    void AircraftIdle();
    void AircraftTakeOff();
    void OpenMainDoor();
    void OpenCargoDoors();
    void OpenServiceDoors();
    void CloseMainDoor();
    void CloseCargoDoors();
    void CloseServiceDoors();
    void SetFlapsToLanding();
    void SetFlapsToTakeOff();
    void OpenSpoilers();
    void CloseSpoilers();
    void OpenReverser();
    void CloseReverser();
    void RetractFlaps(const char* trigger);

private:
    void SetLandingConfiguration();
    void SetTouchDownConfiguration();
    void SetTaxiInConfiguration();
    void SetGateArrivalConfiguration();
    void SetGateDepartureConfiguration();
    void SetTaxiOutConfiguration();
    void SetTakeOffOnRunwayConfiguration();
    void SetTakeOffConfiguration();
    void Lights(bool taxi, bool landing, bool position, bool anticollision, bool strobe);

    AircraftStatus _aircraftStatus = AircraftStatus::None;
};

}  // namespace airport
