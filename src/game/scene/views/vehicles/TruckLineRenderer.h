#pragma once
// The animated line between a service vehicle and the aircraft it serves: two points in the local
// space of the line's own object, a texture repeating every two units and scrolling at the
// configured speed in the configured colour.
#include "engine/MonoBehaviour.h"
#include "engine/Vector3.h"

namespace airport {
namespace engine {
class LineRenderer;
class Material;
}

class TruckLineRendererInfo;

class TruckLineRenderer : public engine::MonoBehaviour {
public:
    static constexpr const char* Tiling = "_Tiling";
    static constexpr const char* MainColor = "_MainColor";
    static constexpr const char* ScrollSpeed = "_ScrollSpeed";

    const TruckLineRendererInfo* _truckLineRendererInfo = nullptr;
    engine::LineRenderer* _lineRenderer = nullptr;

    // Turning it off also brings its end back to the origin, so a later draw shows no stale end.
    void ShowLineRenderer(bool show);
    // Draws to the target (the vehicle's local space), whose second and third coordinates are
    // written swapped; inverted, from the target to the origin.
    void SetLineRenderer(engine::Vector3 target, bool invert);

private:
    engine::Material* _material = nullptr;
};

}  // namespace airport
