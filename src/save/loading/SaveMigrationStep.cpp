#include "save/loading/SaveMigrationStep.h"

#include "save/DatabaseUserSave.h"

namespace airport {

// The migration framework's bookkeeping fills these in.
SaveMigrationOutcome SaveMigrationStep::Run(DatabaseUserSave&) { return {}; }
void SaveMigrationStep::RecordAllAsDone(DatabaseUserSave&) {}

}  // namespace airport
