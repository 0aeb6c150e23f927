#pragma once
// The catalogue checks the builder screens ask about a buildable: its unlock level, its blueprint,
// its construction limit, the player's inventory and its skins.
namespace airport {

class Buildable;
class BuildableLevelingData;

class BuildableExtensions {
public:
    // The player's level reaches the unlock level of the buildable's leveling data (none: true).
    static bool IsAvailableAtCurrentLevel(const Buildable& buildable);
    // It needs a blueprint that the player holds but has not activated yet.
    static bool IsBlueprintReadyToUnlock(const Buildable& buildable);
    // It has a blueprint and the player has activated it; without a blueprint false.
    static bool IsBlueprintUnlocked(const Buildable& buildable);
    // False for an unlimited leveling (or none) or a limit of 0 or below (no limit, as the placer's
    // confirmation reads it); else the placed buildables of its id (active and inactive) reach the
    // build limit at the current level.
    static bool HasReachedConstructionLimit(const Buildable& buildable);
    // The player's buildable inventory holds its configuration.
    static bool ExistInInventory(const Buildable& buildable);
    // Its view lists more than one skin.
    static bool HasAvailableSkins(const Buildable& buildable);
    // The kind's leveling data in the builder's reward table, or null.
    static BuildableLevelingData* LevelingData(const Buildable& buildable);
};

}  // namespace airport
