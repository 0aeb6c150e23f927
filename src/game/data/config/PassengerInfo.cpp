/*
 * Reads the four movement values, then compares the two speeds once both are known; equal speeds
 * pass and make a range of one value.
 */
#include "game/data/config/PassengerInfo.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void PassengerInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _minimumSpeed = reader.Float("minimumSpeed", Bound::Positive);
    _maximumSpeed = reader.Float("maximumSpeed", Bound::Positive);
    _angularSpeed = reader.Float("angularSpeed", Bound::NonNegative);
    _acceleration = reader.Float("acceleration", Bound::Positive);
    if (_minimumSpeed > _maximumSpeed) reader.Fail("maximumSpeed", "must not be below minimumSpeed");
}

}  // namespace airport
