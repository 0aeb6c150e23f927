// The frame loop: phase order (components, routines and the reactive library's hooks) and Time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/support/Probe.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "rx/Clock.h"
#include "rx/FrameStreams.h"
#include "rx/Scheduler.h"
#include "rx/TimeOperators.h"
#include "rx/detail/FrameHooks.h"

namespace airport::engine {
namespace {

using testing::EventLog;
using testing::Probe;
using testing::Take;
using ::testing::ElementsAre;

// Yields before it logs, so starting it records nothing; each later frame resumes it once, after
// the Update calls. It has no end of its own.
Routine EveryFrame(EventLog* log) {
    for (;;) {
        co_yield nullptr;
        log->push_back("routine:after-update");
    }
}

Routine EveryEndOfFrame(EventLog* log) {
    for (;;) {
        co_yield WaitForEndOfFrame{};
        log->push_back("routine:end-of-frame");
    }
}

TEST(CoreFrame, PhasesRunInOrder) {
    EventLog log;
    Probe::Hooks hooks;
    hooks.update = [&](Probe&) {
        // Both actions are queued from inside Update and must run later in the same frame, each in
        // its own phase, not at once and not a frame later.
        rx::Scheduler::MainThread().Schedule([&] { log.push_back("rx:main-thread queue"); });
        rx::Scheduler::MainThreadEndOfFrame().Schedule([&] { log.push_back("rx:end-of-frame queue"); });
    };
    Probe* p = GameObject::Create("P")->AddComponent<Probe>(&log, "P", hooks);
    p->StartCoroutine(EveryFrame(&log));
    p->StartCoroutine(EveryEndOfFrame(&log));
    auto update = rx::EveryUpdate().Subscribe([&](int64_t) { log.push_back("rx:update"); });
    auto late = rx::EveryLateUpdate().Subscribe([&](int64_t) { log.push_back("rx:late-update"); });
    auto end = rx::EveryEndOfFrame().Subscribe([&](int64_t) { log.push_back("rx:end-of-frame"); });
    // The first frame also contains the one-time start of the component and the routines. Its
    // events are taken out of the log, so the next step shows a settled frame alone.
    EngineLoop::Step();
    Take(log);

    EngineLoop::Step();
    // ElementsAre fixes the complete sequence. After Update come the routines, then the update
    // stream, then the main-thread queue; at the end of the frame, however, the queue runs before
    // the stream.
    EXPECT_THAT(Take(log), ElementsAre("P:Update", "routine:after-update", "rx:update", "rx:main-thread queue",
                                       "P:LateUpdate", "rx:late-update", "routine:end-of-frame",
                                       "rx:end-of-frame queue", "rx:end-of-frame"));
    // The handlers write to the local log by reference, so they are ended before it goes out of
    // scope.
    update.Dispose();
    late.Dispose();
    end.Dispose();
}

TEST(CoreFrame, ReactiveErrorsAreLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    Debug::SetStandardErrorEnabled(false);
    EventLog log;
    // The probe is the witness: its LateUpdate comes after the update stream that throws, so
    // seeing it proves that the rest of the frame still ran.
    GameObject::Create("P")->AddComponent<Probe>(&log, "P");
    auto failing = rx::EveryUpdate().Subscribe([](int64_t) { throw std::runtime_error("rx tick failed"); });
    EngineLoop::Step(2);
    EXPECT_THAT(Take(log), ::testing::Contains("P:LateUpdate"));
    EXPECT_FALSE(capture.Messages(LogType::Exception).empty());
    EXPECT_EQ(capture.Messages(LogType::Exception).front(), "rx tick failed");
    failing.Dispose();
}

// A loop waiting for work (the start-up's) runs the next frame at once for work that needs no time
// to pass, and sleeps for work that does (a time-out, a wait on game time).
TEST(CoreFrame, WorkForTheNextFrameIsWhatNeedsNoTimeToPass) {
    // One frame first, so that anything already queued is worked off and the first check starts
    // from an idle loop.
    EngineLoop::Step(1);
    EXPECT_FALSE(EngineLoop::HasWorkForNextFrame());
    {
        // This timer stays pending through the whole block, yet the answer is still false after
        // the frame timer is disposed: a wait on time does not count as work for the next frame.
        auto waitingOnTime = rx::Timer(TimeSpan::FromSeconds(1), rx::Scheduler::MainThreadRealTime()).Subscribe([](int64_t) {});
        auto waitingOnFrames = rx::TimerFrame(3).Subscribe([](int64_t) {});
        EXPECT_FALSE(EngineLoop::HasWorkForNextFrame());
        EngineLoop::Step(1);
        EXPECT_FALSE(EngineLoop::HasWorkForNextFrame());
        EngineLoop::Step(1);
        // Two of the three frames have passed, so the timer is due in the very next one; before
        // that, its wait did not count.
        EXPECT_TRUE(EngineLoop::HasWorkForNextFrame());
        waitingOnFrames.Dispose();
        EXPECT_FALSE(EngineLoop::HasWorkForNextFrame());
        waitingOnTime.Dispose();
    }
    int ran = 0;
    auto nextFrame = rx::NextFrame().Subscribe([&ran](const rx::Unit&) { ++ran; });
    EXPECT_TRUE(EngineLoop::HasWorkForNextFrame());
    EngineLoop::Step(1);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(EngineLoop::HasWorkForNextFrame());
    auto posted = rx::detail::PostToMainThread([&ran] { ++ran; });
    EXPECT_TRUE(EngineLoop::HasWorkForNextFrame());
    // Cancelling a posted action withdraws it from the queue, so it no longer asks for a frame.
    posted.Dispose();
    EXPECT_FALSE(EngineLoop::HasWorkForNextFrame());
}

TEST(CoreFrame, TimeScalingClampingAndCounts) {
    // Holds only if no frame has been stepped since the engine state was last reset; the counts
    // below start from this zero.
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    struct Row {
        double dt;
        float timeScale;
        float deltaTime;
        float unscaledDelta;
        float time;
        float unscaledTime;
    };
    const float third = 1.0f / 3.0f;
    // The rows build on each other, so their order matters: scaled time goes 0.25, then 0.25 +
    // 0.25 * 2 = 0.75, then 0.75 + 1/3, and then stands still at scale 0. Row two shows that the
    // cap applies before scaling, since its 0.5 is above 1/3 and is kept. Unscaled time is never
    // capped.
    const std::vector<Row> rows = {
        {0.25, 1.0f, 0.25f, 0.25f, 0.25f, 0.25f},
        {0.25, 2.0f, 0.5f, 0.25f, 0.75f, 0.5f},
        {0.5, 1.0f, third, 0.5f, 0.75f + third, 1.0f},  // clamped to MaximumDeltaTime
        {0.25, 0.0f, 0.0f, 0.25f, 0.75f + third, 1.25f},
    };
    int frame = 0;
    double realtimeAfterFirst = 0;
    for (const Row& r : rows) {
        Time::SetTimeScale(r.timeScale);
        EngineLoop::Step(1, r.dt);
        ++frame;
        // Taken after the first frame, so the difference checked below covers the other three:
        // 0.25 + 0.5 + 0.25 = 1 second.
        if (frame == 1) realtimeAfterFirst = Time::RealtimeSinceStartupAsDouble();
        EXPECT_EQ(Time::FrameCount(), frame);
        EXPECT_FLOAT_EQ(Time::DeltaTime(), r.deltaTime) << "frame " << frame;
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), r.unscaledDelta) << "frame " << frame;
        EXPECT_FLOAT_EQ(Time::time(), r.time) << "frame " << frame;
        EXPECT_FLOAT_EQ(Time::UnscaledTime(), r.unscaledTime) << "frame " << frame;
    }
    EXPECT_TRUE(rx::Clock::IsManual()) << "stepping puts the real-time clock in manual mode";
    EXPECT_NEAR(Time::RealtimeSinceStartupAsDouble() - realtimeAfterFirst, 1.0, 1e-6) << "real time ignores the scale";
    // A cap of zero would stop scaled time altogether, so it is refused with an exception.
    EXPECT_THROW(Time::SetMaximumDeltaTime(0.0f), std::invalid_argument);
}

