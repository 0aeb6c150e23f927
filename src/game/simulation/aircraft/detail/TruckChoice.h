#pragma once
// The choice of a truck for an aircraft, the same for stair and pushback trucks: the nearest truck
// (straight line to the ramp) that serves no aircraft, else the one available first; the first in
// list order on a tie. Gives its index (-1 for a list without trucks) and whether it is free.
#include <cstdint>
#include <vector>

#include "engine/Vector3.h"
#include "game/data/core/Utils.h"

namespace airport::detail {

template <class Truck>
int ChooseTruck(const std::vector<Truck*>& trucks, engine::Vector3 rampPosition, bool& isFree) {
    int nearest = -1;
    float nearestDistance = 0.0f;
    int earliest = -1;
    for (int i = 0; i < static_cast<int>(trucks.size()); ++i) {
        const Truck* truck = trucks[static_cast<size_t>(i)];
        if (!truck) continue;
        if (earliest < 0 ||
            truck->TheoreticalNextTimeItIsAvailable() < trucks[static_cast<size_t>(earliest)]->TheoreticalNextTimeItIsAvailable())
            earliest = i;
        if (truck->ServingAircraft().Value()) continue;
        const float distance = engine::Vector3::Distance(truck->Position(), rampPosition);
        if (nearest < 0 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    isFree = nearest >= 0;
    return isFree ? nearest : earliest;
}

// The offline choice: the truck whose reservations leave it free first, from requestTime, for its
// whole process for this aircraft; then the nearest to the ramp; the first in list order on a tie.
// Gives its index (-1 without trucks) and that first availability.
template <class Truck, class Aircraft>
int ChooseTruckOffline(const std::vector<Truck*>& trucks, engine::Vector3 rampPosition, int64_t requestTime, Aircraft* aircraft,
                       int64_t& firstAvailability) {
    int chosen = -1;
    float chosenDistance = 0.0f;
    for (int i = 0; i < static_cast<int>(trucks.size()); ++i) {
        Truck* truck = trucks[static_cast<size_t>(i)];
        if (!truck) continue;
        const int64_t available =
            Utils::FindFirstAvailabilityInReservations(truck->SimulationReservations(), requestTime, truck->TimeForTheoreticalFullProcess(aircraft));
        const float distance = engine::Vector3::Distance(truck->Position(), rampPosition);
        if (chosen < 0 || available < firstAvailability || (available == firstAvailability && distance < chosenDistance)) {
            chosen = i;
            firstAvailability = available;
            chosenDistance = distance;
        }
    }
    return chosen;
}

}  // namespace airport::detail
