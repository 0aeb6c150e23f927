#pragma once
// Designer settings of the plane-hangar camera, the planning window, the micro messages, the
// selection bubble and the aircraft popup's timers. Values only; read from the content pack.
//
// Content-pack fields (each under its "$type"):
// - PlaneHangarCameraInfo: its own header (game/data/config/PlaneHangarCameraInfo.h), included here.
// - UIPlanningInfo: "hoursInDay" (1..24), "additionalStepsPerHour" (1..60),
//   "flightManipulationDelayInSteps", "flightCancellationDelayInSteps" (>= 0),
//   "hoverDurationDaySwitch", "maxRampsBeforeAutoScroll", "autoScrollSpeed", "autoScrollAcceleration".
// - MicroMessageConfig: "iconKey", "negative", "operations" (financial operations).
// - UISelectInfo: "offset", "minCameraHeight", "maxCameraHeight".
// - AircraftPopupTimerStyle: "iconPath", "titleKey", "showSteps", "type".
// - AircraftTimeSpreadConfig: "equipmentUsageEstimation", "flightTimeEstimation" (false when
//   missing), "lowChargeThreshold" <= "highChargeThreshold" (>= 0), "simulationTimeStep" and
//   "simulationRecordInterval" (game seconds, > 0).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/config/FinancialOperationConfig.h"
#include "game/data/config/PlaneHangarCameraInfo.h"
#include "game/data/config/ScreenConfig.h"
#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/core/HaulType.h"
#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

class UIPlanningInfo : public WindowConfig {
public:
    void Read(ConfigReader& reader) override;
    int32_t HoursInPlanningDay() const { return _hoursInDay; }
    int32_t AdditionalStepsPerHour() const { return _additionalStepsPerHour; }
    // 60 / steps per hour, in whole minutes.
    int32_t StepDurationInMinutes() const { return 60 / _additionalStepsPerHour; }
    int32_t FlightManipulationDelayInSteps() const { return flightManipulationDelayInSteps; }
    int32_t FlightCancellationDelayInSteps() const { return flightCancellationDelayInSteps; }
    // The notice, in minutes, below which a planned flight can no longer be moved.
    int32_t FlightManipulationDelayInMinutes() const { return flightManipulationDelayInSteps * StepDurationInMinutes(); }
    float HoverDurationDaySwitch() const { return _hoverDurationDaySwitch; }
    int32_t MaxRampsBeforeAutoScroll() const { return _maxRampsBeforeAutoScroll; }
    float AutoScrollSpeed() const { return _autoScrollSpeed; }
    float AutoScrollAcceleration() const { return _autoScrollAcceleration; }

    int32_t _hoursInDay = 24;
    int32_t _additionalStepsPerHour = 4;
    int32_t flightManipulationDelayInSteps = 0;
    int32_t flightCancellationDelayInSteps = 0;
    float _hoverDurationDaySwitch = 0.0f;
    int32_t _maxRampsBeforeAutoScroll = 0;
    float _autoScrollSpeed = 0.0f;
    float _autoScrollAcceleration = 0.0f;
};

// Read with the pack and kept; no part of the running game reads it.
class MicroMessageConfig : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    std::string _iconKey;
    bool _negative = false;
    // On the heap: the pack resolves their currencies by address.
    std::vector<std::unique_ptr<FinancialOperationConfig>> _operations;
};

// Read with the pack and kept; no part of the running game reads it.
class UISelectInfo : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    float _offset = 0.0f;
    float _minCameraHeight = 0.0f;
    float _maxCameraHeight = 0.0f;
};

enum class AircraftPopupTimerStyleType : int32_t {
    ParkingService = 0, UnboardingPAX = 1, BoardingPAX = 2, Pushback = 3, Fuel = 4,
    Catering = 5, UnloadCargo = 6, LoadCargo = 7, PotableWater = 8, Inspection = 9,
};

class AircraftPopupTimerStyle : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    const std::string& IconPath() const { return _iconPath; }
    const std::string& TitleKey() const { return _titleKey; }
    bool ShowSteps() const { return _showSteps; }
    AircraftPopupTimerStyleType Type() const { return _type; }
    // The first style of the list whose type matches; none when no style has it.
    static const AircraftPopupTimerStyle* For(const std::vector<const AircraftPopupTimerStyle*>& styles, AircraftPopupTimerStyleType type);

    std::string _iconPath;
    std::string _titleKey;
    bool _showSteps = false;
    AircraftPopupTimerStyleType _type = AircraftPopupTimerStyleType::ParkingService;
};

// The time-spread window's settings: the forecast's step and record interval (game seconds), the
// charge thresholds of its warning and danger levels, and whether its cells follow the forecast's
// times (true) or the flights' planned ones and the types' durations (false).
class AircraftTimeSpreadConfig : public WindowConfig {
public:
    void Read(ConfigReader& reader) override;
    bool EquipmentUsageEstimation() const { return _equipmentUsageEstimation; }
    bool FlightTimeEstimation() const { return _flightTimeEstimation; }
    int32_t LowChargeThreshold() const { return _lowChargeThreshold; }
    int32_t HighChargeThreshold() const { return _highChargeThreshold; }
    int32_t SimulationTimeStep() const { return _simulationTimeStep; }
    int32_t SimulationRecordInterval() const { return _simulationRecordInterval; }

    bool _equipmentUsageEstimation = false;
    bool _flightTimeEstimation = false;
    int32_t _lowChargeThreshold = 3;
    int32_t _highChargeThreshold = 4;
    int32_t _simulationTimeStep = 10;
    int32_t _simulationRecordInterval = 10;
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::AircraftPopupTimerStyleType> {
    using E = airport::AircraftPopupTimerStyleType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"ParkingService", E::ParkingService}, {"UnboardingPAX", E::UnboardingPAX}, {"BoardingPAX", E::BoardingPAX},
        {"Pushback", E::Pushback},             {"Fuel", E::Fuel},                   {"Catering", E::Catering},
        {"UnloadCargo", E::UnloadCargo},       {"LoadCargo", E::LoadCargo},         {"PotableWater", E::PotableWater},
        {"Inspection", E::Inspection}};
};
