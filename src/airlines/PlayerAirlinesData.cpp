/*
 * Keeps the player's airline records, the airport's satisfaction value and the airlines already
 * warned about in one process-wide state, which is built on first use and emptied by a runtime
 * reset. Relationship queries search the records by airline id and fall back to 0. A satisfaction
 * change goes to the reactive property first and then, outside an offline run, to the progress
 * hook.
 */
#include "airlines/PlayerAirlinesData.h"

#include <set>
#include <string>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "foundation/config/Airline.h"
#include "foundation/config/AirlineRelationshipInfo.h"
#include "foundation/config/ContentPack.h"
#include "airlines/PlayerAirlineRow.h"
#include "services/ProgressRecording.h"

namespace airport {
namespace {

struct State {
    std::vector<std::shared_ptr<PlayerAirlineRow>> airlines;
    std::set<std::string> warnedWithoutRecord;  // airlines whose missing record was logged
    rx::ReactiveProperty<float> globalSatisfaction{0.0f};
};

State& Held() {
    static State state;
    return state;
}
const RuntimeReset kReset("airlines.PlayerAirlinesData", [] {
    // The satisfaction's subscribers stay subscribed to the one property; only its value resets.
    Held().airlines.clear();
    Held().warnedWithoutRecord.clear();
    Held().globalSatisfaction.SetValue(0.0f);
});

}  // namespace

const AirlineRelationshipInfo* PlayerAirlinesData::RelationshipInfo() { return AirlineRelationshipInfo::InUse(); }

void PlayerAirlinesData::SetRelationshipInfo(const AirlineRelationshipInfo* info) { AirlineRelationshipInfo::SetInUse(info); }

std::vector<std::shared_ptr<PlayerAirlineRow>>& PlayerAirlinesData::Airlines() { return Held().airlines; }

// Matches by id and not by address, so a different Airline object with the same id finds the same
// record. The pointer is not owning: it is good only while a shared_ptr still holds the row.
PlayerAirlineRow* PlayerAirlinesData::GetAirlinePlayerData(const Airline* airline) {
    if (!airline) return nullptr;
    for (const auto& row : Held().airlines)
        if (row && row->AirlineId() == airline->Id()) return row.get();
    return nullptr;
}

int32_t PlayerAirlinesData::GetAirlineRelationship(const Airline* airline) {
    if (PlayerAirlineRow* row = GetAirlinePlayerData(airline)) return row->Relationship();
    // Every flight of the airline asks: the missing record is said once per airline.
    const std::string id = airline ? airline->Id() : std::string("(none)");
    // insert reports true only for an id not yet in the set. Calls without an airline share the
    // one entry "(none)".
    if (Held().warnedWithoutRecord.insert(id).second)
        engine::Debug::LogWarning("[Airlines] No player record of airline " + id + "; its relationship counts 0");
    return 0;
}

void PlayerAirlinesData::UpdateRelationshipIfNeeded(PAXFlight&) {}

rx::ReactiveProperty<float>& PlayerAirlinesData::GlobalSatisfaction() { return Held().globalSatisfaction; }

void PlayerAirlinesData::SetSatisfaction(float value) {
    Held().globalSatisfaction.SetValue(value);
    // The property has its new value by now, so an offline run skips only the hook.
    if (ProgressRecording::OfflineRunning()) return;
    if (const auto& update = ProgressRecording::Hooks().updateSatisfaction) update(value);
}

}  // namespace airport
