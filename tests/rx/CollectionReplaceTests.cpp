/*
 * Checks that replacing the contents of a ReactiveCollection raises a few add, remove, move and
 * replace events instead of rebuilding the list. Subscriptions record what the collection reports,
 * and the final items are compared with the requested list. ReplaceImmediate finishes within the
 * call; OrderedReplace computes on the pool, keeps its requests in order and applies them in
 * FrameLoop::Update, so its tests have to run frames before looking at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rx/Clock.h"
#include "rx/CollectionReplace.h"
#include "rx/FrameLoop.h"
#include "rx/ReactiveCollection.h"
#include "rx/Scheduler.h"

namespace airport::rx {
namespace collection_replace_tests {

struct Item {
    int id = 0;
    std::string text;
    bool operator==(const Item&) const = default;
};

// Every event as a line, so a test reads the whole sequence.
struct Events {
    std::vector<std::string> lines;
    std::vector<Disposable> subscriptions;
    explicit Events(ReactiveCollection<int>& c) {
        subscriptions.push_back(c.ObserveAdd().Subscribe([this](const CollectionAddEvent<int>& e) { lines.push_back("add " + std::to_string(e.Index) + ":" + std::to_string(e.Value)); }));
        subscriptions.push_back(c.ObserveRemove().Subscribe([this](const CollectionRemoveEvent<int>& e) { lines.push_back("remove " + std::to_string(e.Index)); }));
        subscriptions.push_back(c.ObserveMove().Subscribe([this](const CollectionMoveEvent<int>& e) { lines.push_back("move " + std::to_string(e.OldIndex) + ">" + std::to_string(e.NewIndex)); }));
        subscriptions.push_back(c.ObserveReplace().Subscribe([this](const CollectionReplaceEvent<int>& e) { lines.push_back("set " + std::to_string(e.Index)); }));
    }
    // The subscriptions hold this, so they are cut here before lines is destroyed; the collection
    // is declared earlier in the test and outlives the recorder.
    ~Events() {
        for (auto& d : subscriptions) d.Dispose();
    }
};

TEST(CollectionReplace, ImmediateGivesTheNewListThroughFewEvents) {
    struct Case {
        std::vector<int> from, to;
        bool moves;
        std::vector<std::string> events;
    };
    // Indices refer to the list as it stands when the event is raised, so emptying it goes from
    // the back: 2, 1, 0. In the last case, removing index 2 gives 1 2 4 5, moving 0 to 3 gives 2 4
    // 5 1, moving 2 to 0 gives 5 2 4 1, and adding 9 at 2 gives 5 2 9 4 1. With moves false,
    // bringing 3 to the front becomes a removal and an addition.
    const std::vector<Case> cases = {
        {{1, 2, 3}, {1, 2, 3}, true, {}},
        {{}, {4, 5}, true, {"add 0:4", "add 1:5"}},
        {{1, 2, 3}, {}, true, {"remove 2", "remove 1", "remove 0"}},
        {{1, 2, 3, 4}, {1, 3, 4}, true, {"remove 1"}},
        {{1, 3}, {1, 2, 3}, true, {"add 1:2"}},
        {{1, 2, 3}, {3, 1, 2}, true, {"move 2>0"}},
        {{1, 2, 3}, {3, 1, 2}, false, {"remove 2", "add 0:3"}},
        {{1, 2, 3, 4, 5}, {5, 2, 9, 4, 1}, true, {"remove 2", "move 0>3", "move 2>0", "add 2:9"}},
    };
    for (const Case& c : cases) {
        ReactiveCollection<int> collection(c.from);
        Events events(collection);
        ReplaceImmediate(collection, c.to, c.moves);
        EXPECT_EQ(collection.Items(), c.to);
        EXPECT_EQ(events.lines, c.events) << "from " << c.from.size() << " to " << c.to.size();
    }
}

TEST(CollectionReplace, SameItemWithOtherContentIsReplacedInPlace) {
    ReactiveCollection<Item> collection({{1, "a"}, {2, "b"}, {3, "c"}});
    std::vector<int> replaced;
    auto sub = collection.ObserveReplace().Subscribe([&](const CollectionReplaceEvent<Item>& e) { replaced.push_back(e.Index); });
    int removals = 0;
    auto subRemove = collection.ObserveRemove().Subscribe([&](const CollectionRemoveEvent<Item>&) { ++removals; });
    // Identity is the id alone and the second callback is left null. The changed text at index 1
    // is still noticed, while the equal items at 0 and 2 raise no event.
    const DiffCallbacksFactory<Item> byId = [](const std::vector<Item>&, const std::vector<Item>&) {
        return DiffCallbacks<Item>{[](const Item& a, const Item& b) { return a.id == b.id; }, nullptr};
    };
    ReplaceImmediate(collection, {{1, "a"}, {2, "B"}, {3, "c"}}, true, byId);
    EXPECT_EQ(replaced, (std::vector<int>{1}));
    EXPECT_EQ(removals, 0);
    EXPECT_EQ(collection.Get(1).text, "B");
    sub.Dispose();
    subRemove.Dispose();
}

TEST(CollectionReplace, LongListsWithFewChangesMatchTheTarget) {
    std::vector<int> from(5000), to;
    for (int i = 0; i < 5000; ++i) from[static_cast<size_t>(i)] = i;
    to = from;
    // From here on items sit one index lower, until the insertion at 4000 brings the rest back in
    // line. Comparing index by index would report thousands of changes where four events are
    // enough.
    to.erase(to.begin() + 10);
    to.insert(to.begin() + 4000, -1);
    std::swap(to[100], to[200]);
    ReactiveCollection<int> collection(from);
    int events = 0;
    auto a = collection.ObserveAdd().Subscribe([&](const auto&) { ++events; });
    auto r = collection.ObserveRemove().Subscribe([&](const auto&) { ++events; });
    auto m = collection.ObserveMove().Subscribe([&](const auto&) { ++events; });
    ReplaceImmediate(collection, to, true);
    EXPECT_EQ(collection.Items(), to);
    EXPECT_EQ(events, 4);  // one removal, one insertion, the two swapped items moved
    a.Dispose();
    r.Dispose();
    m.Dispose();
}

TEST(CollectionReplace, OffFrameRequestsApplyOnTheMainThreadInOrder) {
    // Real pool threads (the clock is not manual): computed off the frame, applied in FrameLoop::Update.
    ReactiveCollection<int> collection({1, 2, 3});
    OrderedReplace<int> replacer(collection);
    std::vector<std::vector<int>> seen;
    auto sub = collection.ObserveCountChanged().Subscribe([&](int) { seen.push_back(collection.Items()); });
    replacer.Replace({1, 2, 3, 4}, true);
    replacer.Replace({4}, true);
    replacer.Replace({4, 5, 6}, true);
    EXPECT_EQ(collection.Items(), (std::vector<int>{1, 2, 3}));  // nothing applied inside the call
    // Each round waits for the computation and then lets a frame apply it; three queued requests
    // may need several rounds. The limit of 2000 ends the loop if a request stays pending.
    for (int i = 0; i < 2000 && replacer.Pending() > 0; ++i) {
        Scheduler::WaitForThreadPoolIdle();
        FrameLoop::Update();
    }
    EXPECT_EQ(replacer.Pending(), 0);
    EXPECT_EQ(collection.Items(), (std::vector<int>{4, 5, 6}));
    // The first request was whole before the second started.
    ASSERT_FALSE(seen.empty());
    // Going from 1 2 3 to 1 2 3 4 takes a single add, so the first count change already sees the
    // whole first list.
    EXPECT_EQ(seen.front(), (std::vector<int>{1, 2, 3, 4}));
    sub.Dispose();
}

TEST(CollectionReplace, ACollectionChangedMeanwhileStillEndsAtTheRequestedList) {
    Clock::UseManual();  // the pool computes inside the call; the application waits for the frame
    ReactiveCollection<int> collection({1, 2, 3});
    OrderedReplace<int> replacer(collection);
    replacer.Replace({3, 2}, true);
    // The request was computed against 1 2 3, and this change makes that basis stale before the
    // frame applies it. The result must still be 3 2, with the 7 gone.
    collection.Add(7);
    FrameLoop::Update();
    EXPECT_EQ(collection.Items(), (std::vector<int>{3, 2}));
    EXPECT_EQ(replacer.Pending(), 0);
}

TEST(CollectionReplace, DroppedReplacerAppliesNothing) {
    Clock::UseManual();
    ReactiveCollection<int> collection({1});
    {
        OrderedReplace<int> replacer(collection);
        // The result is waiting for a frame when the replacer is destroyed at the end of this
        // scope; the Update that follows must leave the collection as it was.
        replacer.Replace({9}, true);
    }
    FrameLoop::Update();
    EXPECT_EQ(collection.Items(), (std::vector<int>{1}));
}

}  // namespace collection_replace_tests
}  // namespace airport::rx
