/*
 * Combines the player's unlocked airlines with the front runway into one yes-or-no answer, reading
 * the game's state afresh on each call and storing nothing.
 */
#include "game/scene/host/AirportUtils.h"

#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/scene/buildables/airfield/Runway.h"
#include "game/data/core/GameData.h"
#include "game/data/config/Airline.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {

bool AirportUtils::IsEligible(HaulType type) {
    GameEngine* engine = GameEngine::Instance();
    // The null falls through from engine to buildables, so a call made before the engine exists
    // answers false.
    GameEngineBuildableManager* buildables = engine ? engine->BuildableManager() : nullptr;
    if (!buildables || buildables->Runways().empty() || !buildables->Runways().front()) return false;
    if (type != HaulType::ShortHaul && type != HaulType::MediumHaul && type != HaulType::LongHaul) return false;
    bool airlineServes = false;
    // One matching airline is enough; locked records and ids that find no airline are passed over.
    for (const auto& record : PlayerAirlinesData::Airlines()) {
        if (!record || !record->IsUnlocked()) continue;
        const Airline* airline = GameData::GetAirline(record->AirlineId());
        if (airline && airline->IsHaulEligible(type)) airlineServes = true;
    }
    const bool runwayAccepts = buildables->Runways().front()->IsHaulEligible(type);
    return airlineServes && runwayAccepts;
}

}  // namespace airport
