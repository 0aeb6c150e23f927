/*
 * Checks the rules of the disposal handles: an action runs once however many copies of its handle
 * are disposed, and a container that is already disposed disposes at once what it is given later.
 * The actions bump local counters, so a count shows at which step a disposal happened.
 */
#include <gtest/gtest.h>

#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"
#include "rx/SerialDisposable.h"
#include "rx/SingleAssignmentDisposable.h"

namespace airport::rx {
namespace {

TEST(DisposableTest, CreateRunsItsActionOnceAcrossCopies) {
    int runs = 0;
    Disposable d = Disposable::Create([&] { ++runs; });
    Disposable copy = d;
    EXPECT_FALSE(d.IsDisposed());
    d.Dispose();
    copy.Dispose();
    d.Dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(copy.IsDisposed());
    // The empty handle disposes nothing and never fails.
    Disposable::Empty.Dispose();
    Disposable().Dispose();
    EXPECT_TRUE(Disposable::Empty.IsDisposed());
}

TEST(DisposableTest, CompositeDisposesItsItemsAndLaterOnesAtOnce) {
    int a = 0, b = 0, late = 0;
    CompositeDisposable composite;
    Disposable::Create([&] { ++a; }).AddTo(composite);
    auto second = Disposable::Create([&] { ++b; });
    composite.Add(second);
    EXPECT_EQ(composite.Count(), 2u);

    EXPECT_TRUE(composite.Remove(second));  // removing disposes the item
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(composite.Remove(second));

    composite.Dispose();
    composite.Dispose();
    EXPECT_EQ(a, 1);
    EXPECT_TRUE(composite.IsDisposed());
    composite.Add(Disposable::Create([&] { ++late; }));
    EXPECT_EQ(late, 1);
    EXPECT_EQ(composite.Count(), 0u);
}

TEST(DisposableTest, CompositeClearKeepsItUsableAndToleratesReentrantDisposal) {
    CompositeDisposable composite;
    int runs = 0;
    // An item whose disposal touches the composite again must not deadlock.
    composite.Add(Disposable::Create([&] {
        ++runs;
        composite.Add(Disposable::Create([&] { ++runs; }));
    }));
    // Clear runs just the outer action, so runs is 1. The action added meanwhile waits for the
    // final Dispose, which brings runs to 2.
    composite.Clear();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(composite.IsDisposed());
    EXPECT_EQ(composite.Count(), 1u);  // added during Clear: kept
    composite.Dispose();
    EXPECT_EQ(runs, 2);
}

TEST(DisposableTest, SerialDisposesTheReplacedAndWhatComesAfterItsDisposal) {
    int first = 0, second = 0, third = 0;
    SerialDisposable serial;
    serial.Set(Disposable::Create([&] { ++first; }));
    auto two = Disposable::Create([&] { ++second; });
    serial.Set(two);
    EXPECT_EQ(first, 1);
    serial.Set(two);  // the same subscription again is not disposed
    EXPECT_EQ(second, 0);
    serial.Clear();
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(serial.IsDisposed());
    // Unlike Clear, Dispose is final: the next Set disposes its argument right away instead of
    // keeping it.
    serial.Dispose();
    serial.Set(Disposable::Create([&] { ++third; }));
    EXPECT_EQ(third, 1);
}

TEST(DisposableTest, SingleAssignmentDisposedEarlyDisposesTheLateSubscription) {
    int runs = 0;
    SingleAssignmentDisposable slot;
    // Disposal comes before assignment here, as when a stream ends while it is still being
    // subscribed. The slot has to remember this, or the late handle would leak.
    slot.Dispose();
    slot.Set(Disposable::Create([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    // Being disposed does not excuse a second assignment: the slot was set once already, so even
    // the empty handle is refused.
    EXPECT_THROW(slot.Set(Disposable::Empty), std::logic_error);

    SingleAssignmentDisposable normal;
    normal.Set(Disposable::Create([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    normal.Dispose();
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace airport::rx
