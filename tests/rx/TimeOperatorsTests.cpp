// The time and thread operators on real pool threads: one delivery at a time per subscription, in
// order, the terminal notification last. Also checks that rx/Observable.h alone stays free of the
// thread machinery (it must be this file's first include for that).
#include "rx/Observable.h"

#if defined(__GLIBCXX__) && (defined(_GLIBCXX_THREAD) || defined(_GLIBCXX_MUTEX) || \
                             defined(_GLIBCXX_CONDITION_VARIABLE) || defined(_GLIBCXX_CHRONO))
#error "rx/Observable.h pulls in <thread>, <mutex>, <condition_variable> or <chrono>: keep them in rx/TimeOperators.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "rx/support/RxTestSupport.h"
#include "rx/FrameLoop.h"
#include "rx/Scheduler.h"
#include "rx/Subject.h"
#include "rx/TimeOperators.h"

namespace airport::rx {
namespace {

using namespace std::chrono_literals;
using testing::Recorder;

TimeSpan Ms(double ms) { return TimeSpan::FromMilliseconds(ms); }

// A subscriber that notices two deliveries at once, anything after the end, and the order.
// Each value takes `work` to handle, so that overlapping deliveries really overlap.
class SerialProbe {
public:
    explicit SerialProbe(std::chrono::microseconds work) : work_(work) {}

    ObserverPtr<int> Observer() {
        return MakeObserver<int>(
            [this](const int& v) {
                Enter();
                {
                    std::lock_guard lock(mutex_);
                    if (ended_) afterEnd_ = true;
                    values_.push_back(v);
                }
                std::this_thread::sleep_for(work_);
                Leave();
            },
            [this](std::exception_ptr e) { End("error: " + testing::MessageOf(e)); }, [this] { End("completed"); });
    }

    // False when the stream did not end within five seconds.
    bool WaitForEnd() {
        std::unique_lock lock(mutex_);
        return endedChanged_.wait_for(lock, 5s, [this] { return ended_; });
    }
    bool Overlapped() const { return overlapped_; }
    std::vector<int> Values() {
        std::lock_guard lock(mutex_);
        return values_;
    }
    std::string Ending() {
        std::lock_guard lock(mutex_);
        return afterEnd_ ? "something came after " + ending_ : ending_;
    }

private:
    void Enter() {
        if (inside_.fetch_add(1) != 0) overlapped_ = true;
    }
    void Leave() { inside_.fetch_sub(1); }
    // All under the lock, so that the waiting test cannot destroy the probe while this runs.
    void End(std::string how) {
        std::lock_guard lock(mutex_);
        Enter();
        if (ended_) afterEnd_ = true;
        ended_ = true;
        ending_ = std::move(how);
        Leave();
        endedChanged_.notify_all();
    }

    std::chrono::microseconds work_;
    std::atomic<int> inside_{0};
    std::atomic<bool> overlapped_{false};
    std::mutex mutex_;
    std::condition_variable endedChanged_;
    std::vector<int> values_;  // guarded by mutex_
    bool ended_ = false;       // guarded by mutex_
    bool afterEnd_ = false;    // guarded by mutex_
    std::string ending_;       // guarded by mutex_
};

std::vector<int> Range(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(i);
    return values;
}

TEST(ThreadPoolDeliveryTest, DelayDeliversOneAtATimeInOrderWithCompletionLast) {
    constexpr int kValues = 40;
    SerialProbe probe(200us);
    Subject<int> source;
    auto subscription = source.Delay(Ms(1), Scheduler::ThreadPool()).Subscribe(probe.Observer());
    for (int i = 0; i < kValues; ++i) source.OnNext(i);  // due within microseconds of each other
    source.OnCompleted();
    ASSERT_TRUE(probe.WaitForEnd());
    EXPECT_FALSE(probe.Overlapped());
    EXPECT_EQ(probe.Values(), Range(kValues));
    EXPECT_EQ(probe.Ending(), "completed");
}

TEST(ThreadPoolDeliveryTest, ThrottleDeliversOneAtATimeInOrderWithCompletionLast) {
    // Each value outlasts the quiet period, so the next one's timer fires during its delivery.
    constexpr int kValues = 12;
    SerialProbe probe(5ms);
    Subject<int> source;
    auto subscription = source.Throttle(Ms(1), Scheduler::ThreadPool()).Subscribe(probe.Observer());
    for (int i = 0; i < kValues; ++i) {
        source.OnNext(i);
        std::this_thread::sleep_for(3ms);
    }
    source.OnCompleted();
    ASSERT_TRUE(probe.WaitForEnd());
    EXPECT_FALSE(probe.Overlapped());
    const auto values = probe.Values();
    const bool increasing = std::adjacent_find(values.begin(), values.end(), std::greater_equal<>()) == values.end();
    EXPECT_TRUE(increasing) << ::testing::PrintToString(values);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), kValues - 1) << "the latest value is delivered before completion";
    EXPECT_EQ(probe.Ending(), "completed");
}

TEST(ThreadPoolDeliveryTest, TimeoutWaitsForTheValueBeingDelivered) {
    // The time-out fires on a worker while the value is still being handled on this thread. (The
    // worker also ends the source's subscription, so the source is one that allows that.)
    SerialProbe probe(80ms);
    // The pool's threads start first: starting them can take longer than the time-out.
    Scheduler::ThreadPool().Schedule([] {});
    Scheduler::WaitForThreadPoolIdle();
    auto source = Observable<int>::Create([](const ObserverPtr<int>& down) {
        down->OnNext(1);  // at once, long before the time-out
        return Disposable::Empty;
    });
    auto subscription = source.Timeout(Ms(20), Scheduler::ThreadPool()).Subscribe(probe.Observer());
    ASSERT_TRUE(probe.WaitForEnd());
    EXPECT_FALSE(probe.Overlapped());
    EXPECT_EQ(probe.Values(), std::vector<int>{1});
    EXPECT_EQ(probe.Ending(), "error: " + std::string(TimeoutError().what()));
}

TEST(ThreadPoolDeliveryTest, IntervalTicksCountUpOneAtATimeEvenWhenSlow) {
    // Ticks take longer than the period, so the next one is due while one is still delivered.
    SerialProbe probe(3ms);
    auto subscription = Interval(Ms(1), Scheduler::ThreadPool())
                            .Take(8)
                            .Select([](int64_t n) { return static_cast<int>(n); })
                            .Subscribe(probe.Observer());
    ASSERT_TRUE(probe.WaitForEnd());
    EXPECT_FALSE(probe.Overlapped());
    EXPECT_EQ(probe.Values(), Range(8));
    EXPECT_EQ(probe.Ending(), "completed");
}

TEST(ThreadPoolDeliveryTest, WorkersCountFramesWhileTheMainThreadBeginsThem) {
    // DelayFrame subscribed to from pool workers reads the current frame there, while the main
    // thread keeps beginning frames.
    Recorder<int64_t> rec;
    auto subscription = rec.SubscribeTo(Interval(Ms(1), Scheduler::ThreadPool()).Take(10).DelayFrame(1));
    FrameInfo info;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!rec.Terminated() && std::chrono::steady_clock::now() < deadline) {
        info.frameCount += 1;
        FrameLoop::BeginFrame(info);
        FrameLoop::Update();
        std::this_thread::sleep_for(200us);
    }
    EXPECT_EQ(rec.values, (std::vector<int64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(rec.completed, 1);
}

}  // namespace
}  // namespace airport::rx
