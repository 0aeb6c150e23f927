/*
 * Turns times, charges and forecast records into axis positions, colours and finished texts,
 * keeping no state between calls. Times are reduced to their time of day and scaled to the axis
 * width, and both width functions rest on those positions. Charges are judged against a low and a
 * high threshold, with the high one tested first. The record list feeds two separate results: runs
 * for the markers and counted durations for the information popup. The saturation popup's
 * sentences are then put together from one such run.
 */
#include "game/screens/forecast/TimeSpreadModel.h"

#include <cmath>
#include <cstdio>

#include "engine/Debug.h"
#include "game/data/config/InterfaceConfigs.h"
#include "game/data/core/Colors.h"
#include "game/data/tinkerholt/Times.h"
#include "game/simulation/forecast/AircraftFlowSimulationMain.h"

namespace airport {
namespace {

using AircraftFlowSimulator::SaturationTemporalData;

// Drops the date, so midnight gives 0 whatever the day.
int64_t TimeOfDayTicks(const DateTime& time) { return time.Ticks() % TimeUtility::kTicksPerDay; }

}  // namespace

// 06:00 on a width of 800 gives 0.25 × 800 = 200. The division is done in double because tick
// counts exceed what a float holds exactly.
float TimeUtility::GetPositionFromTime(const DateTime& time, float width) {
    return static_cast<float>(static_cast<double>(TimeOfDayTicks(time)) / static_cast<double>(kTicksPerDay)) * width;
}

float TimeUtility::GetPositionFromTime(int64_t unixSeconds, float width) {
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again: -3600 becomes 82800, which is 23:00 of the day before.
    const int64_t ofDay = ((unixSeconds % 86400) + 86400) % 86400;
    return GetPositionFromTime(DateTime(ofDay * TimeSpan::TicksPerSecond, DateTimeKind::Utc), width);
}

float TimeUtility::GetWidth(const DateTime& start, const DateTime& end, float width) {
    // Only logs: the difference is still returned and can then be zero or negative, so callers
    // that need a visible width set their own minimum.
    if (TimeOfDayTicks(start) >= TimeOfDayTicks(end)) engine::Debug::LogError(kStartAfterEndError);
    return GetPositionFromTime(end, width) - GetPositionFromTime(start, width);
}

// 3600 seconds on a width of 2400 give 100. The end is reduced to a time of day as well, so the
// duration has to lie above 0 and below 86400 seconds.
float TimeUtility::GetWidth(float seconds, float width) {
    const DateTime start = DateTime::MinValue;
    const DateTime end = start.AddSeconds(static_cast<double>(seconds));
    return GetWidth(start, end, width);
}

ChargeLevel TimeSpreadCharges::Level(int32_t charge, int32_t low, int32_t high) {
    // With thresholds 3 and 4, a charge of 2 is normal, 3 a warning and 4 a danger.
    if (charge >= high) return ChargeLevel::Danger;
    if (charge >= low) return ChargeLevel::Warning;
    return ChargeLevel::Normal;
}

engine::Color TimeSpreadCharges::LevelColor(ChargeLevel level) {
    switch (level) {
        case ChargeLevel::Danger: return Colors::NegativeValue;
        case ChargeLevel::Warning: return Colors::NeutralValue;
        case ChargeLevel::Normal: break;
    }
    return Colors::PositiveValue;
}

// Four records of 0, 2, 3 and 0 have a step of 21600 seconds and give two runs: charge 2 from
// 06:00 to 12:00 and charge 3 from 12:00 to 18:00.
std::vector<SaturationInfo> TimeSpreadCharges::MarkerRuns(const TimeSpreadEquipment& equipment, const std::vector<SaturationTemporalData>& data,
                                                         const DateTime& day) {
    std::vector<SaturationInfo> runs;
    const int64_t n = static_cast<int64_t>(data.size());
    if (n == 0) return runs;
    // Whole seconds only, with the remainder dropped: 1000 records give 86.
    const int64_t step = 86400 / n;
    DateTime t(day.Date().Ticks(), DateTimeKind::Utc);
    int32_t previous = 0;
    bool open = false;
    DateTime openedAt;
    for (const SaturationTemporalData& record : data) {
        const int32_t c = record.MaxAircraft;
        // One change can both end a run and begin the next, so the open run is closed first, while
        // previous still holds its charge.
        if (c != previous) {
            if (open) {
                runs.push_back({equipment, openedAt, t, previous});
                open = false;
            }
            if (c >= 1) {
                open = true;
                openedAt = t;
            }
        }
        // Advanced after the comparison, so that t is the start of the record being looked at.
        t = t.AddSeconds(static_cast<double>(step));
        previous = c;
    }
    return runs;
}

int32_t TimeSpreadCharges::ChargePercentage(const AircraftFlowSimulator::AircraftFlowSimulationResult& result, const std::string& uid) {
    const float* share = result.FindTotalSaturation(uid);
    if (!share) return 0;
    // A share of 0.876 gives 87. Nothing is capped here, so a share above 1 gives more than 100.
    return static_cast<int32_t>(std::trunc(*share * 100.0f));
}

std::string TimeSpreadCharges::GaugeText(int32_t value) { return std::to_string(value) + "%"; }

std::string TimeSpreadCharges::FormattedCharge(int32_t count, int32_t recordInterval) {
    // The interval is cut to whole minutes before multiplying: 6 records of 300 seconds give
    // "30mn", while an interval under 60 gives "0mn".
    return std::to_string(static_cast<int64_t>(count) * (recordInterval / 60)) + "mn";
}

// Counts single records, not runs, and leaves out those with no aircraft. With thresholds 3 and 4,
// the charges 0, 2, 3, 5 and 1 count as two normal, one peak and one risk.
TimeSpreadCharges::Durations TimeSpreadCharges::InformationDurations(const std::vector<SaturationTemporalData>& data,
                                                                   const AircraftTimeSpreadConfig& config) {
    const int32_t low = config.LowChargeThreshold();
    const int32_t high = config.HighChargeThreshold();
    int32_t normal = 0, peak = 0, risk = 0;
    for (const SaturationTemporalData& record : data) {
        const int32_t m = record.MaxAircraft;
        if (m >= 1 && m < low) ++normal;
        if (m >= low && m < high) ++peak;
        if (m >= high) ++risk;
    }
    const int32_t interval = config.SimulationRecordInterval();
    return {FormattedCharge(normal, interval), FormattedCharge(peak, interval), FormattedCharge(risk, interval)};
}

std::string TimeSpreadCharges::ColorHex(engine::Color color) {
    auto byte = [](float value) {
        const float clamped = value < 0 ? 0.0f : value > 1 ? 1.0f : value;
        return static_cast<unsigned>(std::lround(clamped * 255.0f));
    };
    // Eight hex digits and the terminating zero. Clamping in byte() keeps each channel to two
    // digits; 0.5 becomes 128, written 80.
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    return text;
}

std::string TimeSpreadCharges::ToColored(const std::string& text, engine::Color color) {
    return "<color=#" + ColorHex(color) + ">" + text + "</color>";
}

// Differs from LevelColor below the low threshold, where the text stays white.
engine::Color TimeSpreadCharges::LevelRiskColor(int32_t charge, int32_t low, int32_t high) {
    if (charge >= high) return Colors::NegativeValue;
    if (charge >= low) return Colors::NeutralValue;
    return engine::Color{1, 1, 1, 1};
}

std::string TimeSpreadCharges::FormattedRisk(int32_t charge, int32_t high) {
    return charge < high ? ToColored("low risk", Colors::NeutralValue) : ToColored("high risk", Colors::NegativeValue);
}

std::string TimeSpreadCharges::HourMinutes(const DateTime& time) {
    // Seconds are dropped: 14:05:59 is passed on as 845 minutes.
    return Tinkerholt::Extensions::Times::DisplayTimeFromMinutesWithoutSeconds(time.Hour() * 60 + time.Minute(), false);
}

const char* TimeSpreadCharges::EnglishDayName(const DateTime& time) {
    static constexpr const char* kNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // The names have to stay in this order, as the weekday's number, with Sunday as 0, is the
    // index.
    return kNames[static_cast<int>(time.DayOfWeek())];
}

TimeSpreadCharges::SaturationTexts TimeSpreadCharges::SaturationPopupTexts(const SaturationInfo& info, int32_t low, int32_t high) {
    const std::string& name = info.equipment.name;
    const int32_t c = info.charge;
    // The shared highlight colour, the sixth of the palette.
    const engine::Color highlight = Colors::HighlightYellow;
    SaturationTexts texts;
    // At most one of the two images is on, and below the low threshold neither is.
    texts.lowRiskImage = c >= low && c < high;
    texts.highRiskImage = c >= high;
    texts.title = "Alert " + name + " saturation";
    texts.saturationProjection = ToColored("Saturation Projection: " + std::to_string(c) + " aircraft", LevelRiskColor(c, low, high));
    texts.saturationInformation = "This " + ToColored(EnglishDayName(info.start), highlight) + " between " +
                                  ToColored(HourMinutes(info.start), highlight) + " and " + ToColored(HourMinutes(info.end), highlight) +
                                  " there is a " + FormattedRisk(c, high) + " of saturation for the " + name;
    texts.riskInformation = "";
    return texts;
}

}  // namespace airport
