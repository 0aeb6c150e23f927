#pragma once
// The builder's scene data made from the pack's layout while no scene file holds them: one
// BuilderArea per side ("Terminal" and "Exterior", the catalogue's area tags) with its bounds, entry,
// exit and centre points; its ground, one thin box per layout zone named after the zone's area type,
// tagged with the area tag, on "Ground"; and a plane per side on "WorldGround" (heights 0 and -5)
// for the drag.
#include <vector>

namespace airport {

class AirportLayout;
class BuilderArea;
namespace engine {
class Transform;
}

class BuilderSceneAreas {
public:
    static constexpr const char* kTerminalTag = "Terminal";
    static constexpr const char* kExteriorTag = "Exterior";
    static constexpr float kTerminalHeight = 0.0f;
    static constexpr float kExteriorHeight = -5.0f;

    // The two areas under `parent`; none for a side without zones.
    static std::vector<BuilderArea*> Create(const AirportLayout& layout, engine::Transform* parent);
};

}  // namespace airport
