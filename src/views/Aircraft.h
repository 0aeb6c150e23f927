#pragma once
// The scene object of an aircraft, as far as the simulation host needs it today: it is listed in
// GameEngine::AircraftList while active, and removing it from the simulation destroys it (it
// leaves the list as it is disabled). It does not follow its simulation twin yet; the aircraft
// view's update will move it.
#include "engine/MonoBehaviour.h"

namespace airport {

class Aircraft : public engine::MonoBehaviour {
public:
    virtual void RemoveFromSimulation();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace airport
