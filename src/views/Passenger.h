#pragma once
// The scene object of a passenger, as far as the simulation host needs it today: it lists itself
// in GameEngine::Passengers when it becomes active, and can be removed and destroyed. Walking on
// the navigation mesh comes with the scene views (its agent speed then follows the game speed).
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
