/*
 * Turns simulation results into the strings and colours that the result panels show. The
 * file-local helpers do the number work: one splits a duration into minutes and seconds, one
 * rounds to a number of decimals and one forms a percentage, and each gives an empty string when
 * it has no figure to show. The public formatters wrap them, and the row and cell functions
 * combine those into fixed-size arrays. The panels read these arrays by position, so the order of
 * the entries must stay in step with them. Nothing is kept between calls.
 */
#include "game/screens/queuing/ResultTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace airport::Pellumbra::GDView {

namespace {

// The casts come before the divisions, since dividing the integers would give 0 for a component
// below 255. An alpha of 100 becomes about 0.39.
engine::Color Of255(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
}

// Zero becomes a blank cell instead of "0"; a negative value is still printed.
std::string Count(int64_t value) { return value == 0 ? std::string() : std::to_string(value); }

// Minutes and seconds of a duration taken to the nearest second; empty when not finite.
std::string Split(double seconds, const char* format) {
    if (!std::isfinite(seconds)) return {};
    const double whole = std::round(seconds);  // ties away from zero
    // The limit lies just under 2 to the power 53, so the whole number is exact as a double and
    // fits int64_t. Converting a double outside the integer's range would be undefined.
    if (std::fabs(whole) > 9.0e15) return {};
    const auto total = static_cast<int64_t>(whole);
    // Integer division truncates toward zero, so a negative total leaves a negative rest. The step
    // below then borrows a minute: -30 gives 0 and -30, which becomes -1 and 30.
    int64_t minutes = total / 60;
    int64_t rest = total % 60;
    if (rest < 0) {
        rest += 60;
        minutes -= 1;
    }
    char text[64];
    // The format must hold two %lld, minutes first. The casts match that specifier whatever type
    // int64_t stands for.
    std::snprintf(text, sizeof text, format, static_cast<long long>(minutes), static_cast<long long>(rest));
    return text;
}

// Rounded away from zero at that many decimals, written with them.
std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return {};
    // Handles whole numbers and one decimal, the two cases the callers ask for. Rounding here
    // settles ties before printing: 12.25 becomes 122.5, then 123, and is written 12.3, where
    // printf alone may write 12.2.
    const double scale = decimals == 0 ? 1.0 : 10.0;
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0.0) rounded = 0.0;  // no "-0"
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, rounded);
    return text;
}

// 100 x part / whole, empty over nobody.
std::string Share(int64_t part, int64_t whole) {
    // Tested before the division, which would otherwise yield NaN or infinity. With 3 of 8 the
    // result is "37.5%".
    if (whole == 0) return {};
    return ResultTexts::PercentOneDecimal(100.0 * static_cast<double>(part) / static_cast<double>(whole));
}

}  // namespace

// Security and police control share one colour. None, like a value outside the listed cases, ends
// in opaque white.
engine::Color Constants::ColorDict(WaitingAreaType type) {
    switch (type) {
        case WaitingAreaType::CheckIn: return Of255(95, 192, 59, 100);
        case WaitingAreaType::Security:
        case WaitingAreaType::PoliceControl: return Of255(192, 67, 59, 100);
        case WaitingAreaType::BoardingGate: return Of255(59, 148, 192, 100);
        case WaitingAreaType::None: break;
    }
    return {1, 1, 1, 1};
}

const engine::Color ResultTexts::Red{1, 0, 0, 0.7f};
const engine::Color ResultTexts::Orange{1, 0.5f, 0, 0.7f};

std::string ResultTexts::MinSec(double seconds) { return Split(seconds, "%lldmin%lldsec"); }
// The seconds are not padded: 65 gives "1:5".
std::string ResultTexts::Short(double seconds) { return Split(seconds, "%lld:%lld"); }
// Takes a fraction, so 0.856 gives "86%". An empty text is passed on as it is, so that no lone
// percent sign appears.
std::string ResultTexts::Percent(double share) {
    const std::string text = Fixed(share * 100.0, 0);
    return text.empty() ? text : text + "%";
}
// Takes a value already multiplied by 100, unlike Percent: 37.5 gives "37.5%".
std::string ResultTexts::PercentOneDecimal(double percent) {
    const std::string text = Fixed(percent, 1);
    return text.empty() ? text : text + "%";
}
std::string ResultTexts::OneDecimal(double value) { return Fixed(value, 1); }

// Both comparisons are strict and red is tested first: 1.0 is orange and 1.01 red. A double 0.8 is
// not flagged, because 0.8f widened to double is slightly larger. NaN fails both tests and gives
// None.
SaturationFlag ResultTexts::FlagOf(double saturation) {
    if (saturation > static_cast<double>(RedThreshold)) return SaturationFlag::Red;
    if (saturation > static_cast<double>(OrangeThreshold)) return SaturationFlag::Orange;
    return SaturationFlag::None;
}

