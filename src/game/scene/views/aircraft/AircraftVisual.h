#pragma once
// The drawn part of an aircraft model: its mesh renderers and the livery last put on them. A
// material here is one of the pack's materials: its colour goes on every renderer ("_Color").
#include <vector>

#include "engine/MonoBehaviour.h"

namespace airport {
namespace engine {
class MeshRenderer;
}

class Livery;
class MaterialInfo;

class AircraftVisual : public engine::MonoBehaviour {
public:
    std::vector<engine::MeshRenderer*> _aircraftMeshRenderers;
    const Livery* AssociatedLivery = nullptr;

    // The livery's material on every renderer (a livery without one changes no colour); the
    // livery is remembered.
    void SetLivery(const Livery& livery);
    void SetMaterial(const MaterialInfo& material);
    // "_SunColor" on every renderer's material.
    void SetSunColor(float value);

protected:
    void OnDestroy() override { SetSunColor(0.0f); }
};

}  // namespace airport
