#pragma once
// The player's camera, as far as the buildables need it: the point it is asked to bring to the
// view centre. The camera's movement (smooth damp towards the target) comes with the scene views.
#include <optional>

#include "engine/Vector3.h"

namespace airport {

class PlayerCamera {
public:
    static void MoveCameraToTarget(engine::Vector3 target);
    // The last point asked for; none before the first request.
    static std::optional<engine::Vector3> Target();
};

}  // namespace airport
