#pragma once
// A debug marker of one grid cell: a flat quad named "# Grid Debug Renderer" with no parent, at the
// position raised by 0.02, of the given size, drawn with a new material of the shader
// "Custom/GridDebugShader" in the debug colour (255, 112, 118, 175).
#include "engine/Color32.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace airport {

namespace engine {
class GameObject;
}

class GridDebugVisual {
public:
    static constexpr const char* kObjectName = "# Grid Debug Renderer";
    static constexpr const char* kShaderName = "Custom/GridDebugShader";
    static constexpr float kHeight = 0.02f;
    static constexpr engine::Color32 kGridDebugColor{255, 112, 118, 175};
    // The shader's "_Color", looked up once.
    static int Color();

    GridDebugVisual(engine::Vector3 worldPosition, engine::Vector2 quadSize);
    ~GridDebugVisual();
    GridDebugVisual(const GridDebugVisual&) = delete;
    GridDebugVisual& operator=(const GridDebugVisual&) = delete;

    engine::GameObject* Quad() const { return _quad.Get(); }

private:
    engine::Ref<engine::GameObject> _quad;
};

}  // namespace airport
