/*
 * Exercises the operators that act on one stream, the factories that make streams, and the ways of
 * consuming them. Cold sources such as FromList and Return run to their end inside the
 * subscription, so the results can be checked right after it; Subjects are used where the test has
 * to act between two values. Beyond the values, many tests check that a finished, failed or
 * disposed chain has let go of its source.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "rx/support/RxTestSupport.h"
#include "rx/Observable.h"
#include "rx/Subject.h"
#include "rx/TimeOperators.h"

namespace airport::rx {
namespace {

using testing::Recorder;

std::exception_ptr Boom(const char* what = "boom") { return std::make_exception_ptr(std::runtime_error(what)); }

TEST(OperatorTest, WhereSelectAndFunctionErrorsBecomeStreamErrors) {
    Subject<int> s;
    Recorder<std::string> rec;
    rec.SubscribeTo(s.Where([](int v) { return v > 0; }).Select([](int v) {
        if (v == 3) throw std::runtime_error("three");
        return std::to_string(v);
    }));
    // The -1 is filtered out, 1 and 2 pass, and 3 throws inside Select. The exception does not
    // reach the caller of OnNext; it ends the stream as an error, so the 4 is not seen.
    for (int v : {-1, 1, 2, 3, 4}) s.OnNext(v);
    EXPECT_EQ(rec.values, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(rec.errors, std::vector<std::string>{"three"});
    EXPECT_FALSE(s.HasObservers());  // the failed chain let go of its source
}

TEST(OperatorTest, FirstLastAndFirstOrDefault) {
    // One row of input with the expected outcome per operator. A false complete leaves the source
    // open, which separates operators that answer at once from those that wait for the end; an
    // empty firstError means First must not fail.
    struct Case {
        std::vector<int> input;
        bool complete;
        std::vector<int> first, last, firstOrDefault;
        std::string firstError;
    };
    // In the empty row First fails while FirstOrDefault gives its -1. In the last row the source
    // stays open after 7, so First and FirstOrDefault have answered but Last has nothing yet.
    const std::vector<Case> cases = {
        {{4, 5, 6}, true, {4}, {6}, {4}, ""},
        {{}, true, {}, {}, {-1}, "Sequence contains no elements"},
        {{7}, false, {7}, {}, {7}, ""},
    };
    for (const auto& c : cases) {
        Subject<int> s;
        Recorder<int> first, last, orDefault;
        first.SubscribeTo(s.First());
        last.SubscribeTo(s.Last());
        orDefault.SubscribeTo(s.FirstOrDefault(-1));
        for (int v : c.input) s.OnNext(v);
        if (c.complete) s.OnCompleted();
        EXPECT_EQ(first.values, c.first);
        EXPECT_EQ(last.values, c.last);
        EXPECT_EQ(orDefault.values, c.firstOrDefault);
        EXPECT_EQ(first.errors.empty() ? "" : first.errors[0], c.firstError);
    }
    Recorder<int> pred;
    pred.SubscribeTo(FromList<int>({1, 2, 3, 4}).First([](int v) { return v % 2 == 0; }));
    EXPECT_EQ(pred.values, std::vector<int>{2});
    EXPECT_EQ(pred.completed, 1);
}

TEST(OperatorTest, TakeSkipAndTheirWhileForms) {
    // The list is cold, so each run starts again from its first value. The trailing 1 matters:
    // TakeWhile must not resume for it, and SkipWhile must let it through although it is below 3,
    // since both stop testing once the condition has failed.
    auto source = FromList<int>({1, 2, 3, 4, 1});
    auto run = [](const Observable<int>& o) {
        Recorder<int> r;
        r.SubscribeTo(o);
        EXPECT_EQ(r.completed, 1);
        return r.values;
    };
    EXPECT_EQ(run(source.Take(2)), (std::vector<int>{1, 2}));
    EXPECT_EQ(run(source.Take(0)), (std::vector<int>{}));
    EXPECT_EQ(run(source.Take(10)), (std::vector<int>{1, 2, 3, 4, 1}));
    EXPECT_EQ(run(source.Skip(3)), (std::vector<int>{4, 1}));
    EXPECT_EQ(run(source.TakeWhile([](int v) { return v < 3; })), (std::vector<int>{1, 2}));
    EXPECT_EQ(run(source.SkipWhile([](int v) { return v < 3; })), (std::vector<int>{3, 4, 1}));
    EXPECT_EQ(run(source.Pairwise().Select([](const Pair<int>& p) { return p.Previous * 10 + p.Current; })),
              (std::vector<int>{12, 23, 34, 41}));
    // Each value is compared with the one before it, not with the whole past, so the final 1 is
    // kept.
    EXPECT_EQ(run(FromList<int>({1, 1, 2, 2, 1}).DistinctUntilChanged()), (std::vector<int>{1, 2, 1}));
    // Here a key is compared, v / 10: 11 and 12 share key 1 and the 12 is dropped, while 21 has
    // key 2.
    EXPECT_EQ(run(FromList<int>({11, 12, 21}).DistinctUntilChanged([](int v) { return v / 10; })),
              (std::vector<int>{11, 21}));
    EXPECT_EQ(run(source.Take(1).StartWith(8, 9)), (std::vector<int>{8, 9, 1}));
    // Scan emits the total after each value and not the seed: 0 + 1 = 1, 1 + 2 = 3, up to 10 + 1 =
    // 11.
    EXPECT_EQ(run(source.Scan(0, [](int acc, int v) { return acc + v; })), (std::vector<int>{1, 3, 6, 10, 11}));
    EXPECT_EQ(run(source.IgnoreElements()), (std::vector<int>{}));
}

TEST(OperatorTest, TakeOnAHotSourceLetsGoOfIt) {
    Subject<int> s;
    Recorder<int> rec;
    rec.SubscribeTo(s.Take(2));
    s.OnNext(1);
    // The last wanted value itself has to end the stream. Waiting for a third one would hold the
    // source subscribed, perhaps for good.
    s.OnNext(2);
    EXPECT_EQ(rec.completed, 1);
    EXPECT_FALSE(s.HasObservers());
}

TEST(OperatorTest, TakeUntilCompletesOnTheOtherStreamsFirstValue) {
    Subject<int> s;
    Subject<Unit> stop;
    Recorder<int> rec;
    rec.SubscribeTo(s.TakeUntil(stop.AsObservable()));
    s.OnNext(1);
    // One value from stop completes the result and must release both subjects, including stop
    // itself.
    stop.OnNext();
    s.OnNext(2);
    EXPECT_EQ(rec.values, std::vector<int>{1});
    EXPECT_EQ(rec.completed, 1);
    EXPECT_FALSE(s.HasObservers());
    EXPECT_FALSE(stop.HasObservers());
}

TEST(OperatorTest, DisposingMidStreamStopsEveryOperatorOfTheChain) {
    Subject<int> s;
    Recorder<int> rec;
    auto sub = rec.SubscribeTo(s.Select([](int v) { return v + 1; }).Where([](int) { return true; }).Skip(0).Scan(
        0, [](int a, int v) { return a + v; }));
    // The 1 becomes 2 in Select, passes Where and Skip(0), and Scan adds it to 0, which gives the
    // expected 2.
    s.OnNext(1);
    sub.Dispose();
    s.OnNext(2);
    EXPECT_EQ(rec.values, std::vector<int>{2});
    EXPECT_FALSE(s.HasObservers());
}

TEST(OperatorTest, SideEffectsRunInOrder) {
    std::vector<std::string> log;
    // The log fixes where the hooks sit around the subscriber: DoOnCompleted and DoOnTerminate run
    // before its completion callback, and Finally runs after it.
    auto stream = FromList<int>({1})
                      .DoOnSubscribe([&] { log.push_back("subscribe"); })
                      .Do([&](int v) { log.push_back("next " + std::to_string(v)); })
                      .DoOnCompleted([&] { log.push_back("completed"); })
                      .DoOnTerminate([&] { log.push_back("terminate"); })
                      .Finally([&] { log.push_back("finally"); });
    stream.Subscribe([&](int) { log.push_back("subscriber"); }, [&] { log.push_back("subscriber completed"); });
    EXPECT_EQ(log, (std::vector<std::string>{"subscribe", "next 1", "subscriber", "completed", "terminate",
                                             "subscriber completed", "finally"}));
}

TEST(OperatorTest, FinallyAndDoOnCancelRunOnceOnDisposal) {
    Subject<int> s;
    int finally = 0, cancel = 0;
    // Disposing a live stream counts as a cancel, so both hooks fire. The second Dispose must not
    // fire them again.
    auto sub = s.Finally([&] { ++finally; }).DoOnCancel([&] { ++cancel; }).Subscribe([](int) {});
    sub.Dispose();
    sub.Dispose();
    EXPECT_EQ(finally, 1);
    EXPECT_EQ(cancel, 1);

    int cancelAfterEnd = 0;
    auto ended = Return(1).DoOnCancel([&] { ++cancelAfterEnd; }).Subscribe([](int) {});
    ended.Dispose();
    EXPECT_EQ(cancelAfterEnd, 0);  // it had completed: nothing was cancelled
}

TEST(OperatorTest, DoOnErrorSeesTheErrorAndPassesItOn) {
    std::string seen;
    Recorder<int> rec;
    rec.SubscribeTo(Throw<int>(Boom()).DoOnError([&](std::exception_ptr e) { seen = testing::MessageOf(e); }));
    EXPECT_EQ(seen, "boom");
    EXPECT_EQ(rec.errors, std::vector<std::string>{"boom"});
}

TEST(OperatorTest, CatchContinuesWithTheHandlersStream) {
    Recorder<int> rec;
    // Catch stands after the Concat, so the 1 and 2 already delivered stay, and the handler's
    // stream follows them. The 99 also shows that the handler received the original error, as any
    // other message would give -1.
    rec.SubscribeTo(FromList<int>({1, 2}).Concat(Throw<int>(Boom())).Catch([](std::exception_ptr e) {
        return Return(testing::MessageOf(e) == "boom" ? 99 : -1);
    }));
    EXPECT_EQ(rec.values, (std::vector<int>{1, 2, 99}));
    EXPECT_EQ(rec.completed, 1);

    // Typed: only matching errors are handled.
    Recorder<int> typed, other;
    typed.SubscribeTo(Throw<int>(std::invalid_argument("bad")).Catch<std::invalid_argument>(
        [](const std::invalid_argument&) { return Return(1); }));
    // A runtime_error is not an invalid_argument, so the handler is passed over and the error goes
    // on to the subscriber.
    other.SubscribeTo(
        Throw<int>(std::runtime_error("x")).Catch<std::invalid_argument>([](const std::invalid_argument&) {
            return Return(1);
        }));
    EXPECT_EQ(typed.values, std::vector<int>{1});
    EXPECT_EQ(other.errors, std::vector<std::string>{"x"});

    Recorder<int> ignored;
    ignored.SubscribeTo(Throw<int>(Boom()).CatchIgnore());
    EXPECT_EQ(ignored.completed, 1);

    Recorder<int> handlerThrows;
    // An exception from the handler takes the place of the error it was handling: the subscriber
    // sees "handler", not "boom".
    handlerThrows.SubscribeTo(Throw<int>(Boom()).Catch([](std::exception_ptr) -> Observable<int> {
        throw std::runtime_error("handler");
    }));
    EXPECT_EQ(handlerThrows.errors, std::vector<std::string>{"handler"});
}

TEST(OperatorTest, RepeatResubscribesWithoutGrowingTheStack) {
    int subscriptions = 0;
    auto source = Defer([&] {
        ++subscriptions;
        return Return(subscriptions);
    });
    Recorder<int> rec;
    // Each round ends within its own subscription, so resubscribing by nested calls would go 10000
    // deep. Each round returns its own number, so a last value of 10000 confirms the count of
    // rounds.
    rec.SubscribeTo(source.Repeat(10000));
    EXPECT_EQ(rec.values.size(), 10000u);
    EXPECT_EQ(rec.values.back(), 10000);
    EXPECT_EQ(rec.completed, 1);

    // Forever on a hot source: each completion of a fresh subject starts the next round.
    Subject<int> current;
    // Every round subscribes to the same subject, and Take(1) ends it while that subject is still
    // delivering. The new subscription must not receive the value in progress, or the 1 would be
    // recorded again.
    auto hot = Defer([&] { return current.AsObservable().Take(1); }).Repeat();
    Recorder<int> forever;
    auto sub = forever.SubscribeTo(hot);
    current.OnNext(1);
    current.OnNext(2);
    sub.Dispose();
    current.OnNext(3);
    EXPECT_EQ(forever.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(forever.completed, 0);
}

TEST(OperatorTest, FactoriesAndDefer) {
    Recorder<int> empty, never, thrown;
    empty.SubscribeTo(Empty<int>());
    never.SubscribeTo(Never<int>());
    thrown.SubscribeTo(Throw<int>(std::logic_error("no")));
    EXPECT_EQ(empty.completed, 1);
    EXPECT_FALSE(never.Terminated());
    EXPECT_EQ(thrown.errors, std::vector<std::string>{"no"});

    int calls = 0;
    // The function runs per subscription, not at Defer: calls is still 0 afterwards, and each Wait
    // subscribes anew and gets the next number.
    auto deferred = Defer([&] { return Return(++calls); });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(deferred.Wait(), 1);
    EXPECT_EQ(deferred.Wait(), 2);
    Recorder<int> factoryThrows;
    factoryThrows.SubscribeTo(Defer([]() -> Observable<int> { throw std::runtime_error("factory"); }));
    EXPECT_EQ(factoryThrows.errors, std::vector<std::string>{"factory"});

    Recorder<Unit> unit;
    unit.SubscribeTo(Return(3).AsUnitObservable());
    EXPECT_EQ(unit.values.size(), 1u);
}

TEST(OperatorTest, CreateKeepsTheGrammarAndReleasesTheProducer) {
    int released = 0;
    // Keeping the observer beyond the subscription lets the test push a value after the subscriber
    // has gone.
    ObserverPtr<int> captured;
    auto source = Observable<int>::Create([&](const ObserverPtr<int>& o) {
        captured = o;
        o->OnNext(1);
        o->OnCompleted();
        o->OnNext(2);  // after completion: dropped
        return Disposable::Create([&] { ++released; });
    });
    Recorder<int> rec;
    rec.SubscribeTo(source);
    EXPECT_EQ(rec.values, std::vector<int>{1});
    EXPECT_EQ(rec.completed, 1);
    EXPECT_EQ(released, 1);  // disposed as soon as it was handed over, the stream having ended

    Recorder<int> late;
    auto sub = late.SubscribeTo(Observable<int>::Create([&](const ObserverPtr<int>& o) {
        captured = o;
        return Disposable::Empty;
    }));
    sub.Dispose();
    captured->OnNext(5);  // the subscriber left: dropped
    EXPECT_TRUE(late.values.empty());
    captured.reset();
}

TEST(OperatorTest, WaitReturnsTheLastValueOrRethrows) {
    EXPECT_EQ(FromList<int>({1, 2, 3}).Wait(), 3);
    EXPECT_THROW(Empty<int>().Wait(), EmptySequenceError);
    try {
        Throw<int>(Boom("failed")).Wait();
        // Reached if Wait returns instead of rethrowing; without it the test would pass with no
        // exception at all.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "failed");
    }
}

TEST(OperatorTest, ToListCollectsAtCompletion) {
    EXPECT_EQ(FromList<int>({3, 1}).ToList().Wait(), (std::vector<int>{3, 1}));
}

TEST(OperatorTest, SubscribingToAnEmptyHandleIsAnError) {
    Observable<int> none;
    EXPECT_FALSE(none);
    // There is no stream that could carry the failure, so the exception comes out of Subscribe
    // itself.
    EXPECT_THROW(none.Subscribe([](int) {}), std::logic_error);
}

}  // namespace
}  // namespace airport::rx
