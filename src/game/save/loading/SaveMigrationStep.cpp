#include "game/save/loading/SaveMigrationStep.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/Debug.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/SaveSchema.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/DataReader.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/migrations/UpgradeScripts.h"

namespace airport {
namespace {

namespace fs = std::filesystem;
using Upgrade = UpgradeScripts::Upgrade;

constexpr const char* kWorkingCopySuffix = ".migrating";
constexpr const char* kBackupSuffix = ".before-migrations";
constexpr const char* kSideFiles[] = {"", "-journal", "-wal", "-shm"};

void RemoveWithSideFiles(const std::string& path) {
    std::error_code ignored;
    for (const char* suffix : kSideFiles) fs::remove(path + suffix, ignored);
}

// The stored names this build does not know, as stored (a case-only difference counts).
std::vector<std::string> UnknownNames(DatabaseUserSave& save) {
    std::vector<std::string> names;
    save.Database().ExecuteRead("SELECT \"name\" FROM \"upgrades_done\";", [&names](const Ledgerwick::DataReader& row) {
        const std::string name = row.IsNull(0) ? std::string("NULL") : std::string(row.GetText(0));
        if (!UpgradeScripts::Parse(name)) names.push_back(name);
    });
    return names;
}

bool AllRecorded(const std::vector<Upgrade>& done) {
    for (Upgrade upgrade : UpgradeScripts::AllUpgrades())
        if (std::find(done.begin(), done.end(), upgrade) == done.end()) return false;
    return true;
}

SaveMigrationOutcome Failed(std::string step, std::string error) {
    SaveMigrationOutcome outcome;
    outcome.outcome = SaveMigrationOutcome::Outcome::Failed;
    outcome.step = std::move(step);
    outcome.error = std::move(error);
    return outcome;
}

}  // namespace

SaveMigrationOutcome SaveMigrationStep::Run(DatabaseUserSave& userSave) {
    // The save opened whole at its path: a working copy or a backup beside it is what a run stopped
    // during its migration left (the save in place is the old one or the migrated one, never
    // neither), of no use now.
    RemoveWithSideFiles(userSave.Path() + kWorkingCopySuffix);
    RemoveWithSideFiles(userSave.Path() + kBackupSuffix);
    // Then read the save as it lies: a save of a newer build, or one with nothing to migrate, is
    // never copied or written.
    try {
        if (userSave.UpgradesDoneTableExists()) {
            const auto [done, unknown] = userSave.GetDatabaseUpgradesDone();
            if (unknown) {
                SaveMigrationOutcome outcome;
                outcome.outcome = SaveMigrationOutcome::Outcome::NewerBuild;
                outcome.unknownNames = UnknownNames(userSave);
                return outcome;
            }
            if (AllRecorded(done)) return {};
        }
    } catch (const std::exception& error) {
        return Failed("LoadSave.UpgradeSave", std::string("the recorded migrations cannot be read: ") + error.what());
    }

    const std::string path = userSave.Path();
    const std::string copy = path + kWorkingCopySuffix;
    UserSaveManager::SetUserSave(nullptr);  // closed before it is copied: its journal is played back
    RemoveWithSideFiles(copy);
    SaveMigrationOutcome outcome;
    std::string step = "LoadSave.UpgradeSave";
    try {
        fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
        {
            DatabaseUserSave working(copy, false);
            if (!working.UpgradesDoneTableExists()) {
                step = "LoadSave.UpdateUpgradesDoneTableWithVersionSystem";
                working.Database().ExecuteWrite(SaveSchema::Table(DatabaseUserSave::UpgradesDoneTable));
                working.UpdateUpgradesDoneTableWithVersionSystem();
            }
            const auto [done, unknown] = working.GetDatabaseUpgradesDone();
            if (unknown) throw std::runtime_error("the legacy version gave names this build does not know");
            std::vector<Upgrade> missing;
            for (Upgrade upgrade : UpgradeScripts::AllUpgrades())
                if (std::find(done.begin(), done.end(), upgrade) == done.end()) missing.push_back(upgrade);
            size_t next = 0;
            step = missing.empty() ? step : "migration " + UpgradeScripts::Name(missing[0]);
            // Each name lands in the copy as its migration ends.
            UpgradeScripts::PerformMissingUpgrades(working, done, [&](Upgrade upgrade) {
                working.AddUpgradeDone(upgrade);
                outcome.ran.push_back(UpgradeScripts::Name(upgrade));
                ++next;
                step = next < missing.size() ? "migration " + UpgradeScripts::Name(missing[next]) : std::string("LoadSave.UpgradeSave");
            });
            working.Dispose();
        }
        step = "the migrated save's layout check";
        UserSaveManager::CheckWholeSchema(copy);
        step = "the replacement of the save by its migrated copy";
        const std::string backup = path + kBackupSuffix;
        RemoveWithSideFiles(backup);
        if (!UserSaveManager::ReplaceSaveFile(copy, path, backup)) throw std::runtime_error("the migrated copy could not replace the save (see the log)");
        RemoveWithSideFiles(backup);
    } catch (const std::exception& error) {
        RemoveWithSideFiles(copy);
        return Failed(step, error.what());
    }
    for (const std::string& name : outcome.ran) engine::Debug::Log("[LoadSave] Migrated the save: " + name);
    return outcome;
}

void SaveMigrationStep::RecordAllAsDone(DatabaseUserSave& userSave) {
    for (Upgrade upgrade : UpgradeScripts::AllUpgrades()) userSave.AddUpgradeDone(upgrade);
}

}  // namespace airport
