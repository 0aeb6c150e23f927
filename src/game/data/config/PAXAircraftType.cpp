/*
 * Loads a passenger aircraft type and adds up its stay. Read takes the generic fields first, then
 * the passenger ones, refusing values the later arithmetic could not carry. The stay methods add
 * in 32 bits without a check of their own and so depend on the limits set while reading.
 */
#include "game/data/config/PAXAircraftType.h"

#include "game/data/core/HaulTypeExtensions.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/PaxDensityInfo.h"

namespace airport {

int32_t PAXAircraftType::RampStayDuration() const {
    return _disembarkationDuration + _inspectionDuration + _waitDuration + _boardingDuration;
}

// Builds on the generic stay, so a change to the base method changes this total too.
int32_t PAXAircraftType::TotalStayDuration() const { return GenericAircraftType::TotalStayDuration() + RampStayDuration(); }

std::string PAXAircraftType::LocalizedName() const { return HaulTypeExtensions::HaulTypeToString(_haulType); }

void PAXAircraftType::Read(ConfigReader& reader) {
    GenericAircraftType::Read(reader);
    _haulType = reader.Enum<HaulType>("haulType");
    // The enum also holds GeneralAviation, so a value that parses correctly can still be refused
    // here.
    if (_haulType == HaulType::GeneralAviation) reader.Fail("haulType", "a passenger aircraft type needs a passenger haul");
    _haulTypeIcon = reader.String("haulTypeIcon", "");
    // Flight phases take time; the planned times at the ramp may be 0.
    _approachDuration = reader.Int("approachDuration", Bound::Positive);
    _finalApproachDuration = reader.Int("finalApproachDuration", Bound::Positive);
    _disembarkationDuration = reader.Int("disembarkationDuration", Bound::NonNegative);
    _inspectionDuration = reader.Int("inspectionDuration", Bound::NonNegative);
    _waitDuration = reader.Int("waitDuration", Bound::NonNegative);
    _boardingDuration = reader.Int("boardingDuration", Bound::NonNegative);
    // The first term is widened so that the whole sum is formed in 64 bits and the check sees the
    // true total: four durations of 1000000000 give 4000000000, which a 32-bit sum could not hold.
    // RampStayDuration adds the same four fields.
    CheckStayFits(reader, "boardingDuration", int64_t{_disembarkationDuration} + _inspectionDuration + _waitDuration + _boardingDuration);
    _climbDuration = reader.Int("climbDuration", Bound::Positive);
    _boardingWavesCount = reader.Int("boardingWavesCount", Bound::Positive);
    // Passengers count their wave by adding 1 / waves in floats: beyond this the sum loses the steps.
    if (_boardingWavesCount > kMaximumBoardingWavesCount)
        reader.Fail("boardingWavesCount", "must be at most " + std::to_string(kMaximumBoardingWavesCount));
    _boardingWaveDuration = reader.Int("boardingWaveDuration", Bound::NonNegative);
    _maxDelayBeforeLandingCancellation = reader.Int("maxDelayBeforeLandingCancellation", Bound::NonNegative);
    _inspectionDataAmount = reader.Int("inspectionDataAmount", Bound::NonNegative);
    _inspectionPrice = reader.Int("inspectionPrice", Bound::NonNegative);
    reader.Reference("paxDensityInfo", _paxDensityInfo);
    _secondsBeforeBoardingToStopShopping = reader.Int("secondsBeforeBoardingToStopShopping", Bound::NonNegative);
}

}  // namespace airport
