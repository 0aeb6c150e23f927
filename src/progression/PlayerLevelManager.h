#pragma once
// The player's level, as far as the foundation and the simulation host need it: the current level
// (from 1). Experience and level-ups are missing; the progression's level manager adds them.
#include "rx/ReactiveProperty.h"

namespace airport {

class PlayerLevelManager {
public:
    // Starts at 1; a subscriber gets the current value at once.
    static rx::ReactiveProperty<int>& CurrentLevel();
};

}  // namespace airport
