/*
 * Reads a general-aviation model: the fields common to aircraft models, with the aircraft type
 * made mandatory, and its range of parking durations.
 */
#include "foundation/config/GeneralAviationAircraftModel.h"

#include "foundation/config/ConfigReader.h"
#include "foundation/config/GenericAircraftType.h"

namespace airport {

void GeneralAviationAircraftModel::Read(ConfigReader& reader) {
    if (!reader.Has("aircraftType")) reader.Fail("aircraftType", "a general-aviation model needs its aircraft type");
    GenericAircraftModel<GenericAircraftType>::Read(reader);
    _parkingMinDuration = reader.Int("parkingMinDuration");
    _parkingMaxDuration = reader.Int("parkingMaxDuration");
    // Equal durations give a fixed stay and pass, as does 0 to 0; 30 to 20 is reported.
    if (_parkingMinDuration < 0 || _parkingMaxDuration < _parkingMinDuration)
        reader.Fail("parkingMaxDuration", "needs 0 <= parkingMinDuration <= parkingMaxDuration");
}

}  // namespace airport
