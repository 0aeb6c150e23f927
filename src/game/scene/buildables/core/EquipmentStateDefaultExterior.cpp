/*
 * Makes equipment glow by writing one shader float to every material of a collected mesh list.
 * AddMesh has to run before the first Open or Close: a state shown earlier reaches only the meshes
 * listed by then and is not repeated for new ones.
 */
#include "game/scene/buildables/core/EquipmentStateDefaultExterior.h"

#include "engine/Shader.h"

namespace airport {

int EquipmentStateDefaultExterior::EmissionIntensity() {
    static const int id = engine::Shader::PropertyToID(kEmissionIntensityName);
    return id;
}

void EquipmentStateDefaultExterior::Open() {
    EquipmentStateManager::Open();
    SetEmission(1.0f);
}

void EquipmentStateDefaultExterior::Close() {
    EquipmentStateManager::Close();
    SetEmission(0.0f);
}

void EquipmentStateDefaultExterior::AddMesh(BuildableView* /*buildableView*/) {
    // Passing true also collects inactive children, so meshes hidden now still follow later state
    // changes.
    SetEmissiveMeshRenderers(GetComponentsInChildren<engine::MeshRenderer>(true));
}

void EquipmentStateDefaultExterior::SetEmission(float value) {
    for (engine::MeshRenderer* renderer : EmissiveMeshRenderers())
        for (engine::Material* material : renderer->Materials()) material->SetFloat(EmissionIntensity(), value);
}

std::vector<engine::MeshRenderer*> EquipmentStateDefaultExterior::EmissiveMeshRenderers() const {
    std::vector<engine::MeshRenderer*> out;
    // References that no longer resolve drop out here, which lets SetEmission use each pointer
    // without a null check.
    for (const auto& r : _emissiveMeshRenderers)
        if (engine::MeshRenderer* renderer = r.Get()) out.push_back(renderer);
    return out;
}

void EquipmentStateDefaultExterior::SetEmissiveMeshRenderers(const std::vector<engine::MeshRenderer*>& renderers) {
    _emissiveMeshRenderers.assign(renderers.begin(), renderers.end());
}

}  // namespace airport
