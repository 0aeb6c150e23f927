/*
 * Fills the aircraft flow settings from a config reader, after the base class has read its own
 * part. Each value goes through a non-negative reader.
 */
#include "foundation/config/AircraftFlowInfo.h"

#include "foundation/config/ConfigReader.h"

namespace airport {

void AircraftFlowInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    // No fallback is passed for this or the values below, unlike the optional fields of
    // AircraftModel. Each key is the member's name without the underscore, so renaming a key also
    // means changing the config data.
    _requestTakeOffDuration = reader.NonNegativeLong("requestTakeOffDuration");
    _waitForATCClearanceDuration = reader.NonNegativeLong("waitForATCClearanceDuration");
    _minTimeBetweenTwoTakeOffs = reader.NonNegativeLong("minTimeBetweenTwoTakeOffs");
    // The distances and the range are read as floats, so fractions are kept, while the other
    // values are whole numbers.
    _taxiwayMinDistanceBetweenAircraft = reader.NonNegativeFloat("taxiwayMinDistanceBetweenAircraft");
    _minDistanceBetweenAircraftAndOccupiedRamp = reader.NonNegativeFloat("minDistanceBetweenAircraftAndOccupiedRamp");
    _pushbackRequestBeforeTaxiwayOut = reader.NonNegativeInt("pushbackRequestBeforeTaxiwayOut");
    _stairTruckRequestBeforeParking = reader.NonNegativeInt("stairTruckRequestBeforeParking");
    _stairTruckRequestBeforeBoarding = reader.NonNegativeInt("stairTruckRequestBeforeBoarding");
    _minimumSecondsToShowDelayWarning = reader.NonNegativeInt("minimumSecondsToShowDelayWarning");
    _generalAviationAircraftAwarenessRange = reader.NonNegativeFloat("generalAviationAircraftAwarenessRange");
}

}  // namespace airport
