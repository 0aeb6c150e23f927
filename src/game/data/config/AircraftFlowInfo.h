/*
 * Carries the tuning figures as plain numbers: Read is the one declared entry for values, and the
 * const getters hand them out unchanged. Before a Read every figure is 0, and no getter signals
 * that state.
 */
#pragma once
// Game-wide airside flow timings (game seconds) and spacing (world units).
#include <cstdint>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class AircraftFlowInfo : public ServerUpdatableConfig {
public:
    int64_t RequestTakeOffDuration() const { return _requestTakeOffDuration; }
    int64_t WaitForAtcClearanceDuration() const { return _waitForATCClearanceDuration; }
    int64_t MinTimeBetweenTwoTakeOffs() const { return _minTimeBetweenTwoTakeOffs; }
    float TaxiwayMinDistanceBetweenAircraft() const { return _taxiwayMinDistanceBetweenAircraft; }
    float MinDistanceBetweenAircraftAndOccupiedRamp() const { return _minDistanceBetweenAircraftAndOccupiedRamp; }
    int32_t PushbackRequestBeforeTaxiwayOut() const { return _pushbackRequestBeforeTaxiwayOut; }
    int32_t StairTruckRequestBeforeParking() const { return _stairTruckRequestBeforeParking; }
    int32_t StairTruckRequestBeforeBoarding() const { return _stairTruckRequestBeforeBoarding; }
    int32_t MinimumSecondsToShowDelayWarning() const { return _minimumSecondsToShowDelayWarning; }
    float GeneralAviationAircraftAwarenessRange() const { return _generalAviationAircraftAwarenessRange; }

    // The getters return copies, so a caller that stored a figure before a later Read goes on
    // working with the old one.
    void Read(ConfigReader& reader) override;

private:
    // The three durations are 64-bit, while the request and warning figures below are 32-bit.
    // Mixed arithmetic widens to 64 bits without loss, but storing such a result in an int32_t can
    // cut it off.
    int64_t _requestTakeOffDuration = 0;
    int64_t _waitForATCClearanceDuration = 0;
    int64_t _minTimeBetweenTwoTakeOffs = 0;
    float _taxiwayMinDistanceBetweenAircraft = 0.0f;
    float _minDistanceBetweenAircraftAndOccupiedRamp = 0.0f;
    int32_t _pushbackRequestBeforeTaxiwayOut = 0;
    int32_t _stairTruckRequestBeforeParking = 0;
    int32_t _stairTruckRequestBeforeBoarding = 0;
    int32_t _minimumSecondsToShowDelayWarning = 0;
    float _generalAviationAircraftAwarenessRange = 0.0f;
};

}  // namespace airport
