/*
 * Checks the delivery rules of the three subject kinds. Values pushed with OnNext run the
 * observers before the call returns, and the tests record them in logs, counters or a Recorder.
 * Many of the cases change the subject from inside an observer, by disposing, subscribing or
 * destroying it, and then check who still hears the value in progress. The rest cover errors, the
 * state after a terminal notification, and what a late subscriber gets from each kind.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "rx/support/RxTestSupport.h"
#include "rx/BehaviorSubject.h"
#include "rx/ReplaySubject.h"
#include "rx/Subject.h"

namespace airport::rx {
namespace {

using testing::Recorder;

TEST(SubjectTest, DeliversSynchronouslyInSubscriptionOrder) {
    Subject<int> subject;
    std::vector<std::string> log;
    subject.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
    subject.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    log.push_back("after");
    subject.OnNext(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "after", "a2", "b2"}));
}

TEST(SubjectTest, DisposingDuringDeliveryStopsThatObserverAtOnce) {
    Subject<int> subject;
    std::vector<std::string> log;
    Disposable second;
    // The callback uses both handles by reference before either is set. That works because a plain
    // Subject delivers nothing during Subscribe; with a kind that sends its current value at once,
    // the callback would run too early.
    Disposable first = subject.Subscribe([&](int v) {
        log.push_back("first" + std::to_string(v));
        second.Dispose();  // later in the list: must not get the value in progress
        first.Dispose();   // itself: nothing more after this
    });
    second = subject.Subscribe([&](int v) { log.push_back("second" + std::to_string(v)); });
    subject.Subscribe([&](int v) { log.push_back("third" + std::to_string(v)); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first1", "third1", "third2"}));
}

TEST(SubjectTest, SubscribingDuringDeliveryWaitsForTheNextValue) {
    Subject<int> subject;
    std::vector<int> late;
    std::vector<Disposable> added;
    subject.Subscribe([&](int v) {
        // Many additions force the observer list to grow while it is being walked.
        for (int i = 0; i < 20; ++i) added.push_back(subject.Subscribe([&](int x) { late.push_back(x); }));
        (void)v;
    });
    subject.OnNext(1);
    EXPECT_TRUE(late.empty());
    subject.OnNext(2);
    // The second round adds another 20 observers, which again have to wait, so the count is 20 and
    // not 40.
    EXPECT_EQ(late.size(), 20u);
}

TEST(SubjectTest, SubjectDroppedDuringItsOwnDeliveryStaysValid) {
    auto subject = std::make_unique<Subject<int>>();
    int calls = 0;
    subject->Subscribe([&](int) {
        ++calls;
        // Destroys the Subject while its own OnNext is still on the stack. The round must
        // therefore run on state that outlives the object, since the second observer is still
        // called.
        subject.reset();  // the owner goes away while delivering
    });
    subject->Subscribe([&](int) { ++calls; });
    subject->OnNext(1);
    EXPECT_EQ(calls, 2);
}

TEST(SubjectTest, ErrorWithoutHandlerIsRethrownAtTheEmitter) {
    Subject<int> subject;
    subject.Subscribe([](int) {});
    // The subscriber passed no error callback, so the error comes out of OnError itself.
    EXPECT_THROW(subject.OnError(std::make_exception_ptr(std::runtime_error("boom"))), std::runtime_error);

    Subject<int> handled;
    std::string seen;
    handled.Subscribe([](int) {}, [&](std::exception_ptr e) { seen = testing::MessageOf(e); });
    handled.OnError(std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_EQ(seen, "boom");
}

TEST(SubjectTest, SubscriberExceptionTravelsBackToTheEmitter) {
    Subject<int> subject;
    int after = 0;
    subject.Subscribe([](int v) {
        if (v == 1) throw std::runtime_error("bad value");
    });
    subject.Subscribe([&](int) { ++after; });
    // The exception cuts the round short: the second observer misses value 1 and hears only value
    // 2, so its count ends at 1.
    EXPECT_THROW(subject.OnNext(1), std::runtime_error);
    subject.OnNext(2);  // the subject still works afterwards
    EXPECT_EQ(after, 1);
}

TEST(SubjectTest, TerminalNotificationEndsDeliveryAndReachesLateSubscribers) {
    Subject<int> completed;
    Recorder<int> early, late;
    early.SubscribeTo(completed);
    completed.OnNext(1);
    completed.OnCompleted();
    // After the end, further values and a second completion are ignored without an error.
    completed.OnNext(2);
    completed.OnCompleted();
    late.SubscribeTo(completed);
    EXPECT_EQ(early.values, std::vector<int>{1});
    EXPECT_EQ(early.completed, 1);
    EXPECT_EQ(late.completed, 1);
    EXPECT_FALSE(completed.HasObservers());

    Subject<int> failed;
    Recorder<int> afterError;
    // With no subscriber there is nobody to rethrow for. The error is kept and given to the
    // observer that subscribes afterwards.
    failed.OnError(std::make_exception_ptr(std::runtime_error("gone")));
    afterError.SubscribeTo(failed);
    EXPECT_EQ(afterError.errors, std::vector<std::string>{"gone"});
}

TEST(SubjectTest, AsObserverAndAsObservableForward) {
    Subject<int> inner, outer;
    Recorder<int> rec;
    rec.SubscribeTo(outer.AsObservable());
    // Makes outer an observer of inner, so values and the completion pass through both subjects to
    // the recorder.
    inner.Subscribe(outer.AsObserver());
    inner.OnNext(5);
    inner.OnCompleted();
    EXPECT_EQ(rec.values, std::vector<int>{5});
    EXPECT_EQ(rec.completed, 1);
}

TEST(SubjectTest, UnitSubjectSignals) {
    Subject<Unit> trigger;
    int signals = 0;
    trigger.Subscribe([&](Unit) { ++signals; });
    trigger.OnNext();
    trigger.OnNext(Unit{});
    EXPECT_EQ(signals, 2);
}

TEST(BehaviorSubjectTest, NewSubscriberGetsTheCurrentValueFirst) {
    BehaviorSubject<int> subject(7);
    Recorder<int> a;
    a.SubscribeTo(subject);
    subject.OnNext(8);
    Recorder<int> b;
    b.SubscribeTo(subject);
    EXPECT_EQ(a.values, (std::vector<int>{7, 8}));
    EXPECT_EQ(b.values, std::vector<int>{8});
    EXPECT_EQ(subject.Value(), 8);
    // Once completed, the subject no longer hands out its value: a new subscriber gets the
    // completion alone.
    subject.OnCompleted();
    Recorder<int> c;
    c.SubscribeTo(subject);
    EXPECT_TRUE(c.values.empty());
    EXPECT_EQ(c.completed, 1);
}

TEST(ReplaySubjectTest, ReplaysTheBufferThenRelaysLiveValues) {
    ReplaySubject<int> all;
    // Holds at most two values, so pushing 3 drops the 1.
    ReplaySubject<int> lastTwo(2);
    for (int v : {1, 2, 3}) {
        all.OnNext(v);
        lastTwo.OnNext(v);
    }
    Recorder<int> a, b;
    a.SubscribeTo(all);
    b.SubscribeTo(lastTwo);
    all.OnNext(4);
    all.OnCompleted();
    EXPECT_EQ(a.values, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(b.values, (std::vector<int>{2, 3}));
    Recorder<int> late;
    // The buffer survives completion. A late subscriber gets all four values, including the 4 that
    // was sent live, and then the completion.
    late.SubscribeTo(all);
    EXPECT_EQ(late.values, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(late.completed, 1);
}

}  // namespace
}  // namespace airport::rx
