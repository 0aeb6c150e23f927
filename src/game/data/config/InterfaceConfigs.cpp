/*
 * Fills the interface settings objects from their pack entries and rejects values that contradict
 * each other. Each Read runs the shared base reading first and then takes its own fields by key: a
 * limit on a single value is mostly given as a Bound, while upper limits and relations between two
 * fields are tested afterwards and reported through reader.Fail. The header's getters calculate
 * with the stored values without testing them again, so they rely on the ranges set here. The one
 * lookup, For, picks a popup style from a list the caller supplies.
 */
#include "game/data/config/InterfaceConfigs.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void UIPlanningInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _hoursInDay = reader.Int("hoursInDay", Bound::Positive);
    if (_hoursInDay > 24) reader.Fail("hoursInDay", "a planning day has at most 24 hours");
    // StepDurationInMinutes divides 60 by this value, so it must not be 0. The division drops the
    // remainder: 4 steps give 15 minutes each, but 7 steps give 8 minutes each and cover 56
    // minutes of the hour.
    _additionalStepsPerHour = reader.Int("additionalStepsPerHour", Bound::Positive);
    // A step lasts 60 / steps minutes, in whole minutes: above 60 a step would last 0.
    if (_additionalStepsPerHour > 60) reader.Fail("additionalStepsPerHour", "at most 60 steps an hour (a step lasts at least a minute)");
    // Both delays count steps, so their length in minutes moves with additionalStepsPerHour: 6
    // steps are 90 minutes at 4 steps an hour and 180 minutes at 2.
    flightManipulationDelayInSteps = reader.Int("flightManipulationDelayInSteps", Bound::NonNegative);
    flightCancellationDelayInSteps = reader.Int("flightCancellationDelayInSteps", Bound::NonNegative);
    _hoverDurationDaySwitch = reader.Float("hoverDurationDaySwitch", Bound::NonNegative);
    _maxRampsBeforeAutoScroll = reader.Int("maxRampsBeforeAutoScroll", Bound::NonNegative);
    _autoScrollSpeed = reader.Float("autoScrollSpeed", Bound::NonNegative);
    _autoScrollAcceleration = reader.Float("autoScrollAcceleration", Bound::NonNegative);
}

void MicroMessageConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _iconKey = reader.String("iconKey", "");
    _negative = reader.Bool("negative", false);
    // Entries are appended to the list, and a missing key leaves it as it was.
    if (reader.Has("operations"))
        for (ConfigReader& entry : reader.Children("operations")) {
            _operations.push_back(std::make_unique<FinancialOperationConfig>());
            _operations.back()->ReadEntry(entry, Bound::Any);
        }
}

void UISelectInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _offset = reader.Float("offset", 0.0f);
    _minCameraHeight = reader.Float("minCameraHeight", 0.0f);
    _maxCameraHeight = reader.Float("maxCameraHeight", 0.0f);
    // Equal heights pass, as when both keys are missing and both are 0. A minimum of 5 with no
    // maximum fails, because the maximum is then 0.
    if (_maxCameraHeight < _minCameraHeight) reader.Fail("maxCameraHeight", "lies below minCameraHeight");
}

void AircraftPopupTimerStyle::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _iconPath = reader.String("iconPath");
    _titleKey = reader.String("titleKey");
    _showSteps = reader.Bool("showSteps", false);
    // A new timer type needs its name in the header's EnumMembers table as well as its enumerator.
    _type = reader.Enum<AircraftPopupTimerStyleType>("type");
}

// Null entries in the list are skipped. The result points to an object the list refers to, not to
// a copy, and the caller must handle null.
const AircraftPopupTimerStyle* AircraftPopupTimerStyle::For(const std::vector<const AircraftPopupTimerStyle*>& styles, AircraftPopupTimerStyleType type) {
    for (const AircraftPopupTimerStyle* style : styles)
        if (style && style->Type() == type) return style;
    return nullptr;
}

void AircraftTimeSpreadConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _equipmentUsageEstimation = reader.Bool("equipmentUsageEstimation", false);
    _flightTimeEstimation = reader.Bool("flightTimeEstimation", false);
    _lowChargeThreshold = reader.Int("lowChargeThreshold", Bound::NonNegative);
    _highChargeThreshold = reader.Int("highChargeThreshold", Bound::NonNegative);
    // Equal thresholds are accepted: 3 and 3 pass, a low of 4 with a high of 3 does not.
    if (_highChargeThreshold < _lowChargeThreshold) reader.Fail("highChargeThreshold", "lies below lowChargeThreshold");
    // A step of 0 would never reach the day's end.
    _simulationTimeStep = reader.Int("simulationTimeStep", Bound::Positive);
    _simulationRecordInterval = reader.Int("simulationRecordInterval", Bound::Positive);
}

}  // namespace airport
