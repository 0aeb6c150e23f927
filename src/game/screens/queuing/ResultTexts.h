#pragma once
// The texts and colours of the queuing simulator's result panels, apart from the panels so that
// they read the same in a test. Numbers are shown in the invariant culture (a dot before the
// decimals, no group separators), as the scene reads them. A figure that is not a number or is
// infinite (a share or an average over nobody) shows the empty text.
#include <array>
#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "game/simulation/queuing/SimulationResults.h"

namespace airport::Pellumbra::GDView {

struct Constants {
    // The area colours (8-bit components out of 255, alpha included).
    static engine::Color ColorDict(WaitingAreaType type);
};

enum class SaturationFlag { None, Orange, Red };

struct ResultTexts {
    static constexpr double EPSILON = 1e-5;
    static constexpr float RedThreshold = 1.0f;
    static constexpr float OrangeThreshold = 0.8f;
    static const engine::Color Red;
    static const engine::Color Orange;

    static bool IsNull(double value) { return !(value >= EPSILON); }
    // "{0:0}min{1:0}sec" and "{0:0}:{1:0}": to the nearest second (ties away from zero), then
    // whole minutes and the seconds left.
    static std::string MinSec(double seconds);
    static std::string Short(double seconds);
    // "{0:0}%" of a share (times 100, nearest whole percent) and "{0:0.0}%" of a percentage.
    static std::string Percent(double share);
    static std::string PercentOneDecimal(double percent);
    // The format "0.0".
    static std::string OneDecimal(double value);
    // Above RedThreshold red, else above the single-precision OrangeThreshold (as a double)
    // orange, else the template's own.
    static SaturationFlag FlagOf(double saturation);

    // The general panel's six texts, in field order: departing and arriving passengers, missed
    // flights, the average queuing time of departures, the average time in the airport of
    // arrivals, the most passengers in the airport.
    static std::array<std::string, 6> General(const SimulationResults& results);
    // A flight row: the id, missed flights, departure queuing, arrival time in the airport.
    static std::array<std::string, 4> Flight(const std::string& flightId, const LeftPassengersDepartureRelevantData::StatsByFlight& departure,
                                             const LeftPassengersArrivalRelevantData::StatsByFlight* arrival);
    // A period row's own texts: time, pax in airport, arrival pax, departure pax, departure flow
    // in, arrival flow in.
    static std::array<std::string, 6> Period(const AirportRelevantData::PeriodicData& data);
    // A waiting-area cell: saturation, pax in area, pax per line, waiting time.
    static std::array<std::string, 4> WaitingAreaCell(const WaitingAreaRelevantData& data);
    // A detailed row: start time, flow in, pax in area.
    static std::array<std::string, 3> DetailedRow(const AirportRelevantData::PeriodicData& data, WaitingAreaType type);
    // A queuing-system cell of the detailed view: saturation, pax left, pax per line, waiting
    // time; index is the first place of the id in SystemsIds (-1: all empty).
    static std::array<std::string, 4> SystemCell(const WaitingAreaRelevantData& data, int32_t systemId, int* index = nullptr);
    static std::string SystemLabel(int32_t systemId) { return "Sys ID: " + std::to_string(systemId); }
};

}  // namespace airport::Pellumbra::GDView
