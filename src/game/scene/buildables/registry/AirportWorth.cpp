/*
 * Sums three parts into one 64-bit total, finding the placed buildables through the running
 * engine's registry and the airlines in the player's data; without an engine or registry the
 * buildables simply add nothing.
 */
#include "game/scene/buildables/registry/AirportWorth.h"

#include "game/data/config/AirportWorthInfo.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {

int64_t AirportWorth::GetTotalAirportWorth(const AirportWorthInfo* info) {
    int64_t total = info ? info->BaseCost() : 0;
    GameEngine* engine = GameEngine::Instance();
    if (GameEngineBuildableManager* registry = engine ? engine->BuildableManager() : nullptr) {
        const auto& active = registry->Buildables();
        for (int i = 0; i < active.Count(); ++i)
            if (const Buildable* buildable = active.Get(i); buildable && buildable->Configuration())
                total += buildable->Configuration()->Price().Value();
    }
    const float variance = info ? info->AirlineWorthVariance() : 1.0f;
    for (const auto& airline : PlayerAirlinesData::Airlines())
        if (airline && airline->IsUnlocked()) total += airline->CurrentAirlineWorth(variance);
    // A float keeps 24 significant bits, so totals above 16,777,216 may move to a representable
    // neighbour: 16,777,217 comes back as 16,777,216.
    return static_cast<int64_t>(static_cast<float>(total));
}

}  // namespace airport
