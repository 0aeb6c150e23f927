#pragma once
// The static owner of the one open save file: builds its path in the data folder, opens or
// creates it, deletes it.
#include <memory>
#include <string>

#include "rx/ReactiveProperty.h"
#include "save/DatabaseUserSave.h"

namespace airport {

class UserSaveManager {
public:
    static constexpr const char* UserSaveFileName = "UserSave.db";
    static constexpr const char* UserSaveFileNameZipped = "UserSave.zip";

    // The open save; null until the first open and after a failed swap.
    static DatabaseUserSave* UserSave();
    static void SetUserSave(std::unique_ptr<DatabaseUserSave> userSave);
    static const rx::ReactiveProperty<bool>& IsUpdating();

    static std::string GetSavePath(const std::string& fileName);
    // Disposes the open save, then opens or creates "UserSave.db". Throws SaveOpenException.
    static DatabaseUserSave& OpenUserSave(const NewSaveValues& values = {});
    // Opens or creates the file: VERBOSE log level, journal mode TRUNCATE, temp store in memory,
    // and for a new (or empty) file the whole schema. An existing file that is no database, or
    // fails SQLite's quick check, is refused with SaveOpenException and left as it is; a schema
    // that cannot be created is deleted again and sets the Error readiness value.
    static std::unique_ptr<DatabaseUserSave> CreateUserSave(const std::string& fileName, const NewSaveValues& values = {});
    static void InitDatabase(DatabaseUserSave& userSave, const NewSaveValues& values = {});
    static bool SaveExists();
    // Closes the open save first when it is the file at path.
    static void DeleteUserSave(const std::string& path);
    static void DeleteUserSave();
    // Swaps in another save file, keeping the replaced one as backup; false (logged) on failure.
    static bool ReplaceSaveFile(const std::string& source, const std::string& destination, const std::string& backup);
    static bool CanSave();

    struct StartupResult {
        bool ok = false;
        bool created = false;
        std::string error;  // a clear text for the player when ok is false
    };
    // Start-up: opens the save in the data folder, or creates a complete empty one. Never throws.
    static StartupResult OpenOrCreateAtStartup(const NewSaveValues& values = {});
};

// Opening or creating the save failed; the message says why and which file.
class SaveOpenException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace airport
