/*
 * Checks how work is placed in time and on threads: timers and frame streams, posted main-thread
 * work, the clock and the thread pool. Tests that hold a Frames object move time only through
 * Step, or through Begin and Finish when something has to happen inside an open frame. The others
 * move the manual clock themselves or let real workers run, wait for the pool to go idle, and then
 * call FrameLoop::Update to run what was handed to the main thread. The clock, the frame loop and
 * the schedulers are reached through static calls, so they are state shared by the whole process.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "rx/support/RxTestSupport.h"
#include "base/RuntimeRegistry.h"
#include "rx/Clock.h"
#include "rx/FrameLoop.h"
#include "rx/FrameStreams.h"
#include "rx/Observable.h"
#include "rx/Scheduler.h"
#include "rx/Subject.h"
#include "rx/TimeOperators.h"

namespace airport::rx {
namespace {

using testing::Frames;
using testing::Recorder;

TimeSpan Seconds(double s) { return TimeSpan::FromSeconds(s); }

TEST(FrameTimerTest, TimerFiresInTheFirstUpdateThatReachesItsDueTime) {
    Frames frames;
    Recorder<int64_t> rec;
    rec.SubscribeTo(Timer(Seconds(1)));  // ten frames of 0.1 s add up to slightly less than 1.0
    frames.Step(9);
    EXPECT_TRUE(rec.values.empty());
    frames.Step(1);
    EXPECT_EQ(rec.values, std::vector<int64_t>{0});
    EXPECT_EQ(rec.completed, 1);
}

TEST(FrameTimerTest, ScaledUnscaledAndRealTimeAxes) {
    Frames frames;
    Recorder<int64_t> scaled, unscaled, real;
    scaled.SubscribeTo(Timer(Seconds(1)));
    unscaled.SubscribeTo(Timer(Seconds(1), Scheduler::MainThreadIgnoreTimeScale()));
    real.SubscribeTo(Timer(Seconds(1), Scheduler::MainThreadRealTime()));
    frames.Step(4, 0.25, /*timeScale*/ 0.5);  // 1 s unscaled and real, 0.5 s scaled
    EXPECT_TRUE(scaled.values.empty());
    EXPECT_EQ(unscaled.values.size(), 1u);
    EXPECT_EQ(real.values.size(), 1u);
    // Four more frames add 4 x 0.25 x 0.5 = 0.5 s of scaled time, which brings the scaled timer to
    // its 1 s.
    frames.Step(4, 0.25, 0.5);
    EXPECT_EQ(scaled.values.size(), 1u);
}

TEST(FrameTimerTest, ZeroDelayWaitsForTheNextUpdate) {
    Frames frames;
    Recorder<int64_t> rec;
    rec.SubscribeTo(Timer(TimeSpan::Zero));
    // A zero delay must not fire inside the subscribing call; the caller can finish its setup
    // before the first value.
    EXPECT_TRUE(rec.values.empty());
    frames.Step();
    EXPECT_EQ(rec.values.size(), 1u);
}

TEST(FrameTimerTest, IntervalKeepsTheBeatAndTicksAtMostOncePerFrame) {
    Frames frames;
    Recorder<int64_t> rec;
    auto sub = rec.SubscribeTo(Interval(Seconds(0.5)));
    // With a period of 0.5 s and frames of 0.25 s, each second frame ticks: five ticks in ten
    // frames.
    frames.Step(10, 0.25);  // 2.5 s
    EXPECT_EQ(rec.values, (std::vector<int64_t>{0, 1, 2, 3, 4}));
    // The jump from 2.5 s to 4.5 s passes the beats at 3.0, 3.5, 4.0 and 4.5, yet the count goes
    // from 5 to 6 only.
    frames.Step(1, 2.0);  // a long frame: one tick, no burst
    EXPECT_EQ(rec.values.size(), 6u);
    sub.Dispose();
    frames.Step(10, 0.25);
    EXPECT_EQ(rec.values.size(), 6u);
}

TEST(FrameTimerTest, DisposedTimerNeverFires) {
    Frames frames;
    Recorder<int64_t> rec;
    rec.SubscribeTo(Timer(Seconds(0.2))).Dispose();
    frames.Step(5);
    // Five frames go well past the 0.2 s due time. Disposal is silent, so neither a completion nor
    // an error may show up.
    EXPECT_FALSE(rec.Terminated());
}

