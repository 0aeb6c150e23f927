/*
 * Turns a planned passenger flight into a flat record of seats, haul, landing and stay, and writes
 * that record as text. The constructor takes the landing time first and then hands the aircraft
 * model, if there is one, to SetAircraftModel, which overwrites the default haul and durations.
 * The id and name are built from the fields at each call, so they change whenever a field does.
 */
#include "game/simulation/core/PellumbraFlight.h"

#include <cstdio>

#include "game/data/config/AircraftModel.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/simulation/core/PAXFlight.h"

namespace airport::Pellumbra {

// Short haul leaves the switch and shares the final return with any value outside the enum, so the
// result is a letter in all cases.
char FlightTypeLetter(FlightType type) {
    switch (type) {
        case FlightType::MediumHaul: return 'M';
        case FlightType::LongHaul: return 'L';
        case FlightType::ShortHaul: break;
    }
    return 'S';
}

Aircraft::Aircraft(const AircraftModel& model) : Name(model.Name()), Pax(model.Pax()) {}

Flight::Flight(const PAXFlight& flight) : LandingTime(flight.TheoreticalLandingStartTime()) {
    if (const AircraftModel* model = flight.AircraftModel()) SetAircraftModel(*model);
}

std::string Flight::Id() const {
    // Whole hours only: a long haul with number 0, 180 seats and a stay of 16200 s gives
    // "L0-180P-4H".
    return std::string(1, FlightTypeLetter(Type)) + std::to_string(FlightNumber) + "-" + std::to_string(Pax()) + "P-" +
           std::to_string(ParkingDurationSec / 3600) + "H";
}

std::string Flight::Name() const {
    // A negative landing time is written with a leading minus, as a negative duration is.
    const int64_t magnitude = LandingTime < 0 ? -(LandingTime % 86400) : LandingTime % 86400;
    // The day count is dropped before formatting: 90061 s gives "01:01:01" and -900 s gives
    // "-00:15:00".
    char clock[16];
    std::snprintf(clock, sizeof clock, "%s%02lld:%02lld:%02lld", LandingTime < 0 ? "-" : "",
                  static_cast<long long>(magnitude / 3600), static_cast<long long>(magnitude / 60 % 60),
                  static_cast<long long>(magnitude % 60));
    return std::string(1, FlightTypeLetter(Type)) + std::to_string(FlightNumber) + " - G" + std::to_string(BoardingGateId) +
           " - " + Aircraft.Name + " - " + std::to_string(Pax()) + " pax - " + clock + " - " +
           std::to_string(ParkingDurationSec / 3600) + "h";
}

void Flight::SetAircraftModel(const AircraftModel& aircraftModel) {
    // The member Aircraft hides the class of the same name in here, hence the qualified name.
    Aircraft = Pellumbra::Aircraft(aircraftModel);
    const PAXAircraftType* type = aircraftModel.AircraftType();
    if (type == nullptr) return;
    BoardingDurationSec = type->BoardingDuration();
    ParkingDurationSec = type->TotalStayDuration();
    switch (type->GetHaulType()) {
        case HaulType::ShortHaul: Type = FlightType::ShortHaul; break;
        case HaulType::MediumHaul: Type = FlightType::MediumHaul; break;
        case HaulType::LongHaul: Type = FlightType::LongHaul; break;
        case HaulType::GeneralAviation: break;
    }
}

}  // namespace airport::Pellumbra
