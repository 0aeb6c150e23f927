/*
 * Keeps the player's airline records, the set of airlines already warned about, the global
 * satisfaction and the unlock stream in one function-local State that the static members reach
 * through Held(). CreateRecords fills the list from the configured airlines, and lookups walk it
 * linearly by airline id. Contract ends move the satisfaction through GainSatisfaction and
 * LoseSatisfaction, which both end in SetSatisfaction, where the save hook is called. TryUnlock
 * takes the payment and then calls Unlock, which changes the record first and tells the rest of
 * the game afterwards.
 */
#include "game/services/airlines/PlayerAirlinesData.h"

#include <algorithm>
#include <set>
#include <string>

#include "game/services/airlines/AirlineRecording.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/GameData.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlineRelationshipInfo.h"
#include "platform/messenger/Messenger.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/progression/ProgressRecording.h"
#include "game/services/liveops/AirlinePassDataRetriever.h"

namespace airport {
namespace {

struct State {
    std::vector<std::shared_ptr<PlayerAirlineRow>> airlines;
    std::set<std::string> warnedWithoutRecord;  // airlines whose missing record was logged
    rx::ReactiveProperty<float> globalSatisfaction{0.0f};
    rx::Subject<std::shared_ptr<PlayerAirlineRow>> onAirlineUnlocked;
};

State& Held() {
    static State state;
    return state;
}
const RuntimeReset kReset("airlines.PlayerAirlinesData", [] {
    // The satisfaction's and the unlock stream's subscribers stay subscribed; only the values reset.
    Held().airlines.clear();
    Held().warnedWithoutRecord.clear();
    Held().globalSatisfaction.SetValue(0.0f);
});

// The pass queries asked with an airline alone read the player's record of it.
const bool kPassRecords = [] {
    // The constant exists so that this assignment runs during static initialization. The returned
    // pointer refers to the record's own data, so it must not be kept past CreateRecords or a
    // reset, which drop the records from the list.
    AirlinePassSaveHooks::Hooks().recordPassData = [](std::string_view airlineId) -> const AirlinePassDataRetriever* {
        for (const std::shared_ptr<PlayerAirlineRow>& row : Held().airlines)
            if (row && row->AirlineId() == airlineId) return &row->PassData();
        return nullptr;
    };
    return true;
}();

}  // namespace

const AirlineRelationshipInfo* PlayerAirlinesData::RelationshipInfo() { return AirlineRelationshipInfo::InUse(); }

void PlayerAirlinesData::SetRelationshipInfo(const AirlineRelationshipInfo* info) { AirlineRelationshipInfo::SetInUse(info); }

std::vector<std::shared_ptr<PlayerAirlineRow>>& PlayerAirlinesData::Airlines() { return Held().airlines; }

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
    // insert reports true only for an id not yet in the set, so later calls for the same airline
    // stay silent until a reset clears the set. A null airline is logged once too, under the name
    // (none).
    if (Held().warnedWithoutRecord.insert(id).second)
        engine::Debug::LogWarning("[Airlines] No player record of airline " + id + "; its relationship counts 0");
    return 0;
}

rx::Subject<std::shared_ptr<PlayerAirlineRow>>& PlayerAirlinesData::OnAirlineUnlocked() { return Held().onAirlineUnlocked; }

void PlayerAirlinesData::CreateRecords() {
    Held().airlines.clear();
    for (const Airline* airline : GameData::AllAirlines())
        if (airline) Held().airlines.push_back(std::make_shared<PlayerAirlineRow>(*airline));
}

rx::ReactiveProperty<float>& PlayerAirlinesData::GlobalSatisfaction() { return Held().globalSatisfaction; }

void PlayerAirlinesData::SetSatisfaction(float value) {
    Held().globalSatisfaction.SetValue(value);
    // The property has already changed here, so its subscribers see the new value during an
    // offline replay too; just the write is skipped.
    if (ProgressRecording::OfflineRunning()) return;
    if (const auto& update = ProgressRecording::Hooks().updateSatisfaction) update(value);
}

