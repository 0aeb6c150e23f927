/*
 * Checks that the observable list and dictionary report each change through their event streams
 * once the change is in place, and that refused operations leave the content as it was.
 * Subscribers write the events to a text log, so a single comparison covers their order, their
 * arguments and the state visible to a handler. The dictionary tests also check that entries keep
 * their insertion order and that lookups by key still agree with it after removals and insertions.
 */
#include <gtest/gtest.h>

#include <string>

#include "rx/support/RxTestSupport.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveDictionary.h"

namespace airport::rx {
namespace {

using testing::Recorder;

// Every event of a collection as text, with the collection's content at the moment it arrived.
template <class C>
void LogCollection(C& c, std::vector<std::string>& log, CompositeDisposable& subs) {
    // The items are read when an event arrives, not when the subscription is made, so the text in
    // brackets proves that the change was already applied. The lambda holds a reference, so the
    // collection must live as long as the subscriptions are used.
    auto content = [&c] {
        std::string s;
        for (auto& v : c) s += v;
        return s;
    };
    c.ObserveAdd().Subscribe([&, content](const CollectionAddEvent<std::string>& e) {
        log.push_back("add " + std::to_string(e.Index) + " " + e.Value + " [" + content() + "]");
    }).AddTo(subs);
    c.ObserveRemove().Subscribe([&, content](const CollectionRemoveEvent<std::string>& e) {
        log.push_back("remove " + std::to_string(e.Index) + " " + e.Value + " [" + content() + "]");
    }).AddTo(subs);
    c.ObserveReplace().Subscribe([&, content](const CollectionReplaceEvent<std::string>& e) {
        log.push_back("replace " + std::to_string(e.Index) + " " + e.OldValue + ">" + e.NewValue + " [" + content() + "]");
    }).AddTo(subs);
    c.ObserveMove().Subscribe([&, content](const CollectionMoveEvent<std::string>& e) {
        log.push_back("move " + std::to_string(e.OldIndex) + ">" + std::to_string(e.NewIndex) + " " + e.Value + " [" +
                      content() + "]");
    }).AddTo(subs);
    c.ObserveReset().Subscribe([&, content](Unit) { log.push_back("reset [" + content() + "]"); }).AddTo(subs);
    c.ObserveCountChanged().Subscribe([&](int n) { log.push_back("count " + std::to_string(n)); }).AddTo(subs);
}

TEST(ReactiveCollectionTest, EveryMutationAnnouncesItselfAfterTheChange) {
    ReactiveCollection<std::string> c;
    std::vector<std::string> log;
    CompositeDisposable subs;
    LogCollection(c, log, subs);

    c.Add("a");
    c.Add("c");
    c.Insert(1, "b");
    // A replacement, like the move after it, leaves the size alone, so neither has a count line in
    // the log.
    c[0] = "A";
    // The item at index 2 goes to the front and the others shift right: Abc becomes cAb.
    c.Move(2, 0);
    EXPECT_TRUE(c.Remove("b"));
    EXPECT_FALSE(c.Remove("zzz"));
    c.RemoveAt(0);
    c.Clear();
    // Clearing an empty collection still announces a reset, but the count stays 0 and is not
    // announced again. Hence the lone "reset []" at the end of the log.
    c.Clear();

    EXPECT_EQ(log, (std::vector<std::string>{
                       "add 0 a [a]", "count 1", "add 1 c [ac]", "count 2", "add 1 b [abc]", "count 3",
                       "replace 0 a>A [Abc]", "move 2>0 c [cAb]", "remove 2 b [cA]", "count 2", "remove 0 c [A]",
                       "count 1", "reset []", "count 0", "reset []"}));
    subs.Dispose();
}

TEST(ReactiveCollectionTest, ReadsIterationAndBadIndices) {
    ReactiveCollection<int> c{1, 2, 3};
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(c[1], 2);
    EXPECT_EQ(c.IndexOf(3), 2);
    int sum = 0;
    for (int v : c) sum += v;
    EXPECT_EQ(sum, 6);
    // With three items the last index is 2, so 3 is already out of range for removing and as the
    // target of a move.
    EXPECT_THROW(c.RemoveAt(3), std::out_of_range);
    EXPECT_THROW(c.Insert(5, 0), std::out_of_range);
    EXPECT_THROW(c.Move(0, 3), std::out_of_range);
    EXPECT_THROW((void)c.Get(-1), std::out_of_range);
    EXPECT_EQ(c.Count(), 3);  // a failed mutation changes nothing

    Recorder<int> counts;
    // With true the current count is delivered on subscription, so 3 comes before the 4 caused by
    // Add.
    counts.SubscribeTo(c.ObserveCountChanged(true));
    c.Add(4);
    EXPECT_EQ(counts.values, (std::vector<int>{3, 4}));
}

TEST(ReactiveCollectionTest, SubscriberMayMutateTheCollectionFromAnEvent) {
    ReactiveCollection<int> c;
    // Keeps at most two items by dropping the oldest from inside the add event.
    c.ObserveAdd().Subscribe([&](const CollectionAddEvent<int>&) {
        // Adding 2 makes three items, and the handler drops the 0 at once, leaving 1 and 2; the
        // last Add leaves 3 and 4. The handle from Subscribe is not kept, and the subscription
        // stays active all the same.
        if (c.Count() > 2) c.RemoveAt(0);
    });
    for (int i = 0; i < 5; ++i) c.Add(i);
    EXPECT_EQ(c.Items(), (std::vector<int>{3, 4}));
}

TEST(ReactiveDictionaryTest, EventsAndInsertionOrder) {
    ReactiveDictionary<std::string, int> d;
    std::vector<std::string> log;
    auto count = [&d] { return " (" + std::to_string(d.Count()) + ")"; };
    d.ObserveAdd().Subscribe([&](const DictionaryAddEvent<std::string, int>& e) {
        log.push_back("add " + e.Key + "=" + std::to_string(e.Value) + count());
    });
    d.ObserveRemove().Subscribe([&](const DictionaryRemoveEvent<std::string, int>& e) {
        log.push_back("remove " + e.Key + "=" + std::to_string(e.Value) + count());
    });
    d.ObserveReplace().Subscribe([&](const DictionaryReplaceEvent<std::string, int>& e) {
        log.push_back("replace " + e.Key + " " + std::to_string(e.OldValue) + ">" + std::to_string(e.NewValue));
    });
    d.ObserveReset().Subscribe([&](Unit) { log.push_back("reset" + count()); });
    d.ObserveCountChanged().Subscribe([&](int n) { log.push_back("count " + std::to_string(n)); });

    d.Add("b", 1);
    d.Add("a", 2);
    // Assigning through the brackets adds a missing key and replaces the value of a present one:
    // "c" gives an add and a count event, "b" below gives just a replace.
    d["c"] = 3;
    d["b"] = 10;
    // Add refuses a key that exists. The old value 2 stays, and the log shows no event for the
    // attempt.
    EXPECT_THROW(d.Add("a", 5), std::invalid_argument);
    EXPECT_EQ(d["a"], 2);

    std::vector<std::string> keys;
    for (auto& [k, v] : d) keys.push_back(k);
    // The order is that of insertion, not of the keys, and giving "b" a new value did not move it.
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));

