/*
 * Loads the heat map's colour ramp and its starting u.
 */
#include "game/data/config/HygieneHeatMapInfo.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/GradientReader.h"

namespace airport {

void HygieneHeatMapInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    // A new gradient replaces the pointer, so a copy taken earlier keeps the old ramp.
    _ramp = std::make_shared<engine::Gradient>(ReadGradient(reader.Child("ramp")));
    _startValue = reader.Float("startValue", kDefaultStartValue);
}

}  // namespace airport
