/*
 * Loads a general-aviation model: the common model fields, then the range of its parking stay in
 * minutes.
 */
#include "game/data/config/GeneralAviationAircraftModel.h"

#include <limits>

#include "game/data/config/ConfigReader.h"
#include "game/data/config/GenericAircraftType.h"

namespace airport {

void GeneralAviationAircraftModel::Read(ConfigReader& reader) {
    // The base Read treats the type as optional, so its absence has to be caught here.
    if (!reader.Has("aircraftType")) reader.Fail("aircraftType", "a general-aviation model needs its aircraft type");
    GenericAircraftModel<GenericAircraftType>::Read(reader);
    _parkingMinDuration = reader.Int("parkingMinDuration", Bound::NonNegative);
    _parkingMaxDuration = reader.Int("parkingMaxDuration", Bound::NonNegative);
    if (_parkingMaxDuration < _parkingMinDuration) reader.Fail("parkingMaxDuration", "is below parkingMinDuration");
    // Flights draw the stay in seconds as a 32-bit integer.
    if (_parkingMaxDuration > std::numeric_limits<int32_t>::max() / 60)
        reader.Fail("parkingMaxDuration", "a stay this long in seconds is beyond a 32-bit integer");
}

}  // namespace airport
