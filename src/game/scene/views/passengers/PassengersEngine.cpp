#include "game/scene/views/passengers/PassengersEngine.h"

#include "game/scene/views/Passenger.h"
#include "game/scene/views/PassengerGenerator.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"

namespace airport {

std::vector<int> PassengersEngine::Schedule(int n, int& currentIndex) {
    std::vector<int> indexes;
    if (n <= 0) return indexes;
    if (n <= MaxPassengersToProcessPerFrame) {
        indexes.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) indexes[static_cast<size_t>(i)] = i;
        currentIndex = n;
        return indexes;
    }
    indexes.reserve(MaxPassengersToProcessPerFrame);
    const int start = currentIndex % n;
    for (int k = 0; k < MaxPassengersToProcessPerFrame; ++k) indexes.push_back((start + k) % n);
    currentIndex = indexes.back() + 1;
    return indexes;
}

void PassengersEngine::Update() {
    if (LightSimulation::SimulationIsRunning().Value()) return;
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    // No passenger steps a twin that has left the world: their objects go first.
    if (PassengerGenerator* generator = PassengerGenerator::Instance()) generator->SyncPassengerViewsIfNeeded();
    rx::ReactiveCollection<Passenger*>& passengers = engine->Passengers();
    const int n = passengers.Count();
    if (n == 0) return;
    std::vector<int> indexes = Schedule(n, _currentIndex);
    // The objects of this frame, taken before any step: a step changes no list, but stays safe if one does.
    std::vector<Passenger*> stepped;
    stepped.reserve(indexes.size());
    for (const int i : indexes) stepped.push_back(passengers.Get(i));
    for (Passenger* passenger : stepped)
        if (passenger && passenger->GetEnginePassenger()) passenger->InGameSimulation();
}

}  // namespace airport