    EXPECT_TRUE(d.Remove("b"));
    EXPECT_FALSE(d.Remove("b"));
    int value = 0;
    EXPECT_TRUE(d.TryGetValue("c", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(d.TryGetValue("b", value));
    EXPECT_FALSE(d.ContainsKey("b"));
    EXPECT_THROW((void)d.Get("b"), std::out_of_range);
    // Two entries are left, but clearing them gives one reset and one count event instead of two
    // removals.
    d.Clear();

    EXPECT_EQ(log, (std::vector<std::string>{"add b=1 (1)", "count 1", "add a=2 (2)", "count 2", "add c=3 (3)",
                                             "count 3", "replace b 1>10", "remove b=10 (2)", "count 2", "reset (0)",
                                             "count 0"}));
}

TEST(ReactiveDictionaryTest, RemovalKeepsTheIndexConsistent) {
    ReactiveDictionary<int, int> d;
    for (int i = 0; i < 6; ++i) d.Add(i, i * i);
    // Removing an entry moves the later ones forward, so the positions behind the keys must
    // follow. After 1 and 4 are gone, 0, 2, 3, 5 remain, and the key 1 added again goes to the
    // end.
    d.Remove(1);
    d.Remove(4);
    d.Add(1, 100);
    std::vector<int> keys = d.Keys();
    EXPECT_EQ(keys, (std::vector<int>{0, 2, 3, 5, 1}));
    for (int k : keys) EXPECT_EQ(d[k], k == 1 ? 100 : k * k);
}

TEST(ReactiveDictionaryTest, InsertionAtAPositionShiftsTheLaterEntriesAndIsAnnouncedAsAnAddition) {
    ReactiveDictionary<int, int> d;
    for (int i = 0; i < 3; ++i) d.Add(i, i * 10);
    std::vector<int> added;
    auto subscription = d.ObserveAdd().Subscribe([&added](const DictionaryAddEvent<int, int>& e) { added.push_back(e.Key); });
    d.Insert(0, 7, 70);
    d.Insert(2, 8, 80);
    // A position beyond the end appends instead of failing. The keys go from 0 1 2 to 7 0 1 2,
    // then 7 0 8 1 2, and the 9 lands last.
    d.Insert(99, 9, 90);
    EXPECT_EQ(d.Keys(), (std::vector<int>{7, 0, 8, 1, 2, 9}));
    EXPECT_EQ(added, (std::vector<int>{7, 8, 9}));
    // The index still finds every entry, also after a removal before the inserted ones.
    d.Remove(0);
    // Each value is ten times its key, so a lookup that landed on a neighbouring entry would show
    // up as a wrong number.
    for (int k : d.Keys()) EXPECT_EQ(d[k], k * 10);
    // The key 8 is present, so the insertion is refused whatever the position, and the count stays
    // at five: six entries less the removed 0.
    EXPECT_THROW(d.Insert(0, 8, 1), std::invalid_argument);
    EXPECT_EQ(d.Count(), 5);
    subscription.Dispose();
}

}  // namespace
}  // namespace airport::rx
