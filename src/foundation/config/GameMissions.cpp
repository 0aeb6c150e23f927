/*
 * Reads the game's list of missions as references and lets further missions be added at run time.
 */
#include "foundation/config/GameMissions.h"

#include "foundation/config/ConfigReader.h"
#include "foundation/config/MissionData.h"

namespace airport {

void GameMissions::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("missions", _missions);
}

void GameMissions::Add(MissionData* mission) {
    // Duplicates are recognised by address, not by id, so adding the same object twice keeps one
    // entry.
    for (MissionData* held : _missions)
        if (held == mission) return;
    _missions.push_back(mission);
}

}  // namespace airport
