#pragma once
// The state display of equipment on the airfield: its meshes glow while it is open
// ("_EmissionIntensity" 1 on every material) and not while it is closed (0). The meshes are every
// mesh renderer below this component's object, collected by AddMesh.
#include <string>
#include <vector>

#include "game/scene/buildables/core/EquipmentStateManager.h"
#include "engine/Object.h"
#include "engine/Renderer.h"

namespace airport {

class EquipmentStateDefaultExterior : public EquipmentStateManager {
public:
    static constexpr const char* kEmissionIntensityName = "_EmissionIntensity";
    static int EmissionIntensity();

    EquipmentStateDefaultExterior() = default;
    void Open() override;
    void Close() override;
    void AddMesh(BuildableView* buildableView) override;
    void SetEmission(float value);

    std::vector<engine::MeshRenderer*> EmissiveMeshRenderers() const;
    // Designer data (AddMesh replaces it).
    void SetEmissiveMeshRenderers(const std::vector<engine::MeshRenderer*>& renderers);

    std::string TypeName() const override { return "EquipmentStateDefaultExterior"; }

private:
    std::vector<engine::Ref<engine::MeshRenderer>> _emissiveMeshRenderers;
};

}  // namespace airport
