// The operations on the tables of placed buildables (declared in DatabaseUserSave.h).
#include "game/save/usersave/DatabaseUserSaveBuildables.h"

#include "game/save/usersave/IBuildable.h"
#include "game/data/core/Utils.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/data/ledgerwick/Update.h"
#include "game/save/rows/BuildableRow.h"

namespace airport {

using Ledgerwick::TypeAffinity;

namespace {

// Builds the UPDATE and DELETE statements for placed buildables, on whichever table the caller
// names. Each operation that runs a statement first passes the name to CheckTableName and returns
// false, with nothing sent, when that fails. Rows are picked by buildable_uid through the one
// filter below, and the statement then goes to TriggerUpdateRequest or RunRequest, whose result is
// handed back. GetActivateBuildableOperation only builds its statement, so that other operations
// can extend it.
Ledgerwick::Where ByUid(const std::string& uid) { return Ledgerwick::Where::Compare("buildable_uid", "=", uid, TypeAffinity::Text); }

// The status is saved as the text EnumNames gives for it, not as a number. Activation and
// SaveBuilderStatus both convert here, which keeps one spelling in the column; changing a name
// there would no longer match rows already saved.
std::string StatusName(BuilderStatus status) {
    return std::string(Tinkerholt::Extensions::EnumNames<BuilderStatus>::Name(status));
}

}  // namespace

// Neither runs the statement nor checks the table name, so the caller must do both.
// ActivateBuildable runs it as it is, while ActivateEquipment adds its own columns before running
// it.
Ledgerwick::Update DatabaseUserSave::GetActivateBuildableOperation(const std::string& tableName, const BuildableRow& row) {
    Ledgerwick::Update update(tableName);
    update.Set("activation_game_date", row.ActivationDate(), TypeAffinity::Integer)
        .Set("builder_status", StatusName(row.BuilderStatus()), TypeAffinity::Text)
        .Set("default_buildable", row.IsDefaultBuildable(), TypeAffinity::Text)
        .Where(ByUid(row.UID()));
    return update;
}

bool DatabaseUserSave::ActivateBuildable(const std::string& tableName, const BuildableRow& row) {
    if (!CheckTableName(tableName)) return false;
    return RunRequest(GetActivateBuildableOperation(tableName, row), WriteForm::Standard);
}

bool DatabaseUserSave::MoveBuildable(const std::string& tableName, const BuildableRow& row) {
    if (!CheckTableName(tableName)) return false;
    // The position is read once, so the three coordinates come from the same reading. All six
    // columns are written even when only the rotation has changed.
    const engine::Vector3 position = row.GetPosition();
    return TriggerUpdateRequest(Ledgerwick::Update(tableName)
                                    .Set("position_x", position.x, TypeAffinity::Real)
                                    .Set("position_y", position.y, TypeAffinity::Real)
                                    .Set("position_z", position.z, TypeAffinity::Real)
                                    .Set("rotation_x", row.RotationX(), TypeAffinity::Real)
                                    .Set("rotation_y", row.RotationY(), TypeAffinity::Real)
                                    .Set("rotation_z", row.RotationZ(), TypeAffinity::Real)
                                    .Where(ByUid(row.UID())));
}

bool DatabaseUserSave::RemoveBuildable(const std::string& tableName, const BuildableRow& row) {
    if (!CheckTableName(tableName)) return false;
    return TriggerUpdateRequest(Ledgerwick::Delete(tableName).Where(ByUid(row.UID())));
}

// Touches builder_status alone: the activation date and the default flag written at activation
// keep their values.
bool DatabaseUserSave::SaveBuilderStatus(const std::string& tableName, const std::string& uid, BuilderStatus status) {
    if (!CheckTableName(tableName)) return false;
    return TriggerUpdateRequest(Ledgerwick::Update(tableName).Set("builder_status", StatusName(status), TypeAffinity::Text).Where(ByUid(uid)));
}

bool DatabaseUserSave::SetConstructionTimes(const std::string& tableName, const BuildableRow& row) {
    if (!CheckTableName(tableName)) return false;
    // Both ends go in one statement, so a saved row can't pair a new end time with an old start
    // time.
    return RunRequest(Ledgerwick::Update(tableName)
                          .Set("construction_irl_end_time", row.ConstructionIrlEndTime(), TypeAffinity::Integer)
                          .Set("construction_irl_start_time", row.ConstructionIrlStartTime(), TypeAffinity::Integer)
                          .Where(ByUid(row.UID())),
                      WriteForm::StartedDirectly);
}

bool DatabaseUserSave::SetConstructionEndTime(const std::string& tableName, const IBuildable& buildable) {
    if (!CheckTableName(tableName)) return false;
    // The buildable gives its end time as a date-time, which has to become a timestamp before it
    // fits the integer column. The start time stays as SetConstructionTimes last wrote it.
    return RunRequest(
        Ledgerwick::Update(tableName)
            .Set("construction_irl_end_time", Utils::DateTimeToTimestamp(buildable.ConstructionIrlEndTime()), TypeAffinity::Integer)
            .Where(ByUid(buildable.UID())),
        WriteForm::StartedDirectly);
}

bool DatabaseUserSave::UpdateSkin(const std::string& tableName, const IBuildable& buildable) {
    if (!CheckTableName(tableName)) return false;
    const std::string skinId = buildable.SkinId();
    Ledgerwick::Update update(tableName);
    // A buildable without a skin is stored as NULL, not as an empty text, and this also clears a
    // skin saved earlier.
    if (skinId.empty())
        update.Set("skin_id", Ledgerwick::Value(), TypeAffinity::Text);
    else
        update.Set("skin_id", skinId, TypeAffinity::Text);
    return RunRequest(update.Where(ByUid(buildable.UID())), WriteForm::StartedDirectly);
}

bool DatabaseUserSave::SetStashed(const std::string& tableName, const std::string& uid, bool stashed) {
    if (!CheckTableName(tableName)) return false;
    // FetchStashedBuildables finds stashed rows by the text "True" or "true", so the flag must
    // keep being written as one of these or the row drops out of that list.
    return RunRequest(Ledgerwick::Update(tableName).Set("stashed", stashed, TypeAffinity::Text).Where(ByUid(uid)), WriteForm::RunAndWaitedFor);
}

// FetchStashedBuildables sorts by this column in ascending order, which needs numbers: as text,
// "10" would come before "9". The flag itself is a separate request, made by SetStashed.
bool DatabaseUserSave::SetStashDate(const std::string& tableName, const std::string& uid, int64_t date) {
    if (!CheckTableName(tableName)) return false;
    // Given as text and stored by the INTEGER column as the number.
    return RunRequest(Ledgerwick::Update(tableName).Set("stashed_date", std::to_string(date), TypeAffinity::Text).Where(ByUid(uid)),
                      WriteForm::RunAndWaitedFor);
}

}  // namespace airport
