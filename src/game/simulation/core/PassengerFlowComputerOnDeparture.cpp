#include "game/simulation/core/PassengerFlowComputerOnDeparture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Rounding.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"

namespace airport::Pellumbra {
namespace {

int FloorToInt(double value) { return Rounding::SaturateToInt32(std::floor(value)); }

}  // namespace

int64_t PassengerFlowComputerOnDeparture::SpawnDurationSec() const {
    const float product =
        _parameters.SpawnDurationRelativeToFlightParkingTime * static_cast<float>(Flight.ParkingDurationSec);
    try {
        return Rounding::RoundToInt64(product);
    } catch (const std::overflow_error&) {
        DebugUtils::ReportIssue(CustomException(
            DebugUtils::CreateDebugMessage("Passenger spawn duration of flight " + Flight.Id() + " is not a time"), nullptr, ""));
        return 0;
    }
}

double PassengerFlowComputerOnDeparture::EarlyPeriodDuration() const {
    return static_cast<double>(_parameters.EarlyPeriodPrc * static_cast<float>(SpawnDurationSec()));
}

double PassengerFlowComputerOnDeparture::LatePeriodDuration() const {
    return static_cast<double>(_parameters.LatePeriodPrc * static_cast<float>(SpawnDurationSec()));
}

double PassengerFlowComputerOnDeparture::EarlyPassengers() const {
    return static_cast<double>(_parameters.EarlyPassengersPrc * static_cast<float>(Flight.Pax()));
}

double PassengerFlowComputerOnDeparture::LatePassengers() const {
    return static_cast<double>(_parameters.LatePassengersPrc * static_cast<float>(Flight.Pax()));
}

int PassengerFlowComputerOnDeparture::GetEarlyPassengersArrived(int64_t t) const {
    const double e = EarlyPeriodDuration();
    if (e <= 0.0) return 0;  // no early segment: nobody arrives in it
    return FloorToInt(EarlyPassengers() / e * static_cast<double>(t - SpawnStartTime()));
}

int PassengerFlowComputerOnDeparture::GetNormalPassengersArrived(int64_t t) const {
    const double normal = NormalPeriodDuration();
    // An empty normal segment is a single instant, where the count is the early share.
    if (normal <= 0.0) return FloorToInt(EarlyPassengers());
    const double r = NormalPassengers() / normal;
    return FloorToInt(EarlyPassengers() - r * EarlyPeriodDuration() + r * static_cast<double>(t - SpawnStartTime()));
}

int PassengerFlowComputerOnDeparture::GetLatePassengersArrived(int64_t t) const {
    const double lt = LatePeriodDuration();
    if (lt <= 0.0) return Flight.Pax();  // no late segment: everyone is there at its end
    const double rate = LatePassengers() / lt;
    return FloorToInt(static_cast<double>(Flight.Pax()) - rate * static_cast<double>(SpawnDurationSec()) +
                      rate * static_cast<double>(t - SpawnStartTime()));
}

int PassengerFlowComputerOnDeparture::GetPassengersArrived(int64_t t) const {
    if (t < SpawnStartTime()) return 0;
    if (t > SpawnEndTime()) return Flight.Pax();
    const double time = static_cast<double>(t);
    if (EarlyTimeLimit() > time) return GetEarlyPassengersArrived(t);
    if (time > LateTimeLimit()) return GetLatePassengersArrived(t);
    return GetNormalPassengersArrived(t);
}

PassengerArrivingStatus PassengerFlowComputerOnDeparture::GetPassengerArrivingStatus(int64_t t) const {
    const double time = static_cast<double>(t);
    if (EarlyTimeLimit() > time) return PassengerArrivingStatus::Early;
    if (LateTimeLimit() < time) return PassengerArrivingStatus::Late;
    return PassengerArrivingStatus::Normal;
}

int PassengerFlowComputerOnDeparture::GetPassengersInAirportOrPlane(int64_t t) const {
    return FlightDeparture() > static_cast<double>(t) ? GetPassengersArrived(t) : 0;
}

PassengerFlow PassengerFlowComputerOnDeparture::GetPassengerDepartureFlow(int64_t t1, int64_t t2) const {
    PassengerFlow flow;
    int count = GetPassengersArrived(t1);
    // Before the window nobody arrives and after its end the count stays N, so only the
    // seconds up to one past the end can add passengers: a long window costs no more.
    const int64_t first = std::max(t1, SpawnStartTime());
    const int64_t last = std::min(t2, SpawnEndTime() + 1);
    for (int64_t t = first; t <= last; ++t) {
        const int arrived = GetPassengersArrived(t);
        const int n = arrived - count;
        if (n < 1) continue;
        const PassengerArrivingStatus status = GetPassengerArrivingStatus(t);
        for (int k = 0; k < n; ++k) flow.AddPassenger(t, Passenger(Flight, t, true, count + k, status));
        count = arrived;
    }
    return flow;
}

}  // namespace airport::Pellumbra
