/*
 * Writes a wear value into one mesh's material, using a property id looked up once in the
 * constructor rather than by name at each update.
 */
#include "game/scene/buildables/core/BuildableWearView.h"

#include "engine/Shader.h"

namespace airport {

BuildableWearView::BuildableWearView() : _wearShaderProperty(engine::Shader::PropertyToID(kWearProperty)) {}

bool BuildableWearView::UpdateWearMaterial(float wearPercentage) {
    engine::MeshRenderer* renderer = wearMeshRenderer.Get();
    engine::Material* material = renderer ? renderer->GetMaterial() : nullptr;
    if (!material) return false;
    material->SetFloat(_wearShaderProperty, wearPercentage);
    return true;
}

}  // namespace airport
