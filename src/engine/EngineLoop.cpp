/*
 * Drives a frame as a fixed sequence of phases and keeps one shared record of whether a frame is
 * running and which phase it is in. RunFrame checks its argument, opens a scope that marks the
 * frame, advances time, then hands control in turn to input, lifecycle callbacks, routines and the
 * rx loop. Objects marked for destruction go last, and the graveyard is flushed only after the
 * scope has closed. Step moves the two clocks by the frame's length before each RunFrame, so code
 * in the frame reads the new time.
 */
#include "engine/EngineLoop.h"

#include "engine/TriggerContacts.h"
#include "engine/WebRequest.h"

#include <cmath>
#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "base/TimeSpan.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/FixedUpdate.h"
#include "engine/Time.h"
#include "engine/detail/Lifecycle.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "rx/Clock.h"
#include "rx/FrameLoop.h"

namespace airport::engine {

using detail::Lifecycle;
using detail::Routines;

namespace {

struct State {
    bool inFrame = false;
    FramePhase phase = FramePhase::None;
};
State& S() {
    static State state;
    return state;
}
const RuntimeReset kReset("engine.EngineLoop", [] { S() = State{}; });

// Contains a throw to one step: the rest of that step is lost, the exception is logged and the
// next step still runs.
template <class F>
void RxPhase(F&& phase) {
    try {
        phase();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

// Leaves the frame state consistent even if something unexpected escapes.
struct FrameScope {
    FrameScope() {
        S().inFrame = true;
        ++Lifecycle::DispatchDepth();
    }
    // Also runs when an exception unwinds the frame; with inFrame left true, the next RunFrame
    // would throw std::logic_error.
    ~FrameScope() {
        --Lifecycle::DispatchDepth();
        S().phase = FramePhase::None;
        S().inFrame = false;
    }
};

}  // namespace

void EngineLoop::RunFrame(double unscaledDeltaSeconds) {
    State& s = S();
    if (s.inFrame) throw std::logic_error("EngineLoop::RunFrame called from inside a frame");
    // NaN fails every comparison, so the negated >= rejects it along with negatives; isfinite then
    // stops infinity.
    if (!(unscaledDeltaSeconds >= 0.0) || !std::isfinite(unscaledDeltaSeconds))
        throw std::invalid_argument("EngineLoop::RunFrame needs a finite delta >= 0");
    {
        FrameScope scope;
        rx::FrameLoop::SetErrorHandler([](std::exception_ptr error) { Debug::LogException(std::move(error)); });
        Time::AdvanceFrame(unscaledDeltaSeconds);

        s.phase = FramePhase::BeginFrame;
        const rx::FrameInfo info{Time::FrameCount(),          Time::TimeAsDouble(),
                                 Time::UnscaledTimeAsDouble(), Time::RealtimeSinceStartupAsDouble(),
                                 Time::DeltaTime(),            Time::UnscaledDeltaTime()};
        RxPhase([&] { rx::FrameLoop::BeginFrame(info); });
        RxPhase([] { ui::Input::BeginFrame(); });
        // Web requests that ended since the last frame complete before the frame's code runs.
        RxPhase([] { WebRequest::DeliverCompleted(); });

        s.phase = FramePhase::Start;
        Lifecycle::RunStarts();
        // Taps reach the UI before the Updates read the frame's input, as the engine's event
        // system does.
        RxPhase([] { ui::EventSystem::ProcessFrame(); });

        RxPhase([] { FixedUpdate::RunDueSteps(Time::DeltaTime()); });
        RxPhase([] { TriggerContacts::Step(); });

        s.phase = FramePhase::Update;
        Lifecycle::RunUpdates();

        s.phase = FramePhase::AfterUpdate;
        Routines::RunAfterUpdate();
        RxPhase([] { rx::FrameLoop::Update(); });

        s.phase = FramePhase::LateUpdate;
        Lifecycle::RunLateUpdates();
        RxPhase([] { rx::FrameLoop::LateUpdate(); });

        s.phase = FramePhase::EndOfFrame;
        Routines::RunEndOfFrame();
        RxPhase([] { rx::FrameLoop::EndOfFrame(); });
        // Comes after the end-of-frame callbacks, so these still run before objects marked by
        // Destroy go away.
        Lifecycle::ProcessDestroys();
        Lifecycle::CompactUpdateList();
    }
    Lifecycle::FlushGraveyard();
}

void EngineLoop::Step(int frames, double dt) {
    if (frames < 0) throw std::invalid_argument("EngineLoop::Step needs frames >= 0");
    if (!(dt >= 0.0) || !std::isfinite(dt)) throw std::invalid_argument("EngineLoop::Step needs a finite dt >= 0");
    // Rounded to whole ticks: at ten million ticks a second, 1/60 s becomes 166667 ticks, while
    // RunFrame gets the unrounded dt.
    const TimeSpan span = TimeSpan::FromTicks(std::llround(dt * TimeSpan::TicksPerSecond));
    for (int i = 0; i < frames; ++i) {
        // Checked on each pass because frame code may have changed the mode; starting from the
        // current reading keeps the clock from jumping.
        if (!rx::Clock::IsManual()) rx::Clock::UseManual(rx::Clock::Now());
        rx::Clock::Advance(span);
        if (!Clock::IsManual()) Clock::SetManualTicks(Clock::UtcNowTicks());
        Clock::Advance(span);
        RunFrame(dt);
    }
}

bool EngineLoop::HasWorkForNextFrame() {
    return detail::Routines::AnyDueNextFrame() || rx::FrameLoop::HasWorkForFrame(Time::FrameCount() + 1);
}

bool EngineLoop::InFrame() { return S().inFrame; }
FramePhase EngineLoop::Phase() { return S().phase; }

}  // namespace airport::engine
