// DatabaseUserSave's operations on the rows that hang on equipment (bought upgrade levels,
// unlocked expansions) and on the depots' vehicles (declared in DatabaseUserSave.h).
#include <string>
#include <vector>

#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/IEquipment.h"
#include "game/save/usersave/ResolvedRowRead.h"
#include "game/data/ledgerwick/Expression.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/Select.h"
#include "game/data/ledgerwick/Update.h"
#include "game/save/rows/VehicleRow.h"

namespace airport {
namespace {

using Ledgerwick::TypeAffinity;

// The one condition for single-vehicle statements. "vehicle_id" is the table's primary key, so it
// matches one row at most.
Ledgerwick::Where ByVehicle(const std::string& vehicleId) {
    return Ledgerwick::Where::Compare("vehicle_id", "=", vehicleId, TypeAffinity::Text);
}

}  // namespace

// The insert has to be finished before the reload below, or the cached list would miss the new
// rows. The reload happens even when the list is empty or the write failed, so the cache follows
// what the table really holds; the result speaks of the write alone.
bool DatabaseUserSave::AddEquipmentUpgradesFromUpgradeScript(const std::vector<EquipmentUpgradeRow>& upgrades) {
    bool written = true;
    if (!upgrades.empty())
        written = RunRequest(Ledgerwick::InsertInto(EquipmentUpgradeTable).Entities(upgrades), WriteForm::RunAndWaitedFor);
    // Equipment fetched later in the same migration run sees the repaired rows.
    upgrades_ = RequestEquipmentUpgrades();
    // The index stores positions in the list just replaced, so it must be dropped with it.
    listIndex_.reset();
    return written;
}

// Groups both lists by buildable uid, storing positions instead of copying rows. Upgrades for uids
// A, B, A give A: 0, 2 and B: 1. The positions hold only as long as the two vectors are neither
// replaced nor reordered, and a uid without rows has no entry.
DatabaseUserSave::UidIndex DatabaseUserSave::IndexByUid(const std::vector<EquipmentUpgradeRow>& upgrades,
                                                        const std::vector<EquipmentExpansionRow>& expansions) {
    UidIndex index;
    // The row count is an upper bound for the number of different uids, so the maps need not
    // rehash while they are filled.
    index.upgrades.reserve(upgrades.size());
    index.expansions.reserve(expansions.size());
    for (size_t i = 0; i < upgrades.size(); ++i) index.upgrades[upgrades[i].BuildableUid()].push_back(i);
    for (size_t i = 0; i < expansions.size(); ++i) index.expansions[expansions[i].BuildableUid()].push_back(i);
    return index;
}

// Loads each list on first use, or both when a reload is asked for, and returns the index over
// them. The index lives in a member that a reload replaces, so the returned reference must not be
// kept across one.
const DatabaseUserSave::UidIndex& DatabaseUserSave::EquipmentLists(bool reload) {
    if (reload || !upgrades_) {
        upgrades_ = RequestEquipmentUpgrades();
        listIndex_.reset();
    }
    if (reload || !expansions_) {
        expansions_ = RequestEquipmentExpansions();
        listIndex_.reset();
    }
    // Reached with both lists loaded, which makes the two dereferences valid. The index is rebuilt
    // only if a list was replaced since the last call.
    if (!listIndex_) listIndex_ = IndexByUid(*upgrades_, *expansions_);
    return *listIndex_;
}

// Reads the whole table and leaves the cached list alone; storing the result and dropping the
// index is up to the caller.
std::vector<EquipmentUpgradeRow> DatabaseUserSave::RequestEquipmentUpgrades() {
    return save_detail::ReadResolvedRows<EquipmentUpgradeRow>(
        *database_, Ledgerwick::Select::Of<EquipmentUpgradeRow>().From(EquipmentUpgradeTable), &DatabaseUserSave::ReportUnreadableRow);
}

// Returns the rows that pass both tests. For level 2 and ids a and b, a row of a at level 2 is
// returned, while a at level 1 and c at level 5 are not. An empty id list allows nothing, so it
// returns no rows without a query.
std::vector<EquipmentUpgradeRow> DatabaseUserSave::RequestEquipmentUpgrades(int32_t minimumLevel, const std::vector<std::string>& allowedIds) {
    if (allowedIds.empty()) return {};
    std::vector<Ledgerwick::Value> ids(allowedIds.begin(), allowedIds.end());
    Ledgerwick::Where where = Ledgerwick::Where::Compare("level", ">=", minimumLevel, TypeAffinity::Integer);
    where.And(Ledgerwick::Where::In("upgrade_id", std::move(ids)).Condition());
    return ReadRows<EquipmentUpgradeRow>(Ledgerwick::Select::Of<EquipmentUpgradeRow>().From(EquipmentUpgradeTable).Where(where));
}

std::vector<EquipmentExpansionRow> DatabaseUserSave::RequestEquipmentExpansions() {
    return save_detail::ReadResolvedRows<EquipmentExpansionRow>(
        *database_, Ledgerwick::Select::Of<EquipmentExpansionRow>().From(EquipmentExpansionTable), &DatabaseUserSave::ReportUnreadableRow);
}

// Builds the insert without running it, so its two users can share the statement and still run it
// in different write forms.
Ledgerwick::InsertInto DatabaseUserSave::GetAddEquipmentExpansionsOperation(const std::vector<EquipmentExpansionRow>& expansions) {
    return Ledgerwick::InsertInto(EquipmentExpansionTable).IgnoreIfValuesAreNullOrEmpty().Entities(expansions);
}

// An empty list counts as success, since there was nothing to write.
bool DatabaseUserSave::AddEquipmentExpansions(const std::vector<EquipmentExpansionRow>& expansions) {
    if (expansions.empty()) return true;
    return RunRequest(GetAddEquipmentExpansionsOperation(expansions), WriteForm::Standard);
}

// Takes the expansions from the equipment itself and only inserts; rows already stored for it are
// not deleted first.
bool DatabaseUserSave::UpdateEquipmentExpansionTable(const IEquipment& equipment) {
    const std::vector<EquipmentExpansionRow> expansions = equipment.SaveExpansions();
    if (expansions.empty()) return true;
    return RunRequest(GetAddEquipmentExpansionsOperation(expansions), WriteForm::StartedDirectly);
}

bool DatabaseUserSave::AddVehicle(const VehicleRow& vehicle) { return AddVehicles({vehicle}); }

// Writes all vehicles in one request. An id that is already stored, or given twice, breaks the
// table's primary key.
bool DatabaseUserSave::AddVehicles(const std::vector<VehicleRow>& vehicles) {
    if (vehicles.empty()) return true;
    return RunRequest(Ledgerwick::InsertInto(VehicleTable).Entities(vehicles), WriteForm::Standard);
}

bool DatabaseUserSave::RemoveVehicle(const std::string& vehicleId) {
    return TriggerUpdateRequest(Ledgerwick::Delete(VehicleTable).Where(ByVehicle(vehicleId)));
}

// Sets the number outright; it is not added to the stored one.
bool DatabaseUserSave::UpdateVehicleAgents(const std::string& vehicleId, int32_t assignedAgents) {
    return TriggerUpdateRequest(Ledgerwick::Update(VehicleTable).Set("assigned_agents", assignedAgents, TypeAffinity::Integer).Where(ByVehicle(vehicleId)));
}

// A missing uid and an empty one both leave the value default-constructed, so the two are stored
// alike and no empty text is written as if it were a uid.
bool DatabaseUserSave::UpdateAssignedServiceEquipment(const std::string& vehicleId, const std::optional<std::string>& serviceEquipmentUid) {
    Ledgerwick::Value uid;
    if (serviceEquipmentUid && !serviceEquipmentUid->empty()) uid = Ledgerwick::Value(*serviceEquipmentUid);
    return TriggerUpdateRequest(
        Ledgerwick::Update(VehicleTable).Set("assigned_service_equipment", uid, TypeAffinity::Text).Where(ByVehicle(vehicleId)));
}

// An empty depot id means no filter, so the vehicles of all depots are returned.
std::vector<VehicleRow> DatabaseUserSave::FetchVehiclesFromSave(const std::string& vehicleDepotId) {
    auto select = Ledgerwick::Select::Of<VehicleRow>().From(VehicleTable);
    if (!vehicleDepotId.empty())
        select.Where(Ledgerwick::Where::Compare("associated_vehicle_depot", "=", vehicleDepotId, TypeAffinity::Text));
    return ReadRows<VehicleRow>(select);
}

// Here an empty id has no special meaning, unlike in the fetch above: the condition is applied as
// given, so it cannot clear the whole table.
bool DatabaseUserSave::RemoveVehiclesFromSave(const std::string& vehicleDepotId) {
    return TriggerUpdateRequest(Ledgerwick::Delete(VehicleTable)
                                    .Where(Ledgerwick::Where::Compare("associated_vehicle_depot", "=", vehicleDepotId, TypeAffinity::Text)));
}

}  // namespace airport
