#include "progression/PlayerLevelManager.h"

#include <memory>

#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

std::unique_ptr<rx::ReactiveProperty<int>>& State() {
    static auto level = std::make_unique<rx::ReactiveProperty<int>>(1);
    return level;
}
const RuntimeReset kReset("progression.PlayerLevelManager", [] { State() = std::make_unique<rx::ReactiveProperty<int>>(1); });

}  // namespace

rx::ReactiveProperty<int>& PlayerLevelManager::CurrentLevel() { return *State(); }

}  // namespace airport
