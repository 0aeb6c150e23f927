#include "game/services/progression/PlayerLevelManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

#include "base/RuntimeRegistry.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/PlayerLevelSettings.h"
#include "game/data/config/Rewards.h"
#include "game/data/core/PlayerLevelSource.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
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
// The listeners are wiring, not state: they survive a reset (the event log removes its own).
const RuntimeReset kReset("progression.PlayerLevelManager", [] { S() = std::make_unique<State>(); });

// The content types read the current level through this.
const bool kLevelSource = [] {
    PlayerLevelSource::Source() = [] { return S()->level.Value(); };
    return true;
}();

// Experience and currency rewards grant through the level manager and the currency manager.
const bool kRewardGrants = [] {
    RewardGrants::Hooks().grantExperience = [](int64_t amount) { PlayerLevelManager::GrantExperience(amount, LevelingOperation::Any); };
    RewardGrants::Hooks().addCurrency = [](CurrencyInfo& currency, int64_t amount, FinancialOperationId id) {
        CurrencyManager::AddAmount(FinancialOperation(id, &currency, amount, FinancialOperationCategory::Default, false));
    };
    return true;
}();

int64_t MaxExperience() {
    const PlayerLevelSettings* settings = S()->settings;
    return settings ? settings->MaxExperience() : std::numeric_limits<int64_t>::max();
}

// The engine's approximate float comparison.
bool Approximately(float a, float b) {
    const float larger = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(0.000001f * larger, std::numeric_limits<float>::denorm_min() * 8.0f);
}

void WriteProgress() {
    // The offline replay's batch save writes the progress once at its end.
    if (ProgressRecording::OfflineRunning()) return;
    if (const auto& update = ProgressRecording::Hooks().updatePlayerProgress)
        update(S()->experience.Value(), S()->level.Value(), PlayerLevelManager::GetCurrentLevelProgressRatio());
}

}  // namespace

rx::ReactiveProperty<int>& PlayerLevelManager::CurrentLevel() { return S()->level; }
rx::ReactiveProperty<int64_t>& PlayerLevelManager::Experience() { return S()->experience; }

PlayerLevelManager::Events& PlayerLevelManager::Listeners() {
    static Events events;
    return events;
}

std::function<int64_t()>& PlayerLevelManager::TimeSpentSource() {
    static std::function<int64_t()> source;
    return source;
}

bool PlayerLevelManager::IsPlayerMaxLevel() { return S()->settings && S()->level.Value() == S()->settings->MaxLevel(); }

const PlayerLevelSettings*& PlayerLevelManager::Settings() { return S()->settings; }

int64_t PlayerLevelManager::GrantExperience(int64_t experience, LevelingOperation operation) {
    const int64_t current = S()->experience.Value();
    // The upper bound first: above the cap the caller gets the negative difference.
    const int64_t room = MaxExperience() - current;
    const int64_t granted = experience > room ? room : std::max<int64_t>(experience, 0);
    if (granted <= 0) return granted;
    if (const auto& told = Listeners().experienceGained) told(granted, operation, current + granted);
    SetExperience(current + granted, true);
    return granted;
}

void PlayerLevelManager::SetExperience(int64_t experience, bool logLevelUpEvent) {
    const int32_t level = GetLevelFromXP(experience);
    if (level > S()->level.Value()) {
        // The level's subscribers run while the experience still holds the old total.
        S()->level.SetValue(level);
        if (const auto& told = Listeners().levelReached) told(level);
        if (logLevelUpEvent) {
            const int64_t spent = TimeSpentSource() ? TimeSpentSource()() : 0;
            Analytics::LogEvent(kLevelUpEvent, true, false, {{kTimeZarvoSpentParam, spent}});
        }
    }
    S()->experience.SetValue(experience);
    WriteProgress();
}

int32_t PlayerLevelManager::GetLevelFromXP(int64_t experience) {
    return S()->settings ? GetLevelFromXP(experience, *S()->settings) : S()->level.Value();
}

int64_t PlayerLevelManager::GetXpFromLevel(int32_t level) { return S()->settings ? GetXpFromLevel(level, *S()->settings) : 0; }

int64_t PlayerLevelManager::GetNextLevelRequiredExperience() { return GetXpFromLevel(S()->level.Value() + 1); }

float PlayerLevelManager::GetLevelProgressRatio(int32_t level, int64_t experience) {
    return S()->settings ? GetLevelProgressRatio(level, experience, *S()->settings) : 0.0f;
}

float PlayerLevelManager::GetCurrentLevelProgressRatio() { return GetLevelProgressRatio(S()->level.Value(), S()->experience.Value()); }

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

const PlayerLevelRewardItem* PlayerLevelManager::GetCurrencyRewards(int32_t level) {
    return S()->settings ? S()->settings->CurrencyRewards().GetRewards(level) : nullptr;
}

const PlayerLevelWorkerRewardItem* PlayerLevelManager::GetWorkerRewards(int32_t level) {
    return S()->settings ? S()->settings->WorkerRewards().GetRewards(level) : nullptr;
}

void PlayerLevelManager::CollectRewards(int32_t level) {
    if (const PlayerLevelRewardItem* currencies = GetCurrencyRewards(level)) currencies->Collect();
    if (const PlayerLevelWorkerRewardItem* workers = GetWorkerRewards(level)) workers->Collect();
}

void PlayerLevelManager::RestoreProgress(int32_t savedLevel, float savedRatio, int64_t savedExperience) {
    // A damaged row restores what it can: no ratio or experience outside their range.
    if (!(savedRatio >= 0.0f && savedRatio <= 1.0f)) savedRatio = 0.0f;
    if (savedExperience < 0) savedExperience = 0;
    savedLevel = std::max(PlayerLevelSource::kNewPlayerLevel, savedLevel);
    const PlayerLevelSettings* settings = S()->settings;
    if (!settings) {
        // Nothing to check the row against: it is taken as saved.
        S()->level.SetValue(savedLevel);
        S()->experience.SetValue(savedExperience);
        return;
    }
    const int32_t level = GetLevelFromXP(savedExperience, *settings);
    const float ratio = GetLevelProgressRatio(level, savedExperience, *settings);
    if (level == savedLevel && Approximately(ratio, savedRatio)) {
        S()->level.SetValue(savedLevel);
        S()->experience.SetValue(savedExperience);
        return;
    }
    // The thresholds changed since the save: the level and the progress within it are kept.
    const int64_t start = GetXpFromLevel(savedLevel, *settings);
    const int64_t next = GetXpFromLevel(savedLevel + 1, *settings);
    const float product = savedRatio * static_cast<float>(next - start);
    // The single's 7-digit decimal form, rounded up (0.333 of 100 is 33.3, giving 34).
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(product));
    const int64_t experience = start + static_cast<int64_t>(std::ceil(std::strtod(text, nullptr)));
    S()->level.SetValue(GetLevelFromXP(experience, *settings));
    S()->experience.SetValue(experience);
}

}  // namespace airport
