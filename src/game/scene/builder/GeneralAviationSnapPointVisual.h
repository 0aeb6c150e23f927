#pragma once
// A spot along the taxiway where a general-aviation ramp may snap: a flat quad named
// "# GA slot visual Renderer" under its parent, laid at the snap point raised by 0.02, of the
// given size, drawn with the given material. The quad goes with its parent (the taxiway destroys
// its holder of these markers and makes them again each time it shows them).
#include <string>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace airport {

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GeneralAviationSnapPointVisual {
public:
    static constexpr const char* kObjectName = "# GA slot visual Renderer";
    static constexpr float kHeight = 0.02f;

    // The material by its resource name and its colour.
    struct Look {
        std::string material;
        engine::Color color;
    };

    GeneralAviationSnapPointVisual(engine::Vector3 worldPosition, engine::Vector2 quadSize, engine::Transform* parent, const Look& material);
    ~GeneralAviationSnapPointVisual();
    GeneralAviationSnapPointVisual(const GeneralAviationSnapPointVisual&) = delete;
    GeneralAviationSnapPointVisual& operator=(const GeneralAviationSnapPointVisual&) = delete;

    // Null once its parent took it down.
    engine::GameObject* Quad() const { return _quad.Get(); }

private:
    engine::Ref<engine::GameObject> _quad;
};

}  // namespace airport
