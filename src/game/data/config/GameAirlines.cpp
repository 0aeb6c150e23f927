/*
 * Reads the base fields, then the airlines as references to entries defined elsewhere.
 */
#include "game/data/config/GameAirlines.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/Airline.h"

namespace airport {

void GameAirlines::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("airlines", _airlines);
}

}  // namespace airport
