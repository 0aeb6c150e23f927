/*
 * Holds the one open save in a function-local state object and walks its file through checking,
 * opening, schema creation, swapping and deletion. Opening runs from the start-up entry through
 * OpenUserSave into CreateUserSave, which checks an existing file first and fills an empty one
 * with the schema. Failures on that path travel as SaveOpenException, and the start-up entry and
 * the file swap catch them and turn them into a result for the caller. The held save has to be
 * released before its file is reopened, renamed or removed, so these paths reset the state first.
 */
#include "save/UserSaveManager.h"

#include <sqlite3.h>

#include <filesystem>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "foundation/GameInitializationStatus.h"
#include "save/ledgerwick/Database.h"
#include "simulation/GameCatchUp.h"
#include "simulation/LightSimulation.h"

namespace airport {
namespace {

// The save and the flag share one object, so replacing that object on a runtime reset drops the
// save and puts the flag back to false in one step.
struct ManagerState {
    std::unique_ptr<DatabaseUserSave> userSave;
    rx::ReactiveProperty<bool> isUpdating{false};
};
// Built on first use, so it does not depend on the order in which static objects of other files
// are set up. Do not keep a reference to a member across a reset, because the old object is
// destroyed then.
std::unique_ptr<ManagerState>& State() {
    static auto state = std::make_unique<ManagerState>();
    return state;
}
// Closes the open save (its connection and listeners) and forgets it.
const RuntimeReset kReset("save.UserSaveManager", [] { State() = std::make_unique<ManagerState>(); });

// COUNT(*) gives one row even when there are no tables, so element 0 is there whenever the query
// itself succeeds.
bool HasTables(Ledgerwick::Database& database) {
    return database.Read<int>("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table';").at(0) > 0;
}

}  // namespace

// The pointer is borrowed: opening, replacing, deleting or resetting the save makes it invalid.
DatabaseUserSave* UserSaveManager::UserSave() { return State()->userSave.get(); }
void UserSaveManager::SetUserSave(std::unique_ptr<DatabaseUserSave> userSave) { State()->userSave = std::move(userSave); }
const rx::ReactiveProperty<bool>& UserSaveManager::IsUpdating() { return State()->isUpdating; }

std::string UserSaveManager::GetSavePath(const std::string& fileName) {
    return (std::filesystem::path(engine::Application::PersistentDataPath()) / fileName).string();
}

DatabaseUserSave& UserSaveManager::OpenUserSave(const NewSaveValues& values) {
    State()->userSave.reset();  // the open save is closed before the file is opened again
    // If this throws, the state stays null, because the previous save was already released.
    State()->userSave = CreateUserSave(UserSaveFileName, values);
    return *State()->userSave;
}

namespace {

// An existing file is checked before anything is written to it (opening writes the user
// version): a file that is no database, or fails SQLite's quick check, is refused as it is.
void CheckExistingSave(const std::string& path) {
    // With an error code, a path that cannot be examined counts as absent here, and the real open
    // then reports the trouble.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    try {
        Ledgerwick::Database probe(path);
        // SQLite answers a sound file with the single row "ok" and a damaged one with rows that
        // describe the problems, so the first cell decides and also serves as the detail text.
        const auto check = probe.ReadStrings("PRAGMA quick_check;");
        if (check.empty() || check.front().empty() || check.front().front() != "ok") {
            const std::string details = check.empty() || check.front().empty() ? "no answer" : check.front().front();
            throw SaveOpenException("The save file " + path + " is corrupt and was left as it is: " + details);
        }
    } catch (const SaveOpenException&) {
        throw;
    } catch (const Ledgerwick::SqliteException& failure) {
        // Other codes, such as SQLITE_NOTADB for a file of another format, get the more general
        // wording.
        const bool corrupt = failure.ResultCode() == SQLITE_CORRUPT;
        throw SaveOpenException("The save file " + path +
                                (corrupt ? " is corrupt" : " could not be opened as a database") +
                                " and was left as it is: " + failure.what());
    }
}

}  // namespace