TEST(FrameStreamTest, EveryUpdateLateUpdateAndEndOfFrameTickInPhaseOrder) {
    Frames frames;
    std::vector<std::string> log;
    auto a = EveryUpdate().Subscribe([&](int64_t n) { log.push_back("update" + std::to_string(n)); });
    auto b = EveryLateUpdate().Subscribe([&](int64_t n) { log.push_back("late" + std::to_string(n)); });
    auto c = EveryEndOfFrame().Subscribe([&](int64_t n) { log.push_back("end" + std::to_string(n)); });
    frames.Step(2);
    // Leaves just the other two streams for the third frame. Each stream keeps its own count from
    // 0, hence late2 and end2 with no update2.
    a.Dispose();
    frames.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"update0", "late0", "end0", "update1", "late1", "end1", "late2", "end2"}));
    b.Dispose();
    c.Dispose();
}

TEST(FrameStreamTest, DelayFrameAndTimerFrameCountFrames) {
    Frames frames;
    Subject<int> s;
    Recorder<int> delayed;
    delayed.SubscribeTo(s.DelayFrame(2));
    Recorder<int64_t> timer;
    timer.SubscribeTo(TimerFrame(3));
    // Begin leaves the frame open, so the value is sent in frame 1 and its two-frame delay ends in
    // frame 3. Frame 2 must stay silent, and the completion sent right behind the value must not
    // overtake it.
    frames.Begin();  // frame 1, during the components' Update
    s.OnNext(7);
    s.OnCompleted();
    frames.Finish();
    frames.Step();  // frame 2
    EXPECT_TRUE(delayed.values.empty());
    frames.Step();  // frame 3
    EXPECT_EQ(delayed.values, std::vector<int>{7});
    EXPECT_EQ(delayed.completed, 1);
    EXPECT_EQ(timer.values.size(), 1u);
}

TEST(FrameStreamTest, ZeroFrameDelayHandsOverInTheSameFramesUpdate) {
    Frames frames;
    Subject<int> s;
    Recorder<int> rec;
    rec.SubscribeTo(s.DelayFrame(0));
    frames.Begin();
    // Sent after Begin, the value is held until Finish runs the rest of this frame; even a delay
    // of 0 never delivers inside OnNext.
    s.OnNext(1);
    EXPECT_TRUE(rec.values.empty());
    frames.Finish();
    EXPECT_EQ(rec.values, std::vector<int>{1});
}

TEST(FrameStreamTest, ThrottleFrameRelaysTheLatestAfterAQuietPeriod) {
    Frames frames;
    Subject<int> s;
    Recorder<int> rec;
    rec.SubscribeTo(s.ThrottleFrame(2));
    s.OnNext(1);
    frames.Step();
    // Replaces the pending 1 and restarts the quiet period, so the next step is only its first
    // quiet frame. Value 1 is never relayed.
    s.OnNext(2);
    frames.Step();
    EXPECT_TRUE(rec.values.empty());
    frames.Step(2);
    EXPECT_EQ(rec.values, std::vector<int>{2});
    s.OnNext(3);
    s.OnCompleted();  // the pending value is flushed before completion
    EXPECT_EQ(rec.values, (std::vector<int>{2, 3}));
    EXPECT_EQ(rec.completed, 1);
}

