/*
 * Loads the two unit sizes of the grid as floats, once the base fields are read.
 */
#include "foundation/config/GridInfo.h"

#include "foundation/config/ConfigReader.h"

namespace airport {

void GridInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _littleUnitSize = reader.Float("littleUnitSize");
    _unitSize = reader.Float("unitSize");
}

}  // namespace airport
