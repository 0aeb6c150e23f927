// DatabaseUserSave's writes of the equipment columns of placed equipment, and the reads of the
// rows that hang on equipment (bought upgrade levels, unlocked expansions).
#include <string>
#include <vector>

#include "save/IEquipment.h"
#include "foundation/tinkerholt/EnumNames.h"
#include "save/DatabaseUserSave.h"
#include "save/ledgerwick/Expression.h"
#include "save/ledgerwick/InsertInto.h"
#include "save/ledgerwick/Select.h"
#include "save/ledgerwick/Update.h"
#include "save/rows/EquipmentRow.h"

namespace airport {
namespace {

using Ledgerwick::TypeAffinity;

// The condition shared by the equipment updates below. A uid that is not in the table makes them
// change no row.
Ledgerwick::Where ByUid(const std::string& uid) { return Ledgerwick::Where::Compare("buildable_uid", "=", uid, TypeAffinity::Text); }

// The rating column: its member name, NULL for equipment without a rating.
Ledgerwick::Value RatingValue(const EquipmentRow& row) {
    // Tested before the dereference below, since the rating is optional.
    if (!row.PerformanceRating()) return Ledgerwick::Value();
    return Ledgerwick::Value(*row.PerformanceRating());
}

// Several statements sent as one write request, in order.
class StatementSequence : public Ledgerwick::IQueryElement {
public:
    // Keeps only the pointers. The statements belong to the caller and must live until the query
    // text has been built.
    explicit StatementSequence(std::vector<const Ledgerwick::IQueryElement*> statements) : statements_(std::move(statements)) {}
    void AppendToQueryBuilder(Ledgerwick::QueryBuilder& builder) const override {
        for (size_t i = 0; i < statements_.size(); ++i) {
            // The newline goes between statements only: two give the first, a newline, then the
            // second. Nothing else is added, so each statement must bring its own terminator.
            if (i > 0) builder += "\n";
            statements_[i]->AppendToQueryBuilder(builder);
        }
    }

private:
    std::vector<const Ledgerwick::IQueryElement*> statements_;
};

}  // namespace

bool DatabaseUserSave::ActivateEquipment(const std::string& tableName, const EquipmentRow& row,
                                         const std::vector<EquipmentExpansionRow>& expansions) {
    Ledgerwick::Update update(tableName);
    // Sets only the columns that activation changes; the row must already be in the table. The
    // builder status is stored by member name, so renaming a member would change what is written,
    // while reordering members would not.
    update.Set("activation_game_date", row.ActivationDate(), TypeAffinity::Integer)
        .Set("builder_status", Tinkerholt::Extensions::EnumNames<BuilderStatus>::Name(row.BuilderStatus()), TypeAffinity::Text)
        .Set("default_buildable", row.IsDefaultBuildable(), TypeAffinity::Text)
        .Set("closed", row.Closed(), TypeAffinity::Text)
        .Set("closed_date", row.ClosedToggleDate(), TypeAffinity::Integer)
        .Set("wear_percentage", row.WearPercentage(), TypeAffinity::Real)
        .Set("wear_resistance", row.WearResistance(), TypeAffinity::Integer)
        .Set("performance_ranking", RatingValue(row), TypeAffinity::Text)
        .Set("equipment_index", row.Index(), TypeAffinity::Integer)
        .Where(ByUid(row.UID()));
    // Without expansions the update goes out alone, which avoids an insert with no rows.
    if (expansions.empty()) return TriggerUpdateRequest(update);
    const Ledgerwick::InsertInto insert = Ledgerwick::InsertInto(EquipmentExpansionTable).Entities(expansions);
    // Sent as one request, with the update ahead of the insert. Both statements are locals that
    // outlive the temporary sequence holding their addresses.
    return TriggerUpdateRequest(StatementSequence({&update, &insert}));
}

// Takes the state from the equipment itself rather than from a row, and writes the flag together
// with its toggle date so that the two stay in step.
bool DatabaseUserSave::UpdateIsBuildableClosed(const std::string& tableName, const IEquipment& equipment) {
    return TriggerUpdateRequest(Ledgerwick::Update(tableName)
                                    .Set("closed", equipment.ClosedState().Value(), TypeAffinity::Text)
                                    .Set("closed_date", equipment.ClosedToggleDate(), TypeAffinity::Integer)
                                    .Where(ByUid(equipment.UID())));
}

bool DatabaseUserSave::SavePerformanceRating(const std::string& tableName, const EquipmentRow& row) {
    // Updates this one column, so a rating change does not write back the row's other values.
    // RatingValue turns a missing rating into NULL, which clears the stored one.
    return TriggerUpdateRequest(
        Ledgerwick::Update(tableName).Set("performance_ranking", RatingValue(row), TypeAffinity::Text).Where(ByUid(row.UID())));
}

bool DatabaseUserSave::SaveCurrentWear(const std::string& tableName, const EquipmentRow& row) {
    // Leaves wear_resistance alone; that column has its own write below.
    return TriggerUpdateRequest(
        Ledgerwick::Update(tableName).Set("wear_percentage", row.WearPercentage(), TypeAffinity::Real).Where(ByUid(row.UID())));
}

bool DatabaseUserSave::SaveWearResistance(const std::string& tableName, const EquipmentRow& row) {
    return TriggerUpdateRequest(
        Ledgerwick::Update(tableName).Set("wear_resistance", row.WearResistance(), TypeAffinity::Integer).Where(ByUid(row.UID())));
}

std::vector<EquipmentUpgradeRow> DatabaseUserSave::RequestEquipmentUpgradesFromSave() {
    // There is no condition, so this reads the upgrades of all equipment at once.
    // RestoreEquipments later hands them to their rows by uid.
    return ReadRows<EquipmentUpgradeRow>(Ledgerwick::Select::Of<EquipmentUpgradeRow>().From(EquipmentUpgradeTable));
}

std::vector<EquipmentExpansionRow> DatabaseUserSave::RequestEquipmentExpansionsFromSave() {
    // Also unfiltered, and matched to the equipment by uid afterwards.
    return ReadRows<EquipmentExpansionRow>(Ledgerwick::Select::Of<EquipmentExpansionRow>().From(EquipmentExpansionTable));
}

}  // namespace airport
