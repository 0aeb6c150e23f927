#pragma once
// The cloud copy's archive: a zip with the one entry "UserSave.db" holding a consistent snapshot
// of the save, and the way back, which replaces the local save only with a whole, checked file.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>

namespace airport {

class CloudSaveArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CloudSaveArchive {
    static constexpr const char* EntryName = "UserSave.db";
    static constexpr const char* WorkingFolder = "Temp";
    static constexpr const char* ArchiveName = "UserSave.zip";
    // The largest save the archive gives back (a small archive may inflate to far more).
    static constexpr std::size_t kMaxEntryBytes = 256u * 1024 * 1024;

    // The zipped snapshot of dataFolder/UserSave.db, taken with SQLite's online backup into the
    // folder "Temp" and zipped in memory; the folder (and a "UserSave.zip" an older build left) is
    // removed before it returns or throws.
    // Throws CloudSaveArchiveError (no save, a copy or zip that fails).
    static std::string Create(const std::string& dataFolder);

    // Replaces dataFolder/UserSave.db with the save the archive holds. Only the entry
    // "UserSave.db" is read (an archive with any other entry is refused), into a temporary file of
    // the data folder that is checked (an SQLite database that passes its whole integrity check,
    // then `check`, which throws to refuse) and renamed over the save in one step. Returns "" on
    // success, else why nothing was replaced; the local save is then untouched.
    static std::string Replace(const std::string& dataFolder, const std::string& archive,
                               const std::function<void(const std::string& path)>& check);
};

}  // namespace airport
