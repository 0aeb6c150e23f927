#pragma once
// The player's level and experience for the whole airport. The level follows from the experience
// through the level settings' thresholds, up to their highest level; the experience is capped at
// their maximum. Every change is saved (the offline replay's batch save writes it once at its
// end instead); a level-up logs "level_up". The level rewards are granted by whoever handles the
// level-up (CollectRewards), not here.
//
// Without settings (before the player object hands them over, or in tests that give none) the
// level stays where it is and the experience is capped only by its type.
#include <cstdint>
#include <functional>

#include "game/services/progression/LevelingOperation.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class PlayerLevelSettings;
class PlayerLevelRewardItem;
class PlayerLevelWorkerRewardItem;

class PlayerLevelManager {
public:
    static constexpr const char* kLevelUpEvent = "level_up";
    static constexpr const char* kTimeZarvoSpentParam = "time_zarvo_spent";

    // Starts at 1; a subscriber gets the current value at once. Set only through the operations
    // below outside tests.
    static rx::ReactiveProperty<int>& CurrentLevel();
    // Starts at 0.
    static rx::ReactiveProperty<int64_t>& Experience();
    static int64_t CurrentExperience() { return Experience().Value(); }
    static const rx::ReactiveProperty<int>& ObserverLevel() { return CurrentLevel(); }
    static const rx::ReactiveProperty<int64_t>& ObserverXp() { return Experience(); }
    static bool IsPlayerMaxLevel();

    // Adds the amount, clamped to at most MaxExperience - the current experience (applied first:
    // above the cap the result is that negative difference) and at least 0; sets the new total
    // when above 0. Gives the clamped amount.
    static int64_t GrantExperience(int64_t experience, LevelingOperation operation);
    // Sets the total: a higher level first (its subscribers run while the experience is still the
    // old total; then "level_up" when asked), then the experience, then the save. A lower level
    // leaves the level as it is.
    static void SetExperience(int64_t experience, bool logLevelUpEvent);

    // The level settings in force; null until the player object hands them over.
    static const PlayerLevelSettings*& Settings();

    // ---- Levels by the settings in force (no settings: level 1, start 0, ratio 0) ----
    static int32_t GetLevelFromXP(int64_t experience);
    static int64_t GetXpFromLevel(int32_t level);
    static int64_t GetNextLevelRequiredExperience();
    static float GetLevelProgressRatio(int32_t level, int64_t experience);
    static float GetCurrentLevelProgressRatio();

    // ---- Levels by the thresholds of a settings asset (an older balancing's, for the save migration) ----
    // The level the experience reaches: the first of the first MaxLevel thresholds above it gives
    // its level - 1; none above it (the scan stops at the end of the list), MaxLevel. An
    // experience equal to a threshold is at its level.
    static int32_t GetLevelFromXP(int64_t experience, const PlayerLevelSettings& settings);
    // The experience at which the level starts: MaxExperience above MaxLevel, 0 below 2.
    static int64_t GetXpFromLevel(int32_t level, const PlayerLevelSettings& settings);
    // (xp - start of the level) / (start of the next - start of the level), in single precision,
    // not clamped; a level with no span gives 1.
    static float GetLevelProgressRatio(int32_t level, int64_t experience, const PlayerLevelSettings& settings);

    // ---- Level rewards ----
    static const PlayerLevelRewardItem* GetCurrencyRewards(int32_t level);
    static const PlayerLevelWorkerRewardItem* GetWorkerRewards(int32_t level);
    // The level's currency rewards in order, then its inside and outside workers, origin LevelUp.
    static void CollectRewards(int32_t level);

    // ---- The saved progress ----
    // The saved level and experience when the thresholds still give them that level and ratio;
    // otherwise the experience is recomputed from the saved level and ratio. A ratio that is not
    // a number or outside 0 to 1, or a negative experience, counts as 0. Sets the values
    // directly: nothing is written, logged or granted.
    static void RestoreProgress(int32_t savedLevel, float savedRatio, int64_t savedExperience);

    // The game time spent since the game's start date, in seconds, for "level_up"; the simulation
    // sets it (GameEngine.cpp). Unset, 0.
    static std::function<int64_t()>& TimeSpentSource();

    // Told of each grant that adds experience (before the total changes) and of each level
    // reached through SetExperience (not of a restore); the event log listens.
    struct Events {
        std::function<void(int64_t granted, LevelingOperation operation, int64_t total)> experienceGained;
        std::function<void(int32_t level)> levelReached;
    };
    static Events& Listeners();
};

}  // namespace airport
