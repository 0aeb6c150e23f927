/*
 * Loads the settings that spread passenger arrivals around a flight. Fields are optional: the
 * member's present value is passed as the fallback, so an absent field leaves it unchanged. Values
 * are checked one by one first, then the early and late shares are checked as pairs.
 */
#include "foundation/config/PaxDensityInfo.h"

#include "foundation/config/ConfigReader.h"

namespace airport {
namespace {
float ReadFraction(ConfigReader& reader, const char* key, float fallback) {
    const float value = reader.Float(key, fallback);
    // The range test is negated so that NaN, which fails both comparisons, is reported too.
    // Exactly 0 and exactly 1 pass.
    if (!(value >= 0.0f && value <= 1.0f)) reader.Fail(key, "must be a fraction in 0..1");
    return value;
}
}  // namespace

void PaxDensityInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _startToArriveBeforeLandingInSec = reader.Int("startToArriveBeforeLandingInSec", _startToArriveBeforeLandingInSec);
    if (_startToArriveBeforeLandingInSec < 0) reader.Fail("startToArriveBeforeLandingInSec", "must not be negative");
    _spawnDurationRelativeToFlightParkingTime =
        reader.Float("spawnDurationRelativeToFlightParkingTime", _spawnDurationRelativeToFlightParkingTime);
    if (_spawnDurationRelativeToFlightParkingTime < 0.0f)
        reader.Fail("spawnDurationRelativeToFlightParkingTime", "must not be negative");
    _earlyPassengersPrc = ReadFraction(reader, "earlyPassengersPrc", _earlyPassengersPrc);
    _latePassengersPrc = ReadFraction(reader, "latePassengersPrc", _latePassengersPrc);
    _earlyPeriodPrc = ReadFraction(reader, "earlyPeriodPrc", _earlyPeriodPrc);
    _latePeriodPrc = ReadFraction(reader, "latePeriodPrc", _latePeriodPrc);
    // Two shares can each be valid and still not fit together: 0.75 and 0.5 add up to 1.25 and
    // fail, while 0.5 and 0.5 pass.
    if (_earlyPassengersPrc + _latePassengersPrc > 1.0f) reader.Fail("latePassengersPrc", "early and late passengers exceed 1");
    if (_earlyPeriodPrc + _latePeriodPrc > 1.0f) reader.Fail("latePeriodPrc", "early and late periods exceed 1");
}

}  // namespace airport
