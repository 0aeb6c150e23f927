/*
 * Loads the mission references and lets code append further missions.
 */
#include "game/data/config/GameMissions.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/MissionData.h"

namespace airport {

void GameMissions::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("missions", _missions);
}

// Compares addresses, not ids. GameData copies this list when it loads, so a mission added here
// afterwards does not show up in that copy.
void GameMissions::Add(MissionData* mission) {
    for (MissionData* held : _missions)
        if (held == mission) return;
    _missions.push_back(mission);
}

}  // namespace airport
