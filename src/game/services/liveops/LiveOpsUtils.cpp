/*
 * Answers each question by comparing ids, not pointers, so two objects with the same id count as
 * one airline or event. Nothing is kept between calls: the lists and the main event are read
 * afresh, and a null argument gives false.
 */
#include "game/services/liveops/LiveOpsUtils.h"

#include <algorithm>
#include <vector>

#include "game/data/config/Airline.h"
#include "game/data/config/LiveEventData.h"
#include "game/data/core/GameData.h"
#include "game/services/liveops/LiveEvent.h"
#include "game/services/liveops/LiveEventManager.h"

namespace airport {

bool LiveOpsUtils::IsPlayable(const Airline* airline) {
    if (!airline) return false;
    const std::vector<Airline*> farmable = GameData::FarmableAirlines();
    if (farmable.empty()) return true;
    return std::any_of(farmable.begin(), farmable.end(), [airline](const Airline* listed) { return listed && listed->Id() == airline->Id(); });
}

bool LiveOpsUtils::IsTemporary(const Airline* airline) {
    if (!airline) return false;
    for (const std::shared_ptr<LiveEvent>& event : LiveEventManager::GetEvents()) {
        if (!event) continue;
        const std::vector<std::string>& ids = event->AirlineIds();
        if (std::find(ids.begin(), ids.end(), airline->Id()) != ids.end()) return true;
    }
    return false;
}

bool LiveEventDataExtensions::IsActive(const LiveEventData* event) {
    if (!event) return false;
    // Only the main event's id is compared, so an event held only as secondary gives false here
    // even while IsTemporary counts its airlines.
    const LiveEventData* running = LiveEventManager::MainEventData();
    return running && running->Id() == event->Id();
}

}  // namespace airport
