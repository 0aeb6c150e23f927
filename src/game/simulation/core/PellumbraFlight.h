#pragma once
// The flight record of the passenger flow model: its aircraft (name and seats), haul, landing
// and stay. Built from a planned passenger flight, it keeps flight number 0, so its id names
// only the haul, the seats and the stay hours.
#include <cstdint>
#include <string>

namespace airport {
class AircraftModel;
class PAXFlight;
}  // namespace airport

namespace airport::Pellumbra {

enum class FlightType { ShortHaul = 0, MediumHaul = 1, LongHaul = 2 };

class Aircraft {
public:
    Aircraft() = default;
    explicit Aircraft(const AircraftModel& model);

    std::string Name;
    int32_t Pax = 0;
};

class Flight {
public:
    Flight() = default;
    // LandingTime from its theoretical landing start, then its aircraft model.
    explicit Flight(const PAXFlight& flight);

    int64_t FlightNumber = 0;
    Pellumbra::Aircraft Aircraft;
    FlightType Type = FlightType::ShortHaul;
    int32_t BoardingGateId = 0;
    int64_t LandingTime = 900;
    int64_t BoardingDurationSec = 1800;
    int64_t ParkingDurationSec = 14400;

    int32_t Pax() const { return Aircraft.Pax; }
    int64_t DisembarkationStartTime() const { return LandingTime; }
    int64_t DepartureTime() const { return LandingTime + ParkingDurationSec; }
    int64_t BoardingStartTime() const { return DepartureTime() - BoardingDurationSec; }
    // "{type letter}{number}-{pax}P-{stay hours}H".
    std::string Id() const;
    // "{type letter}{number} - G{gate} - {aircraft} - {pax} pax - {hh:mm:ss of landing} - {stay hours}h".
    std::string Name() const;
    std::string ToString() const { return Name(); }

    // The aircraft, boarding duration, stay and haul of the model (a general-aviation haul keeps
    // the current Type). A model without aircraft type changes only the aircraft.
    void SetAircraftModel(const AircraftModel& aircraftModel);
};

char FlightTypeLetter(FlightType type);

}  // namespace airport::Pellumbra
