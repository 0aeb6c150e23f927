#pragma once
// The fast-forward catch-up after an absence; CatchUpIsRunning is true while it runs.
#include "rx/ReactiveProperty.h"

namespace airport {

class GameCatchUp {
public:
    static rx::ReactiveProperty<bool>& CatchUpIsRunning();
};

}  // namespace airport
