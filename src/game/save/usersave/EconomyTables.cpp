// DatabaseUserSave's operations on the economy and progression tables: currencies, daily income,
// the player's progress, reward collections, store history, the fuel order, used features and the
// builder's workers (declared in DatabaseUserSave.h).
#include <string>
#include <utility>
#include <vector>

#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/save/usersave/DatabaseTableNames.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/Expression.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/Select.h"
#include "game/data/ledgerwick/Update.h"
#include "game/save/rows/CurrencyRow.h"
#include "game/save/rows/FuelOrderRow.h"
#include "game/save/rows/PlayerProgressRow.h"
#include "game/save/rows/RewardRow.h"
#include "game/save/rows/StoreEventRow.h"
#include "game/save/rows/TemporaryWorkerRow.h"
#include "game/save/rows/UsedFeatureRow.h"
#include "game/save/rows/WorkersRow.h"

namespace airport {
namespace {

using Ledgerwick::TypeAffinity;

// Saves and reloads the player's economy and progression. Writes that return bool are run at once,
// while those that return an InsertInto only build the statement and leave running it to the
// caller. Reads return rows, except that the two restore methods push them straight into
// CurrencyManager and PlayerLevelManager. Tables are named by constants, so only
// DeleteInventoryItem, which is given a name, has to check it. The fuel order and worker updates
// carry no condition and rely on their row having been inserted before.
template <class Row>
std::optional<Row> First(std::vector<Row> rows) {
    // Calling front() on an empty vector is undefined, so a read without rows ends here as an
    // empty optional.
    if (rows.empty()) return std::nullopt;
    // The vector is this function's own copy, so its first row can be moved out; front() yields an
    // lvalue and would otherwise be copied.
    return std::move(rows.front());
}

}  // namespace

// Each pair becomes one row, a zero balance included: ("a", 5) and ("b", 0) give two rows.
// OrReplace lets a new balance take the place of a row with the same key.
Ledgerwick::InsertInto DatabaseUserSave::SavePlayerCurrencies(const std::vector<std::pair<std::string, int64_t>>& currencies) {
    std::vector<CurrencyRow> rows;
    rows.reserve(currencies.size());
    for (const auto& [id, value] : currencies) rows.emplace_back(id, value);
    // No pairs, no row: an unmarked empty insert would add a row of defaults.
    return Ledgerwick::InsertInto(CurrencyTable).OrReplace().IgnoreIfValuesAreNullOrEmpty().Entities(rows);
}

void DatabaseUserSave::RestoreCurrencies() {
    for (const CurrencyRow& row : ReadRows<CurrencyRow>(Ledgerwick::Select::Of<CurrencyRow>().From(CurrencyTable))) {
        // The experience row shares this table but isn't a currency, so it is passed over. An id
        // that CurrencyManager doesn't know gives a null pointer on the next step and is skipped
        // as well, with its row left in the table.
        if (row.Id() == ExperienceRowId) continue;
        // The balance as saved: restoring writes nothing back.
        if (Currency* currency = CurrencyManager::GetCurrency(std::string_view(row.Id()))) currency->SetValue(row.Value());
    }
}

// A plain insert, so each call adds a row and earlier days remain for FetchMaxDailyIncomeFromSave
// to compare.
bool DatabaseUserSave::AddDailyIncome(int64_t income, int64_t gameTime) {
    Ledgerwick::InsertInto insert(DailyIncomeTable);
    return TriggerUpdateRequest(insert.Columns({"income", "timestamp"}).AddValues({income, gameTime}));
}

float DatabaseUserSave::FetchMaxDailyIncomeFromSave() {
    // MAX over an empty table still returns one row, holding NULL, which is why the value is read
    // as an optional.
    const auto rows = database_->Read<std::optional<double>>(
        Ledgerwick::Select(std::vector<Ledgerwick::SelectColumnExpression>{Ledgerwick::FunctionExpression::Max("income")}).From(DailyIncomeTable));
    // Covers both a read that gave no row and the NULL of an empty table; either way the maximum
    // is 0. Saved incomes of 300, 1200 and 800 give 1200.
    if (rows.empty() || !rows.front()) return 0.0f;
    return static_cast<float>(*rows.front());
}

// The row's arguments are experience, level and progress ratio, so a new player starts at level 1
// with no experience. This row has to exist before UpdatePlayerProgress can have an effect.
Ledgerwick::InsertInto DatabaseUserSave::InitializePlayerProgress() {
    return Ledgerwick::InsertInto(DatabaseTableNames::PlayerProgress).Entities(std::vector<PlayerProgressRow>{PlayerProgressRow(0, 1, 0.0f)});
}

bool DatabaseUserSave::UpdatePlayerProgress(const PlayerProgressRow& progress) {
    // An UPDATE never inserts: if no row has the default id, nothing is stored.
    return TriggerUpdateRequest(Ledgerwick::Update(DatabaseTableNames::PlayerProgress)
                                    .Set("current_lvl", progress.Level(), TypeAffinity::Integer)
                                    .Set("current_xp", progress.Experience(), TypeAffinity::Integer)
                                    .Set("current_lvl_progress_ratio", progress.LevelProgressRation(), TypeAffinity::Real)
                                    .Where(Ledgerwick::Where::Compare(RowIdColumn, "=", DefaultId, TypeAffinity::Integer)));
}

std::vector<PlayerProgressRow> DatabaseUserSave::FetchPlayerProgress() {
    return ReadRows<PlayerProgressRow>(Ledgerwick::Select::Of<PlayerProgressRow>().From(DatabaseTableNames::PlayerProgress));
}

void DatabaseUserSave::RestorePlayerProgress() {
    // RestoreProgress takes level, ratio and experience, a different order from the row's
    // constructor, so keep the arguments apart when changing either. An empty table leaves the
    // level manager untouched.
    for (const PlayerProgressRow& row : FetchPlayerProgress())
        PlayerLevelManager::RestoreProgress(row.Level(), row.LevelProgressRation(), row.Experience());
}

// Takes a snapshot of the live progress in the form UpdatePlayerProgress saves, the reverse of
// RestorePlayerProgress.
PlayerProgressRow PlayerProgressRow::OfPlayer() {
    return PlayerProgressRow(PlayerLevelManager::CurrentExperience(), PlayerLevelManager::CurrentLevel().Value(),
                             PlayerLevelManager::GetCurrentLevelProgressRatio());
}

bool DatabaseUserSave::UpdateRewards(const std::string& collectionId, const std::vector<RewardRow>& rows) {
    // The delete must come first in the chain; after the insert it would remove the new rows too,
    // since they share the collection id.
    Ledgerwick::Delete remove(RewardTable);
    remove.Where(Ledgerwick::Where::Compare("collection_id", "=", collectionId, TypeAffinity::Text));
    // The rows are inserted as given, so they must already carry this collectionId: nothing here
    // sets or compares it. With an empty list the insert adds nothing, and the call simply clears
    // the collection.
    const Ledgerwick::InsertInto insert = Ledgerwick::InsertInto(RewardTable).OrReplace().IgnoreIfValuesAreNullOrEmpty().Entities(rows);
    // The old rows go and the new ones come together: a failed insert keeps the old collection.
    return RunChain({&remove, &insert}, WriteForm::Standard);
}

std::vector<RewardRow> DatabaseUserSave::FetchRewards(const std::string& collectionId) {
    return ReadRows<RewardRow>(Ledgerwick::Select::Of<RewardRow>().From(RewardTable).Where(
        Ledgerwick::Where::Compare("collection_id", "=", collectionId, TypeAffinity::Text)));
}

// Inserts without OrReplace, so an event is added to the history and is not meant to overwrite an
// earlier one.
bool DatabaseUserSave::AddStoreEventItem(const StoreEventRow& row) {
    return TriggerUpdateRequest(Ledgerwick::InsertInto(StoreHistoryTable).Entities(std::vector<StoreEventRow>{row}));
}

std::vector<StoreEventRow> DatabaseUserSave::FetchStoreHistoryFromSave() {
    return ReadRows<StoreEventRow>(Ledgerwick::Select::Of<StoreEventRow>().From(StoreHistoryTable));
}

// Provides the row, with default values, that UpdateCurrentOrder later changes. Without it that
// update would match nothing and the order would not be saved.
Ledgerwick::InsertInto DatabaseUserSave::AddFuelOrder() {
    return Ledgerwick::InsertInto(FuelOrderTable).Entities(std::vector<FuelOrderRow>{FuelOrderRow{}});
}

// Reads at most one row; an empty result means that no order row has been inserted yet.
std::optional<FuelOrderRow> DatabaseUserSave::FetchFuelOrderFromSave() {
    return First(ReadRows<FuelOrderRow>(Ledgerwick::Select::Of<FuelOrderRow>().From(FuelOrderTable).Limit(1)));
}

bool DatabaseUserSave::UpdateCurrentOrder(const FuelOrderRow& order) {
    // The table's single row: no condition.
    return TriggerUpdateRequest(Ledgerwick::Update(FuelOrderTable)
                                    .Set("delivery_time", order.OriginalDeliveryTime(), TypeAffinity::Integer)
                                    .Set("fuel_quantity", order.FuelQuantity(), TypeAffinity::Integer)
                                    .Set("time_reduction", order.TimeReduction(), TypeAffinity::Integer));
}

// There is no OrReplace here, unlike for currencies: the given features are added beside the rows
// already stored. An empty list adds nothing.
Ledgerwick::InsertInto DatabaseUserSave::UpdateUsedFeatures(const std::vector<UsedFeatureRow>& features) {
    return Ledgerwick::InsertInto(UsedFeatureTable).IgnoreIfValuesAreNullOrEmpty().Entities(features);
}

std::vector<UsedFeatureRow> DatabaseUserSave::FetchUsedFeatureFromSave() {
    return ReadRows<UsedFeatureRow>(Ledgerwick::Select::Of<UsedFeatureRow>().From(UsedFeatureTable));
}

Ledgerwick::InsertInto DatabaseUserSave::UpdateWorkersTable(int32_t additionalInside, int32_t additionalOutside) {
    Ledgerwick::InsertInto insert(WorkersTable);
    // Values are matched to columns by position, inside to interior and outside to exterior: (2,
    // 1) stores 2 interior and 1 exterior workers. Both are int32_t, so the compiler wouldn't
    // notice a swap.
    insert.OrReplace().Columns({"additional_interior_worker_count", "additional_exterior_worker_count"}).AddValues({additionalInside, additionalOutside});
    return insert;
}

// Changes the interior count and leaves the exterior one alone. There is no condition, and the row
// must already exist, as built by UpdateWorkersTable.
bool DatabaseUserSave::SetInsideWorkers(int32_t additionalWorkersInside) {
    return TriggerUpdateRequest(
        Ledgerwick::Update(WorkersTable).Set("additional_interior_worker_count", additionalWorkersInside, TypeAffinity::Integer));
}

bool DatabaseUserSave::SetOutsideWorkers(int32_t additionalWorkersOutside) {
    return TriggerUpdateRequest(
        Ledgerwick::Update(WorkersTable).Set("additional_exterior_worker_count", additionalWorkersOutside, TypeAffinity::Integer));
}

// Empty when the table has no row, which lets the caller tell that apart from a saved count of
// zero.
std::optional<WorkersRow> DatabaseUserSave::FetchWorkersFromSave() {
    return First(ReadRows<WorkersRow>(Ledgerwick::Select::Of<WorkersRow>().From(WorkersTable).Limit(1)));
}

// Wraps the worker in a list of one, so single and multiple additions share the same path.
bool DatabaseUserSave::AddTemporaryWorker(const TemporaryWorkerRow& worker) { return AddTemporaryWorkers({worker}); }

bool DatabaseUserSave::AddTemporaryWorkers(const std::vector<TemporaryWorkerRow>& workers) {
    // Nothing to add counts as success. The return is also needed because the insert below isn't
    // marked to ignore empty values, and would add a row of defaults.
    if (workers.empty()) return true;
    return RunRequest(Ledgerwick::InsertInto(TemporaryWorkersTable).Entities(workers), WriteForm::Standard);
}

// A worker is identified by its expiration date alone, so the date passed must equal the stored
// one exactly.
bool DatabaseUserSave::RemoveTemporaryWorker(const TemporaryWorkerRow& worker) {
    return TriggerUpdateRequest(Ledgerwick::Delete(TemporaryWorkersTable)
                                    .Where(Ledgerwick::Where::Compare("temporary_worker_expiration_date", "=", worker.ExpirationDate(),
                                                                      TypeAffinity::Integer)));
}

// Returns the stored workers without filtering by date, so those already expired are included and
// the caller has to sort them out.
std::vector<TemporaryWorkerRow> DatabaseUserSave::FetchTemporaryWorkersFromSave() {
    return ReadRows<TemporaryWorkerRow>(Ledgerwick::Select::Of<TemporaryWorkerRow>().From(TemporaryWorkersTable));
}

// The caller chooses the table, so its name is checked as in UpdateInventoryItem. The item is
// matched by its text id, and an id that isn't there deletes nothing.
bool DatabaseUserSave::DeleteInventoryItem(const std::string& itemId, const std::string& tableName) {
    if (!CheckTableName(tableName)) return false;
    return TriggerUpdateRequest(Ledgerwick::Delete(tableName).Where(Ledgerwick::Where::Compare("id", "=", itemId, TypeAffinity::Text)));
}

}  // namespace airport
