#pragma once
// The engine layer of the passengers' colliders, which the equipment's animation triggers react
// to (every other layer passes through them unseen).
#include "engine/GameObject.h"

namespace airport {

inline constexpr int kPassengerLayer = 8;

inline bool IsPassengerCollider(const engine::GameObject* other) { return other && other->Layer() == kPassengerLayer; }

}  // namespace airport
