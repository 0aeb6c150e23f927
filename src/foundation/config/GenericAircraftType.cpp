/*
 * Loads the phase durations shared by aircraft types and sums them into a stay. Read sends each
 * one through ReadDuration, which reports a negative value against its own key. PAXAircraftType
 * builds on both methods, adding its ramp phases to this total.
 */
#include "foundation/config/GenericAircraftType.h"

#include "foundation/config/ConfigReader.h"
#include "foundation/config/WearType.h"

namespace airport {

int32_t GenericAircraftType::TotalStayDuration() const {
    // Time parked is not counted here: 20 + 30 + 30 + 20 gives 100, whatever the ramp phases last.
    return _landingDuration + _taxiwayInDuration + _taxiwayOutDuration + _takeOffDuration;
}

namespace {
int32_t ReadDuration(ConfigReader& reader, const char* key) {
    const int32_t value = reader.Int(key);
    if (value < 0) reader.Fail(key, "a duration must not be negative");
    return value;
}
}  // namespace

void GenericAircraftType::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.Reference("wearType", _wearType);
    _landingDuration = ReadDuration(reader, "landingDuration");
    _taxiwayInDuration = ReadDuration(reader, "taxiwayInDuration");
    _taxiwayOutDuration = ReadDuration(reader, "taxiwayOutDuration");
    _takeOffDuration = ReadDuration(reader, "takeOffDuration");
}

}  // namespace airport
