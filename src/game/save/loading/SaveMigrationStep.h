#pragma once
// The loader's migration step: the legacy conversion and the missing migrations, run on a working
// copy of the save with each name recorded in the copy as its migration ends. The copy replaces
// the save only once the whole batch ran, and is deleted on failure, so a failed batch leaves the
// save as it was and the next start runs it again from the start.
#include <string>
#include <vector>

namespace airport {

class DatabaseUserSave;

struct SaveMigrationOutcome {
    enum class Outcome { Done, NewerBuild, Failed };
    Outcome outcome = Outcome::Done;
    std::vector<std::string> unknownNames;  // NewerBuild: the stored names this build does not know
    std::vector<std::string> ran;           // the migrations run, in order
    std::string step;                       // Failed: the step or migration that failed
    std::string error;                      // Failed: why
};

class SaveMigrationStep {
public:
    // On the open save. After Done the migrated save is UserSaveManager's open save (it may be
    // another object than userSave); after NewerBuild or Failed the save file is as it was.
    static SaveMigrationOutcome Run(DatabaseUserSave& userSave);
    // A new save: every migration recorded as done.
    static void RecordAllAsDone(DatabaseUserSave& userSave);
};

}  // namespace airport
