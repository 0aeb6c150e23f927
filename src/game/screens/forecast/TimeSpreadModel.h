#pragma once
// What the time-spread window computes from a forecast, apart from drawing it: the 24-hour axis
// (TimeUtility), the charge levels and their colours, the saturation markers' runs, the footer's
// charge percentage and haul counts, the information popup's durations and the saturation popup's
// sentences. These texts are fixed English, not localized.
#include <cstdint>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/Color.h"
#include "game/data/core/HaulType.h"

namespace airport {

class AircraftTimeSpreadConfig;

namespace AircraftFlowSimulator {
class AircraftFlowSimulationResult;
struct SaturationTemporalData;
}  // namespace AircraftFlowSimulator

// The runway or taxiway a row, a marker or a popup names: its uid and its buildable name.
struct TimeSpreadEquipment {
    std::string uid;
    std::string name;
    bool isRunway = false;
};

// One saturation run of one piece of equipment.
struct SaturationInfo {
    TimeSpreadEquipment equipment;
    DateTime start;
    DateTime end;
    int32_t charge = 0;
};

class TimeUtility {
public:
    static constexpr int64_t kTicksPerDay = 864'000'000'000;
    static constexpr const char* kStartAfterEndError = "[TimeSpreadSaturationMarker] Start time must be smaller than end time.";
    // The time of day mapped from [0, one day of ticks] onto [0, width].
    static float GetPositionFromTime(const DateTime& time, float width);
    static float GetPositionFromTime(int64_t unixSeconds, float width);
    // position(end) − position(start); logs the error when start's time of day is not before end's.
    static float GetWidth(const DateTime& start, const DateTime& end, float width);
    // The width from the minimum date-time to that many seconds later.
    static float GetWidth(float seconds, float width);
};

enum class ChargeLevel { Normal, Warning, Danger };

class TimeSpreadCharges {
public:
    // Below low normal, from low below high a warning, from high a danger.
    static ChargeLevel Level(int32_t charge, int32_t low, int32_t high);
    static engine::Color LevelColor(ChargeLevel level);

    // One run a change of charge, from the day's midnight by 86400 div n; a run still open at the
    // list's end has none.
    static std::vector<SaturationInfo> MarkerRuns(const TimeSpreadEquipment& equipment,
                                                  const std::vector<AircraftFlowSimulator::SaturationTemporalData>& data, const DateTime& day);

    // TotalSaturation of the uid × 100, truncated (0 without one).
    static int32_t ChargePercentage(const AircraftFlowSimulator::AircraftFlowSimulationResult& result, const std::string& uid);
    // "{0}%".
    static std::string GaugeText(int32_t value);
    // "{0}mn" of count × (interval div 60).
    static std::string FormattedCharge(int32_t count, int32_t recordInterval);
    // The information popup's three texts: runs of 1 ≤ m < low, low ≤ m < high, m ≥ high.
    struct Durations {
        std::string runwayDailyDuration;
        std::string peekTimeDuration;
        std::string flightDelayRisk;
    };
    static Durations InformationDurations(const std::vector<AircraftFlowSimulator::SaturationTemporalData>& data,
                                          const AircraftTimeSpreadConfig& config);

    // "<color=#RRGGBBAA>text</color>".
    static std::string ToColored(const std::string& text, engine::Color color);
    static std::string ColorHex(engine::Color color);
    static engine::Color LevelRiskColor(int32_t charge, int32_t low, int32_t high);
    static std::string FormattedRisk(int32_t charge, int32_t high);
    struct SaturationTexts {
        bool lowRiskImage = false;
        bool highRiskImage = false;
        std::string title;
        std::string saturationProjection;
        std::string saturationInformation;
        std::string riskInformation;
    };
    // Whether the popup opens for the charge (from the low threshold up).
    static bool OpensPopup(int32_t charge, int32_t low) { return charge >= low; }
    static SaturationTexts SaturationPopupTexts(const SaturationInfo& info, int32_t low, int32_t high);
    // "hh'h'mm" of the whole minutes of the time of day.
    static std::string HourMinutes(const DateTime& time);
    static const char* EnglishDayName(const DateTime& time);
};

}  // namespace airport
