/*
 * Reads the base fields, then the aircraft models as a list of references to other pack entries.
 */
#include "game/data/config/GameAircraftModels.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/AircraftModel.h"

namespace airport {

void GameAircraftModels::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("aircraftModels", _aircraftModels);
}

}  // namespace airport