TEST(CoreFrame, ASteppedSecondIsCappedToTheMaximumDelta) {
    // One step is one frame: a 1 s step gives scaled time (and scaled timers) only the cap.
    rx::Clock::UseManual();
    int fired = 0;
    // Without a scheduler argument the timer runs on scaled time, unlike one given
    // MainThreadRealTime, so the cap delays it.
    auto timer = rx::Timer(TimeSpan::FromSeconds(1)).Subscribe([&](int64_t) { ++fired; });
    const TimeSpan realStart = rx::Clock::Now();
    EngineLoop::Step(1, 1.0);
    EXPECT_FLOAT_EQ(Time::time(), Time::MaximumDeltaTime());
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 1.0f);
    EXPECT_EQ(rx::Clock::Now() - realStart, TimeSpan::FromSeconds(1));
    // A full second has passed in real time, but only the capped part of it counted for the timer.
    EXPECT_EQ(fired, 0);

    // A second of scaled time in frames within the cap.
    EngineLoop::Step(60, 1.0 / 60.0);
    // The 60 frames add 60 * 1/60 = 1 second to the capped first step. The timer is due within
    // them and must fire once, not repeat.
    EXPECT_NEAR(Time::TimeAsDouble(), 1.0 + Time::MaximumDeltaTime(), 1e-6);
    EXPECT_EQ(fired, 1);
}

TEST(CoreFrame, FramesAreNotReentrant) {
    LogCapture capture;
    Debug::SetStandardErrorEnabled(false);
    EventLog log;
    Probe::Hooks hooks;
    // Asks for a frame from inside a frame. The inner call must throw instead of running the
    // phases again, and the exception is caught and logged like any other from an Update.
    hooks.update = [](Probe&) { EngineLoop::Step(); };
    GameObject::Create("P")->AddComponent<Probe>(&log, "P", hooks);
    EngineLoop::Step();
    EXPECT_EQ(capture.Messages(LogType::Exception).size(), 1u);
    // The refused call must not leave the loop marked as busy, or later steps would be refused as
    // well.
    EXPECT_FALSE(EngineLoop::InFrame());
    EXPECT_EQ(EngineLoop::Phase(), FramePhase::None);
}

}  // namespace
}  // namespace airport::engine
