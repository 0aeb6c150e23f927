#pragma once
// The scene object of an aircraft, one per twin listed in SimulationEngine's aircraft: made when
// the twin is listed (AircraftGeneratorProxy), destroyed when it leaves the list. Each frame while
// no offline replay runs it steps its twin at the game time, takes the twin's position exactly and
// turns towards its rotation at game speed × 0.5 a second. It passes the twin what only the model
// knows (the truck docking points, the passenger door), drives the model's animations and lights
// on each status change and keeps the delay warning over the aircraft. The twin is owned by
// LiveAircraftTwins; the object only points at it.
#include <functional>

#include "engine/MonoBehaviour.h"
#include "engine/Quaternion.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "game/simulation/aircraft/AircraftStatus.h"
#include "game/simulation/aircraft/IEngineAircraft.h"

namespace airport {

class AircraftModelView;
class AircraftVisual;
class EngineObjectWithRotation;

class Aircraft : public engine::MonoBehaviour {
public:
    static constexpr float _rotationSpeed = 0.5f;
    static constexpr float _angleThreshold = 0.9999f;

    // Loads the twin's model under the object and binds the twin; once, before activation.
    virtual void Init(IEngineAircraft* engineAircraft);
    // Nothing for an airliner.
    virtual void Tap() {}

    // The twin; null before Init and once the twin is freed.
    IEngineAircraft* EngineAircraft() const { return twin_.Get(); }
    AircraftModelView* ModelView() const { return _aircraftModelView; }
    AircraftVisual* GetAircraftVisual() const;
    // The twin's status, current value first.
    rx::Observable<AircraftStatus> ObserveStatusChanged() const;
    // Takes the twin out of the registry, which destroys this object.
    virtual void RemoveFromSimulation();
    // An airliner's delay log line and warning for its current status.
    virtual void ShowDelayWarningIfNeeded();

    float FinalRotationSpeed() const { return _finalRotationSpeed; }
    float CosineAngle() const { return _cosineAngle; }
    bool HasSpeedRegistration() const { return speedRegistration_ != 0; }

    // Binds a passenger aircraft's placed ramp (its boarding-gate text); set by the placed ramps,
    // which stand above the scene objects (Ramp.cpp). An unplaced ramp binds nothing.
    static std::function<void(Aircraft&, const IEngineRamp&)>& RampBinding();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    virtual void StatusUpdate(AircraftStatus status);

private:
    void SetLivery();
    void InitRamp();
    void UpdateHookPoints();
    void UpdateDoorPosition();
    void TransformUpdate();
    void UpdateGameSpeed(float gameSpeed) { _finalRotationSpeed = gameSpeed * _rotationSpeed; }
    void OnTwinRemoved();

    AircraftModelView* _aircraftModelView = nullptr;
    engine::Transform* _aircraftTransform = nullptr;
    engine::Quaternion _aircraftRotation;
    float _finalRotationSpeed = 0.0f;
    float _cosineAngle = 1.0f;
    EngineAircraftHandle twin_;
    EngineObjectWithRotation* placed_ = nullptr;
    engine::GameObject* model_ = nullptr;
    rx::Disposable removalSubscription_;
    rx::CompositeDisposable enabledSubscriptions_;
    int speedRegistration_ = 0;
};

}  // namespace airport
