#include "progression/PlayerLevelManager.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "base/RuntimeRegistry.h"
#include "foundation/PlayerLevelSource.h"
#include "services/ProgressRecording.h"

namespace airport {
namespace {

struct State {
    rx::ReactiveProperty<int> level{PlayerLevelSource::kNewPlayerLevel};
    rx::ReactiveProperty<int64_t> experience{0};
};

std::unique_ptr<State>& S() {
    static auto state = std::make_unique<State>();
    return state;
}
const RuntimeReset kReset("progression.PlayerLevelManager", [] { S() = std::make_unique<State>(); });

// The content types read the current level through this.
const bool kLevelSource = [] {
    PlayerLevelSource::Source() = [] { return S()->level.Value(); };
    return true;
}();

}  // namespace

rx::ReactiveProperty<int>& PlayerLevelManager::CurrentLevel() { return S()->level; }
rx::ReactiveProperty<int64_t>& PlayerLevelManager::Experience() { return S()->experience; }

int64_t PlayerLevelManager::GrantExperience(int64_t experience, LevelingOperation /*operation*/) {
    if (experience <= 0) return 0;
    const int64_t current = S()->experience.Value();
    // Saturates: the cap below the maximum experience comes with the level settings.
    const int64_t granted = std::min(experience, std::numeric_limits<int64_t>::max() - current);
    S()->experience.SetValue(current + granted);
    // The offline replay's batch save writes the progress once at its end.
    if (!ProgressRecording::OfflineRunning()) {
        if (const auto& update = ProgressRecording::Hooks().updatePlayerProgress)
            update(S()->experience.Value(), S()->level.Value(), LevelProgressRatio());
    }
    return granted;
}

float PlayerLevelManager::LevelProgressRatio() { return 0.0f; }

void PlayerLevelManager::Restore(int64_t experience, int level) {
    S()->experience.SetValue(std::max<int64_t>(0, experience));
    S()->level.SetValue(std::max(PlayerLevelSource::kNewPlayerLevel, level));
}

}  // namespace airport
