#pragma once
// The player's level and experience, as far as the foundation, the simulation host and the
// buildables need them: the current level (from 1) and the experience earned. The level-ups, the
// maximum experience of the level settings and the saved progress are missing; the progression's
// level manager adds them.
#include <cstdint>

#include "game/services/progression/LevelingOperation.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class PlayerLevelSettings;

class PlayerLevelManager {
public:
    // Starts at 1; a subscriber gets the current value at once.
    static rx::ReactiveProperty<int>& CurrentLevel();
    // Starts at 0.
    static rx::ReactiveProperty<int64_t>& Experience();
    // Raises the experience by a positive amount; gives the amount granted (0 for none or less).
    static int64_t GrantExperience(int64_t experience, LevelingOperation operation);
    // Progress towards the next level, 0 to 1: 0 until the level settings give each level's
    // experience.
    static float LevelProgressRatio();
    // The saved level and experience, taken back without writing them again.
    static void Restore(int64_t experience, int level);

    // The level settings in force; null until the player object hands them over (the level-ups
    // by them come with the progression's level manager).
    static const PlayerLevelSettings*& Settings();

    // ---- Levels by the thresholds of a settings asset (an older balancing's, for the save migration) ----
    // The level the experience reaches: the first of the first MaxLevel thresholds above it gives
    // its level - 1; none above it, MaxLevel. An experience equal to a threshold is at its level.
    static int32_t GetLevelFromXP(int64_t experience, const PlayerLevelSettings& settings);
    // The experience at which the level starts: MaxExperience above MaxLevel, 0 below 2.
    static int64_t GetXpFromLevel(int32_t level, const PlayerLevelSettings& settings);
    // (xp - start of the level) / (start of the next - start of the level), in single precision,
    // not clamped.
    static float GetLevelProgressRatio(int32_t level, int64_t experience, const PlayerLevelSettings& settings);
};

}  // namespace airport
