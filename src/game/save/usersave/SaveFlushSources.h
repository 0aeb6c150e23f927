#pragma once
// The simulation's objects whose stock the save writes only when it changed: the fuel depots, the
// shops and the catering buildings, as the save's flushes read them. The simulation fills the two lists (it owns the
// objects and their dirty flags); unset, a flush finds nothing to write.
#include <functional>
#include <string>
#include <vector>

#include "game/data/ledgerwick/Value.h"
#include "game/save/rows/CurrentFlightStateRow.h"

namespace airport {

struct DirtySaveValue {
    std::string uid;
    Ledgerwick::Value value;           // the column's value now
    std::function<void()> setClean;    // called once the value's write has landed
};

struct SaveFlushSources {
    // The fuel depots marked dirty, with their current fuel.
    std::function<std::vector<DirtySaveValue>()> dirtyFuelDepots;
    // The shops marked dirty, with their uncollected earnings.
    std::function<std::vector<DirtySaveValue>()> dirtyShops;
    // The catering buildings marked dirty, with their meal stock.
    std::function<std::vector<DirtySaveValue>()> dirtyCateringBuildings;
    // The service progress of every aircraft now in the simulation, in list order (the manual save's
    // "current_flight").
    std::function<std::vector<CurrentFlightStateRow>()> currentFlights;

    static SaveFlushSources& Hooks() {
        static SaveFlushSources hooks;
        return hooks;
    }
};

}  // namespace airport
