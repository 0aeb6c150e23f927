/*
 * Reads a livery: the fields common to skins first, then its aircraft model, material and preview
 * sprites.
 */
#include "game/data/config/Livery.h"

#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/MaterialInfo.h"

namespace airport {

void Livery::Read(ConfigReader& reader) {
    // A model's default livery belongs to no airline.
    Skin::Read(reader);
    reader.Reference("aircraftModel", _aircraftModel);
    _material = reader.String("material", "");
    // An empty name is not looked up. _materialInfo then stays null, so users of GetMaterialInfo
    // must test for it.
    if (!_material.empty()) reader.Reference("material", _materialInfo);
    _sprite2D = reader.String("sprite2D", "");
    _sprite3D = reader.String("sprite3D", "");
}

}  // namespace airport
