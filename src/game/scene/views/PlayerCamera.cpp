/*
 * Keeps the most recently requested camera target in a single static optional; each request
 * overwrites it, and the registered runtime reset empties it again.
 */
#include "game/scene/views/PlayerCamera.h"

#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

std::optional<engine::Vector3>& TargetState() {
    static std::optional<engine::Vector3> target;
    return target;
}
const RuntimeReset kReset("views.PlayerCamera", [] { TargetState().reset(); });

}  // namespace

void PlayerCamera::MoveCameraToTarget(engine::Vector3 target) { TargetState() = target; }
std::optional<engine::Vector3> PlayerCamera::Target() { return TargetState(); }

}  // namespace airport
