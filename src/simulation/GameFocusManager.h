#pragma once
// Focus, pause and quit of the game, as far as the simulation host needs it today: whether the
// game counts as paused (set while a catch-up replays an absence).
#include "rx/ReactiveProperty.h"

namespace airport {

class GameFocusManager {
public:
    static rx::ReactiveProperty<bool>& GameIsPaused();
};

}  // namespace airport
