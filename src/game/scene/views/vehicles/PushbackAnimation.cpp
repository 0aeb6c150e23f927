/*
 * Moves a placement along the pushback curve, publishing position and rotation for subscribers.
 * StartPushBack arms the run and places it at the curve's start, and Advance then moves it on
 * until progress reaches 1.
 */
#include "game/scene/views/vehicles/PushbackAnimation.h"

#include "engine/Time.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {

void PushbackAnimation::StartPushBack(float aircraftLength) {
    _pushbackProgress = 0.0f;
    _pushbackInProgress = true;
    // Distance kept from the curve point: an aircraft 40 units long gives 40 * 0.5 - 2 = 18.
    _aircraftLength = aircraftLength * 0.5f - 2.0f;
    PlaceAt(0.0f);
}

void PushbackAnimation::PlaceAt(float t) {
    _pushbackDirection = PushbackPath.GetDirection(t);
    const engine::Vector3 point = PushbackPath.GetPoint(t);
    const float length = _pushbackDirection.Magnitude();
    // A direction of almost no length would make the division blow up; the zero vector puts the
    // position on the curve point itself.
    const engine::Vector3 unit = length > 1e-5f ? _pushbackDirection / length : engine::Vector3::zero();
    _position.SetValue(point - unit * _aircraftLength);
    _rotation.SetValue(engine::Quaternion::LookRotation(-_pushbackDirection, engine::Vector3::up()));
}

void PushbackAnimation::ResetAnimation() {
    _pushbackInProgress = false;
    _pushbackProgress = 0.0f;
    _aircraftLength = 0.0f;
}

void PushbackAnimation::Update() { Advance(engine::Time::DeltaTime()); }

void PushbackAnimation::Advance(float deltaTime) {
    if (!_pushbackInProgress) return;
    _pushbackProgress += deltaTime * static_cast<float>(GameEngine::Speed()) * kProgressPerSecond;
    // Placed before the end check, since PlaceAt still needs the length that the reset clears.
    PlaceAt(_pushbackProgress);
    if (_pushbackProgress >= 1.0f) {
        _pushbackInProgress = false;
        _pushbackProgress = 0.0f;
        _aircraftLength = 0.0f;
    }
}

}  // namespace airport
