#pragma once
// The registry of placed buildables, still empty: placed buildables will register here. The
// component exists so that the engine finds its five managers.
#include "engine/MonoBehaviour.h"

namespace airport {

class GameEngineBuildableManager : public engine::MonoBehaviour {};

}  // namespace airport
