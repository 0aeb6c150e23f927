/*
 * Fills a route line's look from its config entry, base fields first; the speed may be zero but
 * not negative.
 */
#include "game/data/config/TruckLineRendererInfo.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void TruckLineRendererInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _material = reader.String("material");
    _speed = reader.Float("speed", Bound::NonNegative);
    _color = reader.Color("color");
}

}  // namespace airport
