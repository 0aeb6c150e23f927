/*
 * Loads the waiting times, spacing distances and request lead times used for aircraft traffic.
 * After the base fields, each value is read with the NonNegative bound, so zero is accepted and a
 * negative value is not.
 */
#include "game/data/config/AircraftFlowInfo.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void AircraftFlowInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    // The first three durations are read as 64-bit whole numbers, unlike the int values further
    // down; keep each reader call in step with its member's type.
    _requestTakeOffDuration = reader.Long("requestTakeOffDuration", Bound::NonNegative);
    _waitForATCClearanceDuration = reader.Long("waitForATCClearanceDuration", Bound::NonNegative);
    _minTimeBetweenTwoTakeOffs = reader.Long("minTimeBetweenTwoTakeOffs", Bound::NonNegative);
    // Distances are floats, so fractional gaps are kept.
    _taxiwayMinDistanceBetweenAircraft = reader.Float("taxiwayMinDistanceBetweenAircraft", Bound::NonNegative);
    _minDistanceBetweenAircraftAndOccupiedRamp = reader.Float("minDistanceBetweenAircraftAndOccupiedRamp", Bound::NonNegative);
    _pushbackRequestBeforeTaxiwayOut = reader.Int("pushbackRequestBeforeTaxiwayOut", Bound::NonNegative);
    _stairTruckRequestBeforeParking = reader.Int("stairTruckRequestBeforeParking", Bound::NonNegative);
    _stairTruckRequestBeforeBoarding = reader.Int("stairTruckRequestBeforeBoarding", Bound::NonNegative);
    _minimumSecondsToShowDelayWarning = reader.Int("minimumSecondsToShowDelayWarning", Bound::NonNegative);
    _generalAviationAircraftAwarenessRange = reader.Float("generalAviationAircraftAwarenessRange", Bound::NonNegative);
}

}  // namespace airport
