#pragma once
// The physics layers the builder casts at: "Ground" (the areas' floors, which the corner rays and
// the camera read), "WorldGround" (the planes a dragged buildable follows) and "Equipment" (the
// footprints of placed buildables). Each is named on a free layer when the project has not named it.
#include <string_view>

namespace airport {

class BuilderLayers {
public:
    static constexpr const char* kGround = "Ground";
    static constexpr const char* kWorldGround = "WorldGround";
    static constexpr const char* kEquipment = "Equipment";
    // The layer of that name, named now on its usual free layer when unnamed (Ground 9, Equipment
    // 10, WorldGround 11, as the camera rig names Ground).
    static int Layer(std::string_view name);
};

}  // namespace airport
