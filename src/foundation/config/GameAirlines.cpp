/*
 * Reads the game's list of airlines as references, after the base class's own fields.
 */
#include "foundation/config/GameAirlines.h"

#include "foundation/config/ConfigReader.h"
#include "foundation/config/Airline.h"

namespace airport {

void GameAirlines::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("airlines", _airlines);
}

}  // namespace airport
