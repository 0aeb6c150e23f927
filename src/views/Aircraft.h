#pragma once
// The scene object of an aircraft, as far as the simulation host needs it today: it is listed in
// GameEngine::AircraftList while active, and removing it from the simulation destroys it (it
// leaves the list as it is disabled). Following its simulation twin comes with the scene views.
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
