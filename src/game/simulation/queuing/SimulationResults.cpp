/*
 * Collects a run's figures in two ways: snapshots of the whole airport, and per-flight totals of
 * passengers who have left. The SimulationResults constructor creates an empty entry for each
 * flight, and the refresh methods then add one leaving passenger at a time to an existing entry.
 * SaveSnapShot appends a period and updates the maximum that Peak later searches for. Totals and
 * averages are not stored but summed from these lists on request.
 */
#include "game/simulation/queuing/SimulationResults.h"

#include <algorithm>
#include <stdexcept>

namespace airport::Pellumbra {

// A null area gives default data instead of an error, so SaveSnapShot can list every area type it
// knows without checking first.
WaitingAreaRelevantData WaitingAreaRelevantData::Of(const WaitingArea* area) {
    WaitingAreaRelevantData data;
    if (area == nullptr) return data;
    data.PassengersArrived = area->GetPassengerArrived();
    data.ProcessedPassengers = area->GetPassengerProcessed();
    data.PassengersCount = area->GetTotalPassengersInArea();
    data.PassengersInQueue = area->GetTotalPassengersQueuing();
    data.PassengersInProcessDesk = area->GetTotalPassengersInProcessDesk();
    data.SystemsIds = area->QueuingSystemIds();
    data.AveragePaxInTheLines = area->GetAveragePaxPerLines();
    data.AverageQueuingTimeSecs = area->GetAverageQueuingTimes();
    data.PassengerInSystems = area->GetPassengersInSystems();
    data.Saturations = area->GetSaturations();
    data.AverageSaturationCoeff = area->GetAverageSaturation();
    data.AveragePaxInTheLine = area->GetAveragePaxPerLine();
    data.AverageQueuingTimeSec = area->GetAverageQueuingTime();
    return data;
}

// Searches the few entries in turn and throws if the type has none. The reference points into this
// snapshot and must not outlive it.
const AirportAreaRelevantData& AirportRelevantData::PeriodicData::GetAirportAreaData(AirportAreaType type) const {
    for (const auto& entry : AirportAreaDataDict)
        if (entry.first == type) return entry.second;
    throw std::out_of_range(std::string("No airport area data for ") + AirportAreaTypeName(type));
}

const WaitingAreaRelevantData& AirportRelevantData::PeriodicData::GetWaitingAreaData(WaitingAreaType type) const {
    for (const auto& entry : WaitingAreaDataDict)
        if (entry.first == type) return entry.second;
    throw std::out_of_range(std::string("No waiting area data for ") + WaitingAreaTypeName(type));
}

// Copies the airport's figures as they stand at the call, so the caller chooses the moment and
// resets the counters afterwards. The check-in, security and gate areas must exist, since they are
// dereferenced unchecked; police control is read from the security area.
void AirportRelevantData::SaveSnapShot(int64_t startTime, int64_t endTime, const Airport& airport) {
    PeriodicData data;
    data.StartTime = startTime;
    data.EndTime = endTime;
    data.ArrivalPassengers = airport.GetArrivalPassengers();
    data.DeparturePassengers = airport.GetDeparturePassengers();
    data.WaitingAreaDataDict = {
        {WaitingAreaType::CheckIn, WaitingAreaRelevantData::Of(airport.CheckInArea->GetWaitingArea(WaitingAreaType::CheckIn))},
        {WaitingAreaType::Security, WaitingAreaRelevantData::Of(airport.SecurityArea->GetWaitingArea(WaitingAreaType::Security))},
        {WaitingAreaType::BoardingGate, WaitingAreaRelevantData::Of(airport.GateArea->GetWaitingArea(WaitingAreaType::BoardingGate))},
        {WaitingAreaType::PoliceControl,
         WaitingAreaRelevantData::Of(airport.SecurityArea->GetWaitingArea(WaitingAreaType::PoliceControl))},
    };
    const auto area = [](const AirportArea& a) { return AirportAreaRelevantData{a.DeparturePassengersEntered, a.ArrivalPassengersEntered}; };
    data.AirportAreaDataDict = {
        {AirportAreaType::CheckIn, area(*airport.CheckInArea)},
        {AirportAreaType::Security, area(*airport.SecurityArea)},
        {AirportAreaType::Gates, area(*airport.GateArea)},
    };
    PeriodicDataList.push_back(std::move(data));
    // Runs after the push so the new period counts too. Totals of 40, 75 and 75 give 75.
    int32_t max = 0;
    for (const PeriodicData& period : PeriodicDataList) max = std::max(max, period.TotalPassengers());
    MaxPassengers = max;
}

// Adds up the periods, so the result covers the run only up to the last saved snapshot.
int32_t AirportRelevantData::TotalDeparturePaxIn() const {
    int32_t sum = 0;
    for (const PeriodicData& period : PeriodicDataList) sum += period.DeparturePaxIn();
    return sum;
}

int32_t AirportRelevantData::TotalArrivalPaxIn() const {
    int32_t sum = 0;
    for (const PeriodicData& period : PeriodicDataList) sum += period.ArrivalPaxIn();
    return sum;
}

// Gives the first snapshot whose total equals MaxPassengers, so a tie goes to the earliest. It
// depends on SaveSnapShot keeping that maximum in step with the list.
const AirportRelevantData::PeriodicData* AirportRelevantData::Peak() const {
    for (const PeriodicData& period : PeriodicDataList)
        if (period.TotalPassengers() == MaxPassengers) return &period;
    return nullptr;
}

// An empty list has no peak: its figures read 0.
int32_t AirportRelevantData::DeparturePassengersOnPeak() const {
    const PeriodicData* peak = Peak();
    return peak ? peak->DeparturePassengers : 0;
}

// Reads the same snapshot as the departure figure. This is the arrival count when the airport as a
// whole was fullest, which need not be the highest arrival count.
int32_t AirportRelevantData::ArrivalPassengersOnPeak() const {
    const PeriodicData* peak = Peak();
    return peak ? peak->ArrivalPassengers : 0;
}

// The division is done on integers before the cast, so the average is cut to whole seconds: 100
// seconds over 3 passengers gives 33.0.
double LeftPassengersDepartureRelevantData::StatsByFlight::AverageQueuingDuration() const {
    const int32_t total = TotalPassengers();
    if (total == 0) return 0.0;
    return static_cast<double>(TotalQueuingDuration / static_cast<int64_t>(total));
}

namespace {

// Shared by both statistics maps. An unknown flight throws instead of gaining an entry, so a
// passenger whose flight the airport did not list stops the run.
template <class Map>
auto& EntryOf(Map& map, const std::string& flightId) {
    auto* entry = map.Find(flightId);
    if (entry == nullptr) throw std::out_of_range("No statistics for the flight " + flightId);
    return *entry;
}

}  // namespace

// The arriving status serves as the index into both count arrays, and at() throws if it is out of
// range. A passenger who missed the plane is counted in both arrays, so missed flights are a part
// of the passenger count and not an addition to it.
void LeftPassengersDepartureRelevantData::RefreshStatsByFlight(const Passenger& passenger) {
    StatsByFlight& entry = EntryOf(StatsByFlights, passenger.FlightId);
    const auto status = static_cast<size_t>(passenger.ArrivingStatus);
    entry.PassengersCountDict.at(status) += 1;
    if (passenger.MissedPlane()) entry.MissFlightCount.at(status) += 1;
    for (const WaitingAreaType area : {WaitingAreaType::CheckIn, WaitingAreaType::Security, WaitingAreaType::BoardingGate}) {
        const int64_t time = passenger.GetQueuingTime(area);
        // A time of -1 is skipped, as adding it would shorten the sum: waits of 120, -1 and 300
        // add 420. Police control is not among the areas summed.
        if (time != -1) entry.TotalQueuingDuration += time;
    }
}

int64_t LeftPassengersDepartureRelevantData::Passengers() const {
    int64_t sum = 0;
    for (const auto& entry : StatsByFlights) sum += entry.second.TotalPassengers();
    return sum;
}

int64_t LeftPassengersDepartureRelevantData::TotalMissedFlight() const {
    int64_t sum = 0;
    for (const auto& entry : StatsByFlights) sum += entry.second.TotalMissedFlight();
    return sum;
}

// Sums one status slot over the flights, taken from the missed counts or from the full counts as
// the flag says.
int64_t LeftPassengersDepartureRelevantData::Count(bool missed, PassengerArrivingStatus status) const {
    int64_t sum = 0;
    for (const auto& entry : StatsByFlights)
        sum += (missed ? entry.second.MissFlightCount : entry.second.PassengersCountDict)[static_cast<size_t>(status)];
    return sum;
}

// Unlike the per-flight average, this keeps fractions: 100 seconds over 3 passengers gives 33.33.
// With no passengers it is 0.0 / 0.0, a NaN that the JSON writer turns into null, while a flight
// without passengers reports 0.
double LeftPassengersDepartureRelevantData::AverageQueuingDuration() const {
    double total = 0.0;
    for (const auto& entry : StatsByFlights) total += static_cast<double>(entry.second.TotalQueuingDuration);
    return total / static_cast<double>(Passengers());
}

double LeftPassengersArrivalRelevantData::StatsByFlight::AverageTimeInAirport() const {
    if (TotalPassengers == 0) return 0.0;
    return static_cast<double>(TotalTimeInAirport / static_cast<int64_t>(TotalPassengers));
}

// The passenger's exit time must be set by now, since the stay is measured from spawn to exit.
void LeftPassengersArrivalRelevantData::RefreshStatsByFlight(const Passenger& passenger) {
    StatsByFlight& entry = EntryOf(StatsByFlights, passenger.FlightId);
    entry.TotalPassengers += 1;
    entry.TotalTimeInAirport += passenger.ExitTime - passenger.SpawnTime;
}

int64_t LeftPassengersArrivalRelevantData::TotalPassengers() const {
    int64_t sum = 0;
    for (const auto& entry : StatsByFlights) sum += entry.second.TotalPassengers;
    return sum;
}

// Divides the summed stays by the number of people, so a flight with many passengers weighs more
// than one with few; averaging the flights' averages would give another figure.
double LeftPassengersArrivalRelevantData::AverageSpentTimeInAirportTime() const {
    double total = 0.0;
    for (const auto& entry : StatsByFlights) total += static_cast<double>(entry.second.TotalTimeInAirport);
    return total / static_cast<double>(TotalPassengers());
}

// Each flight gets an entry in both maps, whether or not anyone uses it, so flights that nobody
// left through still appear in the results with zero counts.
SimulationResults::SimulationResults(const Airport& airport) {
    for (const std::shared_ptr<Flight>& flight : airport.Flights()) {
        const std::string id = flight->Id();
        LeftPassengersDepartureData.StatsByFlights.Add(id, {}, id);
        LeftPassengersArrivalData.StatsByFlights.Add(id, {}, id);
    }
}

}  // namespace airport::Pellumbra
