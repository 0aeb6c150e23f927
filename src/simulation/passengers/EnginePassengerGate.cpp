// The gate area: between security and the call for boarding a departing passenger works through
// its wanted services (shops, PAX services, seats) and roams the gate area in between.
#include "simulation/passengers/EnginePassenger.h"

#include "simulation/GameEngine.h"

namespace airport {

// Being filled in by the gate-area behaviour; until then the hand-over records when it was asked
// for and shopping does nothing.
void EnginePassenger::ManageInGameGate() {}
void EnginePassenger::BeginGateProcess() { _beginGateProcessTime = GameEngine::GetTime(); }
void EnginePassenger::NotShoppingAnymore() { _shopping = false; }

}  // namespace airport
