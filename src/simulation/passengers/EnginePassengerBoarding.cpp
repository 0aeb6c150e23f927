// The two ends of a passenger's journey in play: boarding (the call, the boarding desk, the walk
// and warp to the aircraft door) and arrival (the door, the warp into the terminal, police control,
// the exit), and the clean-up of passengers whose flight left or was cancelled without them.
#include "simulation/passengers/EnginePassenger.h"

#include "simulation/GameEngine.h"

namespace airport {

// Being filled in by the boarding and arrival steps; until then the hand-overs record when they
// were asked for and the steps do nothing.
void EnginePassenger::CallForBoarding(airport::EngineAircraft* aircraft, int64_t) { _engineAircraft = aircraft; }
void EnginePassenger::InitBoardingDeskProcess(int64_t) {}
void EnginePassenger::GoToBoardingDesk(bool) {}
void EnginePassenger::GoToBoardingDesk(airport::EngineAircraft* engineAircraft) { _engineAircraft = engineAircraft; }
void EnginePassenger::DirectlyGoToBoardingDesk(int64_t now, bool) { _directlyGoToBoardingDeskTime = now; }
void EnginePassenger::BoardingProcess() {}
void EnginePassenger::CountPassengerAsBoarded() {}
void EnginePassenger::ManageBoardingAfterBoardingDesk() {}
bool EnginePassenger::IsAtRampInsideWarpPoint() const { return false; }
void EnginePassenger::GoToRampInsideWarpPoint() {}
void EnginePassenger::RampWarp(engine::Vector3, const std::function<void()>&) {}
void EnginePassenger::CheckIfIsAtAircraft() {}
void EnginePassenger::GoToRampFromAircraft() {}
void EnginePassenger::WarpInsideAirportIfNeeded() {}
void EnginePassenger::GoToExit() { _goToExitTime = GameEngine::GetTime(); }
void EnginePassenger::SetIsGoingToTerminalExit() {}
void EnginePassenger::CheckIfIsAtEntry() {}
bool EnginePassenger::AircraftAlreadyLeftRamp(int64_t) const { return false; }
bool EnginePassenger::DestroyPassengerIfAircraftLeft(int64_t) { return false; }
void EnginePassenger::ClearCurrentlyUsedEquipments(int64_t) {}

}  // namespace airport
