/*
 * Holds a passenger's identity and its way through waiting areas and queues. The constructor
 * copies what it needs from the flight, so the passenger keeps no pointer to it. An area is
 * entered first, then its queuing system is entered and left, and the area is left last, because
 * the queuing time is filed under the current area.
 */
#include "game/simulation/core/PellumbraPassenger.h"

#include <stdexcept>

namespace airport::Pellumbra {

Passenger::Passenger(const Flight& flight, int64_t spawnTime, bool isDeparture, int passengerIndex,
                     PassengerArrivingStatus arrivingStatus)
    : FlightId(flight.Id()),
      SpawnTime(spawnTime),
      ArrivingStatus(arrivingStatus),
      FlightEmbarkLimitTime(isDeparture ? flight.DepartureTime() : std::numeric_limits<int64_t>::max()),
      IsDeparture(isDeparture) {
    // Set in the body because Id is declared before FlightId and would be initialised before it.
    // Passenger 12 departing on "L0-180P-4H" becomes "L0-180P-4H_12_True".
    Id = GetPassengerId(FlightId, isDeparture, passengerIndex);
    _waitingSystemIds[WaitingAreaType::BoardingGate] = flight.BoardingGateId;
}

std::string Passenger::GetPassengerId(const std::string& flightId, bool isDeparture, int passengerIndex) {
    return flightId + "_" + std::to_string(passengerIndex) + "_" + (isDeparture ? "True" : "False");
}

void Passenger::EnterWaitingArea(WaitingAreaType area, int64_t currentTime) {
    _currentWaitingArea = area;
    _currentWaitingAreaEnteredTime = currentTime;
}

void Passenger::LeaveWaitingArea(int64_t /*currentTime*/) {
    if (_currentWaitingArea == WaitingAreaType::None) throw std::logic_error(kNotInWaitingAreaError);
    _currentWaitingArea = WaitingAreaType::None;
}

void Passenger::LeaveQueuingSystem(int64_t currentTime) {
    if (_currentWaitingArea == WaitingAreaType::None) throw std::logic_error(kNotInWaitingSystemError);
    // Entering at 100 and leaving at 160 records 60. emplace keeps an existing record, so a second
    // pass through the same area throws and leaves the first time in place.
    if (!_queuingTimeRecord.emplace(_currentWaitingArea, currentTime - _currentSystemEnteredTime).second)
        throw std::logic_error("This passenger already has a queuing time for this area");
}

int64_t Passenger::GetQueuingTime(WaitingAreaType area) const {
    const auto it = _queuingTimeRecord.find(area);
    return it == _queuingTimeRecord.end() ? -1 : it->second;
}

// -1 stands for an area without an id; the constructor fills in the boarding gate alone.
int32_t Passenger::GetWaitingSystemId(WaitingAreaType area) const {
    const auto it = _waitingSystemIds.find(area);
    return it == _waitingSystemIds.end() ? -1 : it->second;
}

}  // namespace airport::Pellumbra
