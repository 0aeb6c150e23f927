#pragma once
// The frame loop. One frame runs, in this order:
//   1. Time advances; rx::FrameLoop::BeginFrame(frame info); the queued input becomes the frame's
//      (ui::Input)
//   2. Start phase: pending Start calls (including components that Start itself adds); then the
//      UI event system delivers taps, long presses and drags (ui::EventSystem)
//   2b. the fixed steps now due (engine/FixedUpdate.h: one per 0.02 s of scaled time)
//   3. Update phase: Update of every started, enabled behaviour on an active object
//   4. routines resumed after the Updates (next frame, WaitForSeconds[Realtime], WaitUntil/While,
//      waits on other routines)
//   5. rx::FrameLoop::Update (rx timers, EveryUpdate, main-thread queue)
//   6. LateUpdate of the same behaviours; 7. rx::FrameLoop::LateUpdate
//   8. end of frame: routines waiting for the end of frame; rx::FrameLoop::EndOfFrame; then the
//      objects marked by Destroy (and due delayed destroys) are destroyed; memory of destroyed
//      objects is released
// Behaviours are updated in the order they started. Exceptions escaping any callback or step are
// logged and the frame goes on; an rx error handler that logs is installed for the phases.
#include <cstdint>

namespace airport::engine {

enum class FramePhase { None = 0, BeginFrame, Start, Update, AfterUpdate, LateUpdate, EndOfFrame };

class EngineLoop {
public:
    // Runs one frame whose real duration was `unscaledDeltaSeconds` (>= 0). Not reentrant
    // (std::logic_error when called from inside a frame).
    static void RunFrame(double unscaledDeltaSeconds);

    // Test stepping in manual time: for each of `frames` frames, puts rx::Clock in manual mode (at
    // its current reading) and advances it by dt, advances the device clock (engine::Clock, made
    // manual at its current reading if needed) by dt, then runs the frame with delta dt.
    //
    // Each step is one frame, and the engine caps a frame's scaled time: a frame longer than
    // Time::MaximumDeltaTime() (1/3 s by default) adds only that much to Time::time() and to
    // scaled timers and delays, while unscaled time, real time and the device clock take the
    // whole dt. So Step(1, 1.0) moves scaled time by 1/3 s; to step a whole second of scaled time
    // use frames within the cap, e.g. Step(60, 1.0 / 60.0), or raise the maximum first.
    static void Step(int frames = 1, double dt = 1.0 / 60.0);

    // Whether the next frame has work that waits for no time to pass (a routine resuming in the
    // next frame, a stream's NextFrame or DelayFrame, posted main-thread work): a loop that waits for such work need not sleep before it.
    static bool HasWorkForNextFrame();

    static bool InFrame();
    static FramePhase Phase();
};

}  // namespace airport::engine
