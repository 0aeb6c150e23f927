/*
 * Turns and steps an object, reading its state through the virtual Position() and Rotation() and
 * writing it back with SetPosition and SetRotation.
 */
#include "game/simulation/passengers/EngineObjectWithRotation.h"

#include "engine/Time.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {

engine::Vector3 EngineObjectWithRotation::Forward() const { return Rotation() * engine::Vector3::forward(); }

void EngineObjectWithRotation::LookAt(engine::Vector3 positionToLookAt) {
    const engine::Vector3 direction = positionToLookAt - Position();
    if (direction == engine::Vector3::zero()) return;
    SetRotation(engine::Quaternion::LookRotation(direction, engine::Vector3::up()));
}

void EngineObjectWithRotation::MoveTo(engine::Vector3 destination, float speed, bool updateRotation) {
    // A frame of 0.02 s at speed 5 and game speed 2 gives a step of 0.2: at most 0.2 units of
    // travel and 0.2 radians of turn.
    const float step = engine::Time::DeltaTime() * speed * static_cast<float>(GameEngine::Speed());
    SetPosition(engine::Vector3::MoveTowards(Position(), destination, step));
    if (!updateRotation) return;
    const engine::Vector3 heading = engine::Vector3::RotateTowards(Forward(), destination - Position(), step, 0.0f);
    SetRotation(engine::Quaternion::LookRotation(heading, engine::Vector3::up()));
}

}  // namespace airport
