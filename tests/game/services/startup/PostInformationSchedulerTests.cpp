// The post-information queue: which entry runs (priority, last registered first, readiness and
// expiry), running an entry (called once, busy while it runs, a failure logged), and the running
// loop over its trigger (5 quiet frames, one item at a time).
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "game/services/tutorial/PostInformationScheduler.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace airport {
namespace post_information_tests {

using Status = PostInformationStatus;

// Entries that record their runs by name; each runs until its subject gives false.
struct Items {
    // Filled when an entry runs and not when it is registered, so it gives the real run order.
    std::vector<std::string> started;
    // Elements of a map stay in place when others are added, so registering one entry does not
    // disturb the subject of another that is running.
    std::map<std::string, rx::Subject<bool>> running;

    // A name registered twice would share one subject, since emplace leaves an existing element
    // alone. The returned function refers to this object, which must therefore outlive any run of
    // the entry.
    PostInformationEntry::Running Item(const std::string& name) {
        running.emplace(name, rx::Subject<bool>());
        return [this, name] {
            started.push_back(name);
            return rx::Observable<bool>(running.at(name));
        };
    }
    // The state is fixed for the life of the entry, so a not-ready one is met again on each walk.
    void Register(const std::string& name, int32_t priority, Status state = Status::Ready) {
        PostInformationScheduler::Instance().Register(
            PostInformationEntry(Item(name), priority, [state] { return state; }, "Items." + name));
    }
    void End(const std::string& name) { running.at(name).OnNext(false); }
};

// Pops every entry in turn and gives their names in run order.
std::vector<std::string> RunOrder(Items& items) {
    PostInformationScheduler& scheduler = PostInformationScheduler::Instance();
    // Ten is only an upper limit: the loop ends as soon as a call starts nothing, which means that
    // no ready entry is left.
    for (size_t i = 0; i < 10; ++i) {
        const size_t before = items.started.size();
        scheduler.RunNextPostInformation().Subscribe([](const rx::Unit&) {});
        if (items.started.size() == before) break;
        // Ends the entry that was just started, so that the scheduler is free before the next
        // call.
        items.End(items.started.back());
    }
    return items.started;
}

TEST(PostInformationQueue, TheLastReadyEntryOfTheHighestReadyPriorityRunsFirst) {
    struct Case {
        const char* name;
        std::vector<std::tuple<std::string, int32_t, Status>> entries;
        std::vector<std::string> order;
    };
    // In the second case "purchase" has the highest priority but is not ready, so "checkpoint" at
    // 2000 and "classic" at 1995 run in that order. In the third, "old" would come first but is
    // expired, so only "news" runs.
    const std::vector<Case> cases = {
        {"equal priorities: the later one first", {{"a", 10, Status::Ready}, {"b", 10, Status::Ready}}, {"b", "a"}},
        {"a not-ready higher priority holds nothing back",
         {{"checkpoint", 2000, Status::Ready}, {"classic", 1995, Status::Ready}, {"purchase", 10000, Status::NotReady}},
         {"checkpoint", "classic"}},
        {"expired entries are dropped", {{"old", 100, Status::Expired}, {"news", 10, Status::Ready}}, {"news"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scheduler is a shared instance, so entries left by one case, such as the not-ready
        // "purchase", would otherwise appear in the next.
        RuntimeRegistry::ResetAll();
        Items items;
        for (const auto& [name, priority, state] : c.entries) items.Register(name, priority, state);
        EXPECT_TRUE(items.started.empty()) << "nothing runs at registration";
        EXPECT_EQ(RunOrder(items), c.order);
    }
}

TEST(PostInformationQueue, NotReadyEntriesAreSkippedAndLoggedExpiredOnesBeforeTheReadyOneRemoved) {
    engine::LogCapture log;
    Items items;
    items.Register("purchase", 10000, Status::NotReady);
    items.Register("ready", 2000, Status::Ready);
    items.Register("expired", 2000, Status::Expired);  // registered later: met first
    items.Register("late_expired", 10, Status::Expired);  // after the ready one: kept this time
    std::vector<bool> empty;
    PostInformationScheduler& scheduler = PostInformationScheduler::Instance();
    scheduler.EmptyListObservable().Subscribe([&empty](const bool& value) { empty.push_back(value); });
    // A subscriber gets the current value at once: false, as there are entries.
    EXPECT_EQ(empty, std::vector<bool>{false});

    scheduler.RunNextPostInformation().Subscribe([](const rx::Unit&) {});
    EXPECT_EQ(items.started, std::vector<std::string>{"ready"});
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[EventLauncher] EventNotification NotReady, skipped : EventNotification[Priority=10000| Method=Items.purchase]"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[EventLauncher] EventNotification Expired, removed : EventNotification[Priority=2000| Method=Items.expired]"));
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "[EventLauncher] EventNotification Expired, removed : EventNotification[Priority=10| Method=Items.late_expired]"));
    // The walk skips "purchase", removes "expired" and stops at "ready", which it takes out to
    // run. Of four entries, "purchase" and "late_expired" remain.
    EXPECT_EQ(scheduler.Count(), 2u);

    // Only not-ready entries left (the late expired one goes on this walk): nothing to run.
    items.End("ready");
    scheduler.RunNextPostInformation().Subscribe([](const rx::Unit&) {});
    EXPECT_EQ(items.started.size(), 1u);
    EXPECT_EQ(scheduler.Count(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[EventLauncher] No Next Notification : empty list"));
    // "Empty" here means that a walk found nothing to run, not that the count is zero: "purchase"
    // is still queued when true is sent.
    EXPECT_EQ(empty, (std::vector<bool>{false, true}));
}

TEST(PostInformationQueue, AStateOfSeveralConditionsStopsAtTheFirstExpired) {
    int asked = 0;
    // Counts how often a condition is asked, which shows where the evaluation stops.
    const auto count = [&asked](Status status) {
        return [&asked, status] {
            ++asked;
            return status;
        };
    };
    // Without conditions the state is ready.
    EXPECT_EQ(PostInformationState().GetState(), Status::Ready);
    // A not-ready condition does not end the evaluation, because a later one may still be expired.
    // All three are asked.
    EXPECT_EQ(PostInformationState().Add(count(Status::Ready)).Add(count(Status::NotReady)).Add(count(Status::Ready)).GetState(), Status::NotReady);
    EXPECT_EQ(asked, 3);
    asked = 0;
    // Expired outweighs the earlier not-ready and ends the evaluation, so the third condition is
    // not asked.
    EXPECT_EQ(PostInformationState().Add(count(Status::NotReady)).Add(count(Status::Expired)).Add(count(Status::Ready)).GetState(), Status::Expired);
    EXPECT_EQ(asked, 2);
}

TEST(PostInformationScheduler, AnEntryRunsOnceBusyUntilItsFirstFalseAndAFailureIsLoggedAndEnds) {
    engine::LogCapture log;
    PostInformationScheduler& scheduler = PostInformationScheduler::Instance();
    std::vector<bool> busy;
    scheduler.IsBusy().Subscribe([&busy](const bool& value) { busy.push_back(value); });
    Items items;
    items.Register("popup", 100);
    int ended = 0;
    scheduler.RunNextPostInformation().Subscribe([&ended](const rx::Unit&) { ++ended; });
    EXPECT_EQ(items.started, std::vector<std::string>{"popup"});
    EXPECT_TRUE(scheduler.Busy());
    // A true value means that the entry is still running; only false ends it.
    items.running.at("popup").OnNext(true);
    EXPECT_TRUE(scheduler.Busy());
    items.End("popup");
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(scheduler.Busy());
    // The first false is the value at subscription, followed by one change at the start of the run
    // and one at its end.
    EXPECT_EQ(busy, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[EventLauncher] Set busy : True"));

    // Registered without a state function, and it still runs, so such an entry counts as ready.
    scheduler.Register([] { return rx::Throw<bool>(std::runtime_error("popup missing")); }, 100, "Items.broken");
    scheduler.RunNextPostInformation().Subscribe([](const rx::Unit&) {});
    // A failure also releases the scheduler. If it stayed busy, the loop would not start another
    // entry.
    EXPECT_FALSE(scheduler.Busy());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[EventLauncher] EventNotification[Priority=100| Method=Items.broken] failed: popup missing"));
}

TEST(PostInformationScheduler, TheLoopRunsOneItemAtATimeFiveQuietFramesAfterTheTriggerHolds) {
    Items items;
    items.Register("first", 100);
    items.Register("second", 10);
    rx::ReactiveProperty<bool> trigger(false);
    // The subscription is kept because disposing of it is what stops the loop.
    rx::Disposable loop = PostInformationScheduler::Instance().SubscribeToTriggers(trigger.AsObservable());
    engine::EngineLoop::Step(10);
    EXPECT_TRUE(items.started.empty()) << "the trigger does not hold";

    trigger.SetValue(true);
    // One frame short of the interval. The two frames after the check bring the total to one above
    // it, enough for the first entry to start.
    engine::EngineLoop::Step(PostInformationScheduler::FrameInterval - 1);
    EXPECT_TRUE(items.started.empty()) << "not before 5 quiet frames";
    engine::EngineLoop::Step(2);
    EXPECT_EQ(items.started, std::vector<std::string>{"first"});

    // While it runs, nothing else starts, not even a new registration.
    items.Register("third", 1000);
    engine::EngineLoop::Step(20);
    EXPECT_EQ(items.started.size(), 1u);
    items.End("first");
    // The quiet frames are counted again after an entry ends, so the next one needs a full
    // interval.
    engine::EngineLoop::Step(PostInformationScheduler::FrameInterval + 1);
    EXPECT_EQ(items.started, (std::vector<std::string>{"first", "third"}));

    // Disposed: the loop stops.
    loop.Dispose();
    // This frees the scheduler while "second" is still queued. Twenty frames would be ample for a
    // live loop to start it, so the count of 2 shows that the loop has stopped.
    items.End("third");
    engine::EngineLoop::Step(20);
    EXPECT_EQ(items.started.size(), 2u);
}

}  // namespace post_information_tests
}  // namespace airport
