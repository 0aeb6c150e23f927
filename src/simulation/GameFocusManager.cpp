/*
 * Keeps one shared pause flag, which starts as false.
 */
#include "simulation/GameFocusManager.h"

#include <memory>

#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

std::unique_ptr<rx::ReactiveProperty<bool>>& State() {
    static auto paused = std::make_unique<rx::ReactiveProperty<bool>>(false);
    return paused;
}
// A reset makes a new property instead of setting the old one to false, so callers should fetch it
// again through GameIsPaused.
const RuntimeReset kReset("simulation.GameFocusManager", [] { State() = std::make_unique<rx::ReactiveProperty<bool>>(false); });

}  // namespace

rx::ReactiveProperty<bool>& GameFocusManager::GameIsPaused() { return *State(); }

}  // namespace airport
