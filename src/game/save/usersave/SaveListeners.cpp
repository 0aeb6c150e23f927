// The save's own listeners (the day's income, the inventories) and the manual save's rewrite of the
// flights in progress.
#include <optional>

#include "game/data/core/CurrentGameTime.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/SaveFlushSources.h"
#include "game/save/usersave/SaveGameHooks.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/DataReader.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/Update.h"
#include "game/save/rows/CurrentFlightStateRow.h"

namespace airport {
namespace {

constexpr int64_t kSecondsPerGameDay = 86400;

// The start of the game day holding the time (a day starts at a multiple of 86400 seconds).
int64_t DayStart(int64_t time) {
    const int64_t remainder = time % kSecondsPerGameDay;
    return time - (remainder < 0 ? remainder + kSecondsPerGameDay : remainder);
}

}  // namespace

void DatabaseUserSave::RegisterListeners(PlayerInventory& inventory) {
    // Written to the save open when the day changes, so a save swapped in later takes the rows.
    if (const auto& set = SaveGameHooks::Hooks().setDayChangedListener)
        set([] {
            if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->AddDailyIncome();
        });
    RegisterInventoryListeners(inventory);
}

bool DatabaseUserSave::AddDailyIncome() {
    if (SaveGameHooks::SimulationRunning()) return false;
    const int64_t now = CurrentGameTime::Now();
    // The listener runs once the date is in the new day: the income is that of the day that ended
    // (the operations dated after the new day's start would be almost none).
    const int64_t dayEnd = DayStart(now);
    const int64_t dayStart = dayEnd - kSecondsPerGameDay;
    std::optional<int64_t> income;
    database_->ExecuteBound("SELECT SUM(\"value\") FROM \"financial_operation\" WHERE \"date\" > ? AND \"date\" <= ?;",
                            {Ledgerwick::BoundValue::Integer(dayStart), Ledgerwick::BoundValue::Integer(dayEnd)},
                            [&income](const Ledgerwick::DataReader& row) {
                                if (!row.IsNull(0)) income = row.GetInt64(0);
                            });
    return AddDailyIncome(income.value_or(0), now);
}

bool DatabaseUserSave::UpdateCurrentFlightTable() {
    const auto& source = SaveFlushSources::Hooks().currentFlights;
    return ReplaceCurrentFlightRows(source ? source() : std::vector<CurrentFlightStateRow>{}, WriteForm::StartedDirectly);
}

}  // namespace airport
