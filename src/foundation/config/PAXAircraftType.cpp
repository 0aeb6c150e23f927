#include "foundation/config/PAXAircraftType.h"

#include "foundation/HaulTypeExtensions.h"
#include "foundation/config/ConfigReader.h"
#include "foundation/config/PaxDensityInfo.h"

namespace airport {

int32_t PAXAircraftType::RampStayDuration() const {
    return _disembarkationDuration + _inspectionDuration + _waitDuration + _boardingDuration;
}

int32_t PAXAircraftType::TotalStayDuration() const { return GenericAircraftType::TotalStayDuration() + RampStayDuration(); }

std::string PAXAircraftType::LocalizedName() const { return HaulTypeExtensions::HaulTypeToString(_haulType); }

void PAXAircraftType::Read(ConfigReader& reader) {
    GenericAircraftType::Read(reader);
    _haulType = reader.Enum<HaulType>("haulType");
    if (_haulType == HaulType::GeneralAviation) reader.Fail("haulType", "a passenger aircraft type needs a passenger haul");
    _haulTypeIcon = reader.String("haulTypeIcon", "");
    auto nonNegative = [&reader](const char* key) {
        const int32_t value = reader.Int(key);
        if (value < 0) reader.Fail(key, "must not be negative");
        return value;
    };
    _approachDuration = nonNegative("approachDuration");
    _finalApproachDuration = nonNegative("finalApproachDuration");
    _disembarkationDuration = nonNegative("disembarkationDuration");
    _inspectionDuration = nonNegative("inspectionDuration");
    _waitDuration = nonNegative("waitDuration");
    _boardingDuration = nonNegative("boardingDuration");
    _climbDuration = nonNegative("climbDuration");
    _boardingWavesCount = nonNegative("boardingWavesCount");
    if (_boardingWavesCount < 1) reader.Fail("boardingWavesCount", "at least one boarding wave");
    _boardingWaveDuration = nonNegative("boardingWaveDuration");
    _maxDelayBeforeLandingCancellation = nonNegative("maxDelayBeforeLandingCancellation");
    _inspectionDataAmount = nonNegative("inspectionDataAmount");
    _inspectionPrice = nonNegative("inspectionPrice");
    reader.Reference("paxDensityInfo", _paxDensityInfo);
    _secondsBeforeBoardingToStopShopping = nonNegative("secondsBeforeBoardingToStopShopping");
}

}  // namespace airport
