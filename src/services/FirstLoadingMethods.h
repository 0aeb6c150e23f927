#pragma once
// Start-up's game-data step. The executable has no loading scene: RunGameDataInitialization makes
// the game-data initializer in the scene, configures it from the current content pack, starts it
// (InitializeGameData), lets the content system report ready (local content only, see
// ContentRuntimeConfig) and runs frames until ContentLoaded rises or the chain stores its error:
// back to back while a loading step is ready for the next frame, in real time at the frame rate
// while the chain waits for time to pass. Every waiting stage of the chain has a time-out, so
// this ends.
#include <string>

namespace airport {

struct GameDataStartResult {
    bool ok = false;
    std::string error;  // the reason when !ok
};

class FirstLoadingMethods {
public:
    // Starts the initializer in the scene; an error when there is none.
    static void InitializeGameData();
    // Needs a current content pack. Frames run at `frameRate` (> 0) frames a second.
    static GameDataStartResult RunGameDataInitialization(double frameRate = 60.0);
};

}  // namespace airport
