/*
 * Drives the operators that join several streams and those that share one source among many
 * subscribers, and compares what a Recorder collected with the expected values, errors and
 * completions. Hot sources are Subjects pushed by hand, so the order of the OnNext and OnCompleted
 * calls is the scenario itself, and moving one changes the expected list. The expectations are
 * read straight after a push with no scheduler being stepped, so they rely on synchronous
 * delivery. Where a test counts subscriptions, it wraps the source in Defer, whose function runs
 * once per subscription.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "rx/support/RxTestSupport.h"
#include "rx/ConnectableObservable.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/TimeOperators.h"

namespace airport::rx {
namespace {

using testing::Recorder;

TEST(CombineLatestTest, EmitsOnceEverySourceHasAValueAndCompletesWhenAllHave) {
    Subject<int> a;
    Subject<std::string> b;
    Recorder<std::string> rec;
    rec.SubscribeTo(CombineLatest(a.AsObservable(), b.AsObservable(),
                                  [](int x, const std::string& y) { return std::to_string(x) + y; }));
    // The first push has no partner and yields nothing; the second overwrites it. When b delivers
    // "x" the latest value of a is 2, so the first result is "2x" and the 1 never shows up.
    a.OnNext(1);
    a.OnNext(2);
    b.OnNext("x");
    a.OnNext(3);
    b.OnNext("y");
    a.OnCompleted();
    // A completed source keeps its last value in play: a ended at 3, yet b can still produce "3z".
    // The result ends when b ends too.
    EXPECT_EQ(rec.completed, 0);
    b.OnNext("z");
    b.OnCompleted();
    EXPECT_EQ(rec.values, (std::vector<std::string>{"2x", "3x", "3y", "3z"}));
    EXPECT_EQ(rec.completed, 1);
}

TEST(CombineLatestTest, TuplesOfThreeAndFourAndErrors) {
    ReactiveProperty<bool> p1(true), p2(false), p3(true);
    Recorder<bool> all;
    all.SubscribeTo(CombineLatest(p1.AsObservable(), p2.AsObservable(), p3.AsObservable(),
                                  [](bool x, bool y, bool z) { return x && y && z; }));
    // The properties already hold values, so subscribing gave true && false && true, which is
    // false, at once. This change recomputes the result to true.
    p2.SetValue(true);
    EXPECT_EQ(all.values, (std::vector<bool>{false, true}));

    Subject<int> w;
    Recorder<std::tuple<int, bool, bool, bool>> four;
    four.SubscribeTo(CombineLatest(w.AsObservable(), p1.AsObservable(), p2.AsObservable(), p3.AsObservable()));
    // The three properties deliver their current values on subscription, so w is the one source
    // still missing. Its first value releases a single tuple.
    w.OnNext(4);
    ASSERT_EQ(four.values.size(), 1u);
    EXPECT_EQ(std::get<0>(four.values[0]), 4);
    // One failing source ends the combination, although the three properties have neither failed
    // nor completed.
    w.OnError(std::make_exception_ptr(std::runtime_error("w failed")));
    EXPECT_EQ(four.errors, std::vector<std::string>{"w failed"});
}

TEST(CombineLatestTest, ListOfSourcesIncludingEmptyAndValuelessCompletion) {
    Subject<int> a, b;
    Recorder<std::vector<int>> rec;
    rec.SubscribeTo(CombineLatest(std::vector<Observable<int>>{a, b}));
    a.OnNext(1);
    b.OnNext(2);
    a.OnNext(3);
    EXPECT_EQ(rec.values, (std::vector<std::vector<int>>{{1, 2}, {3, 2}}));

    // With no sources there is nothing to wait for: the list form completes during the
    // subscription and does not emit an empty list.
    Recorder<std::vector<int>> none;
    none.SubscribeTo(CombineLatest(std::vector<Observable<int>>{}));
    EXPECT_TRUE(none.values.empty());
    EXPECT_EQ(none.completed, 1);

    Subject<int> c, d;
    Recorder<std::vector<int>> valueless;
    valueless.SubscribeTo(CombineLatest(std::vector<Observable<int>>{c, d}));
    c.OnNext(1);
    d.OnCompleted();  // d can never give a value: nothing can ever be combined
    EXPECT_EQ(valueless.completed, 1);
    // Ending early must also unsubscribe from c, which would otherwise go on delivering values
    // that can't be used.
    EXPECT_FALSE(c.HasObservers());
}

TEST(MergeTest, TwoAndListAndCompletionAfterAll) {
    Subject<int> a, b;
    Recorder<int> rec;
    rec.SubscribeTo(a.Merge(b));
    a.OnNext(1);
    b.OnNext(2);
    a.OnCompleted();
    b.OnNext(3);
    EXPECT_EQ(rec.completed, 0);
    b.OnCompleted();
    EXPECT_EQ(rec.values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(rec.completed, 1);

    Recorder<int> list;
    // These streams run to their end while being subscribed, so the values come in list order.
    // Empty adds no value but still has to count as finished, or the merge would not complete.
    list.SubscribeTo(Merge(std::vector<Observable<int>>{Return(1), Return(2), Empty<int>()}));
    EXPECT_EQ(list.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(list.completed, 1);
}

TEST(MergeTest, ConcurrencyLimitHoldsStreamsUntilARunningOneEnds) {
    std::vector<Subject<int>> inners(3);
    std::vector<int> subscribed;
    Subject<Observable<int>> outer;
    Recorder<int> rec;
    rec.SubscribeTo(outer.Merge(2));
    for (int i = 0; i < 3; ++i) {
        // DoOnSubscribe notes the moment the merge really subscribes, which tells a running stream
        // from one held back. The index is captured by value because the loop variable changes
        // before a held stream starts.
        outer.OnNext(inners[i].DoOnSubscribe([&subscribed, i] { subscribed.push_back(i); }));
    }
    EXPECT_EQ(subscribed, (std::vector<int>{0, 1}));
    inners[2].OnNext(99);  // not subscribed yet: lost, as for any hot stream
    inners[1].OnNext(1);
    inners[0].OnError(std::make_exception_ptr(std::runtime_error("x")));  // an error ends the whole merge
    EXPECT_EQ(rec.errors.size(), 1u);

    // With limit 1 the second stream starts only once the first completed (or failed upstream).
    Subject<Observable<int>> queue;
    std::vector<Subject<int>> jobs(2);
    std::vector<int> started;
    Recorder<int> serial;
    serial.SubscribeTo(queue.Merge(1));
    for (int i = 0; i < 2; ++i) queue.OnNext(jobs[i].DoOnSubscribe([&started, i] { started.push_back(i); }));
    EXPECT_EQ(started, std::vector<int>{0});
    jobs[0].OnNext(10);
    // Completing job 0 frees the only slot, and job 1 is subscribed within this call. That is why
    // the 11 pushed to it below is not lost.
    jobs[0].OnCompleted();
    EXPECT_EQ(started, (std::vector<int>{0, 1}));
    jobs[1].OnNext(11);
    // The end of the outer stream is not enough while an inner one runs: completion needs the
    // outer stream ended and no inner stream left.
    queue.OnCompleted();
    EXPECT_EQ(serial.completed, 0);
    jobs[1].OnCompleted();
    EXPECT_EQ(serial.values, (std::vector<int>{10, 11}));
    EXPECT_EQ(serial.completed, 1);
}

TEST(MergeTest, ManySynchronousStreamsUnderALimitDoNotRecurse) {
    std::vector<Observable<int>> sources;
    // Each Return completes inside its own subscription. If the next stream were started by a
    // nested call from that completion, the stack would deepen 20000 times, so the length matters
    // here and should not be cut down.
    for (int i = 0; i < 20000; ++i) sources.push_back(Return(i));
    Recorder<int> rec;
    rec.SubscribeTo(Merge(FromList(sources), 1));
    EXPECT_EQ(rec.values.size(), 20000u);
    EXPECT_EQ(rec.completed, 1);
}

TEST(ConcatTest, OneAfterAnother) {
    Subject<int> first;
    bool secondSubscribed = false;
    // The flag is set when Concat subscribes to the second stream, not when the stream is built.
    // Its values come at once, so the single completion of first brings 3, 4 and the end of the
    // result.
    auto second = Defer([&] {
        secondSubscribed = true;
        return FromList<int>({3, 4});
    });
    Recorder<int> rec;
    rec.SubscribeTo(first.Concat(second));
    first.OnNext(1);
    EXPECT_FALSE(secondSubscribed);
    first.OnCompleted();
    EXPECT_EQ(rec.values, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(rec.completed, 1);
    EXPECT_EQ(Concat(std::vector<Observable<int>>{Return(1), Return(2)}).ToList().Wait(), (std::vector<int>{1, 2}));
}

TEST(SwitchTest, RelaysOnlyTheLatestInnerStream) {
    Subject<bool> gate;
    Subject<int> ticks;
    Recorder<int> rec;
    // The "relay while true" pattern built on Switch.
    rec.SubscribeTo(gate.Select([&](bool on) { return on ? ticks.AsObservable() : Never<int>(); }).Switch());
    // The gate has given no value yet, so no inner stream is subscribed and the 0 is lost.
    ticks.OnNext(0);
    gate.OnNext(true);
    ticks.OnNext(1);
    // Switching to Never drops the subscription to ticks, so the 2 below reaches nobody.
    gate.OnNext(false);
    ticks.OnNext(2);
    EXPECT_FALSE(ticks.HasObservers());
    gate.OnNext(true);
    ticks.OnNext(3);
    gate.OnCompleted();
    EXPECT_EQ(rec.completed, 0);  // the inner stream still runs
    ticks.OnCompleted();
    EXPECT_EQ(rec.values, (std::vector<int>{1, 3}));
    EXPECT_EQ(rec.completed, 1);
}

TEST(ZipTest, PairsByPosition) {
    Subject<int> a;
    Subject<char> b;
    Recorder<std::string> rec;
    rec.SubscribeTo(a.Zip(b.AsObservable(), [](int n, char c) { return std::string(n, c); }));
    a.OnNext(1);
    a.OnNext(2);
    b.OnNext('x');
    // At this point 1 has been paired with 'x' and 2 still waits for a partner, so the result must
    // stay open. Once 'y' takes the 2 no further pair is possible, and the result completes
    // although b never does.
    a.OnCompleted();
    b.OnNext('y');
    EXPECT_EQ(rec.values, (std::vector<std::string>{"x", "yy"}));
    EXPECT_EQ(rec.completed, 1);
}

TEST(SelectManyTest, MergesTheProjectedStreams) {
    // Both projected lists deliver everything while being subscribed, so 1, 10 comes before 2, 20.
    // Inner streams that deliver later could interleave.
    EXPECT_EQ(FromList<int>({1, 2}).SelectMany([](int v) { return FromList<int>({v, v * 10}); }).ToList().Wait(),
              (std::vector<int>{1, 10, 2, 20}));
}

TEST(PublishTest, ConnectSubscribesTheSourceOnceForEveryone) {
    int subscriptions = 0;
    Subject<int> source;
    auto counted = Defer([&] {
        ++subscriptions;
        return source.AsObservable();
    });
    auto published = counted.Publish();
    Recorder<int> a, b;
    a.SubscribeTo(published);
    b.SubscribeTo(published);
    source.OnNext(0);  // not connected yet
    auto connection = published.Connect();
    auto again = published.Connect();  // already connected: no new subscription
    source.OnNext(1);
    EXPECT_EQ(subscriptions, 1);
    again.Dispose();  // any handle of the connection disconnects
    connection.Dispose();
    EXPECT_FALSE(published.IsConnected());
    source.OnNext(2);
    // The 2 was lost because nothing was connected. Connecting again runs the Defer function a
    // second time, and a and b receive the 3 without subscribing anew, since disconnecting left
    // them attached to the published stream.
    published.Connect();
    source.OnNext(3);
    EXPECT_EQ(subscriptions, 2);
    EXPECT_EQ(a.values, (std::vector<int>{1, 3}));
    EXPECT_EQ(b.values, (std::vector<int>{1, 3}));
}

TEST(PublishTest, RefCountConnectsWithTheFirstAndDisconnectsWithTheLast) {
    int subscriptions = 0, cancels = 0;
    Subject<int> source;
    auto shared = Defer([&] {
                      ++subscriptions;
                      return source.AsObservable();
                  })
                      .DoOnCancel([&] { ++cancels; })
                      .Share();
    Recorder<int> a, b, c;
    auto subA = a.SubscribeTo(shared);
    auto subB = b.SubscribeTo(shared);
    source.OnNext(1);
    // One subscriber leaving keeps the connection, as b is still there; the cancel count rises
    // when b leaves too.
    subA.Dispose();
    source.OnNext(2);
    EXPECT_EQ(cancels, 0);
    subB.Dispose();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(source.HasObservers());
    // The subscriber count had dropped to zero, so c is a first subscriber again and opens a
    // second subscription to the source.
    auto subC = c.SubscribeTo(shared);
    source.OnNext(3);
    EXPECT_EQ(subscriptions, 2);
    EXPECT_EQ(a.values, std::vector<int>{1});
    EXPECT_EQ(b.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(c.values, std::vector<int>{3});
    subC.Dispose();
}

TEST(PublishTest, ShareSurvivesItsHandleGoingAway) {
    Subject<int> source;
    Disposable sub;
    {
        auto shared = source.AsObservable().Share();
        sub = shared.Subscribe([](int) {});
    }
    EXPECT_TRUE(source.HasObservers());
    sub.Dispose();  // still disconnects, with no handle of the shared stream left
    EXPECT_FALSE(source.HasObservers());
}

TEST(PublishTest, PublishWithInitialValueAndReplay) {
    Subject<int> source;
    // This form keeps the latest value for newcomers. The initial 0 is replaced by 5 before late
    // subscribes, so late sees just the 5.
    auto behaviour = source.AsObservable().Publish(0);
    behaviour.Connect();
    source.OnNext(5);
    Recorder<int> late;
    late.SubscribeTo(behaviour);
    EXPECT_EQ(late.values, std::vector<int>{5});

    // Replay records from Connect onwards: the 5 was sent earlier and is missing, while 6 and 7
    // are handed to a subscriber that comes after both.
    auto replay = source.AsObservable().Replay();
    replay.Connect();
    source.OnNext(6);
    source.OnNext(7);
    Recorder<int> replayed;
    replayed.SubscribeTo(replay);
    EXPECT_EQ(replayed.values, (std::vector<int>{6, 7}));
}

}  // namespace
}  // namespace airport::rx
