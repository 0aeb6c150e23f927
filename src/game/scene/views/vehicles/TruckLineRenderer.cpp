/*
 * Draws a two-point line and fits its material to the distance covered. SetLineRenderer sets the
 * points, tiling, colour and speed but does not enable the line; ShowLineRenderer does that. Both
 * do nothing without a line renderer.
 */
#include "game/scene/views/vehicles/TruckLineRenderer.h"

#include "engine/LineRenderer.h"
#include "engine/Transform.h"
#include "engine/Vector4.h"
#include "game/data/config/TruckLineRendererInfo.h"

namespace airport {

void TruckLineRenderer::ShowLineRenderer(bool show) {
    if (!_lineRenderer) return;
    _lineRenderer->SetEnabled(show);
    if (!show) _lineRenderer->SetPosition(_lineRenderer->PositionCount() - 1, engine::Vector3::zero());
}

void TruckLineRenderer::SetLineRenderer(engine::Vector3 target, bool invert) {
    if (!_lineRenderer) return;
    const engine::Vector3 p = _lineRenderer->transform()->LocalPosition();
    // The target (3, 1, 8) is written as (3, 8, 1).
    const engine::Vector3 swapped{target.x, target.z, target.y};
    _lineRenderer->SetPosition(0, invert ? swapped : engine::Vector3::zero());
    _lineRenderer->SetPosition(1, invert ? engine::Vector3::zero() : swapped);
    _material = _lineRenderer->OwnMaterial();
    const float d = engine::Vector3::Distance(p, target);
    // One repeat per two units keeps the pattern's size constant: a distance of 10 gives a tiling
    // of 5.
    _material->SetVector(engine::Shader::PropertyToID(Tiling), engine::Vector4{d * 0.5f, 1.0f, 0.0f, 0.0f});
    // Without the configuration the material keeps its present colour and speed.
    if (_truckLineRendererInfo) {
        _material->SetColor(MainColor, _truckLineRendererInfo->GetColor());
        _material->SetFloat(ScrollSpeed, _truckLineRendererInfo->Speed());
    }
}

}  // namespace airport
