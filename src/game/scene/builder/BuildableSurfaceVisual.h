#pragma once
// The footprint shown under a buildable while it is placed: a quad named "# Surface Renderer" 0.2
// above its parent, of the buildable's width and depth, drawn with "M_BuildableSurface" in green
// where it can be put down and in red where it cannot.
#include "engine/Color.h"
#include "engine/Object.h"

namespace airport {

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BuildableSurfaceVisual {
public:
    static constexpr const char* kObjectName = "# Surface Renderer";
    static constexpr const char* kMaterialName = "M_BuildableSurface";
    static constexpr const char* kColorProperty = "_BaseColor";
    static constexpr float kHeight = 0.2f;
    static constexpr engine::Color kPlaceableColor{0.172f, 0.768f, 0.117f, 0.5f};
    static constexpr engine::Color kNotPlaceableColor{1.0f, 0.047f, 0.047f, 1.0f};

    BuildableSurfaceVisual(float width, float depth, engine::Transform* parent);
    ~BuildableSurfaceVisual();
    BuildableSurfaceVisual(const BuildableSurfaceVisual&) = delete;
    BuildableSurfaceVisual& operator=(const BuildableSurfaceVisual&) = delete;

    void Enable(bool enable);
    bool Enabled() const;
    void UpdatePlaceableFeedback(bool canPlace);
    // The "_BaseColor" of the quad's material.
    engine::Color BaseColor() const { return _baseColor; }
    engine::GameObject* Quad() const { return _quad.Get(); }

private:
    engine::Ref<engine::GameObject> _quad;
    engine::Color _baseColor = kPlaceableColor;
};

}  // namespace airport
