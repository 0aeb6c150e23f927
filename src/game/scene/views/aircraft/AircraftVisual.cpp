/*
 * Writes livery colours and the sun value into the materials of the listed renderers, skipping
 * null entries.
 */
#include "game/scene/views/aircraft/AircraftVisual.h"

#include "engine/Renderer.h"
#include "game/data/config/Livery.h"
#include "game/data/config/MaterialInfo.h"

namespace airport {

void AircraftVisual::SetLivery(const Livery& livery) {
    if (const MaterialInfo* material = livery.GetMaterialInfo()) SetMaterial(*material);
    // Remembered even when the livery has no material and the old colour stays.
    AssociatedLivery = &livery;
}

void AircraftVisual::SetMaterial(const MaterialInfo& material) {
    // A renderer without a material gets one here, whereas SetSunColor leaves such a renderer
    // alone.
    for (engine::MeshRenderer* renderer : _aircraftMeshRenderers)
        if (renderer)
            if (engine::Material* own = renderer->GetMaterial() ? renderer->GetMaterial() : renderer->AddMaterial())
                own->SetColor("_Color", material.GetColor());
}

void AircraftVisual::SetSunColor(float value) {
    for (engine::MeshRenderer* renderer : _aircraftMeshRenderers)
        if (renderer)
            if (engine::Material* own = renderer->GetMaterial()) own->SetFloat("_SunColor", value);
}

}  // namespace airport
