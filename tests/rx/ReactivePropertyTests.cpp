/*
 * Checks what subscribers of a reactive property hear: the current value on subscribing, then the
 * changes, and completion on disposal. The tests write through one handle and compare a Recorder's
 * values and completion count, or a hand-made log, with the expected sequence. The read-only tests
 * watch a property through its interface, and turn a Subject into a property that keeps a
 * subscription on that source until it is disposed or its last handle goes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rx/support/RxTestSupport.h"
#include "rx/ReactiveProperty.h"
#include "rx/ReadOnlyReactiveProperty.h"
#include "rx/Subject.h"

namespace airport::rx {
namespace {

using testing::Recorder;

TEST(ReactivePropertyTest, GivesCurrentValueThenOnlyDifferentValues) {
    ReactiveProperty<bool> ready(false);
    Recorder<bool> rec;
    rec.SubscribeTo(ready);
    ready.SetValue(false);
    ready.SetValue(true);
    ready.SetValue(true);
    EXPECT_EQ(rec.values, (std::vector<bool>{false, true}));
    EXPECT_TRUE(ready.Value());

    // Skips the equality check, so the repeated true is delivered and the record grows from two
    // entries to three.
    ready.SetValueAndForceNotify(true);
    EXPECT_EQ(rec.values, (std::vector<bool>{false, true, true}));
}

TEST(ReactivePropertyTest, WaitingForTheFirstTrueRunsOnceWhetherBeforeOrAfter) {
    ReactiveProperty<bool> flag(false);
    int before = 0, after = 0;
    // Where drops the initial false, so First is still waiting when true is set. The forced second
    // true finds the subscription finished, and the count stays at 1.
    flag.Where([](bool v) { return v; }).First().Subscribe([&](bool) { ++before; });
    flag.SetValue(true);
    flag.SetValueAndForceNotify(true);
    flag.Where([](bool v) { return v; }).First().Subscribe([&](bool) { ++after; });  // already true: at once
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
}

TEST(ReactivePropertyTest, LaterSubscribersOfARoundGetTheValueOfThatRound) {
    ReactiveProperty<int> value(0);
    std::vector<std::string> log;
    value.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        if (v == 1) value.SetValue(2);  // a nested change during delivery
    });
    value.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    log.clear();
    value.SetValue(1);
    // b hears 2 (nested) and then still the 1 of its own round, with no value lost or changed.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
    EXPECT_EQ(value.Value(), 2);
}

TEST(ReactivePropertyTest, CopiesShareTheProperty) {
    ReactiveProperty<std::string> name("a");
    ReactiveProperty<std::string> alias = name;
    alias.SetValue("b");
    EXPECT_EQ(name.Value(), "b");
}

TEST(ReactivePropertyTest, DisposeCompletesSubscribers) {
    ReactiveProperty<int> value(1);
    Recorder<int> rec;
    rec.SubscribeTo(value);
    value.Dispose();
    EXPECT_EQ(rec.completed, 1);
    Recorder<int> late;
    // The last value outlives disposal: a late subscriber gets it first and completion right
    // after.
    late.SubscribeTo(value);
    EXPECT_EQ(late.values, std::vector<int>{1});
    EXPECT_EQ(late.completed, 1);
}

// A class that exposes its property read-only, as the game's services do.
class Service {
public:
    const IReadOnlyReactiveProperty<int>& Level() const { return level_; }
    void LevelUp() { level_.SetValue(level_.Value() + 1); }

private:
    ReactiveProperty<int> level_{1};
};

TEST(ReadOnlyReactivePropertyTest, ViewOfAPropertyFollowsIt) {
    Service service;
    ReadOnlyReactiveProperty<int> view = service.Level();
    Recorder<int> rec;
    // level_ starts at 1, so subscribing records 10 and LevelUp to 2 records 20.
    rec.SubscribeTo(service.Level().Select([](int v) { return v * 10; }));
    service.LevelUp();
    EXPECT_EQ(view.Value(), 2);
    EXPECT_EQ(rec.values, (std::vector<int>{10, 20}));
}

TEST(ReadOnlyReactivePropertyTest, FromAStreamKeepsTheLatestDistinctValue) {
    Subject<int> source;
    auto property = source.ToReadOnlyReactiveProperty(5);
    Recorder<int> rec;
    rec.SubscribeTo(property);
    // Equal to the initial 5, so it is not relayed; of the two sixes only the first is.
    source.OnNext(5);
    source.OnNext(6);
    source.OnNext(6);
    EXPECT_EQ(property.Value(), 6);
    EXPECT_EQ(rec.values, (std::vector<int>{5, 6}));
    source.OnCompleted();
    EXPECT_EQ(rec.completed, 1);
}

TEST(ReadOnlyReactivePropertyTest, LastHandleGoneEndsTheSourceSubscription) {
    Subject<int> source;
    {
        auto property = std::make_unique<ReadOnlyReactiveProperty<int>>(source.ToReadOnlyReactiveProperty(0));
        EXPECT_TRUE(source.HasObservers());
    }
    EXPECT_FALSE(source.HasObservers());

    // Here the handle stays alive, so Dispose alone has to release the source and complete the
    // subscriber.
    auto disposed = source.ToReadOnlyReactiveProperty(0);
    Recorder<int> rec;
    rec.SubscribeTo(disposed);
    disposed.Dispose();
    EXPECT_FALSE(source.HasObservers());
    EXPECT_EQ(rec.completed, 1);
}

}  // namespace
}  // namespace airport::rx
