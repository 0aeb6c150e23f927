#pragma once
// The start-up operations that need no driver object: the game-data start, the content gate, the
// player-data stream, the game services' stream and the save load; and the headless frame loop
// that runs start-up until a condition holds.
#include <functional>
#include <string>
#include <utility>

#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

namespace airport {

struct GameDataStartResult {
    bool ok = false;
    std::string error;  // the reason when !ok
};

class FirstLoadingMethods {
public:
    // Starts the initializer in the scene; an error when there is none.
    static void InitializeGameData();
    // Once the player-data request has finished (succeeded or not) and then ContentLoaded is
    // true, runs the action once. Not tied to any object.
    static rx::Disposable SubscribeOnceToContentLoaded(std::function<void()> action);
    // The (finished, succeeded) pair of the player-data request, current value first; (true,
    // false) at once without a backend client.
    static rx::Observable<std::pair<bool, bool>> GetPlayFabUserDataObservable();
    // One unit value once the engine vendor's game services are initialised, on the main thread.
    static rx::Observable<rx::Unit> InitializeGameServicesObservable();
    // Loads the save and raises SaveFileLoaded, through the loader set below.
    static void LoadSave();
    // The save loader (LoadSave.Initialize) replaces what the executable sets here: opening or
    // creating the save and restoring what the game keeps of it so far. Unset, LoadSave logs an
    // error and start-up waits.
    static void SetSaveLoader(std::function<void()> loader);

    // Runs frames until `done` is true: back to back while a step is ready for the next frame,
    // otherwise at `frameRate` (> 0) frames a second of real time. `onFrame` (may be empty) runs
    // after each frame. Gives the number of frames run.
    static int64_t RunFramesUntil(const std::function<bool()>& done, double frameRate = 60.0, const std::function<void()>& onFrame = {});

    // The game-data chain alone, for runs without the start-up driver: makes and configures the
    // initializer from the current content pack, lets the content system report ready with the
    // pack's content only, and runs frames until ContentLoaded or the chain's error.
    static GameDataStartResult RunGameDataInitialization(double frameRate = 60.0);
};

}  // namespace airport
