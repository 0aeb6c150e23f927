/*
 * Answers yes-or-no and counting questions about a buildable kind by combining its configuration
 * with the player's inventory, the player's level and the engine's buildable registry. Nothing is
 * cached: the registry is looked up again through Manager() on each call, so answers follow the
 * current game. LevelingData feeds the level and limit checks, and GetBuildableCount supplies the
 * number compared with the limit. A static initializer also registers the state dump's scene
 * lines, which read the same registry.
 */
#include "game/scene/placement/BuildableExtensions.h"

#include "game/data/config/Blueprint.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableLevelingData.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/services/airlines/Player.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/StateDump.h"
#include "game/data/core/Utils.h"
#include <string>

namespace airport {
namespace {

// Gives null until a GameEngine exists, so callers have to test the result before using it.
GameEngineBuildableManager* Manager() {
    GameEngine* engine = GameEngine::Instance();
    return engine ? engine->BuildableManager() : nullptr;
}

// The state dump's line per queued construction: "construction UID CONFIGURATION_ID END_UNIX_SECONDS".
const bool kConstructionLines = [] {
    // Registration happens during static initialization, so the lambda looks the manager up at
    // dump time and not here; with no engine it returns an empty string.
    StateDump::SetSceneLines([] {
        std::string lines;
        GameEngineBuildableManager* manager = Manager();
        if (!manager) return lines;
        // Only the inactive list is scanned, and the status test then drops the inactive
        // buildables that are not under construction.
        for (Buildable* buildable : manager->InactiveBuildables())
            if (buildable && buildable->CurrentBuilderStatus() == BuilderStatus::BeingConstructed)
                lines += "construction " + buildable->UID() + " " + buildable->BuildableId() + " " +
                         std::to_string(Utils::DateTimeToTimestamp(buildable->ConstructionIrlEndTime())) + "\n";
        return lines;
    });
    return true;
}();

}  // namespace

int32_t BuildableExtensions::GetBuildableCount(const std::string& buildableId) {
    // Without a manager the count is 0, which HasReachedConstructionLimit then reads as below the
    // limit.
    GameEngineBuildableManager* manager = Manager();
    if (!manager) return 0;
    int32_t count = 0;
    for (Buildable* buildable : manager->Buildables())
        if (buildable && buildable->BuildableId() == buildableId) ++count;
    for (Buildable* buildable : manager->InactiveBuildables())
        if (buildable && buildable->BuildableId() == buildableId) ++count;
    return count;
}

bool BuildableExtensions::ExistInInventory(const Buildable& buildable) {
    const BuildableConfiguration* configuration = buildable.Configuration();
    return configuration && Player::Inventory().Buildables().Count(*configuration) > 0;
}

bool BuildableExtensions::IsBlueprintUnlocked(const Buildable& buildable) {
    const BuildableConfiguration* configuration = buildable.Configuration();
    const Blueprint* blueprint = configuration ? configuration->Blueprint() : nullptr;
    return blueprint && Player::Inventory().Blueprints().IsActivated(*blueprint);
}

bool BuildableExtensions::IsBlueprintReadyToUnlock(const Buildable& buildable) {
    const BuildableConfiguration* configuration = buildable.Configuration();
    const Blueprint* blueprint = configuration ? configuration->Blueprint() : nullptr;
    return blueprint && Player::Inventory().Blueprints().Contains(*blueprint) && !Player::Inventory().Blueprints().IsActivated(*blueprint);
}

BuildableLevelingData* BuildableExtensions::LevelingData(const Buildable& buildable) {
    GameEngineBuildableManager* manager = Manager();
    return manager ? manager->GetLevelingData(buildable.Configuration()) : nullptr;
}

bool BuildableExtensions::IsAvailableAtCurrentLevel(const Buildable& buildable) {
    const BuildableLevelingData* leveling = LevelingData(buildable);
    // A kind with no leveling data has no level gate and counts as available. With an unlock level
    // of 5, level 5 itself passes and level 4 does not.
    return !leveling || PlayerLevelManager::CurrentLevel().Value() >= leveling->UnlockLevel();
}

bool BuildableExtensions::HasReachedConstructionLimit(const Buildable& buildable) {
    const BuildableLevelingData* leveling = LevelingData(buildable);
    if (!leveling || leveling->Unlimited()) return false;
    // A limit of 0 or below is no limit, as the placer's confirmation reads it.
    const int32_t limit = leveling->GetCurrentBuildLimit();
    // Inactive ones count too, so with a limit of 3, two active and one under construction already
    // reach it.
    return limit >= 1 && GetBuildableCount(buildable.BuildableId()) >= limit;
}

bool BuildableExtensions::HasAvailableSkins(const Buildable& buildable) {
    const BuildableViewInfo* view = buildable.ViewInfo();
    // One skin leaves nothing to choose from, so the list needs at least two entries.
    return view && view->Skins().size() > 1;
}

}  // namespace airport
