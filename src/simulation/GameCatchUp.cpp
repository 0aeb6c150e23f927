/*
 * Keeps one shared catch-up flag, created as false on first use.
 */
#include "simulation/GameCatchUp.h"

#include <memory>

#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

std::unique_ptr<rx::ReactiveProperty<bool>>& State() {
    static auto flag = std::make_unique<rx::ReactiveProperty<bool>>(false);
    return flag;
}
// The reset replaces the whole property, so references taken before it must not be used
// afterwards.
const RuntimeReset kReset("simulation.GameCatchUp", [] { State() = std::make_unique<rx::ReactiveProperty<bool>>(false); });

}  // namespace

rx::ReactiveProperty<bool>& GameCatchUp::CatchUpIsRunning() { return *State(); }

}  // namespace airport
