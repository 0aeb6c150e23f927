#include "game/data/config/Livery.h"

#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ConfigReader.h"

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
