/*
 * Answers the catalogue's yes-or-no questions from a buildable's configuration, its view info and
 * the player's progress. The level and limit checks share one leveling lookup, while the blueprint
 * and inventory checks start from the configuration. Missing data leads to a fixed answer instead
 * of a null dereference.
 */
#include "game/scene/buildables/core/BuildableExtensions.h"

#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableLevelingData.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/services/airlines/Player.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {
namespace {

// Null when the engine, its registry or the entry is missing. Callers read null as unrestricted:
// available at any level and without a construction limit.
const BuildableLevelingData* LevelingOf(const Buildable& buildable) {
    GameEngine* engine = GameEngine::Instance();
    GameEngineBuildableManager* registry = engine ? engine->BuildableManager() : nullptr;
    return registry ? registry->GetLevelingData(buildable.Configuration()) : nullptr;
}

}  // namespace

bool BuildableExtensions::IsAvailableAtCurrentLevel(const Buildable& buildable) {
    const BuildableLevelingData* leveling = LevelingOf(buildable);
    return !leveling || PlayerLevelManager::CurrentLevel().Value() >= leveling->UnlockLevel();
}

bool BuildableExtensions::IsBlueprintReadyToUnlock(const Buildable& buildable) {
    const BuildableConfiguration* configuration = buildable.Configuration();
    if (!configuration || !configuration->NeedsBlueprint() || !configuration->Blueprint()) return false;
    // Unlocked and activated are separate steps. Once the blueprint is activated this turns false
    // and IsBlueprintUnlocked turns true.
    return BlueprintExtensions::IsUnlocked(*configuration->Blueprint()) && !BlueprintExtensions::IsActivated(*configuration->Blueprint());
}

bool BuildableExtensions::IsBlueprintUnlocked(const Buildable& buildable) {
    const BuildableConfiguration* configuration = buildable.Configuration();
    // Despite the method's name the test is for activation: a blueprint that is unlocked but not
    // yet activated gives false.
    return configuration && configuration->Blueprint() && BlueprintExtensions::IsActivated(*configuration->Blueprint());
}

bool BuildableExtensions::HasReachedConstructionLimit(const Buildable& buildable) {
    const BuildableLevelingData* leveling = LevelingOf(buildable);
    if (!leveling || leveling->Unlimited()) return false;
    return GameEngine::GetActiveBuildableCount(buildable.BuildableId(), true) >=
           leveling->GetBuildLimit(PlayerLevelManager::CurrentLevel().Value());
}

bool BuildableExtensions::ExistInInventory(const Buildable& buildable) {
    const BuildableConfiguration* configuration = buildable.Configuration();
    return configuration && Player::Inventory().Buildables().Contains(*configuration);
}

bool BuildableExtensions::HasAvailableSkins(const Buildable& buildable) {
    const BuildableViewInfo* viewInfo = buildable.ViewInfo();
    // A single skin leaves nothing to choose, so at least two are needed.
    return viewInfo && viewInfo->Skins().size() > 1;
}

}  // namespace airport
