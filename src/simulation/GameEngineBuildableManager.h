#pragma once
// The registry of placed buildables. It comes with its Part; the component exists so that the
// engine finds its five managers.
#include "engine/MonoBehaviour.h"

namespace airport {

class GameEngineBuildableManager : public engine::MonoBehaviour {};

}  // namespace airport