std::array<std::string, 6> ResultTexts::General(const SimulationResults& results) {
    const AirportRelevantData& airport = results.AirportRelevantData;
    const LeftPassengersDepartureRelevantData& dep = results.LeftPassengersDepartureData;
    const LeftPassengersArrivalRelevantData& arr = results.LeftPassengersArrivalData;
    // The third figure is the difference: 500 in and 420 out leaves 80 in the airport.
    const auto inOut = [](int64_t in, int64_t out) {
        return std::to_string(in) + " (In) / " + std::to_string(out) + " (Out) / " + std::to_string(in - out) + " (Airport)";
    };
    std::string missed = Share(dep.TotalMissedFlight(), dep.Passengers());
    // A class without passengers shows a dash. With 50 departed, none early, 40 normal without a
    // miss and 10 late with one, the text is "2.0% (e: -, n: 0.0%, l: 10.0%)".
    const auto part = [](const std::string& text) { return text.empty() ? std::string("-") : text; };
    missed = part(missed) + " (e: " + part(Share(dep.TotalMissedFlightEarly(), dep.PassengersEarly())) +
             ", n: " + part(Share(dep.TotalMissedFlightNormal(), dep.PassengersNormal())) +
             ", l: " + part(Share(dep.TotalMissedFlightLate(), dep.PassengersLate())) + ")";
    // Nobody left at all: no share to show.
    if (dep.Passengers() == 0) missed.clear();
    return {inOut(airport.TotalDeparturePaxIn(), dep.Passengers()),
            inOut(airport.TotalArrivalPaxIn(), arr.TotalPassengers()),
            missed,
            MinSec(dep.AverageQueuingDuration()),
            MinSec(arr.AverageSpentTimeInAirportTime()),
            std::to_string(airport.MaxPassengers) + " (dep: " + std::to_string(airport.DeparturePassengersOnPeak()) +
                ", arr: " + std::to_string(airport.ArrivalPassengersOnPeak()) + ")"};
}

std::array<std::string, 4> ResultTexts::Flight(const std::string& flightId, const LeftPassengersDepartureRelevantData::StatsByFlight& departure,
                                               const LeftPassengersArrivalRelevantData::StatsByFlight* arrival) {
    std::string missed = std::to_string(departure.TotalMissedFlight());
    // With no missed flight the shares are written as fixed zeros, so a class without passengers
    // reads 0.0% here and a dash in the other branch.
    if (departure.TotalMissedFlight() == 0) {
        missed += " (e: 0.0%, n: 0.0%, l: 0.0%)";
    } else {
        const auto share = [&](size_t s) {
            const std::string text = Share(departure.MissFlightCount[s], departure.PassengersCountDict[s]);
            return text.empty() ? std::string("-") : text;
        };
        missed += " (e: " + share(0) + ", n: " + share(1) + ", l: " + share(2) + ")";
    }
    // A flight without arrival statistics shows "0min0sec", not an empty text.
    return {flightId, missed, MinSec(departure.AverageQueuingDuration()), MinSec(arrival ? arrival->AverageTimeInAirport() : 0.0)};
}

std::array<std::string, 6> ResultTexts::Period(const AirportRelevantData::PeriodicData& data) {
    // The time is the end of the period, whereas DetailedRow shows the start. Zero counts are
    // blank, but the time is printed even at 0.
    return {std::to_string(data.EndTime),
            Count(data.TotalPassengers()),
            Count(data.ArrivalPassengers),
            Count(data.DeparturePassengers),
            Count(data.GetAirportAreaData(AirportAreaType::CheckIn).DeparturePassengersEntered),
            Count(data.GetAirportAreaData(AirportAreaType::Gates).ArrivalPassengersEntered)};
}

std::array<std::string, 4> ResultTexts::WaitingAreaCell(const WaitingAreaRelevantData& data) {
    // IsNull holds below EPSILON and for NaN, so such figures leave their text empty. A saturation
    // of 0.003 passes the test and reads "0%".
    return {IsNull(data.AverageSaturationCoeff) ? std::string() : Percent(data.AverageSaturationCoeff),
            IsNull(static_cast<double>(data.PassengersCount)) ? std::string() : std::to_string(data.PassengersCount),
            IsNull(data.AveragePaxInTheLine) ? std::string() : OneDecimal(data.AveragePaxInTheLine),
            IsNull(data.AverageQueuingTimeSec) ? std::string() : Short(data.AverageQueuingTimeSec)};
}

std::array<std::string, 3> ResultTexts::DetailedRow(const AirportRelevantData::PeriodicData& data, WaitingAreaType type) {
    const WaitingAreaRelevantData& area = data.GetWaitingAreaData(type);
    return {std::to_string(data.StartTime), Count(area.PassengersArrived), Count(area.PassengersCount)};
}

std::array<std::string, 4> ResultTexts::SystemCell(const WaitingAreaRelevantData& data, int32_t systemId, int* index) {
    const auto it = std::find(data.SystemsIds.begin(), data.SystemsIds.end(), systemId);
    const int i = it == data.SystemsIds.end() ? -1 : static_cast<int>(it - data.SystemsIds.begin());
    // Written before the early return, so the caller receives -1 for an unknown id as well.
    if (index) *index = i;
    if (i < 0) return {};
    // A list shorter than SystemsIds reads as 0, which the lines below turn into an empty text.
    const auto at = [i](const auto& values) { return static_cast<size_t>(i) < values.size() ? values[static_cast<size_t>(i)] : 0; };
    const double saturation = at(data.Saturations), perLine = at(data.AveragePaxInTheLines), waiting = at(data.AverageQueuingTimeSecs);
    return {IsNull(saturation) ? std::string() : Percent(saturation), Count(at(data.PassengerInSystems)),
            IsNull(perLine) ? std::string() : OneDecimal(perLine), IsNull(waiting) ? std::string() : Short(waiting)};
}

}  // namespace airport::Pellumbra::GDView
