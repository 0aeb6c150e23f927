#pragma once
// The scene side of AircraftGenerator: at creation it publishes the aircraft settings
// (AircraftConfigData) and the approach and departure points, then gives every twin listed in
// SimulationEngine's aircraft from then on its scene object (a landing, the replay's hand-over or
// a restore alike). Twins listed before it exists get none. Once a frame it frees the twins that
// left the list (LiveAircraftTwins).
#include "engine/Prefab.h"
#include "rx/Disposable.h"
#include "game/data/tinkerholt/Singleton.h"

namespace airport {

class Aircraft;
class AircraftFlowInfo;
class AircraftSpeedInfo;
class GeneralAviationInfo;
class IEngineAircraft;

class AircraftGeneratorProxy : public Tinkerholt::Singleton<AircraftGeneratorProxy> {
public:
    AircraftFlowInfo* _aircraftFlowInfo = nullptr;
    GeneralAviationInfo* _generalAviationInfo = nullptr;
    AircraftSpeedInfo* _aircraftSpeedInfo = nullptr;
    engine::Transform* _aircraftStartPosition = nullptr;
    engine::Transform* _aircraftEndPosition = nullptr;
    engine::Transform* _aircraftParent = nullptr;
    engine::Prefab _inGameAircraft;
    engine::Prefab _inGameAircraftGA;

    // A new scene object "AircraftGenerator" with the current pack's settings and the templates.
    static AircraftGeneratorProxy* CreateInScene();
    // The templates of the two kinds of aircraft objects (stored inactive).
    static engine::Prefab AirlinerTemplate();
    static engine::Prefab GeneralAviationTemplate();

    // Makes, initialises and activates the twin's scene object.
    Aircraft* PoolAndInitAircraftObject(IEngineAircraft* twin);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    rx::Disposable additions_;
};

}  // namespace airport
