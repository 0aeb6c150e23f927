#pragma once
// The disc shown around a buildable with an area of effect: a quad named "# AOE Renderer" 0.18
// above its parent, scaled to the radius pair, drawn with the named material.
#include <string>

#include "engine/Object.h"
#include "engine/Vector2.h"

namespace airport {

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class AreaOfEffectVisual {
public:
    static constexpr const char* kObjectName = "# AOE Renderer";
    static constexpr float kHeight = 0.18f;

    AreaOfEffectVisual(engine::Vector2 radius, engine::Transform* parent, std::string materialName);
    ~AreaOfEffectVisual();
    AreaOfEffectVisual(const AreaOfEffectVisual&) = delete;
    AreaOfEffectVisual& operator=(const AreaOfEffectVisual&) = delete;

    void Enable(bool enable);
    bool Enabled() const;
    // Rescales the quad; without one it logs "Please create the AoE before updating its radius!".
    void UpdateRadius(engine::Vector2 radius);
    engine::Vector2 Radius() const { return _radius; }
    const std::string& MaterialName() const { return _materialName; }
    engine::GameObject* Quad() const { return _quad.Get(); }

private:
    engine::Vector2 _radius;
    std::string _materialName;
    engine::Ref<engine::GameObject> _quad;
};

}  // namespace airport
