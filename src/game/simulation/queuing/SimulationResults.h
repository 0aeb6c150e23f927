#pragma once
// What one queuing-simulator run gives: the periodic snapshots of the terminal and, per flight,
// the departing and arriving passengers who left it. Occupancy figures are counts at a snapshot's
// end; period figures cover the steps since the previous snapshot (the loop resets the counters
// after each). Per-flight averages are whole seconds (64-bit division, 0 when empty); the
// run-wide ones are doubles, not a number when nobody left.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/simulation/queuing/QueuingModel.h"

namespace airport::Pellumbra {

struct AirportAreaRelevantData {
    int32_t DeparturePassengersEntered = 0;
    int32_t ArrivalPassengersEntered = 0;
};

struct WaitingAreaRelevantData {
    int32_t PassengersArrived = 0;
    int32_t ProcessedPassengers = 0;
    int32_t PassengersCount = 0;
    int32_t PassengersInQueue = 0;
    int32_t PassengersInProcessDesk = 0;
    std::vector<int32_t> SystemsIds;
    std::vector<double> AveragePaxInTheLines;
    std::vector<double> AverageQueuingTimeSecs;
    std::vector<int32_t> PassengerInSystems;
    std::vector<double> Saturations;
    double AverageSaturationCoeff = 0.0;
    double AveragePaxInTheLine = 0.0;
    double AverageQueuingTimeSec = 0.0;

    // The figures of a waiting area now; an absent area (a layout without it) gives all zeros.
    static WaitingAreaRelevantData Of(const WaitingArea* area);
};

class AirportRelevantData {
public:
    struct PeriodicData {
        int64_t StartTime = 0;
        int64_t EndTime = 0;
        int32_t ArrivalPassengers = 0;
        int32_t DeparturePassengers = 0;
        // CheckIn, Security, BoardingGate, PoliceControl, in this order.
        std::vector<std::pair<WaitingAreaType, WaitingAreaRelevantData>> WaitingAreaDataDict;
        // CheckIn, Security, Gates.
        std::vector<std::pair<AirportAreaType, AirportAreaRelevantData>> AirportAreaDataDict;

        int32_t TotalPassengers() const { return ArrivalPassengers + DeparturePassengers; }
        int32_t DeparturePaxIn() const { return GetAirportAreaData(AirportAreaType::CheckIn).DeparturePassengersEntered; }
        int32_t ArrivalPaxIn() const { return GetAirportAreaData(AirportAreaType::Gates).ArrivalPassengersEntered; }
        // Throws std::out_of_range for a type that has no entry.
        const AirportAreaRelevantData& GetAirportAreaData(AirportAreaType type) const;
        const WaitingAreaRelevantData& GetWaitingAreaData(WaitingAreaType type) const;
    };

    std::vector<PeriodicData> PeriodicDataList;
    int32_t MaxPassengers = 0;

    void SaveSnapShot(int64_t startTime, int64_t endTime, const Airport& airport);
    int32_t TotalDeparturePaxIn() const;
    int32_t TotalArrivalPaxIn() const;
    int32_t DeparturePassengersOnPeak() const;
    int32_t ArrivalPassengersOnPeak() const;

private:
    const PeriodicData* Peak() const;
};

class LeftPassengersDepartureRelevantData {
public:
    struct StatsByFlight {
        // Early, Normal, Late.
        std::array<int32_t, 3> PassengersCountDict{};
        std::array<int32_t, 3> MissFlightCount{};
        int64_t TotalQueuingDuration = 0;

        int32_t TotalPassengers() const { return PassengersCountDict[0] + PassengersCountDict[1] + PassengersCountDict[2]; }
        int32_t TotalMissedFlight() const { return MissFlightCount[0] + MissFlightCount[1] + MissFlightCount[2]; }
        double AverageQueuingDuration() const;
    };

    OrderedMap<std::string, StatsByFlight> StatsByFlights;

    void RefreshStatsByFlight(const Passenger& passenger);
    void Refresh(const Passenger& passenger) { RefreshStatsByFlight(passenger); }
    int64_t Passengers() const;
    int64_t PassengersEarly() const { return Count(false, PassengerArrivingStatus::Early); }
    int64_t PassengersNormal() const { return Count(false, PassengerArrivingStatus::Normal); }
    int64_t PassengersLate() const { return Count(false, PassengerArrivingStatus::Late); }
    int64_t TotalMissedFlight() const;
    int64_t TotalMissedFlightEarly() const { return Count(true, PassengerArrivingStatus::Early); }
    int64_t TotalMissedFlightNormal() const { return Count(true, PassengerArrivingStatus::Normal); }
    int64_t TotalMissedFlightLate() const { return Count(true, PassengerArrivingStatus::Late); }
    double AverageQueuingDuration() const;

private:
    int64_t Count(bool missed, PassengerArrivingStatus status) const;
};

class LeftPassengersArrivalRelevantData {
public:
    struct StatsByFlight {
        int32_t TotalPassengers = 0;
        int64_t TotalTimeInAirport = 0;
        double AverageTimeInAirport() const;
    };

    OrderedMap<std::string, StatsByFlight> StatsByFlights;

    void RefreshStatsByFlight(const Passenger& passenger);
    void Refresh(const Passenger& passenger) { RefreshStatsByFlight(passenger); }
    int64_t TotalPassengers() const;
    double AverageSpentTimeInAirportTime() const;
};

struct SimulationResults {
    // One empty entry per scheduled flight, in schedule order; a repeated flight id throws
    // std::invalid_argument.
    explicit SimulationResults(const Airport& airport);
    SimulationResults() = default;

    Pellumbra::AirportRelevantData AirportRelevantData;
    LeftPassengersDepartureRelevantData LeftPassengersDepartureData;
    LeftPassengersArrivalRelevantData LeftPassengersArrivalData;
};

}  // namespace airport::Pellumbra