TEST(FrameStreamTest, DelayAndThrottleOnFrameTime) {
    Frames frames;
    Subject<int> s;
    Recorder<int> delayed, throttled;
    delayed.SubscribeTo(s.Delay(Seconds(0.5)));
    throttled.SubscribeTo(s.Throttle(Seconds(0.5)));
    s.OnNext(1);
    frames.Step(3, 0.1);
    // Value 1 was sent at 0 s and value 2 at 0.3 s. At 0.5 s the delay releases 1, but the
    // throttle has had just 0.2 s of quiet. At 0.8 s both release 2, and the throttle has dropped
    // 1 for good.
    s.OnNext(2);
    frames.Step(2, 0.1);  // 0.5 s after the first value
    EXPECT_EQ(delayed.values, std::vector<int>{1});
    EXPECT_TRUE(throttled.values.empty());
    frames.Step(3, 0.1);
    EXPECT_EQ(delayed.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(throttled.values, std::vector<int>{2});

    // A disposed delay drops what it still held.
    Recorder<int> cancelled;
    auto sub = cancelled.SubscribeTo(s.Delay(Seconds(0.5)));
    s.OnNext(3);
    sub.Dispose();
    frames.Step(10);
    EXPECT_TRUE(cancelled.values.empty());
}

TEST(FrameStreamTest, TimeoutFailsWithoutValuesAndRearmsOnEachValue) {
    Frames frames;
    Subject<int> s;
    Recorder<int> rec;
    rec.SubscribeTo(s.Timeout(Seconds(1)));
    frames.Step(8);
    // Restarts the limit at 0.8 s. The next eight frames end 1.6 s after subscribing but only 0.8
    // s after this value, so no error yet; three more make 1.1 s and the time-out strikes.
    s.OnNext(1);
    frames.Step(8);
    EXPECT_TRUE(rec.errors.empty());
    frames.Step(3);
    EXPECT_EQ(rec.errors, std::vector<std::string>{"The operation has timed out."});
    EXPECT_FALSE(s.HasObservers());

    Recorder<int> fast;
    // Return completes at once, which has to cancel the armed time-out: twenty frames are 2 s,
    // twice the limit, and no error may follow the completion.
    fast.SubscribeTo(Return(1).Timeout(Seconds(1)));
    frames.Step(20);
    EXPECT_EQ(fast.completed, 1);
    EXPECT_TRUE(fast.errors.empty());
}

TEST(MainThreadSchedulerTest, ObserveOnMainThreadDefersToTheNextUpdateInOrder) {
    Frames frames;
    Subject<int> s;
    Recorder<int> rec;
    rec.SubscribeTo(s.ObserveOnMainThread());
    s.OnNext(1);
    s.OnNext(2);
    s.OnCompleted();
    EXPECT_TRUE(rec.values.empty());
    // One step drains the whole queue. The completion travels through the same queue as the
    // values, so it cannot arrive ahead of them.
    frames.Step();
    EXPECT_EQ(rec.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(rec.completed, 1);
}

TEST(MainThreadSchedulerTest, WorkPostedDuringTheDrainRunsNextFrame) {
    Frames frames;
    std::vector<int> log;
    Scheduler::MainThread().Schedule([&] {
        log.push_back(1);
        // Posted while the queue is being drained, so it is left for the next frame. Otherwise
        // work that keeps posting itself would never let the frame end.
        Scheduler::MainThread().Schedule([&] { log.push_back(2); });
    });
    frames.Step();
    EXPECT_EQ(log, std::vector<int>{1});
    frames.Step();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

TEST(MainThreadSchedulerTest, ErrorsGoToTheHandlerAndTheFrameGoesOn) {
    Frames frames;
    std::vector<std::string> errors;
    int ran = 0;
    Scheduler::MainThread().Schedule([] { throw std::runtime_error("first"); });
    Scheduler::MainThread().Schedule([&] { ++ran; });
    // Without a handler the error leaves Update, and the rest stays queued.
    EXPECT_THROW(frames.Step(), std::runtime_error);
    EXPECT_EQ(ran, 0);
    FrameLoop::SetErrorHandler([&](std::exception_ptr e) { errors.push_back(testing::MessageOf(e)); });
    // Runs the work that the exception left in the queue. The task that threw is not retried, as
    // "first" never appears among the errors checked below.
    frames.Step();
    EXPECT_EQ(ran, 1);

    auto sub = EveryUpdate().Subscribe([](int64_t) { throw std::runtime_error("tick"); });
    Recorder<int64_t> timer;
    // Due in the same update as the throwing tick. With a handler set, one failing subscriber does
    // not keep the timer from firing.
    timer.SubscribeTo(Timer(TimeSpan::Zero));
    frames.Step();
    EXPECT_EQ(errors, std::vector<std::string>{"tick"});
    EXPECT_EQ(timer.values.size(), 1u);
    sub.Dispose();
}

TEST(MainThreadSchedulerTest, EndOfFrameSchedulerRunsInTheEndOfFramePhase) {
    Frames frames;
    std::vector<std::string> log;
    auto late = EveryLateUpdate().Subscribe([&](int64_t) { log.push_back("late"); });
    Scheduler::MainThreadEndOfFrame().Schedule([&] { log.push_back("end"); });
    frames.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"late", "end"}));
    late.Dispose();
}

TEST(CurrentThreadSchedulerTest, NestedWorkWaitsForTheOuterWork) {
    std::vector<int> log;
    auto& trampoline = Scheduler::CurrentThread();
    trampoline.Schedule([&] {
        log.push_back(1);
        // Only queued here: the call returns before its work runs, so 2 is logged ahead of 3. The
        // outer Schedule returns once the queue is empty, which is why the log can be checked
        // right after it.
        trampoline.Schedule([&] { log.push_back(3); });
        log.push_back(2);
    });
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    int immediate = 0;
    Scheduler::Immediate().Schedule([&] { ++immediate; });
    EXPECT_EQ(immediate, 1);
}

