#pragma once
// The catalogue checks the builder screens ask about a buildable: its unlock level, its blueprint,
// its construction limit, the player's inventory and its skins.
namespace airport {

class Buildable;

class BuildableExtensions {
public:
    // The player's level reaches the unlock level of the buildable's leveling data (none: true).
    static bool IsAvailableAtCurrentLevel(const Buildable& buildable);
    // It needs a blueprint that the player holds but has not activated yet.
    static bool IsBlueprintReadyToUnlock(const Buildable& buildable);
    // It has a blueprint and the player has activated it; without a blueprint false.
    static bool IsBlueprintUnlocked(const Buildable& buildable);
    // False for an unlimited leveling (or none); else the placed buildables of its id reach the
    // build limit at the current level.
    static bool HasReachedConstructionLimit(const Buildable& buildable);
    // The player's buildable inventory holds its configuration.
    static bool ExistInInventory(const Buildable& buildable);
    // Its view lists more than one skin.
    static bool HasAvailableSkins(const Buildable& buildable);
};

}  // namespace airport
