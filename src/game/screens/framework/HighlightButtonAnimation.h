#pragma once
// The highlight sweep over a button: while it plays, late in each frame the animated position (moved
// by a designer animation) goes to the button material's "_Position" vector. The material is held
// while the component is enabled.
#include "engine/MonoBehaviour.h"
#include "engine/Vector4.h"

namespace airport {
namespace engine {
class Material;
}

class HighlightButtonAnimation : public engine::MonoBehaviour {
public:
    static int PositionProperty();
    // The material the button's image renders with.
    explicit HighlightButtonAnimation(engine::Material* imageMaterial) : imageMaterial_(imageMaterial) {}
    engine::Vector4 animatedPosition{0, 0, 0, 0};
    void HighlightAnimation(bool playAnimation) { playAnimation_ = playAnimation; }
    bool Playing() const { return playAnimation_; }

protected:
    void OnEnable() override { material_ = imageMaterial_; }
    void OnDisable() override { material_ = nullptr; }
    void LateUpdate() override;

private:
    engine::Material* imageMaterial_;
    engine::Material* material_ = nullptr;
    bool playAnimation_ = false;
};

}  // namespace airport
