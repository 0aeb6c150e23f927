// The builder's workers in the save: the writers BuilderEngine calls as its counts change, the
// restore of the permanent counts the save loader runs, and the read of the temporary workers at
// GameReady.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/scene/builder/BuilderEngine.h"
#include "game/data/core/Worker.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/TemporaryWorkerRow.h"
#include "game/save/rows/WorkersRow.h"

namespace airport {

namespace {
// A row carries just the worker's type and expiration date, so two workers of one type that expire
// together give identical rows.
TemporaryWorkerRow RowOf(const Worker& worker) { return TemporaryWorkerRow(worker.WorkerType, worker.ExpirationDate); }
}  // namespace

// Each writer asks for the open save when it is called instead of holding a pointer from
// installation, so one installation keeps working when a save is opened, closed or replaced later.
// With no save open at that moment, a write is dropped without an error.
void BuilderEngine::InstallSaveWriters() {
    WorkerSaving& saving = Saving();
    saving.setInsideWorkers = [](int32_t count) {
        if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->SetInsideWorkers(count);
    };
    saving.setOutsideWorkers = [](int32_t count) {
        if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->SetOutsideWorkers(count);
    };
    saving.addTemporaryWorkers = [](const std::vector<Worker>& workers) {
        DatabaseUserSave* save = UserSaveManager::UserSave();
        if (!save) return;
        std::vector<TemporaryWorkerRow> rows;
        rows.reserve(workers.size());
        for (const Worker& worker : workers) rows.push_back(RowOf(worker));
        save->AddTemporaryWorkers(rows);
    };
    saving.removeTemporaryWorker = [](const Worker& worker) {
        if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->RemoveTemporaryWorker(RowOf(worker));
    };
    // Without an open save the list is empty, so the restore has nothing to add. Each pair is type
    // name first, expiration second, the order RestoreTemporaryWorkers reads.
    saving.fetchTemporaryWorkers = [] {
        std::vector<std::pair<std::string, int64_t>> rows;
        if (DatabaseUserSave* save = UserSaveManager::UserSave())
            for (const TemporaryWorkerRow& row : save->FetchTemporaryWorkersFromSave()) rows.emplace_back(row.TemporaryWorkerType(), row.ExpirationDate());
        return rows;
    };
}

void BuilderEngine::RestoreFromSave(DatabaseUserSave& save) {
    const std::optional<WorkersRow> workers = save.FetchWorkersFromSave();
    // The inside count goes first. A save without a workers row restores 0 and 0, which also
    // replaces counts left by an earlier save.
    Restore(workers ? workers->AdditionalInteriorWorkerCount() : 0, workers ? workers->AdditionalExteriorWorkerCount() : 0);
}

}  // namespace airport
