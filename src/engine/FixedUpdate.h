#pragma once
// Fixed steps: every 0.02 s of scaled time one step, run by the frame loop after the Start phase
// and before the Updates (a frame may run none or several; a frozen time scale runs none). Steps
// are counted from the start of the run; a stream made here counts from its subscription.
#include <cstdint>

#include "rx/Observable.h"

namespace airport::engine {

class FixedUpdate {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    // 0, 1, 2, ... once per fixed step from the next one on. Never completes.
    static rx::Observable<int64_t> EveryFixedUpdate();
    // Fixed steps run since the start of the run.
    static int64_t StepCount();

private:
    friend class EngineLoop;
    // Adds the frame's scaled time and runs the steps now due.
    static void RunDueSteps(float scaledDelta);
};

}  // namespace airport::engine