TEST(ClockTest, ManualClockAndItsErrors) {
    EXPECT_THROW(Clock::Advance(Seconds(1)), std::logic_error);  // steady clock by default
    Clock::UseManual(Seconds(10));
    EXPECT_EQ(Clock::Now(), Seconds(10));
    Clock::Advance(Seconds(2.5));
    EXPECT_EQ(Clock::Now(), Seconds(12.5));
    // Time cannot run backwards. The rejected call leaves the clock at 12.5 s, as the 13.5 s after
    // the sleep shows.
    EXPECT_THROW(Clock::Advance(Seconds(-1)), std::invalid_argument);
    Clock::SleepFor(Seconds(1));  // on the manual clock, sleeping lets the time pass
    EXPECT_EQ(Clock::Now(), Seconds(13.5));
}

TEST(ClockTest, SpansBeyondTheTickRangeSaturate) {
    // Manual clock: time stops at the largest span instead of overflowing.
    Clock::UseManual(Seconds(10));
    Recorder<int64_t> rec;
    // The clock stands at 10 s, so the due time would lie 10 s past the largest span; it is held
    // at the maximum instead of wrapping round to a time already past.
    rec.SubscribeTo(Timer(TimeSpan::MaxValue, Scheduler::ThreadPool()));  // due at the end of time
    Clock::Advance(TimeSpan::FromDays(1e6));
    EXPECT_TRUE(rec.values.empty());
    Clock::Advance(TimeSpan::MaxValue);
    EXPECT_EQ(Clock::Now(), TimeSpan::MaxValue);
    Clock::SleepFor(TimeSpan::MaxValue);
    EXPECT_EQ(Clock::Now(), TimeSpan::MaxValue);

    // Steady clock: a pool timer that is practically never due, and a wait of the largest span
    // that ends when it is woken.
    Clock::UseSteady();
    auto never = Timer(TimeSpan::MaxValue, Scheduler::ThreadPool()).Subscribe([](int64_t) { FAIL(); });
    std::mutex mutex;
    std::condition_variable woken;
    bool flag = false;
    std::thread waker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::lock_guard lock(mutex);
        flag = true;
        woken.notify_all();
    });
    {
        // The flag is read under the mutex before each wait, so a notification sent before this
        // thread gets here is not missed, and a spurious wake-up just waits again.
        std::unique_lock lock(mutex);
        while (!flag) Clock::WaitFor(woken, lock, TimeSpan::MaxValue);
    }
    waker.join();
    never.Dispose();
}

TEST(ThreadPoolTest, ResetIsABarrier) {
    // Work still running when the reset begins posts more work, a pool timer and main-thread work:
    // none of it runs, and no pool thread outlives the reset.
    std::atomic<bool> running{false}, lateRan{false};
    Scheduler::ThreadPool().Schedule([&] {
        // The main thread spins on this flag, so the reset begins only once this work has started.
        // The sleep that follows gives the reset time to get under way before the three posts.
        running = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Scheduler::ThreadPool().Schedule([&] { lateRan = true; });
        Scheduler::ThreadPool().Schedule(Seconds(0.001), [&] { lateRan = true; });
        Scheduler::MainThread().Schedule([&] { lateRan = true; });
    });
    while (!running) std::this_thread::yield();
    RuntimeRegistry::ResetAll();
    // Gives the 1 ms pool timer time to fire if it had survived; the idle wait and the Update
    // below do the same for the pool work and the main-thread work.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Scheduler::WaitForThreadPoolIdle();
    FrameLoop::Update();
    EXPECT_FALSE(lateRan);

    // The pool starts again with the next work.
    std::atomic<bool> ranAfter{false};
    Scheduler::ThreadPool().Schedule([&] { ranAfter = true; });
    Scheduler::WaitForThreadPoolIdle();
    EXPECT_TRUE(ranAfter);
}

TEST(ThreadPoolTest, ManualClockFiresPoolTimersInsideAdvanceInDueOrder) {
    Clock::UseManual();
    std::vector<std::string> log;
    auto a = Timer(Seconds(3), Scheduler::ThreadPool()).Subscribe([&](int64_t) {
        log.push_back("3s at " + std::to_string(Clock::Now().TotalSeconds()));
    });
    auto b = Interval(Seconds(2), Scheduler::ThreadPool()).Take(3).Subscribe([&](int64_t n) {
        log.push_back("tick" + std::to_string(n));
    });
    // A single advance stops at each due time in turn: ticks at 2, 4 and 6 s, the timer at 3 s.
    // The clock read in a callback shows that due time, not the final 10 s. Take(3) ends the
    // interval, so nothing ticks at 8 or 10 s.
    Clock::Advance(Seconds(10));
    EXPECT_EQ(log, (std::vector<std::string>{"tick0", "3s at 3.000000", "tick1", "tick2"}));
}

