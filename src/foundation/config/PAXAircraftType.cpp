/*
 * Extends the generic aircraft type with the phases spent on the ramp and the settings for
 * passengers, inspection and boarding. Read loads the generic fields first, then its own,
 * reporting bad values by key. TotalStayDuration joins the base class's landing, taxi and take-off
 * sum with RampStayDuration.
 */
#include "foundation/config/PAXAircraftType.h"

#include "foundation/HaulTypeExtensions.h"
#include "foundation/config/ConfigReader.h"
#include "foundation/config/PaxDensityInfo.h"

namespace airport {

int32_t PAXAircraftType::RampStayDuration() const {
    return _disembarkationDuration + _inspectionDuration + _waitDuration + _boardingDuration;
}

// The qualified call is needed: without it this override would call itself without end. A generic
// part of 100 and a ramp part of 50 give 150. Approach, final approach and climb stay outside both
// sums.
int32_t PAXAircraftType::TotalStayDuration() const { return GenericAircraftType::TotalStayDuration() + RampStayDuration(); }

std::string PAXAircraftType::LocalizedName() const { return HaulTypeExtensions::HaulTypeToString(_haulType); }

void PAXAircraftType::Read(ConfigReader& reader) {
    GenericAircraftType::Read(reader);
    _haulType = reader.Enum<HaulType>("haulType");
    // GeneralAviation is a genuine HaulType value, so reading the enumeration does not exclude it
    // and it needs its own test.
    if (_haulType == HaulType::GeneralAviation) reader.Fail("haulType", "a passenger aircraft type needs a passenger haul");
    _haulTypeIcon = reader.String("haulTypeIcon", "");
    _approachDuration = reader.NonNegativeInt("approachDuration");
    _finalApproachDuration = reader.NonNegativeInt("finalApproachDuration");
    _disembarkationDuration = reader.NonNegativeInt("disembarkationDuration");
    _inspectionDuration = reader.NonNegativeInt("inspectionDuration");
    _waitDuration = reader.NonNegativeInt("waitDuration");
    _boardingDuration = reader.NonNegativeInt("boardingDuration");
    _climbDuration = reader.NonNegativeInt("climbDuration");
    _boardingWavesCount = reader.NonNegativeInt("boardingWavesCount");
    // The read above lets 0 through; this raises the minimum to 1.
    if (_boardingWavesCount < 1) reader.Fail("boardingWavesCount", "at least one boarding wave");
    _boardingWaveDuration = reader.NonNegativeInt("boardingWaveDuration");
    _maxDelayBeforeLandingCancellation = reader.NonNegativeInt("maxDelayBeforeLandingCancellation");
    _inspectionDataAmount = reader.NonNegativeInt("inspectionDataAmount");
    _inspectionPrice = reader.NonNegativeInt("inspectionPrice");
    reader.Reference("paxDensityInfo", _paxDensityInfo);
    _secondsBeforeBoardingToStopShopping = reader.NonNegativeInt("secondsBeforeBoardingToStopShopping");
}

}  // namespace airport
