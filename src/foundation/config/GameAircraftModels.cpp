/*
 * Reads the game's list of aircraft models as references to separately defined assets, after the
 * base fields.
 */
#include "foundation/config/GameAircraftModels.h"

#include "foundation/config/ConfigReader.h"
#include "foundation/config/AircraftModel.h"

namespace airport {

void GameAircraftModels::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("aircraftModels", _aircraftModels);
}

}  // namespace airport
