#pragma once
// The fast-forward after a short absence: the live simulation runs at the default speed times a
// multiplier until the game time reaches the saved game date plus the absence at the default
// speed, then returns to the default speed. CatchUpIsRunning is true while it runs (the save
// manager refuses to save meanwhile). Two fast-forwards never overlap: starting one, or a return
// to the game while one runs, first ends the one under way (EndCatchUp).
#include <cstdint>

#include "engine/Routine.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class DatabaseUserSave;

class GameCatchUp {
public:
    static constexpr const char* kCatchUpTextKey = "Simulation/CatchUpIsRunning";

    static rx::ReactiveProperty<bool>& CatchUpIsRunning();

    // Shows the overlay (request CatchUp), raises CatchUpIsRunning, multiplies the default speed
    // and runs GameCatchUpRoutine to the target; at its end the default speed is back, the
    // overlay hidden, the flag lowered and GameFocusManager::GameIsPaused false.
    static void RunGameCatchUp(DatabaseUserSave& userSave, int64_t timePassedSinceLastSession, int catchUpSpeedMultiplier);
    // Ends at the first frame (after the Updates) in which GameEngine::GetTime() is at or after
    // currentRealTime (a game time); the first check is in the next frame.
    static engine::Routine GameCatchUpRoutine(int64_t currentRealTime);
    // Ends a fast-forward under way at once: the default speed back, the flag lowered, the overlay
    // hidden; its routine is stopped, so its completion never runs. GameIsPaused is left as it
    // is. Nothing when none runs.
    static void EndCatchUp();
};

}  // namespace airport
