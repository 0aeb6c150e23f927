// An owner that keeps its own subscription in a field while the subscription's callbacks hold the
// owner (the usual shape of a component's stream): once the stream has ended, or once the owner
// has disposed it, the owner is freed with its last outside reference. A cycle here would keep
// both for good, and everything they reach.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rx/support/RxTestSupport.h"
#include "rx/FrameStreams.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Scheduler.h"
#include "rx/Subject.h"
#include "rx/TimeOperators.h"

namespace airport::rx {
namespace {

struct Owner {
    Disposable subscription;
    int seen = 0;
};

TEST(OwnSubscriptionTest, AnOwnerKeepingItsOwnSubscriptionIsFreedOnceTheStreamEndsOrItDisposes) {
    testing::Frames frames;
    Subject<int> subject;
    ReactiveProperty<int> property(0);
    struct Case {
        std::string name;
        std::function<Observable<int>()> stream;
        std::function<void()> end;  // empty: the owner disposes its subscription instead
    };
    const std::vector<Case> cases{
        {"a subject the owner leaves", [&] { return subject.AsObservable(); }, {}},
        {"operators over a subject, ended by Take",
         [&] { return subject.AsObservable().Where([](int v) { return v > 0; }).Select([](int v) { return v * 2; }).Take(1); },
         [&] { subject.OnNext(1); }},
        {"a subject that completes", [&] { return subject.AsObservable(); }, [&] { subject.OnCompleted(); }},
        {"a property the owner leaves", [&] { return Observable<int>(property); }, {}},
        {"a timer that fires", [] { return Timer(TimeSpan::FromSeconds(0.1)).Select([](int64_t v) { return static_cast<int>(v); }); },
         [&] { frames.Step(2); }},
        {"a timer the owner leaves", [] { return Timer(TimeSpan::FromSeconds(10)).Select([](int64_t v) { return static_cast<int>(v); }); }, {}},
        {"the next frame", [] { return NextFrame().Select([](const Unit&) { return 1; }); }, [&] { frames.Step(2); }},
        {"a stream made with Create that ends",
         [] {
             return Observable<int>::Create([](const ObserverPtr<int>& down) {
                 Scheduler::MainThread().Schedule([down] { down->OnCompleted(); });
                 return Disposable::Create([down] {});  // a resource that keeps the observer until the end
             });
         },
         [&] { frames.Step(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto owner = std::make_shared<Owner>();
        owner->subscription = c.stream().Subscribe([owner](const int&) { ++owner->seen; }, [owner](std::exception_ptr) {}, [owner] {});
        const std::weak_ptr<Owner> weak = owner;
        if (c.end) {
            c.end();
        } else {
            owner->subscription.Dispose();
        }
        owner.reset();
        EXPECT_TRUE(weak.expired()) << "the subscription still holds its owner";
    }
}

}  // namespace
}  // namespace airport::rx
