#pragma once
// Between the 3D world and the ground plane (x, z).
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace airport {

class Vector2Extensions {
public:
    static engine::Vector2 To2DPosition(const engine::Vector3& position) { return engine::Vector2(position.x, position.z); }
    static engine::Vector3 To3DPosition(const engine::Vector2& position, float height) {
        return engine::Vector3(position.x, height, position.y);
    }
};

}  // namespace airport
