#pragma once
// The scene object of an aircraft: it owns the aircraft's simulation twin, steps it once a frame
// at the current game time (InGameSimulation(GameEngine::GetTime())) while no offline replay
// runs, follows its position and rotation, and goes away once the twin is gone (its take-off
// has ended). It is listed in GameEngine::AircraftList while active; removing it from the
// simulation destroys it at once.
//
// The landing handler (InstallLandingHandler) makes one for every flight whose scheduled landing
// comes: the twin joins SimulationEngine's aircraft and starts its landing. A passenger aircraft
// binds its ramp's boarding-gate text. The delay warning above the aircraft comes with the HUD.
#include <functional>
#include <memory>

#include "engine/MonoBehaviour.h"

namespace airport {

class IEngineAircraft;
class IEngineRamp;
class IFlight;

class Aircraft : public engine::MonoBehaviour {
public:
    Aircraft();
    ~Aircraft() override;
    // The flight's twin (AircraftGenerator::CreateEngineAircraft) in a new scene object,
    // registered and landing from now. Null, with the issue reported, for a flight of no known
    // kind; null too when the landing could not start (its action moved to a retry).
    static Aircraft* CreateAndStartLanding(IFlight& flight);
    // AircraftGenerator's live landings go through CreateAndStartLanding.
    // and the aircraft the offline replay hands to play get their scene object (AdoptHandedOver).
    static void InstallLandingHandler();
    // The scene object of an aircraft the replay left on the airport, already in the live registry,
    // in the state the replay placed it in.
    static Aircraft* AdoptHandedOver(std::unique_ptr<IEngineAircraft> twin);

    IEngineAircraft* EngineAircraft() const { return engineAircraft_.get(); }
    // Takes ownership of the twin (null: none); it is not registered here. A passenger twin's
    // placed ramp binds its boarding-gate text to this aircraft.
    void SetEngineAircraft(std::unique_ptr<IEngineAircraft> engineAircraft);

    virtual void RemoveFromSimulation();

    // Binds the placed ramp of a passenger aircraft's twin to the aircraft (its boarding-gate
    // text). Set by the placed ramps, which stand above the scene objects (Ramp.cpp); unset,
    // nothing is bound.
    static std::function<void(Aircraft&, const IEngineRamp&)>& RampBinding();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void UpdateDoorPosition();

private:
    void FollowTwin();
    void InitRamp();
    // The flight's landing action waits for a later time (a landing that could not start).
    static bool LandingMovedToLater(const IFlight& flight);

    std::unique_ptr<IEngineAircraft> engineAircraft_;
};

}  // namespace airport
