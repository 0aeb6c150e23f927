#pragma once
// The airport's pushback and stair trucks, not simulated yet (the engine vehicles will live here).
// The component exists so that the engine finds its five managers.
#include "engine/MonoBehaviour.h"

namespace airport {

class GameEngineGlobalVehiclesManager : public engine::MonoBehaviour {};

}  // namespace airport
