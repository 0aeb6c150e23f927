#include "game/services/tutorial/GameInteractions.h"

#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

GameInteraction& Camera() {
    static GameInteraction interaction;
    return interaction;
}
const RuntimeReset kReset("tutorial.GameInteractions", [] { Camera().Authorized().SetValue(true); });

}  // namespace

GameInteraction& GameInteractions::CameraControlInteraction() { return Camera(); }
bool GameInteractions::CameraControlAuthorized() { return Camera().Authorized().Value(); }

}  // namespace airport
