#pragma once
// The offline replay of an aircraft after its offline landing, until its kind's later offline
// steps exist: it moves from its landing (the planned one, or the real one when later) straight to
// the end of its planned stay, with no step in between. Still approaching at now: Approaching, not on the airport (false). Inside the
// stay: landed (TaxiwayIn) and on the airport (true). After it: the flight's real take-off end is
// recorded and the aircraft is Gone (false). A cancelled flight, or an aircraft that cannot use
// the airside (it stays approaching), is left as it is (false).
#include <algorithm>
#include <cstdint>

#include "simulation/aircraft/AircraftStatus.h"

namespace airport::detail {

template <class TAircraft>
bool ReplayPlannedStay(TAircraft& aircraft, int64_t now) {
    auto& flight = *aircraft.Flight();
    if (flight.IsCancelled() || aircraft.IsHeldApproaching()) return false;
    const int64_t landing = std::max(flight.TheoreticalLandingStartTime(), flight.RealLandingStartTime());
    if (now < landing) {
        aircraft.Status().SetValue(AircraftStatus::Approaching);
        return false;
    }
    if (flight.RealLandingStartTime() == 0) flight.SetRealLandingStartTime(landing);
    const int64_t takeOffEnd = landing + (flight.TheoreticalTakeOffEndTime() - flight.TheoreticalLandingStartTime());
    if (now < takeOffEnd) {
        aircraft.Status().SetValue(AircraftStatus::TaxiwayIn);
        return true;
    }
    flight.SetRealTakeOffEndTime(takeOffEnd);
    aircraft.Status().SetValue(AircraftStatus::Gone);
    return false;
}

}  // namespace airport::detail