std::unique_ptr<DatabaseUserSave> UserSaveManager::CreateUserSave(const std::string& fileName, const NewSaveValues& values) {
    const std::string path = GetSavePath(fileName);
    CheckExistingSave(path);
    std::unique_ptr<DatabaseUserSave> userSave;
    try {
        userSave = std::make_unique<DatabaseUserSave>(path);
        userSave->Database().SetLoggingLevel(Ledgerwick::LoggingLevel::VERBOSE);
        userSave->SetJournalModeEnabled(true);
        userSave->SetTempStoreSystem();
    } catch (const std::exception& error) {
        throw SaveOpenException("The save file " + path + " could not be opened: " + error.what());
    }
    auto& database = userSave->Database();
    // A new file, or an existing one that holds no table at all (a creation that never got to
    // its first table), gets the whole schema; nothing in it can be lost.
    bool empty = database.CreatedWhenOpened();
    if (!empty) {
        try {
            empty = !HasTables(database);
        } catch (const std::exception& error) {
            // The file stays on disk after this failure; only a failed schema creation below
            // removes it.
            throw SaveOpenException("The save file " + path + " could not be read: " + error.what());
        }
    }
    if (empty) {
        try {
            InitDatabase(*userSave, values);
        } catch (const std::exception& error) {
            // The connection is closed before the files are removed, since some platforms refuse
            // to delete an open file. Removing the journal as well keeps a leftover from being
            // applied to the next file of that name.
            userSave->Dispose();
            userSave.reset();
            // The error code keeps a failed delete from throwing inside this handler and hiding
            // the schema error.
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
            std::filesystem::remove(path + "-journal", ignored);
            SaveOpenException failure("A new save could not be created at " + path + ": " + error.what());
            // Set before the throw, so OpenOrCreateAtStartup finds a value and does not overwrite
            // it.
            GameInitializationStatus::Error().SetValue(std::make_exception_ptr(failure));
            throw failure;
        }
    }
    return userSave;
}

void UserSaveManager::InitDatabase(DatabaseUserSave& userSave, const NewSaveValues& values) { userSave.Initialize(values); }

bool UserSaveManager::SaveExists() {
    std::error_code error;
    return std::filesystem::exists(GetSavePath(UserSaveFileName), error);
}

void UserSaveManager::DeleteUserSave(const std::string& path) {
    auto* open = UserSave();
    std::error_code error;
    // Both paths are normalized, so a relative and an absolute spelling of the same file still
    // match and the open save is closed before the delete.
    if (open && std::filesystem::weakly_canonical(open->Path(), error) == std::filesystem::weakly_canonical(path, error)) {
        State()->userSave.reset();
    }
    std::filesystem::remove(path, error);
}

void UserSaveManager::DeleteUserSave() {
    // The download cache and the notification-badge store are deleted by their own owners
    // once they exist.
    if (!SaveExists()) return;
    DeleteUserSave(GetSavePath(UserSaveFileName));
    engine::Debug::Log("[UserSaveManager] User save successfully deleted!");
}

bool UserSaveManager::ReplaceSaveFile(const std::string& source, const std::string& destination, const std::string& backup) {
    try {
        State()->userSave.reset();
        if (!std::filesystem::exists(source)) throw SaveOpenException("The replacing save file " + source + " does not exist");
        if (std::filesystem::exists(destination)) std::filesystem::rename(destination, backup);
        // A copy followed by a remove also works when the source lies on another volume, and the
        // source is kept until the copy has succeeded.
        std::filesystem::copy_file(source, destination, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(source);
        OpenUserSave();
        return true;
    } catch (const std::exception& error) {
        engine::Debug::LogError(error.what());
        State()->userSave.reset();
        return false;
    }
}

// A running update, simulation or catch-up each blocks saving on its own; with none of them
// active, the readiness of the game decides.
bool UserSaveManager::CanSave() {
    if (State()->isUpdating.Value()) return false;
    if (LightSimulation::SimulationIsRunning().Value()) return false;
    if (GameCatchUp::CatchUpIsRunning().Value()) return false;
    return GameInitializationStatus::GameReady().Value();
}

UserSaveManager::StartupResult UserSaveManager::OpenOrCreateAtStartup(const NewSaveValues& values) {
    StartupResult result;
    try {
        // Without this check an empty folder would make GetSavePath return the bare "UserSave.db",
        // which is relative to the working directory.
        if (engine::Application::PersistentDataPath().empty()) throw SaveOpenException("No data folder is set for the save");
        std::filesystem::create_directories(engine::Application::PersistentDataPath());
        auto& save = OpenUserSave(values);
        result.ok = true;
        // This tells whether the file is new, not whether the schema was written: an existing file
        // without tables gets the schema too and still reports false here.
        result.created = save.Database().CreatedWhenOpened();
    } catch (const std::exception& error) {
        result.error = error.what();
        engine::Debug::LogError("[UserSaveManager] " + result.error);
        if (!GameInitializationStatus::Error().Value()) GameInitializationStatus::Error().SetValue(std::current_exception());
    }
    return result;
}

}  // namespace airport
