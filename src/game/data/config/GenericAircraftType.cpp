#include "game/data/config/GenericAircraftType.h"

#include <limits>

#include "game/data/config/ConfigReader.h"
#include "game/data/config/WearType.h"

namespace airport {

int32_t GenericAircraftType::TotalStayDuration() const {
    return _landingDuration + _taxiwayInDuration + _taxiwayOutDuration + _takeOffDuration;
}

void GenericAircraftType::CheckStayFits(ConfigReader& reader, const char* lastField, int64_t rampStay) const {
    const int64_t total = int64_t{_landingDuration} + _taxiwayInDuration + _taxiwayOutDuration + _takeOffDuration + rampStay;
    if (total > std::numeric_limits<int32_t>::max())
        reader.Fail(lastField, "the durations of the stay add up beyond a 32-bit integer");
}

void GenericAircraftType::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.Reference("wearType", _wearType);
    // Phases of a flight: each takes time (the aircraft is placed along its path by the fraction of
    // the phase gone by), and the whole stay must add up within a 32-bit integer.
    _landingDuration = reader.Int("landingDuration", Bound::Positive);
    _taxiwayInDuration = reader.Int("taxiwayInDuration", Bound::Positive);
    _taxiwayOutDuration = reader.Int("taxiwayOutDuration", Bound::Positive);
    _takeOffDuration = reader.Int("takeOffDuration", Bound::Positive);
    CheckStayFits(reader, "takeOffDuration", 0);
}

}  // namespace airport
