#include "game/simulation/core/PassengerFlowComputerOnDeparture.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "base/Rounding.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"

namespace airport::Pellumbra {
namespace {

int FloorToInt(double value) {
    // Inside the range the cast is the saturated value; outside it (and NaN) the full rule.
    if (value > -2147483648.0 && value < 2147483647.0) return static_cast<int>(std::floor(value));
    return Rounding::SaturateToInt32(std::floor(value));
}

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

namespace {

// The window's seconds fall in pieces, in this order as time runs: early, normal, late, past the end.
int PieceAt(double earlyLimit, double lateLimit, int64_t end, int64_t t) {
    if (t > end) return 3;
    const double time = static_cast<double>(t);
    if (earlyLimit > time) return 0;
    if (time > lateLimit) return 2;
    return 1;
}

// A piece's count as a line over the seconds since the window's start: flat (a constant), or of
// a finite, non-negative slope. In either, each rounding step keeps the order, so the count never
// falls as time runs; only there can a search replace the walk.
struct Line {
    bool rises = false;
    double offset = 0.0;
    double slope = 0.0;  // 0: flat
};

Line LineOf(double passengers, double duration, double offsetPerSlope, double offsetBase) {
    if (duration <= 0.0) return {true, 0.0, 0.0};
    const double rate = passengers / duration;
    if (!std::isfinite(rate) || rate < 0.0) return {};
    return {true, offsetBase - rate * offsetPerSlope, rate};
}

}  // namespace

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
    if (first > last) return;
    // Where each piece starts within [first, last] (one past last when it does not), by bisection
    // on the piece, which never goes back as time runs.
    int64_t pieceStart[5];
    pieceStart[0] = first;
    pieceStart[4] = last + 1;
    for (int piece = 1; piece < 4; ++piece) {
        int64_t lo = pieceStart[piece - 1], hi = last + 1;  // the first second of a later piece is in [lo, hi]
        while (lo < hi) {
            const int64_t mid = lo + (hi - lo) / 2;
            if (PieceAt(w.earlyLimit, w.lateLimit, w.end, mid) >= piece)
                hi = mid;
            else
                lo = mid + 1;
        }
        pieceStart[piece] = lo;
    }
    const Line lines[4] = {LineOf(w.earlyPassengers, w.earlyDuration, 0.0, 0.0),
                           LineOf(w.normalPassengers, w.normalDuration, w.earlyDuration, w.earlyPassengers),
                           LineOf(w.latePassengers, w.lateDuration, static_cast<double>(w.duration), static_cast<double>(w.pax)),
                           {true, 0.0, 0.0}};
    int piece = 0;
    for (int64_t t = first; t <= last;) {
        while (t >= pieceStart[piece + 1]) ++piece;
        const int arrived = ArrivedAt(w, t);
        if (arrived - count >= 1) {
            arrive(w, t, count, arrived - count);
            count = arrived;
            ++t;
            continue;
        }
        // Nobody new at t. Within a rising piece the next second that adds someone is the first
        // whose count reaches count + 1: found by doubling steps, then bisection, instead of
        // walking every second to it; elsewhere the walk goes on a second at a time.
        const int64_t pieceEnd = pieceStart[piece + 1] - 1;
        const Line& line = lines[piece];
        if (!line.rises || count == INT_MAX || t >= pieceEnd) {
            ++t;
            continue;
        }
        if (line.slope == 0.0) {  // flat: the rest of the piece adds nobody either
            t = pieceEnd + 1;
            continue;
        }
        const int wanted = count + 1;
        int64_t below = t;  // a second whose count is short of wanted
        int64_t above = pieceEnd + 1;  // past the piece: none there reaches it
        // First the second where the line reaches wanted, and the one before it: the rounding
        // seldom moves the answer further, and the search below finds it whatever the guess.
        const double reach = std::ceil((static_cast<double>(wanted) - line.offset) / line.slope);
        if (reach > static_cast<double>(below - w.start) && reach <= static_cast<double>(pieceEnd - w.start)) {
            const int64_t guess = w.start + static_cast<int64_t>(reach);
            if (ArrivedAt(w, guess) >= wanted) {
                above = guess;
                if (guess - 1 > below && ArrivedAt(w, guess - 1) < wanted) below = guess - 1;
            } else {
                below = guess;
            }
        }
        int64_t step = 1;
        while (above > pieceEnd) {
            const int64_t probe = below + step;
            if (probe > pieceEnd) break;
            if (ArrivedAt(w, probe) >= wanted) {
                above = probe;
                break;
            }
            below = probe;
            step *= 2;
        }
        if (above > pieceEnd) {
            if (ArrivedAt(w, pieceEnd) < wanted) {
                t = pieceEnd + 1;
                continue;
            }
            above = pieceEnd;
        }
        while (above - below > 1) {
            const int64_t mid = below + (above - below) / 2;
            if (ArrivedAt(w, mid) >= wanted)
                above = mid;
            else
                below = mid;
        }
        t = above;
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
