#include "game/services/progression/PlayerLevelManager.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "base/RuntimeRegistry.h"
#include "game/data/core/PlayerLevelSource.h"
#include "game/data/config/PlayerLevelSettings.h"
#include "game/services/progression/ProgressRecording.h"

namespace airport {
namespace {

struct State {
    rx::ReactiveProperty<int> level{PlayerLevelSource::kNewPlayerLevel};
    rx::ReactiveProperty<int64_t> experience{0};
    const PlayerLevelSettings* settings = nullptr;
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

const PlayerLevelSettings*& PlayerLevelManager::Settings() { return S()->settings; }

int32_t PlayerLevelManager::GetLevelFromXP(int64_t experience, const PlayerLevelSettings& settings) {
    const std::vector<PlayerLevelSettings::LevelThreshold>& thresholds = settings.LevelThresholds();
    for (size_t i = 0; i < thresholds.size() && static_cast<int64_t>(i) < settings.MaxLevel(); ++i)
        if (thresholds[i].value > experience) return thresholds[i].level - 1;
    return settings.MaxLevel();
}

int64_t PlayerLevelManager::GetXpFromLevel(int32_t level, const PlayerLevelSettings& settings) {
    if (level > settings.MaxLevel()) return settings.MaxExperience();
    if (level < 2) return 0;
    const std::vector<PlayerLevelSettings::LevelThreshold>& thresholds = settings.LevelThresholds();
    const size_t index = static_cast<size_t>(level - 2);
    // Settings with fewer thresholds than levels: the level starts where the last authored one does.
    if (index >= thresholds.size()) return thresholds.empty() ? 0 : thresholds.back().value;
    return thresholds[index].value;
}

float PlayerLevelManager::GetLevelProgressRatio(int32_t level, int64_t experience, const PlayerLevelSettings& settings) {
    const int64_t from = GetXpFromLevel(level, settings);
    const int64_t to = GetXpFromLevel(level + 1, settings);
    // A level with no span (the last one at the experience cap) is complete.
    if (to == from) return 1.0f;
    return static_cast<float>(experience - from) / static_cast<float>(to - from);
}

void PlayerLevelManager::Restore(int64_t experience, int level) {
    S()->experience.SetValue(std::max<int64_t>(0, experience));
    S()->level.SetValue(std::max(PlayerLevelSource::kNewPlayerLevel, level));
}

}  // namespace airport
