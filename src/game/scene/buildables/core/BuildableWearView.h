#pragma once
// Shows the wear of a piece of equipment on one mesh: its material's "_Wear" parameter. The view
// controller sets it on each wear view of the current view with the twin's wear.
#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "engine/Renderer.h"

namespace airport {

class BuildableWearView : public engine::MonoBehaviour {
public:
    static constexpr const char* kWearProperty = "_Wear";

    BuildableWearView();

    // Designer data: the renderer whose material has the wear parameter.
    engine::MeshRenderer* WearMeshRenderer() const { return wearMeshRenderer.Get(); }
    void SetWearMeshRenderer(engine::MeshRenderer* renderer) { wearMeshRenderer = renderer; }
    int WearShaderProperty() const { return _wearShaderProperty; }

    // Sets "_Wear" on the renderer's material; false (nothing set) when either is missing.
    bool UpdateWearMaterial(float wearPercentage);

    std::string TypeName() const override { return "BuildableWearView"; }

private:
    engine::Ref<engine::MeshRenderer> wearMeshRenderer;
    int _wearShaderProperty;
};

}  // namespace airport
