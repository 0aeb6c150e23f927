/*
 * Brings the airlines of the save up to date with the registry. Arm waits on SaveAuthorized; the
 * first true value leads to AddNewAirlinesInDatabase, which compares the registry with the rows
 * read from the save and gives each airline without a row a new one, both in the list in memory
 * and in the save. Waiting holds the current subscription, shared by Arm, its callback and the
 * reset.
 */
#include "game/simulation/core/ContentAirlinesSaveStep.h"

#include <memory>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/config/Airline.h"
#include "game/data/core/GameData.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/startup/ContentDeliveryNetwork.h"
#include "game/simulation/core/LightSimulation.h"
#include "rx/Scheduler.h"

namespace airport {
namespace {

rx::Disposable& Waiting() {
    static rx::Disposable waiting;
    return waiting;
}
const RuntimeReset kReset("simulation.ContentAirlinesSaveStep", [] { Waiting() = rx::Disposable(); });

void AddNewAirlinesInDatabase() {
    DatabaseUserSave* save = UserSaveManager::UserSave();
    if (!save) return;
    const std::vector<std::shared_ptr<PlayerAirlineRow>> rows = save->RequestPlayerAirlinesFromSave();
    std::vector<std::shared_ptr<PlayerAirlineRow>> added;
    for (Airline* airline : GameData::AllAirlines()) {
        if (!airline) continue;
        bool known = false;
        for (const auto& row : rows) known = known || (row && row->AirlineId() == airline->Id());
        if (known) continue;
        engine::Debug::Log("[CDN] Can't find " + airline->Id() + " in current Save, creating the airline in save");
        added.push_back(std::make_shared<PlayerAirlineRow>(*airline));
    }
    // With nothing new, the unlock objectives are not written either.
    if (added.empty()) return;
    for (const auto& record : added) PlayerAirlinesData::Airlines().push_back(record);
    save->AddNewAirlinesInDatabase(added);
    save->UpdateSavedAirlineUnlockObjectives();
    engine::Debug::Log("[CDN] " + std::to_string(added.size()) + " new Airline added to the UserSave");
}

}  // namespace

void ContentAirlinesSaveStep::Install() { ContentDeliveryNetwork::SetSaveStep(&ContentAirlinesSaveStep::Arm); }

void ContentAirlinesSaveStep::Arm() {
    // A second Arm drops the earlier wait, so that two never stand side by side.
    Waiting().Dispose();
    // Guards against a second true that arrives before the scheduled Dispose below has run.
    auto fired = std::make_shared<bool>(false);
    Waiting() = rx::Observable<bool>(LightSimulation::SaveAuthorized()).Subscribe([fired](bool authorized) {
        if (!authorized || *fired) return;
        *fired = true;
        AddNewAirlinesInDatabase();
        // Put off because a value that is already true may call this from inside Subscribe, before
        // Waiting holds the new subscription.
        rx::Scheduler::MainThread().Schedule([] { Waiting().Dispose(); });
    });
}

}  // namespace airport