TEST(ThreadPoolTest, ResultsComeBackOnTheNextMainThreadDrain) {
    Frames frames;  // manual clock: pool work runs deterministically
    Recorder<int> rec;
    std::thread::id mainThread = std::this_thread::get_id();
    // A default-constructed id matches no running thread, so the comparison below also fails if
    // nothing was delivered.
    std::thread::id deliveredOn;
    rec.SubscribeTo(Timer(Seconds(0.05), Scheduler::ThreadPool())
                        .Select([](int64_t) { return 42; })
                        .ObserveOnMainThread()
                        .Do([&](int) { deliveredOn = std::this_thread::get_id(); }));
    frames.Step();  // the pool timer fires during this frame's clock advance, before its Update
    EXPECT_EQ(rec.values, std::vector<int>{42});
    EXPECT_EQ(deliveredOn, mainThread);
}

TEST(ThreadPoolTest, RealWorkersRunWorkAndHandItBack) {
    // The steady clock: real worker threads.
    std::atomic<bool> onWorker{false};
    const auto mainThread = std::this_thread::get_id();
    Recorder<int> rec;
    rec.SubscribeTo(Start([&] {
                        onWorker = std::this_thread::get_id() != mainThread;
                        return 5;
                    }).ObserveOnMainThread());
    Scheduler::WaitForThreadPoolIdle();
    // The worker has finished, but its result is waiting in the main-thread queue until the Update
    // below.
    EXPECT_TRUE(rec.values.empty());
    FrameLoop::Update();
    EXPECT_EQ(rec.values, std::vector<int>{5});
    EXPECT_EQ(rec.completed, 1);
    EXPECT_TRUE(onWorker);

    // Blocking Wait on a pool result, and a pool error rethrown by Wait.
    EXPECT_EQ(Start([] { return 6; }).Wait(), 6);
    // The return type has to be spelled out: a lambda that only throws would be deduced as
    // returning void, not a value to wait for.
    EXPECT_THROW(Start([]() -> int { throw std::runtime_error("worker"); }).Wait(), std::runtime_error);

    // Subscribing on the pool, then back on the main thread.
    Recorder<int> subscribedOn;
    std::atomic<bool> subscribedOnWorker{false};
    // Defer calls its factory at subscription time, so the factory can note which thread
    // subscribed. SubscribeOn moves that step to a worker, and ObserveOnMainThread brings the
    // value back through the queue.
    subscribedOn.SubscribeTo(Defer([&] {
                                 subscribedOnWorker = std::this_thread::get_id() != mainThread;
                                 return Return(1);
                             })
                                 .SubscribeOn(Scheduler::ThreadPool())
                                 .ObserveOnMainThread());
    Scheduler::WaitForThreadPoolIdle();
    FrameLoop::Update();
    EXPECT_EQ(subscribedOn.values, std::vector<int>{1});
    EXPECT_TRUE(subscribedOnWorker);
}

TEST(ThreadPoolTest, WorkerExceptionsReachTheMainThreadErrorHandler) {
    std::vector<std::string> errors;
    FrameLoop::SetErrorHandler([&](std::exception_ptr e) { errors.push_back(testing::MessageOf(e)); });
    Scheduler::ThreadPool().Schedule([] { throw std::runtime_error("on a worker"); });
    // Wait, then Update: the exception must have left the worker before the main thread can pass
    // it to the handler.
    Scheduler::WaitForThreadPoolIdle();
    FrameLoop::Update();
    EXPECT_EQ(errors, std::vector<std::string>{"on a worker"});
}

TEST(FrameLoopTest, ResetDropsPendingWork) {
    Frames frames;
    int ran = 0;
    Scheduler::MainThread().Schedule([&] { ++ran; });
    auto timer = Timer(Seconds(0.1)).Subscribe([&](int64_t) { ++ran; });
    RuntimeRegistry::ResetAll();
    // Fresh frames count from zero, hence 3 after three steps. Those steps also cover 0.3 s, past
    // the 0.1 s at which the dropped timer was due.
    Frames again;
    again.Step(3);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(FrameLoop::Current().frameCount, 3);
}

}  // namespace
}  // namespace airport::rx
