/*
 * Feeds hand-made subjects, properties and collections through the reactive helpers and compares
 * what reaches the subscribers with exact expected lists. Values are pushed synchronously, so many
 * checks follow directly after OnNext or a collection change. Time and frames are moved by hand:
 * rx::Clock::Advance makes a timer due, and EngineLoop::Step(1) runs the work left for the main
 * thread, a frame check or the end of a frame. Where a test checks both before and after such a
 * call, the order is the point: it shows which step delivers the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/Clock.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "game/data/core/ObservableExtensions.h"
#include "game/data/tinkerholt/ObservableDisableTrigger.h"
#include "game/data/tinkerholt/ReactiveExtensions.h"
#include "game/data/tinkerholt/ReactiveObservableQueue.h"
#include "rx/Clock.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace airport {
namespace {

namespace RE = Tinkerholt::ReactiveExtensions;
using Tinkerholt::CollectionOperation;

// Both filters pass the original value on, so WhereFalse yields false rather than true; only Not
// changes what it relays.
TEST(ReactiveFiltersTest, BooleanFiltersAndToBoolean) {
    rx::Subject<bool> s;
    std::vector<bool> trues, falses, negated;
    RE::WhereTrue(s).Subscribe([&](const bool& v) { trues.push_back(v); });
    RE::WhereFalse(s).Subscribe([&](const bool& v) { falses.push_back(v); });
    RE::Not(s).Subscribe([&](const bool& v) { negated.push_back(v); });
    s.OnNext(true);
    s.OnNext(false);
    EXPECT_EQ(trues, std::vector<bool>{true});
    EXPECT_EQ(falses, std::vector<bool>{false});
    EXPECT_EQ(negated, (std::vector<bool>{false, true}));

    std::vector<bool> empty;
    bool completed = false;
    // An empty list has no source to wait for, so the result and the completion both arrive during
    // Subscribe. The selector would give false, but with no items it contributes nothing to the
    // result.
    RE::ToBoolean(std::vector<int>{}, [](int) { return rx::Return(false); }, true)
        .Subscribe([&](const bool& v) { empty.push_back(v); }, [&] { completed = true; });
    EXPECT_EQ(empty, std::vector<bool>{true});
    EXPECT_TRUE(completed);

    rx::ReactiveProperty<bool> a(true), b(false);
    // The vector holds copies of a and b. The later b.SetValue(true) still reaches the combined
    // stream, so a copied property must go on sharing its state with the original.
    std::vector<rx::ReactiveProperty<bool>> props{a, b};
    std::vector<bool> all;
    RE::ToBoolean(props, [](const rx::ReactiveProperty<bool>& p) { return p.AsObservable(); }, false)
        .Subscribe([&](const bool& v) { all.push_back(v); });
    // With a true and b false the first combined value is false. Raising b makes both true, which
    // adds exactly one more value.
    b.SetValue(true);
    EXPECT_EQ(all, (std::vector<bool>{false, true}));
}

// Values sent while the gate is closed are dropped, not held back: 1 comes before the gate opens
// and 3 after it closes, so only 2 is seen. Opening the gate does not replay 1.
TEST(ReactiveFiltersTest, SwitchWhenTrueRelaysOnlyWhileTrue) {
    rx::Subject<bool> gate;
    rx::Subject<int> values;
    std::vector<int> seen;
    RE::SwitchWhenTrue(gate.AsObservable(), values.AsObservable()).Subscribe([&](const int& v) { seen.push_back(v); });
    values.OnNext(1);
    gate.OnNext(true);
    values.OnNext(2);
    gate.OnNext(false);
    values.OnNext(3);
    EXPECT_EQ(seen, std::vector<int>{2});
}

TEST(ReactiveCollectionsTest, AddsStartWithCurrentItemsAndMovesEmitNothing) {
    rx::ReactiveCollection<int> c{1, 2, 3};
    std::vector<int> added;
    // The items 1, 2 and 3 are handed over at subscription as if just added, and 4 follows as a
    // live add, so a subscriber needs no separate loop over the existing contents.
    RE::ObserveAddStartingWithCurrentItems(c).Subscribe([&](const int& v) { added.push_back(v); });
    c.Add(4);
    EXPECT_EQ(added, (std::vector<int>{1, 2, 3, 4}));

    int changes = 0;
    auto changesSub = RE::ObserveCollectionChanges(c).Subscribe([&](const rx::ReactiveCollection<int>&) { ++changes; });
    // A move changes positions but not which items are present, so it must not count as a change.
    c.Move(0, 2);
    EXPECT_EQ(changes, 0);
    // Replacing, removing and clearing notify once apiece, which makes 3. Clear counts once
    // however many items it drops.
    c.Set(0, 9);
    c.RemoveAt(0);
    c.Clear();
    EXPECT_EQ(changes, 3);
    changesSub.Dispose();

    std::vector<std::string> mods;
    // Clear has just emptied the collection, so the expected list holds only the add and the
    // remove that follow. The first callback hears added items and the second removed ones.
    RE::SubscribeToModifications<int>(c, [&](const int& v) { mods.push_back("+" + std::to_string(v)); },
                                      [&](const int& v) { mods.push_back("-" + std::to_string(v)); });
    c.Add(5);
    c.Remove(5);
    EXPECT_EQ(mods, (std::vector<std::string>{"+5", "-5"}));
}

TEST(ReactiveCollectionsTest, DictionaryOperationsAndPerKeyChanges) {
    rx::ReactiveDictionary<std::string, int> d;
    d.Add("a", 1);
    std::vector<Tinkerholt::DictionaryOperation<std::string, int>> ops;
    // The entry for a exists before this subscription and is still reported, as the leading Add.
    // Without that replay a late subscriber would later hear a Remove for a key it never saw.
    RE::ObserveCollectionOperations(d).Subscribe([&](const auto& op) { ops.push_back(op); });
    std::vector<Tinkerholt::ValueOperation<int>> forB;
    RE::ObserveValueChangeForKey(d, std::string("b")).Subscribe([&](const auto& op) { forB.push_back(op); });
    d.Add("b", 2);
    d.Set("b", 3);
    d.Remove("a");
    d.Clear();
    using Op = Tinkerholt::DictionaryOperation<std::string, int>;
    // Remove carries the value that was dropped, 1 for a. Clear is reported as one operation even
    // though b is still in the dictionary, not as a Remove for the entry it drops.
    EXPECT_EQ(ops, (std::vector<Op>{{CollectionOperation::Add, "a", 1},
                                    {CollectionOperation::Add, "b", 2},
                                    {CollectionOperation::Update, "b", 3},
                                    {CollectionOperation::Remove, "a", 1},
                                    {CollectionOperation::Clear, "", 0}}));
    using V = Tinkerholt::ValueOperation<int>;
    // A watcher of a single key has no use for a whole-dictionary Clear, so it arrives as the
    // Remove of that key with its last value: b was added as 2, set to 3 and is dropped as 3. The
    // removal of a does not show up here.
    EXPECT_EQ(forB, (std::vector<V>{{CollectionOperation::Add, 2}, {CollectionOperation::Update, 3},
                                    {CollectionOperation::Remove, 3}}));
}

// Puts both clocks under manual control before a test body runs. The engine clock stands at now_,
// while the rx clock is moved with Advance, so spans of many days pass without waiting.
class DueTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        rx::Clock::UseManual();
        engine::Clock::SetManual(now_);
    }
    const DateTime now_{2026, 5, 1, 12, 0, 0, DateTimeKind::Utc};
};

TEST_F(DueTimeTest, FiresOnTheMainThreadWhenDue) {
    int signals = 0;
    bool completed = false;
    RE::DueTimeObservable(now_.AddDays(45), now_).Subscribe([&](const rx::Unit&) { ++signals; }, [&] { completed = true; });
    // Stops one second short of the 45 days. The Step proves that nothing was already waiting for
    // the main thread.
    rx::Clock::Advance(TimeSpan::FromDays(45) - TimeSpan::FromSeconds(1));
    engine::EngineLoop::Step(1);
    EXPECT_EQ(signals, 0);
    rx::Clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(signals, 0);  // handed to the main thread, not delivered on the timer
    engine::EngineLoop::Step(1);
    EXPECT_EQ(signals, 1);
    EXPECT_TRUE(completed);
}

TEST_F(DueTimeTest, FarFutureAndSkippedPastNeverFirePastFiresAtOnce) {
    int far = 0, skipped = 0, past = 0, nearLimit = 0;
    RE::DueTimeObservable(now_.AddDays(46), now_).Subscribe([&](const rx::Unit&) { ++far; });
    // 45 days and 23 hours is still accepted while 46 days is not, so the cut-off lies between the
    // two. Advancing 47 days below passes both due times, which shows that the far one was refused
    // rather than merely late.
    RE::DueTimeObservable(now_.AddDays(45).AddHours(23), now_).Subscribe([&](const rx::Unit&) { ++nearLimit; });
    // A due time one hour in the past depends on the third argument: true drops the signal, false
    // delivers it by the next frame without the rx clock moving.
    RE::DueTimeObservable(now_.AddHours(-1), now_, true).Subscribe([&](const rx::Unit&) { ++skipped; });
    RE::DueTimeObservable(now_.AddHours(-1), std::nullopt, false).Subscribe([&](const rx::Unit&) { ++past; });
    engine::EngineLoop::Step(1);
    EXPECT_EQ(past, 1);
    rx::Clock::Advance(TimeSpan::FromDays(47));
    engine::EngineLoop::Step(1);
    EXPECT_EQ(far, 0);
    EXPECT_EQ(skipped, 0);
    EXPECT_EQ(nearLimit, 1);
}

// With a limit of 1 the queue may not even subscribe to the second stream while the first is
// running. Defer makes this visible, because its body runs at subscription and records the moment.
TEST(ReactiveObservableQueueTest, SecondStreamStartsOnlyAfterTheFirstEnds) {
    Tinkerholt::ReactiveObservableQueue<int> queue(1);
    rx::Subject<int> first, second;
    std::vector<std::string> events;
    auto a = rx::Defer([&] {
        events.push_back("subscribe first");
        return first.AsObservable();
    });
    auto b = rx::Defer([&] {
        events.push_back("subscribe second");
        return second.AsObservable();
    });
    queue.Enqueue(a).Subscribe([&](const int& v) { events.push_back("first " + std::to_string(v)); },
                               [&](std::exception_ptr) { events.push_back("first failed"); });
    RE::WaitInQueue(b, queue).Subscribe([&](const int& v) { events.push_back("second " + std::to_string(v)); },
                                        [&](std::exception_ptr) { events.push_back("second failed"); });
    engine::EngineLoop::Step(1);
    EXPECT_EQ(events, std::vector<std::string>{"subscribe first"});
    // A failure has to free the slot just as an end does, or the queue would stall. The first
    // subscriber hears its error before the second stream is subscribed, and all of it happens
    // inside OnError, with no Step between.
    first.OnError(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_EQ(events, (std::vector<std::string>{"subscribe first", "first failed", "subscribe second"}));
    second.OnNext(7);
    second.OnCompleted();
    EXPECT_EQ(events.back(), "second 7");
}

class Probe : public engine::MonoBehaviour {};

// Disabling only the component is noticed by a check on the next frame, so the subscription
// outlives SetEnabled(false) until Step runs. The object itself stays active throughout, so its
// deactivation cannot be the cause.
TEST(AddToOnDisableTest, BehaviourDisabledIsDisposedOnTheNextFrameCheck) {
    engine::GameObject* object = engine::GameObject::Create("Host");
    auto* behaviour = object->AddComponent<Probe>();
    rx::Subject<int> s;
    auto sub = RE::AddToOnDisable(s.Subscribe([](const int&) {}), behaviour);
    engine::EngineLoop::Step(1);
    EXPECT_FALSE(sub.IsDisposed());
    behaviour->SetEnabled(false);
    EXPECT_FALSE(sub.IsDisposed());
    engine::EngineLoop::Step(1);
    EXPECT_TRUE(sub.IsDisposed());
    EXPECT_TRUE(object->ActiveSelf());
}

// Deactivating the whole object disposes inside SetActive, with no Step needed. Binding to an
// object that is already inactive returns a disposed subscription, since no later disable would
// come to end it. Once the object is active again, new bindings hold.
TEST(AddToOnDisableTest, ObjectDisableDisposesAndInactiveBindsAreDisposedAtOnce) {
    engine::GameObject* object = engine::GameObject::Create("Host");
    rx::Subject<int> s;
    auto bound = RE::AddToOnDisable(s.Subscribe([](const int&) {}), object);
    object->SetActive(false);
    EXPECT_TRUE(bound.IsDisposed());
    auto late = RE::AddToOnDisable(s.Subscribe([](const int&) {}), object);
    EXPECT_TRUE(late.IsDisposed());
    object->SetActive(true);
    auto again = RE::AddToOnDisable(s.Subscribe([](const int&) {}), object);
    EXPECT_FALSE(again.IsDisposed());
    // A null behaviour also gives a disposed subscription instead of one that nothing would end.
    // The cast gives the null a type, which selects the behaviour form of the call.
    auto missing = RE::AddToOnDisable(s.Subscribe([](const int&) {}), static_cast<engine::Behaviour*>(nullptr));
    EXPECT_TRUE(missing.IsDisposed());
}

// The leading false does not use up the single shot; the first true does, and the second true is
// ignored. The end-of-frame form is triggered by the same signal but runs its action inside Step,
// after the entry pushed in between.
TEST(ObservableExtensionsTest, OneShotsAndEndOfFrame) {
    rx::Subject<bool> s;
    int once = 0;
    ObservableExtensions::WhereTrueOnceSubscribe(s, [&] { ++once; });
    std::vector<std::string> order;
    ObservableExtensions::WhereTrueOnceSubscribeAtEndOfFrame(s, [&] { order.push_back("end of frame"); });
    s.OnNext(false);
    s.OnNext(true);
    s.OnNext(true);
    EXPECT_EQ(once, 1);
    order.push_back("before frame end");
    engine::EngineLoop::Step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"before frame end", "end of frame"}));

    std::vector<bool> combined;
    // No funnel is started in this test, so the combined result simply follows the source, which
    // is true.
    ObservableExtensions::AndNoFunnelIsInProgress(rx::Return(true)).Subscribe([&](const bool& v) { combined.push_back(v); });
    EXPECT_EQ(combined, std::vector<bool>{true});
}

}  // namespace
}  // namespace airport
