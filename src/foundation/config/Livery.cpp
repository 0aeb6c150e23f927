/*
 * Loads the airline and aircraft model a livery belongs to, then three asset names that fall back
 * to an empty string when the field is absent.
 */
#include "foundation/config/Livery.h"

#include "foundation/config/AircraftModel.h"
#include "foundation/config/Airline.h"
#include "foundation/config/ConfigReader.h"

namespace airport {

void Livery::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.Reference("airline", _airline);
    reader.Reference("aircraftModel", _aircraftModel);
    _material = reader.String("material", "");
    _sprite2D = reader.String("sprite2D", "");
    _sprite3D = reader.String("sprite3D", "");
}

}  // namespace airport
