/*
 * Passes each game speed change on to the shared material; a registration_ other than 0 marks a
 * live subscription.
 */
#include "game/scene/views/PassengerAnimationSpeedSetter.h"

#include "engine/Material.h"
#include "engine/Shader.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {

int PassengerAnimationSpeedSetter::GameEngineSpeed() {
    static const int id = engine::Shader::PropertyToID(kEngineSpeedProperty);
    return id;
}

void PassengerAnimationSpeedSetter::Awake() {
    // The lambda captures this and replaces the stored id, so an earlier registration has to go
    // first.
    Unregister();
    registration_ = GameEngine::SubscribeOnGameEngineSpeedChanged([this](float speed) {
        if (_passengerMaterial) _passengerMaterial->SetFloat(GameEngineSpeed(), speed);
    });
}

void PassengerAnimationSpeedSetter::Unregister() {
    if (registration_ != 0) GameEngine::UnsubscribeOnGameEngineSpeedChanged(registration_);
    registration_ = 0;
}

}  // namespace airport
