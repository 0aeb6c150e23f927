// DatabaseUserSave's writes of the equipment columns of placed equipment, and the reads of the
// rows that hang on equipment (bought upgrade levels, unlocked expansions).
#include <string>
#include <vector>

#include "game/save/usersave/IEquipment.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/data/ledgerwick/Expression.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/Select.h"
#include "game/data/ledgerwick/Update.h"
#include "game/save/rows/EquipmentRow.h"

namespace airport {
namespace {

using Ledgerwick::TypeAffinity;

// Writes the columns that placed equipment has beyond those of a plain buildable, and hands out
// the saved upgrade and expansion rows. Activation extends the buildable's own update and chains
// the expansion rows to it; the later saves are small updates of one or two columns. Each write
// checks the table name first, returns false if it is refused, and finds its row by buildable_uid.
Ledgerwick::Where ByUid(const std::string& uid) { return Ledgerwick::Where::Compare("buildable_uid", "=", uid, TypeAffinity::Text); }

// The rating column: its member name, NULL for equipment without a rating.
Ledgerwick::Value RatingValue(const EquipmentRow& row) {
    // The rating may be absent, so it is tested before it is dereferenced. A default Value stands
    // for NULL.
    if (!row.PerformanceRating()) return Ledgerwick::Value();
    return Ledgerwick::Value(*row.PerformanceRating());
}

}  // namespace

bool DatabaseUserSave::ActivateEquipment(const std::string& tableName, const EquipmentRow& row,
                                         const std::vector<EquipmentExpansionRow>& expansions) {
    if (!CheckTableName(tableName)) return false;
    // The base statement already sets the activation date, the builder status and the default
    // flag, so equipment is activated by one UPDATE with nine columns. A column added to the base
    // is picked up here too.
    Ledgerwick::Update update = GetActivateBuildableOperation(tableName, row);
    // The condition at the end repeats the one the base statement carries, for the same uid; the
    // two must go on naming the same row.
    update.Set("closed", row.Closed(), TypeAffinity::Text)
        .Set("closed_date", row.ClosedToggleDate(), TypeAffinity::Integer)
        .Set("wear_percentage", row.WearPercentage(), TypeAffinity::Real)
        .Set("wear_resistance", row.WearResistance(), TypeAffinity::Integer)
        .Set("performance_ranking", RatingValue(row), TypeAffinity::Text)
        .Set("equipment_index", row.Index(), TypeAffinity::Integer)
        .Where(ByUid(row.UID()));
    // The update and the expansion rows land together or not at all.
    const Ledgerwick::InsertInto insert = GetAddEquipmentExpansionsOperation(expansions);
    // The chain receives pointers to two locals, which stay alive until the call returns. The
    // expansions aren't tested for being empty here, unlike the upgrades in AddBuildable, so an
    // empty list is left to the operation that builds the insert and to the chain.
    return RunChain({&update, &insert}, WriteForm::Standard);
}

// Takes the live equipment instead of a row. The flag and the date of its last toggle go in one
// statement, so the saved date belongs to the saved state.
bool DatabaseUserSave::UpdateIsBuildableClosed(const std::string& tableName, const IEquipment& equipment) {
    if (!CheckTableName(tableName)) return false;
    return TriggerUpdateRequest(Ledgerwick::Update(tableName)
                                    .Set("closed", equipment.ClosedState().Value(), TypeAffinity::Text)
                                    .Set("closed_date", equipment.ClosedToggleDate(), TypeAffinity::Integer)
                                    .Where(ByUid(equipment.UID())));
}

bool DatabaseUserSave::SavePerformanceRating(const std::string& tableName, const EquipmentRow& row) {
    if (!CheckTableName(tableName)) return false;
    // Equipment without a rating writes NULL, which replaces a rating saved before instead of
    // leaving it in place.
    return TriggerUpdateRequest(
        Ledgerwick::Update(tableName).Set("performance_ranking", RatingValue(row), TypeAffinity::Text).Where(ByUid(row.UID())));
}

// Saves the wear alone, as a real number; the resistance is an integer column with its own
// operation, SaveWearResistance.
bool DatabaseUserSave::SaveCurrentWear(const std::string& tableName, const EquipmentRow& row) {
    if (!CheckTableName(tableName)) return false;
    return TriggerUpdateRequest(
        Ledgerwick::Update(tableName).Set("wear_percentage", row.WearPercentage(), TypeAffinity::Real).Where(ByUid(row.UID())));
}

// Leaves wear_percentage as it is, so a change of resistance can't overwrite wear saved in the
// meantime.
bool DatabaseUserSave::SaveWearResistance(const std::string& tableName, const EquipmentRow& row) {
    if (!CheckTableName(tableName)) return false;
    return TriggerUpdateRequest(
        Ledgerwick::Update(tableName).Set("wear_resistance", row.WearResistance(), TypeAffinity::Integer).Where(ByUid(row.UID())));
}

// Passes on what RequestEquipmentUpgrades returns, as a list the caller owns. Matching these rows
// to equipment by uid is a separate step, done by RestoreEquipments.
std::vector<EquipmentUpgradeRow> DatabaseUserSave::RequestEquipmentUpgradesFromSave() { return RequestEquipmentUpgrades(); }

std::vector<EquipmentExpansionRow> DatabaseUserSave::RequestEquipmentExpansionsFromSave() { return RequestEquipmentExpansions(); }

}  // namespace airport
