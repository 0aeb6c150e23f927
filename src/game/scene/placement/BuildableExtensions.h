#pragma once
// What the builder asks of a catalogue kind against the player's state: held in the buildable
// inventory, its blueprint held or activated, unlocked at the player's level, at its build limit,
// with more than one skin. Each takes the kind's template or any buildable of the kind.
#include <cstdint>
#include <string>

namespace airport {

class Buildable;
class BuildableLevelingData;

class BuildableExtensions {
public:
    static bool ExistInInventory(const Buildable& buildable);
    // Needs a blueprint and it is activated in the blueprint inventory (false without a blueprint set).
    static bool IsBlueprintUnlocked(const Buildable& buildable);
    // Its blueprint is held but not activated.
    static bool IsBlueprintReadyToUnlock(const Buildable& buildable);
    static bool IsAvailableAtCurrentLevel(const Buildable& buildable);
    // Limited and as many placed (active and inactive) as the limit of the current level.
    static bool HasReachedConstructionLimit(const Buildable& buildable);
    static bool HasAvailableSkins(const Buildable& buildable);
    // The kind's leveling data in the builder's reward table, or null.
    static BuildableLevelingData* LevelingData(const Buildable& buildable);
    // The number of placed buildables (active and inactive) of that configuration id.
    static int32_t GetBuildableCount(const std::string& buildableId);
};

}  // namespace airport
