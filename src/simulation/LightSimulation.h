#pragma once
// The offline simulation's flags that the save's write path reads: SimulationIsRunning while an
// offline run replays an absence, SaveAuthorized while it writes its batched results at the end.
#include "rx/ReactiveProperty.h"

namespace airport {

class LightSimulation {
public:
    static rx::ReactiveProperty<bool>& SimulationIsRunning();
    static rx::ReactiveProperty<bool>& SaveAuthorized();
};

}  // namespace airport
