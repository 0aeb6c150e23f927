#include "game/data/config/InterfaceConfigs.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void PlaneHangarCameraZoomValues::Read(ConfigReader& reader) {
    _haulType = reader.Enum<HaulType>("haulType");
    _baseZoom = reader.Float("baseZoom", Bound::Positive);
    if (reader.Has("minMaxZoom")) _minMaxZoom = reader.FloatPair("minMaxZoom", Bound::Positive);
    if (_minMaxZoom.second < _minMaxZoom.first) reader.Fail("minMaxZoom", "the highest zoom lies below the lowest");
    _cameraInstaZoomMin = reader.Float("cameraInstaZoomMin", 15.0f, Bound::Positive);
    _cameraInstaZoomMax = reader.Float("cameraInstaZoomMax", 65.0f, Bound::Positive);
    if (_cameraInstaZoomMax < _cameraInstaZoomMin) reader.Fail("cameraInstaZoomMax", "lies below cameraInstaZoomMin");
}

std::string PlaneHangarCameraZoomValues::name() const { return Tinkerholt::Extensions::EnumNames<HaulType>::Name(_haulType); }

void PlaneHangarCameraInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    if (reader.Has("minMaxXRotation")) _minMaxXRotation = reader.FloatPair("minMaxXRotation");
    if (_minMaxXRotation.second < _minMaxXRotation.first) reader.Fail("minMaxXRotation", "the highest pitch lies below the lowest");
    _cameraSmoothXSpeed = reader.Float("cameraSmoothXSpeed", 5.0f, Bound::NonNegative);
    _cameraSmoothYSpeed = reader.Float("cameraSmoothYSpeed", 5.0f, Bound::NonNegative);
    _cameraSmoothSpeed = reader.Float("cameraSmoothSpeed", 5.0f, Bound::NonNegative);
    _allowAutorotation = reader.Bool("allowAutorotation", true);
    _autoRotationSpeed = reader.Float("autoRotationSpeed", 0.05f);
    _allowZoom = reader.Bool("allowZoom", false);
    _cameraSmoothZoomSpeed = reader.Float("cameraSmoothZoomSpeed", 5.0f, Bound::NonNegative);
    for (ConfigReader& entry : reader.Children("planeHangarCameraZoomInfo")) {
        _planeHangarCameraZoomInfo.emplace_back();
        _planeHangarCameraZoomInfo.back().Read(entry);
    }
    // The hangar camera takes the entries by position: one per airline haul.
    if (_planeHangarCameraZoomInfo.size() < 3)
        reader.Fail("planeHangarCameraZoomInfo", "needs three entries (short, medium and long haul), got " + std::to_string(_planeHangarCameraZoomInfo.size()));
}

const PlaneHangarCameraZoomValues* PlaneHangarCameraInfo::ZoomFor(HaulType haul) const {
    const size_t index = static_cast<size_t>(haul);
    if (haul == HaulType::GeneralAviation || index >= _planeHangarCameraZoomInfo.size()) return nullptr;
    return &_planeHangarCameraZoomInfo[index];
}

void UIPlanningInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _hoursInDay = reader.Int("hoursInDay", Bound::Positive);
    if (_hoursInDay > 24) reader.Fail("hoursInDay", "a planning day has at most 24 hours");
    _additionalStepsPerHour = reader.Int("additionalStepsPerHour", Bound::Positive);
    // A step lasts 60 / steps minutes, in whole minutes: above 60 a step would last 0.
    if (_additionalStepsPerHour > 60) reader.Fail("additionalStepsPerHour", "at most 60 steps an hour (a step lasts at least a minute)");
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
    if (_maxCameraHeight < _minCameraHeight) reader.Fail("maxCameraHeight", "lies below minCameraHeight");
}

void AircraftPopupTimerStyle::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _iconPath = reader.String("iconPath");
    _titleKey = reader.String("titleKey");
    _showSteps = reader.Bool("showSteps", false);
    _type = reader.Enum<AircraftPopupTimerStyleType>("type");
}

const AircraftPopupTimerStyle* AircraftPopupTimerStyle::For(const std::vector<const AircraftPopupTimerStyle*>& styles, AircraftPopupTimerStyleType type) {
    for (const AircraftPopupTimerStyle* style : styles)
        if (style && style->Type() == type) return style;
    return nullptr;
}

}  // namespace airport
