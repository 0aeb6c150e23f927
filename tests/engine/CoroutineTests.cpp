// Routines: when each kind of wait resumes, nesting, stopping, and errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "engine/support/Probe.h"
#include "engine/Debug.h"
#include "engine/Time.h"

namespace airport::engine {
namespace {

using testing::EventLog;
using testing::Probe;
using testing::Take;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records, through its destructor, that a routine frame was destroyed.
struct FrameGuard {
    // The flag belongs to the test and must outlive the routine frame, since the destructor writes
    // through this pointer.
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

// Logs one tick for each step and a last line when resumed after the final yield. With 2 steps
// that takes three runs: the start and two resumes.
Routine Ticker(EventLog* log, int steps) {
    for (int i = 0; i < steps; ++i) {
        log->push_back("tick " + std::to_string(i) + " @" + std::to_string(Time::FrameCount()));
        co_yield nullptr;
    }
    log->push_back("done @" + std::to_string(Time::FrameCount()));
}

// The wait is passed by value, so it lives in the routine's own frame. Nothing is logged before
// it, and the one entry tells the frame in which the wait ended.
template <class Wait>
Routine WaitThenLog(EventLog* log, Wait wait) {
    co_yield std::move(wait);
    log->push_back("resumed @" + std::to_string(Time::FrameCount()));
}

// Runs until something stops it. The step count shows whether it still resumes, and the guard
// shows whether its frame was released, which are separate things.
Routine Forever(bool* destroyed, int* steps) {
    FrameGuard guard{destroyed};
    for (;;) {
        ++*steps;
        co_yield NextFrame{};
    }
}

class CoreRoutine : public ::testing::Test {
protected:
    // The probe writes its callbacks into the same log as the routines, so their order against
    // Update and LateUpdate can be checked.
    Probe* MakeProbe(const std::string& label = "P") { return GameObject::Create(label)->AddComponent<Probe>(&log, label); }
    EventLog log;
};

TEST_F(CoreRoutine, YieldNullResumesAfterUpdateOfEachFrame) {
    Probe* p = MakeProbe();
    // One frame goes by first so that the probe's Start is over and doesn't appear in the lists
    // below.
    EngineLoop::Step();
    Take(log);
    p->StartCoroutine(Ticker(&log, 2));
    EXPECT_THAT(Take(log), ElementsAre("tick 0 @1")) << "the first step runs at once";
    EngineLoop::Step();
    // The resume comes after Update and before LateUpdate.
    EXPECT_THAT(Take(log), ElementsAre("P:Update", "tick 1 @2", "P:LateUpdate"));
    EngineLoop::Step();
    EXPECT_THAT(Take(log), ElementsAre("P:Update", "done @3", "P:LateUpdate"));
    EngineLoop::Step();
    EXPECT_THAT(Take(log), ElementsAre("P:Update", "P:LateUpdate"));
}

TEST_F(CoreRoutine, StartedDuringUpdateResumesNextFrameOrAtEndOfFrame) {
    Probe::Hooks hooks;
    hooks.update = [&](Probe& self) {
        // The hook runs in every Update, so without this check new routines would start in each
        // frame.
        if (Time::FrameCount() != 1) return;
        self.StartCoroutine(WaitThenLog(&log, NextFrame{}));
        self.StartCoroutine(WaitThenLog(&log, WaitForEndOfFrame{}));
    };
    GameObject::Create("P")->AddComponent<Probe>(&log, "P", hooks);
    Take(log);
    EngineLoop::Step();
    // The end-of-frame wait resumes in the frame that started it, after LateUpdate. The next-frame
    // wait skips this frame's resume point, although that point was still ahead when Update
    // started it.
    EXPECT_THAT(Take(log), ElementsAre("P:Start", "P:Update", "P:LateUpdate", "resumed @1"));
    EngineLoop::Step();
    EXPECT_THAT(Take(log), ElementsAre("P:Update", "resumed @2", "P:LateUpdate"));
}

TEST_F(CoreRoutine, TimedWaitsFollowScaledOrRealTime) {
    struct Case {
        const char* what;
        float timeScale;
        bool realtime;
        int expectedFrame;  // frames of 0.25 s; 0 = never within 40 frames
    };
    // A wait of 1 second gains 0.25 * timeScale per frame: 4 frames at normal speed, 8 at half and
    // 2 at double. Real time ignores the scale and takes 4 in both of its rows.
    for (const Case& c : {Case{"scaled", 1.0f, false, 4}, Case{"half speed", 0.5f, false, 8},
                          Case{"paused", 0.0f, false, 0}, Case{"realtime while paused", 0.0f, true, 4},
                          Case{"realtime at double speed", 2.0f, true, 4}, Case{"double speed", 2.0f, false, 2}}) {
        // Each case needs a fresh start, as the time scale, frame count and probe of the case
        // before would carry over.
        RuntimeRegistry::ResetAll();
        log.clear();
        Time::SetTimeScale(c.timeScale);
        Probe* p = MakeProbe();
        Take(log);
        if (c.realtime)
            p->StartCoroutine(WaitThenLog(&log, WaitForSecondsRealtime{1.0f}));
        else
            p->StartCoroutine(WaitThenLog(&log, WaitForSeconds{1.0f}));
        int resumedAt = 0;
        // Ends at the first resume; if none comes within 40 frames, resumedAt keeps its 0, the
        // value expected when paused.
        for (int frame = 1; frame <= 40 && resumedAt == 0; ++frame) {
            EngineLoop::Step(1, 0.25);
            for (const std::string& e : Take(log))
                if (e.rfind("resumed", 0) == 0) resumedAt = frame;
        }
        EXPECT_EQ(resumedAt, c.expectedFrame) << c.what;
    }
}

TEST_F(CoreRoutine, WaitForSecondsReachesTheDueFrameDespiteRounding) {
    Probe* p = MakeProbe();
    p->StartCoroutine(WaitThenLog(&log, WaitForSeconds{1.0f}));
    Take(log);
    // 1/60 has no exact binary form, so 60 frames may add up to slightly less than 1. The wait
    // must still end at frame 60, neither one early nor one late.
    EngineLoop::Step(59, 1.0 / 60.0);
    EXPECT_THAT(Take(log), ::testing::Not(::testing::Contains("resumed @59")));
    EngineLoop::Step(1, 1.0 / 60.0);
    EXPECT_THAT(Take(log), ::testing::Contains("resumed @60"));
}

TEST_F(CoreRoutine, ConditionWaits) {
    bool flag = false;
    Probe* p = MakeProbe();
    Take(log);
    // Already satisfied: no wait at all.
    p->StartCoroutine(WaitThenLog(&log, WaitUntil{[] { return true; }}));
    p->StartCoroutine(WaitThenLog(&log, WaitWhile{[] { return false; }}));
    // Frame 0 shows that both went on inside StartCoroutine, before any step of the loop.
    EXPECT_THAT(Take(log), ElementsAre("resumed @0", "resumed @0"));

    p->StartCoroutine(WaitThenLog(&log, WaitUntil{[&] { return flag; }}));
    p->StartCoroutine(WaitThenLog(&log, WaitWhile{[&] { return !flag; }}));
    EngineLoop::Step(2);
    Take(log);
    // Both conditions hold the flag by reference and are asked again in each frame, so the change
    // takes effect at the next resume point.
    flag = true;
    EngineLoop::Step();
    EXPECT_THAT(Take(log), ElementsAre("P:Update", "resumed @3", "resumed @3", "P:LateUpdate"));
}

// Two yields put the end two frames after the start.
Routine Inner(EventLog* log) {
    log->push_back("inner start @" + std::to_string(Time::FrameCount()));
    co_yield nullptr;
    co_yield nullptr;
    log->push_back("inner end @" + std::to_string(Time::FrameCount()));
}

// Yielding a routine runs its first step at once, and the outer one goes on in the same frame in
// which the inner one ends.
Routine Outer(EventLog* log) {
    log->push_back("outer start");
    co_yield Inner(log);
    log->push_back("outer after inner @" + std::to_string(Time::FrameCount()));
}

// Waits through the handle of a routine that is already running, whereas Outer starts the routine
// it waits for.
Routine WaitFor(EventLog* log, Coroutine other) {
    co_yield other;
    log->push_back("other finished @" + std::to_string(Time::FrameCount()));
}

TEST_F(CoreRoutine, NestedRoutinesAndWaitingOnAnotherRoutine) {
    Probe* p = MakeProbe();
    Take(log);
    p->StartCoroutine(Outer(&log));
    EXPECT_THAT(Take(log), ElementsAre("outer start", "inner start @0"));
    EngineLoop::Step(2);
    EXPECT_THAT(Take(log), ElementsAre("P:Start", "P:Update", "P:LateUpdate", "P:Update", "inner end @2",
                                       "outer after inner @2", "P:LateUpdate"));

    Coroutine ticking = p->StartCoroutine(Ticker(&log, 1));
    p->StartCoroutine(WaitFor(&log, ticking));
    EXPECT_TRUE(ticking.IsRunning());
    // The ticker ends in frame 3 and the waiting routine resumes within that same frame, after it,
    // not one frame later.
    EngineLoop::Step();
    EXPECT_FALSE(ticking.IsRunning());
    EXPECT_THAT(Take(log), ElementsAre("tick 0 @2", "P:Update", "done @3", "other finished @3", "P:LateUpdate"));
}

TEST_F(CoreRoutine, StoppingRoutines) {
    struct Case {
        const char* what;
        std::function<void(Probe*, const Coroutine&)> stop;
        bool stops;
    };
    const std::vector<Case> cases = {
        {"StopCoroutine", [](Probe* p, const Coroutine& c) { p->StopCoroutine(c); }, true},
        {"StopAllCoroutines", [](Probe* p, const Coroutine&) { p->StopAllCoroutines(); }, true},
        {"deactivating the object", [](Probe* p, const Coroutine&) { p->gameObject()->SetActive(false); }, true},
        {"deactivating a parent",
         [](Probe* p, const Coroutine&) { p->transform()->Parent()->gameObject()->SetActive(false); }, true},
        {"destroying the behaviour", [](Probe* p, const Coroutine&) { Object::Destroy(p); }, true},
        {"disabling the behaviour only", [](Probe* p, const Coroutine&) { p->SetEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        RuntimeRegistry::ResetAll();
        GameObject* parent = GameObject::Create("Parent");
        // The probe sits on a child so that one case can deactivate just the parent and still
        // reach the routine.
        GameObject* child = GameObject::Create("Child", parent->transform());
        Probe* p = child->AddComponent<Probe>(&log, "P");
        bool destroyed = false;
        int steps = 0;
        Coroutine routine = p->StartCoroutine(Forever(&destroyed, &steps));
        EngineLoop::Step(2);
        // One step on starting plus one in each of two frames.
        EXPECT_EQ(steps, 3) << c.what;
        c.stop(p, routine);
        EngineLoop::Step(3);
        // Disabling the behaviour doesn't stop its routines, so three more frames bring 3 to 6; in
        // the other cases the count stays at 3.
        EXPECT_EQ(steps, c.stops ? 3 : 6) << c.what;
        EXPECT_EQ(destroyed, c.stops) << c.what << ": the frame (and its locals) are destroyed";
        EXPECT_EQ(routine.IsRunning(), !c.stops) << c.what;
        RuntimeRegistry::ResetAll();  // releases a still-running frame while its flags are in scope
    }
    // Once stopped by deactivation, reactivating does not resume it.
    RuntimeRegistry::ResetAll();
    Probe* p = MakeProbe();
    bool destroyed = false;
    int steps = 0;
    p->StartCoroutine(Forever(&destroyed, &steps));
    p->gameObject()->SetActive(false);
    p->gameObject()->SetActive(true);
    EngineLoop::Step(2);
    // The single step is the one made on starting.
    EXPECT_EQ(steps, 1);
}

// Stopping from inside doesn't cut the current step short: it runs on to its next yield and is not
// resumed after that.
Routine StopsItself(Probe* self, EventLog* log) {
    log->push_back("before");
    co_yield nullptr;
    self->StopAllCoroutines();
    log->push_back("after stop, same step");
    co_yield nullptr;
    log->push_back("never");
}

Routine Throws(EventLog* log) {
    log->push_back("step 1");
    co_yield nullptr;
    throw std::runtime_error("routine failed");
}

// An error in the inner routine ends the outer one with it, so the line after the yield is not
// reached.
Routine NestsThrowing(EventLog* log) {
    co_yield Throws(log);
    log->push_back("outer never continues");
}

TEST_F(CoreRoutine, ErrorsAndSelfStopping) {
    // Set up before the routines start, so that the exception and the refused start further down
    // are recorded. Standard error is turned off to keep these expected errors out of the output.
    LogCapture capture;
    Debug::SetStandardErrorEnabled(false);
    Probe* p = MakeProbe("P");
    Probe* q = MakeProbe("Q");
    Take(log);
    // Routines resume in the order they were started, whichever behaviour owns them: in frame 1
    // Q's comes first, then the one that throws, then the ticker. The ticker on the same probe
    // carries on after the throw.
    q->StartCoroutine(StopsItself(q, &log));
    p->StartCoroutine(NestsThrowing(&log));
    p->StartCoroutine(Ticker(&log, 3));
    EngineLoop::Step(3);
    EXPECT_THAT(Take(log),
                ElementsAre("before", "step 1", "tick 0 @0",                                                  //
                            "P:Start", "Q:Start", "P:Update", "Q:Update", "after stop, same step", "tick 1 @1",  //
                            "P:LateUpdate", "Q:LateUpdate",                                                    //
                            "P:Update", "Q:Update", "tick 2 @2", "P:LateUpdate", "Q:LateUpdate",               //
                            "P:Update", "Q:Update", "done @3", "P:LateUpdate", "Q:LateUpdate"));
    EXPECT_THAT(capture.Messages(LogType::Exception), ElementsAre("routine failed"));
    ASSERT_EQ(capture.Entries().size(), 1u);
    // The error is reported once, for the whole nest, with the probe that started the outer
    // routine as its context.
    EXPECT_EQ(capture.Entries()[0].context, p);

    // Not started on an inactive object.
    p->gameObject()->SetActive(false);
    bool destroyed = false;
    int steps = 0;
    Coroutine none = p->StartCoroutine(Forever(&destroyed, &steps));
    // A refused start returns an empty handle, and the body doesn't run even its first step.
    EXPECT_FALSE(none);
    EXPECT_EQ(steps, 0);
    EXPECT_THAT(capture.Messages(LogType::Error),
                ElementsAre("Coroutine couldn't be started because the game object 'P' is inactive!"));
}

TEST_F(CoreRoutine, SuspendedRoutinesAreReleasedByAReset) {
    Probe* p = MakeProbe();
    bool destroyed = false;
    int steps = 0;
    p->StartCoroutine(Forever(&destroyed, &steps));
    p->StartCoroutine(Outer(&log));
    // The reset destroys frames still waiting at a yield, including one with a nested routine, so
    // their locals are released while the flag still exists.
    RuntimeRegistry::ResetAll();
    EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace airport::engine
