#pragma once
// The scene component that wires the game-play analytics no other component raises: at creation it
// sets the configuration's "log everything to the backend" flag, and once the game is ready it
// listens to
// - each buildable whose construction starts (added to the registry's inactive buildables): its
//   first validation logs "element_activated";
// - each upgrade purchase: "element_upgraded", then "catering_building_upgrade" or
//   "fuel_depot_upgrade" when the placed buildable of that unique id is of that kind;
// - each service vehicle added to the airport: the ends of its services log the catering, fuel
//   or inspection notation;
// - the app-rating answers: the first after that is not logged, the second is, none after it.
// Every subscription ends with the component.
#include "engine/MonoBehaviour.h"
#include "rx/CompositeDisposable.h"

namespace airport {

class AnalyticsInitializer : public engine::MonoBehaviour {
public:
    // The analytics configuration's flag (false unless set before the component wakes).
    void Configure(bool logEverythingToPlayFab) { _logEverythingToPlayFab = logEverythingToPlayFab; }

    // What the daily reports read of the scene (the placed buildables, the general-aviation
    // flights, the medium-haul licence) and of the tiers below it (recorded flights, passengers
    // welcomed, available services); set once by the executable.
    static void InstallDailySources();

protected:
    void Start() override;
    void OnDestroy() override { _tied.Dispose(); }

private:
    void RegisterListeners();

    bool _logEverythingToPlayFab = false;
    rx::CompositeDisposable _tied;
};

}  // namespace airport
