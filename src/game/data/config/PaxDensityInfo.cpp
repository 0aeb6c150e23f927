/*
 * Reads the arrival pattern, passing each field's current value as its fallback, then checks the
 * early and late parts as pairs.
 */
#include "game/data/config/PaxDensityInfo.h"

#include "game/data/config/ConfigReader.h"

namespace airport {
void PaxDensityInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _startToArriveBeforeLandingInSec =
        reader.Int("startToArriveBeforeLandingInSec", _startToArriveBeforeLandingInSec, Bound::NonNegative);
    _spawnDurationRelativeToFlightParkingTime = reader.Float(
        "spawnDurationRelativeToFlightParkingTime", _spawnDurationRelativeToFlightParkingTime, Bound::NonNegative);
    _earlyPassengersPrc = reader.Float("earlyPassengersPrc", _earlyPassengersPrc, Bound::Fraction);
    _latePassengersPrc = reader.Float("latePassengersPrc", _latePassengersPrc, Bound::Fraction);
    _earlyPeriodPrc = reader.Float("earlyPeriodPrc", _earlyPeriodPrc, Bound::Fraction);
    _latePeriodPrc = reader.Float("latePeriodPrc", _latePeriodPrc, Bound::Fraction);
    // Each share may be valid alone and still fail here. The check uses the values after fallback:
    // on a fresh object, 0.95 early with no late share given meets the default 0.1 and is refused.
    if (_earlyPassengersPrc + _latePassengersPrc > 1.0f) reader.Fail("latePassengersPrc", "early and late passengers exceed 1");
    if (_earlyPeriodPrc + _latePeriodPrc > 1.0f) reader.Fail("latePeriodPrc", "early and late periods exceed 1");
}

}  // namespace airport
