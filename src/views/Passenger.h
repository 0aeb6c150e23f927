#pragma once
// The scene object of a passenger, as far as the simulation host needs it today: it lists itself
// in GameEngine::Passengers when it becomes active, and can be removed and destroyed. It does not
// walk yet: the navigation-mesh agent of the passenger view will (its speed following the game speed).
#include "engine/MonoBehaviour.h"

namespace airport {

class Passenger : public engine::MonoBehaviour {
public:
    // Sets the navigation agent's speeds from the game speed; there is no agent yet.
    virtual void UpdateAgentSpeed() {}
    virtual void RemoveFromSimulationAndDestroyPassenger();

protected:
    void OnEnable() override;
};

}  // namespace airport
