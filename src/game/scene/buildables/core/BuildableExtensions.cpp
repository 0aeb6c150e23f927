#include "game/scene/buildables/core/BuildableExtensions.h"

#include "game/data/config/Blueprint.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableLevelingData.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/services/progression/Player.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {
namespace {

GameEngineBuildableManager* Manager() {
    GameEngine* engine = GameEngine::Instance();
    return engine ? engine->BuildableManager() : nullptr;
}

}  // namespace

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
    return !leveling || PlayerLevelManager::CurrentLevel().Value() >= leveling->UnlockLevel();
}

bool BuildableExtensions::HasReachedConstructionLimit(const Buildable& buildable) {
    const BuildableLevelingData* leveling = LevelingData(buildable);
    if (!leveling || leveling->Unlimited()) return false;
    // A limit of 0 or below is no limit, as the placer's confirmation reads it.
    const int32_t limit = leveling->GetCurrentBuildLimit();
    return limit >= 1 && GameEngine::GetBuildableCount(buildable.BuildableId()) >= limit;
}

bool BuildableExtensions::HasAvailableSkins(const Buildable& buildable) {
    const BuildableViewInfo* view = buildable.ViewInfo();
    return view && view->Skins().size() > 1;
}

}  // namespace airport
