/*
 * Reads the two grid unit sizes after the base fields; a zero or negative size fails the read.
 */
#include "game/data/config/GridInfo.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void GridInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _littleUnitSize = reader.Float("littleUnitSize", Bound::Positive);
    _unitSize = reader.Float("unitSize", Bound::Positive);
}

}  // namespace airport
