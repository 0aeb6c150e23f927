#pragma once
// The missions' restore from the save, handed to MissionManager::OnGameLoaded by the loader.
#include <vector>

namespace airport {

class DatabaseUserSave;
class MissionRow;

// The last daily renewal, the pools' completed missions, the current missions and the big daily
// reward, from the save.
void RestoreMissions(DatabaseUserSave& save);
// The rows of missions of known definitions, each restored into its definition's table.
void RestoreCurrentMissions(const std::vector<MissionRow>& rows);

}  // namespace airport
