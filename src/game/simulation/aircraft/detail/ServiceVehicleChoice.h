#pragma once
// What the three offline service computers share: the choice of a vehicle among the buildings of
// one kind (the earliest free slot between its reservations) and the start of its offline service,
// at once or, when the vehicle is still serving another aircraft, once it stops (during the
// catch-up) or in play's queue (after it).
#include <cstdint>
#include <vector>

namespace airport {

class IEngineAircraft;
class IEngineServiceEquipment;
class IEngineServiceVehicle;
class IEngineVehicle;

namespace detail {

struct ServiceVehicleCandidate {
    IEngineVehicle* vehicle = nullptr;
    IEngineServiceVehicle* service = nullptr;
    int64_t first = 0;  // earliest start at or after the request between the vehicle's reservations
};

// The vehicles of `building` that can serve the aircraft between requestTime and maximumTime, in
// the building's order.
std::vector<ServiceVehicleCandidate> ServiceVehicleCandidates(const IEngineServiceEquipment& building, IEngineAircraft* aircraft,
                                                              int64_t requestTime, int64_t maximumTime);

// The chosen vehicle's offline service of the aircraft from max(requestTime, first).
void StartOfflineService(const ServiceVehicleCandidate& chosen, int64_t saveTime, int64_t now, IEngineAircraft* aircraft,
                         int64_t requestTime, float quantity);

}  // namespace detail
}  // namespace airport
