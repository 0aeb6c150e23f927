/*
 * Works out an airline's lock state and availability from the player's record, the configured
 * lists and the live events. IsAvailable branches on IsUnlocked first, so the event check affects
 * only airlines that are still locked.
 */
#include "game/services/airlines/AirlineExtensions.h"

#include <algorithm>
#include <memory>

#include "game/services/airlines/PlayerAirlinesData.h"
#include "base/TimeSpan.h"
#include "game/data/core/GameData.h"
#include "game/data/config/Airline.h"
#include "game/services/liveops/LiveEvent.h"
#include "game/services/liveops/LiveEventManager.h"
#include "game/services/airlines/PlayerAirlineRow.h"

namespace airport {
namespace {

bool Contains(const std::vector<Airline*>& airlines, const Airline* airline) {
    // Compares addresses, not ids, so the airline passed in has to be the same object that the
    // game data's lists hold.
    return std::find(airlines.begin(), airlines.end(), airline) != airlines.end();
}

}  // namespace

bool AirlineExtensions::IsUnlocked(const Airline* airline) {
    if (!airline) return false;
    const PlayerAirlineRow* record = PlayerAirlinesData::GetAirlinePlayerData(airline);
    return record && record->isUnlocked.Value();
}

bool AirlineExtensions::IsDefaultAirline(const Airline& airline) {
    return airline.UnlockConditions().empty() && airline.UnlockPrice() == 0;
}

bool AirlineExtensions::IsAvailable(const Airline* airline) {
    if (!airline) return false;
    if (IsUnlocked(airline)) return Contains(GameData::FarmableAirlines(), airline);
    if (!Contains(GameData::UnlockableAirlines(), airline)) return false;
    for (const std::shared_ptr<LiveEvent>& event : LiveEventManager::GetEvents()) {
        if (!event) continue;
        const std::vector<std::string>& ids = event->AirlineIds();
        if (std::find(ids.begin(), ids.end(), airline->Id()) == ids.end()) continue;
        // Returning inside the loop lets the first event that names the airline decide, so the
        // order of GetEvents matters when two name it.
        return event->RemainingTime() > TimeSpan::Zero;
    }
    return true;
}

}  // namespace airport
