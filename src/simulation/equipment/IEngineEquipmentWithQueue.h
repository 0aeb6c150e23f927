#pragma once
// A queued desk as a passenger holds it. The queued equipment brings the rest of the interface
// (points, waiting list, averages, queue and density estimates).
#include <vector>

namespace airport {

class EnginePassenger;

class IEngineEquipmentWithQueue {
public:
    virtual ~IEngineEquipmentWithQueue() = default;
    // The passengers assigned to the desk and not yet gone.
    virtual const std::vector<EnginePassenger*>& CurrentPassengers() const = 0;
    // Removes the first occurrence; nothing when absent.
    virtual void RemoveCurrentPassenger(EnginePassenger* passenger) = 0;
};

}  // namespace airport
