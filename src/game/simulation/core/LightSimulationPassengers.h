#pragma once
// The passenger side of one chunk of the offline replay (the chain in LightSimulation.cpp calls
// these): each aircraft's passengers are made after its own steps (departing ones from the
// departure flow up to the chunk's end, the spawner taking the rest; arriving ones from its
// disembarkation), then every passenger of a stage is moved through it together, in the order in
// which they reached it. A passenger inside a stage at the end of the last chunk is handed to the
// live engine where the stage placed it (NeedsWarp); one whose aircraft has left the ramp, or who
// would miss it, is destroyed as having missed its flight; one done with its journey (aboard, or
// out of the terminal) is destroyed. After the stages the departing passengers past security
// shop in the order of the times at which they are free, and each flight whose aircraft is gone
// has its performance processed once.
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/Routine.h"

namespace airport {

class EngineAircraft;
class EnginePassenger;
class IEngineAircraft;
class PAXFlight;

namespace light_simulation_passengers {

// Passengers of the shopping queue at a time; refilled below half of it.
constexpr int kMaxPassengersInShoppingSortedList = 1000;
// The shopping step yields a frame every this many processed flights.
constexpr int kProcessedFlightsPerFrame = 10;

// The shopping queue: passengers keyed by the time at which they are next free, served earliest
// first; among equal times the one inserted last comes first. It is fed from the passengers past
// security in order of their exit, at most kMaxPassengersInShoppingSortedList at a time, and
// refilled by as many once it holds fewer than half of that.
class ShoppingQueue {
public:
    // (security exit, passenger), in order of exit; the first batch is fed at once.
    explicit ShoppingQueue(std::vector<std::pair<int64_t, EnginePassenger*>> bySecurityExit);
    bool Empty() const { return _queue.empty(); }
    size_t Size() const { return _queue.size(); }
    size_t Fed() const { return _nextToFeed; }
    std::pair<int64_t, EnginePassenger*> Front() const { return *_queue.begin(); }
    void PopFront() { _queue.erase(_queue.begin()); }
    void Insert(int64_t time, EnginePassenger* passenger) { _queue.emplace_hint(_queue.lower_bound(time), time, passenger); }
    void RefillIfNeeded();

private:
    void Feed();
    std::vector<std::pair<int64_t, EnginePassenger*>> _waiting;
    size_t _nextToFeed = 0;
    std::multimap<int64_t, EnginePassenger*> _queue;
};

// The latest time at which a passenger past security may still shop in the replay up to `now`:
// the stop before its wave's planned boarding, and no later than the last moment that leaves it
// the minimum time to shop.
int64_t ShoppingLimit(const EnginePassenger& passenger, int64_t now, int64_t minimumTimeToShop);

// After the aircraft's own steps: its departing and arriving passengers join the chunk's lists.
void AddPassengersToSimulationIfNeeded(int64_t now, IEngineAircraft& aircraft);
// The flight's departing passengers who reached the airport by `now` (none before its passenger
// window), each made with its arrival as spawn time; the flight's spawner is given those to come.
std::vector<EnginePassenger*> GetOnDeparturePassengers(int64_t now, PAXFlight& flight, EngineAircraft& aircraft);

engine::Routine SimulateOnDeparturePassengers(int64_t userSaveTime, int64_t now);
engine::Routine SimulateOnDeparturePassengersShopping(int64_t userSaveTime, int64_t now);
engine::Routine InitCurrentlyBoardingPassengers();
engine::Routine EarnShopMoney();
engine::Routine SimulateOnArrivalPassengers(int64_t userSaveTime, int64_t now);

}  // namespace light_simulation_passengers
}  // namespace airport
