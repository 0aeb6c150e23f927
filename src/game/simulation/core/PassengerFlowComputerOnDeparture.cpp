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

PassengerFlowComputerOnDeparture::Window PassengerFlowComputerOnDeparture::MakeWindow() const {
    Window w;
    w.start = SpawnStartTime();
    w.duration = SpawnDurationSec();
    w.end = w.start + w.duration;
    w.earlyDuration = static_cast<double>(_parameters.EarlyPeriodPrc * static_cast<float>(w.duration));
    w.lateDuration = static_cast<double>(_parameters.LatePeriodPrc * static_cast<float>(w.duration));
    w.normalDuration = static_cast<double>(w.duration) - w.earlyDuration - w.lateDuration;
    w.earlyLimit = static_cast<double>(w.start) + w.earlyDuration;
    w.lateLimit = static_cast<double>(w.end) - w.lateDuration;
    w.pax = Flight.Pax();
    w.earlyPassengers = EarlyPassengers();
    w.latePassengers = LatePassengers();
    w.normalPassengers = static_cast<double>(w.pax) - w.earlyPassengers - w.latePassengers;
    return w;
}

int PassengerFlowComputerOnDeparture::ArrivedAt(const Window& w, int64_t t) {
    if (t < w.start) return 0;
    if (t > w.end) return w.pax;
    const double time = static_cast<double>(t);
    if (w.earlyLimit > time) {
        if (w.earlyDuration <= 0.0) return 0;  // no early segment: nobody arrives in it
        return FloorToInt(w.earlyPassengers / w.earlyDuration * static_cast<double>(t - w.start));
    }
    if (time > w.lateLimit) {
        if (w.lateDuration <= 0.0) return w.pax;  // no late segment: everyone is there at its end
        const double rate = w.latePassengers / w.lateDuration;
        return FloorToInt(static_cast<double>(w.pax) - rate * static_cast<double>(w.duration) + rate * static_cast<double>(t - w.start));
    }
    // An empty normal segment is a single instant, where the count is the early share.
    if (w.normalDuration <= 0.0) return FloorToInt(w.earlyPassengers);
    const double r = w.normalPassengers / w.normalDuration;
    return FloorToInt(w.earlyPassengers - r * w.earlyDuration + r * static_cast<double>(t - w.start));
}

PassengerArrivingStatus PassengerFlowComputerOnDeparture::StatusAt(const Window& w, int64_t t) {
    const double time = static_cast<double>(t);
    if (w.earlyLimit > time) return PassengerArrivingStatus::Early;
    if (w.lateLimit < time) return PassengerArrivingStatus::Late;
    return PassengerArrivingStatus::Normal;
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

int PassengerFlowComputerOnDeparture::GetPassengersArrived(int64_t t) const { return ArrivedAt(MakeWindow(), t); }

PassengerArrivingStatus PassengerFlowComputerOnDeparture::GetPassengerArrivingStatus(int64_t t) const {
    return StatusAt(MakeWindow(), t);
}

int PassengerFlowComputerOnDeparture::GetPassengersInAirportOrPlane(int64_t t) const {
    return FlightDeparture() > static_cast<double>(t) ? GetPassengersArrived(t) : 0;
}

template <class Arrive>
void PassengerFlowComputerOnDeparture::ForEachArrival(int64_t t1, int64_t t2, Arrive&& arrive) const {
    // The window once: a walk over thousands of seconds would otherwise work it out (and round
    // the spawn share) for each.
    const Window w = MakeWindow();
    int count = ArrivedAt(w, t1);
    // Before the window nobody arrives and after its end the count stays N, so only the
    // seconds up to one past the end can add passengers: a long window costs no more.
    const int64_t first = std::max(t1, w.start);
    const int64_t last = std::min(t2, w.end + 1);
    for (int64_t t = first; t <= last; ++t) {
        const int arrived = ArrivedAt(w, t);
        const int n = arrived - count;
        if (n < 1) continue;
        arrive(w, t, count, n);
        count = arrived;
    }
}

PassengerFlow PassengerFlowComputerOnDeparture::GetPassengerDepartureFlow(int64_t t1, int64_t t2) const {
    PassengerFlow flow;
    ForEachArrival(t1, t2, [this, &flow](const Window& w, int64_t t, int first, int n) {
        const PassengerArrivingStatus status = StatusAt(w, t);
        for (int k = 0; k < n; ++k) flow.AddPassenger(t, Passenger(Flight, t, true, first + k, status));
    });
    return flow;
}

std::vector<int64_t> PassengerFlowComputerOnDeparture::GetPassengerDepartureTimes(int64_t t1, int64_t t2) const {
    std::vector<int64_t> times;
    // Room for an aircraft's load; a larger one grows as it comes.
    times.reserve(static_cast<size_t>(std::clamp(Flight.Pax(), 0, 1024)));
    ForEachArrival(t1, t2, [&times](const Window&, int64_t t, int, int n) { times.insert(times.end(), static_cast<size_t>(n), t); });
    return times;
}

}  // namespace airport::Pellumbra
