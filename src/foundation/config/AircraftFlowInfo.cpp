#include "foundation/config/AircraftFlowInfo.h"

#include "foundation/config/ConfigReader.h"

namespace airport {

void AircraftFlowInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    auto longAtLeast0 = [&reader](const char* key) {
        const int64_t value = reader.Long(key);
        if (value < 0) reader.Fail(key, "must not be negative");
        return value;
    };
    auto intAtLeast0 = [&reader](const char* key) {
        const int32_t value = reader.Int(key);
        if (value < 0) reader.Fail(key, "must not be negative");
        return value;
    };
    auto floatAtLeast0 = [&reader](const char* key) {
        const float value = reader.Float(key);
        if (value < 0.0f) reader.Fail(key, "must not be negative");
        return value;
    };
    _requestTakeOffDuration = longAtLeast0("requestTakeOffDuration");
    _waitForATCClearanceDuration = longAtLeast0("waitForATCClearanceDuration");
    _minTimeBetweenTwoTakeOffs = longAtLeast0("minTimeBetweenTwoTakeOffs");
    _taxiwayMinDistanceBetweenAircraft = floatAtLeast0("taxiwayMinDistanceBetweenAircraft");
    _minDistanceBetweenAircraftAndOccupiedRamp = floatAtLeast0("minDistanceBetweenAircraftAndOccupiedRamp");
    _pushbackRequestBeforeTaxiwayOut = intAtLeast0("pushbackRequestBeforeTaxiwayOut");
    _stairTruckRequestBeforeParking = intAtLeast0("stairTruckRequestBeforeParking");
    _stairTruckRequestBeforeBoarding = intAtLeast0("stairTruckRequestBeforeBoarding");
    _minimumSecondsToShowDelayWarning = intAtLeast0("minimumSecondsToShowDelayWarning");
    _generalAviationAircraftAwarenessRange = floatAtLeast0("generalAviationAircraftAwarenessRange");
}

}  // namespace airport
