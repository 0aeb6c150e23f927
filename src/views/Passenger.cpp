#include "views/Passenger.h"

#include "engine/GameObject.h"
#include "simulation/GameEngine.h"

namespace airport {

void Passenger::RemoveFromSimulationAndDestroyPassenger() { engine::Object::Destroy(gameObject()); }

void Passenger::OnEnable() {
    if (GameEngine* engine = GameEngine::Instance()) engine->Passengers().Add(this);
}

}  // namespace airport
