#pragma once
// When the departing passengers of a flight arrive at the airport: over a window starting
// StartToArriveBeforeLandingSec before landing and lasting a share of the stay, in an early, a
// normal and a late segment in which the cumulative count rises linearly.
#include <cstdint>
#include <vector>

#include "game/simulation/core/PassengerFlow.h"
#include "game/simulation/core/PellumbraFlight.h"

namespace airport::Pellumbra {

class PassengerFlowComputerOnDeparture {
public:
    struct Parameters {
        float EarlyPassengersPrc = 0.2f;
        float LatePassengersPrc = 0.1f;
        float EarlyPeriodPrc = 0.2f;
        float LatePeriodPrc = 0.2f;
        float SpawnDurationRelativeToFlightParkingTime = 0.5f;
        int64_t StartToArriveBeforeLandingSec = 300;
    };

    PassengerFlowComputerOnDeparture(const Parameters& parameters, const Pellumbra::Flight& flight)
        : _parameters(parameters), Flight(flight) {}

    int64_t SpawnStartTime() const { return Flight.LandingTime - _parameters.StartToArriveBeforeLandingSec; }
    // The share of the stay in single precision, rounded halves to even; a share too large for
    // a time is reported and gives an empty window.
    int64_t SpawnDurationSec() const;
    int64_t SpawnEndTime() const { return SpawnStartTime() + SpawnDurationSec(); }
    double EarlyPeriodDuration() const;
    double LatePeriodDuration() const;
    double NormalPeriodDuration() const {
        return static_cast<double>(SpawnDurationSec()) - EarlyPeriodDuration() - LatePeriodDuration();
    }
    double EarlyTimeLimit() const { return static_cast<double>(SpawnStartTime()) + EarlyPeriodDuration(); }
    double LateTimeLimit() const { return static_cast<double>(SpawnEndTime()) - LatePeriodDuration(); }
    double EarlyPassengers() const;
    double LatePassengers() const;
    double NormalPassengers() const { return static_cast<double>(Flight.Pax()) - EarlyPassengers() - LatePassengers(); }
    double FlightDeparture() const { return static_cast<double>(Flight.LandingTime + Flight.ParkingDurationSec); }

    // How many of the flight's passengers have arrived by second t.
    int GetPassengersArrived(int64_t t) const;
    PassengerArrivingStatus GetPassengerArrivingStatus(int64_t t) const;
    int GetEarlyPassengersArrived(int64_t t) const;
    int GetNormalPassengersArrived(int64_t t) const;
    int GetLatePassengersArrived(int64_t t) const;
    // The arrived count while the flight has not left, then 0.
    int GetPassengersInAirportOrPlane(int64_t t) const;
    // The passengers arriving after t1 up to t2 (both seconds evaluated), in ascending time,
    // indices running on from the count at t1.
    PassengerFlow GetPassengerDepartureFlow(int64_t t1, int64_t t2) const;
    // The same passengers' times only (the flow's times, in its order), for a caller that makes
    // its own passengers from them.
    std::vector<int64_t> GetPassengerDepartureTimes(int64_t t1, int64_t t2) const;

    const Parameters& GetParameters() const { return _parameters; }

private:
    // The window's figures, worked out once for a walk over many seconds; each is the value its
    // public accessor gives.
    struct Window {
        int64_t start = 0;
        int64_t duration = 0;
        int64_t end = 0;
        double earlyDuration = 0.0;
        double lateDuration = 0.0;
        double normalDuration = 0.0;
        double earlyLimit = 0.0;
        double lateLimit = 0.0;
        double earlyPassengers = 0.0;
        double latePassengers = 0.0;
        double normalPassengers = 0.0;
        int pax = 0;
    };
    Window MakeWindow() const;
    static int ArrivedAt(const Window& window, int64_t t);
    static PassengerArrivingStatus StatusAt(const Window& window, int64_t t);
    // Calls arrive(window, t, firstIndex, count) for each second from t1 to t2 that adds passengers.
    template <class Arrive>
    void ForEachArrival(int64_t t1, int64_t t2, Arrive&& arrive) const;

    Parameters _parameters;

public:
    Pellumbra::Flight Flight;
};

}  // namespace airport::Pellumbra
