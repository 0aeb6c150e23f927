/*
 * Keeps the history lists in memory and passes records on to the open save, singly or in batches.
 * The lists and the two flags live in one Lists object behind State(), so a runtime reset replaces
 * them together. New records reach the save through AddHistoryItemToSave, while the load's waiting
 * records and the held ones go through WriteBatch; the holding flag diverts both roads into the
 * held list until WriteHeldRecords runs.
 */
#include "game/simulation/history/PlayerHistoryData.h"

#include <iterator>
#include <memory>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/tinkerholt/Times.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationResult.h"

namespace airport {
namespace {

struct Lists {
    std::vector<HistoryRecord> waiting;
    std::vector<HistoryRecord> records;
    std::vector<HistoryRecord> held;  // bound for the save, waiting for WriteHeldRecords
    bool holding = false;
    bool toldNoSaveWrite = false;
};
// A function-local static, so it exists by the time anything first asks for it, whatever the order
// of static initialisation. References into the lists die when the reset replaces the object.
std::unique_ptr<Lists>& State() {
    static auto lists = std::make_unique<Lists>();
    return lists;
}
const RuntimeReset kReset("foundation.PlayerHistoryData", [] { State() = std::make_unique<Lists>(); });

// Records to the open save in one batch (one commit); with no save open, each as AddHistoryItemToSave
// tells it. Nothing for none.
void WriteBatch(const std::vector<HistoryRecord>& records) {
    if (records.empty()) return;
    if (DatabaseUserSave* save = UserSaveManager::UserSave(); save && !save->IsDisposed()) {
        save->AddHistoryItems(records);
        return;
    }
    // The fallback goes through AddHistoryItemToSave, which would put the records back in the held
    // list if the hold were still on.
    for (const HistoryRecord& record : records) PlayerHistoryData::AddHistoryItemToSave(record);
}

}  // namespace

std::vector<HistoryRecord>& PlayerHistoryData::RecordsToSaveAfterLoading() { return State()->waiting; }
std::vector<HistoryRecord>& PlayerHistoryData::HistoryRecords() { return State()->records; }

void PlayerHistoryData::RecordHistoryItem(HistoryRecordId, const std::string&, int64_t, bool) {}

void PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId id, const std::string& description, int64_t, bool isWarning) {
    const int64_t now = Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp();
    if (!GameInitializationStatus::SaveFileLoaded().Value()) {
        // The caller's isWarning is dropped on this road, and the record does not enter
        // HistoryRecords.
        HistoryRecord record(id, description, now, false);
        State()->waiting.push_back(std::move(record));
        return;
    }
    HistoryRecord record(id, description, now, isWarning);
    // Copied here, because the record is still needed below for the save or the replay's result.
    State()->records.push_back(record);
    if (!LightSimulation::SimulationIsRunning().Value()) {
        AddHistoryItemToSave(record);
    } else if (SimulationResult* result = LightSimulation::GetSimulationResult()) {
        result->NewHistoryRecords.push_back(std::move(record));
    }
}

void PlayerHistoryData::SaveAfterLoadingRecords() {
    std::vector<HistoryRecord> waiting = std::move(State()->waiting);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    State()->waiting.clear();
    if (State()->holding) {
        std::vector<HistoryRecord>& held = State()->held;
        held.insert(held.end(), std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
        return;
    }
    // The records the load held back land in one batch, one commit for all of them.
    WriteBatch(waiting);
}

void PlayerHistoryData::HoldSaveWrites() { State()->holding = true; }

void PlayerHistoryData::WriteHeldRecords() {
    Lists& state = *State();
    // Cleared before the batch is written, so that the fallback in WriteBatch cannot hold the same
    // records again.
    state.holding = false;
    std::vector<HistoryRecord> held = std::move(state.held);
    state.held.clear();
    WriteBatch(held);
}

void PlayerHistoryData::DeleteRecord(const HistoryRecord&) {}

std::vector<HistoryRecordRow> PlayerHistoryData::Save() {
    std::vector<HistoryRecordRow> rows;
    for (const HistoryRecord& record : State()->records) rows.emplace_back(record);
    return rows;
}

void PlayerHistoryData::Restore(const std::vector<HistoryRecordRow>& rows) {
    // Appends without clearing first, so restoring twice would double the records.
    for (const HistoryRecordRow& row : rows) State()->records.push_back(row.ToRecord());
}

void PlayerHistoryData::AddHistoryItemToSave(const HistoryRecord& record) {
    if (State()->holding) {
        State()->held.push_back(record);
        return;
    }
    // A failed write is reported by the save layer; the lists stay as they are.
    if (DatabaseUserSave* save = UserSaveManager::UserSave(); save && !save->IsDisposed()) {
        save->AddHistoryItem(record);
        return;
    }
    if (State()->toldNoSaveWrite) return;
    // Remembered until the next runtime reset, so the warning comes once however many records
    // follow.
    State()->toldNoSaveWrite = true;
    engine::Debug::LogWarning("[History] No save is open: history records stay in memory only");
}

}  // namespace airport
