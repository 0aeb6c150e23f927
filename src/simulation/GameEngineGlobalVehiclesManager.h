#pragma once
// The airport's pushback and stair trucks. They come with their Part; the component exists so
// that the engine finds its five managers.
#include "engine/MonoBehaviour.h"

namespace airport {

class GameEngineGlobalVehiclesManager : public engine::MonoBehaviour {};

}  // namespace airport
