#pragma once
// The airport's pushback and stair trucks as the engine manages them. It holds none yet: the
// built-in pushback truck is built at start-up (StartingVehicles) and registered as
// SimulationEngine::DefaultPushbackTruck, and the depots' trucks join with the vehicle depots;
// this component takes both over once it lists the trucks. It exists so that the engine finds its
// five managers.
#include "engine/MonoBehaviour.h"

namespace airport {

class GameEngineGlobalVehiclesManager : public engine::MonoBehaviour {};

}  // namespace airport