// The gain grows with the relationship: at 100 it is 100 * 2 / 1000 + 0.8 = 1.0. The returned
// change is the uncapped one, so from 99.5 the satisfaction stops at 100 while 1.0 is returned.
float PlayerAirlinesData::GainSatisfaction(int32_t relationship) {
    const float change = static_cast<float>(relationship) * 2.0f / 1000.0f + SatisfactionBaseGain;
    SetSatisfaction(std::min(GlobalSatisfaction().Value() + change, 100.0f));
    return change;
}

// A higher relationship makes the loss larger: at 100 it is -0.2 - 0.5 = -0.7. From 0.3 the
// satisfaction stops at 0, and -0.7 is still returned.
float PlayerAirlinesData::LoseSatisfaction(int32_t relationship) {
    const float change = static_cast<float>(relationship) * -2.0f / 1000.0f + SatisfactionBaseLoss;
    SetSatisfaction(std::max(GlobalSatisfaction().Value() + change, 0.0f));
    return change;
}

void PlayerAirlinesData::ModifySatisfactionDebug(int32_t points) {
    SetSatisfaction(std::clamp(GlobalSatisfaction().Value() + static_cast<float>(points), 0.0f, 100.0f));
}

void PlayerAirlinesData::Unlock(PlayerAirlineRow& record) {
    record.OnUnlock();
    if (const Airline* airline = record.Airline())
        PlayerLevelManager::GrantExperience(airline->UnlockExperienceReward(), LevelingOperation::AirlineUnlocked);
    AirlineRecording::Write(record, AirlineRecording::Columns::Unlocked);
    // The stream carries shared pointers while Unlock receives a reference, so the owning pointer
    // is looked up by address. A record outside the list is not published here, but the broadcast
    // and the analytics event still go out.
    std::shared_ptr<PlayerAirlineRow> held;
    for (const auto& row : Held().airlines)
        if (row.get() == &record) held = row;
    if (held) Held().onAirlineUnlocked.OnNext(held);
    platform::Messenger::Broadcast(BroadcastEvents::NewAirlineUnlocked, record.AirlineId());
    Analytics::LogEvent(AirlineIdUnlockedEvent, false, false, {{"airline_id", record.AirlineId()}});
    // The unlock reward popup comes with the airline-unlock screens.
}

bool PlayerAirlinesData::TryUnlock(PlayerAirlineRow& record) {
    const Airline* airline = record.Airline();
    if (!airline) return false;
    CurrencyInfo* currency = airline->UnlockCurrency();
    if (!CurrencyManager::CanAfford(currency, airline->UnlockPrice())) return false;
    // The price is taken before the unlock, so whatever reacts to the unlock already sees the
    // reduced balance.
    CurrencyManager::Remove(FinancialOperation(FinancialOperationId::AirlineUnlock, currency, airline->UnlockPrice(),
                                               FinancialOperationCategory::Default, true));
    Unlock(record);
    return true;
}

void PlayerAirlinesData::AddRelationship(PlayerAirlineRow* record, int32_t amount, const std::string& message) {
    if (!record || !record->IsUnlocked()) return;
    record->AddRelationship(amount);
    // The log line shows the amount asked for, not a difference read back from the record.
    LogRelationshipUpdate(amount, message);
    AirlineRecording::Write(*record, AirlineRecording::Columns::AfterContractCompletion);
}

void PlayerAirlinesData::LogRelationshipUpdate(int32_t change, const std::string& reason) {
    if (change == 0) return;
    const std::string colour = change > 0 ? "<color=#89DE21>" : "<color=#CC2222>";
    // to_string writes the minus of a loss itself, so just a gain needs its sign added: 5 is shown
    // as +5, -3 as -3.
    engine::Debug::Log(colour + reason + " \xE2\x86\x92 <b>" + (change > 0 ? "+" : "") + std::to_string(change) + "</b></color>");
}

void PlayerAirlinesData::UpdateAirlinePassExperience(const Airline* airline, int64_t amount) {
    if (PlayerAirlineRow* record = GetAirlinePlayerData(airline)) record->UpdatePassExperience(amount);
}

}  // namespace airport
