/*
 * Copies the animated vector to the material in LateUpdate, provided playback is on and OnEnable
 * has supplied a material.
 */
#include "game/screens/framework/HighlightButtonAnimation.h"

#include "engine/Material.h"
#include "engine/Shader.h"

namespace airport {

int HighlightButtonAnimation::PositionProperty() {
    // Looked up on the first call and reused afterwards.
    static const int id = engine::Shader::PropertyToID("_Position");
    return id;
}

void HighlightButtonAnimation::LateUpdate() {
    if (playAnimation_ && material_) material_->SetVector(PositionProperty(), animatedPosition);
}

}  // namespace airport
