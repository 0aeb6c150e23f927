#pragma once
// The engine's whole scene object assembled: the simulation's managers and the scene's on one
// object "GameEngine", with the engine itself. Only the scene tier and above assemble a whole engine.
namespace airport {

class DateInfo;
class GameEngine;
class GameEngineInfo;
class SimulationEngineInfo;

class GameEngineScene {
public:
    // A new scene object "GameEngine" with the managers and the engine. Null configurations are
    // taken from the current content pack.
    static GameEngine* Create(GameEngineInfo* gameEngineConfig = nullptr, SimulationEngineInfo* simulationEngineConfig = nullptr,
                              const DateInfo* dateInfo = nullptr);
};

}  // namespace airport
