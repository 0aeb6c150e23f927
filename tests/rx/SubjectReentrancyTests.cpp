// A subject ended by one of its own observers while it delivers a value.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/support/RxTestSupport.h"

namespace airport::rx {
namespace {

using testing::Recorder;

// The first observer completes (or fails) the subject in the middle of delivering a value: the
// later observers get only the terminal notification, and the delivery loop must not read the
// observer list that the terminal notification emptied.
TEST(SubjectReentrancyTest, TerminalNotificationFromAnObserverEndsTheDeliveryInProgress) {
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "OnError" : "OnCompleted");
        Subject<int> subject;
        std::vector<int> first;
        subject.Subscribe(
            [&](int v) {
                first.push_back(v);
                if (fail) {
                    subject.OnError(std::make_exception_ptr(std::runtime_error("stop")));
                } else {
                    subject.OnCompleted();
                }
            },
            [](std::exception_ptr) {}, [] {});
        Recorder<int> second, third;
        second.SubscribeTo(subject);
        third.SubscribeTo(subject);

        subject.OnNext(1);

        EXPECT_EQ(first, std::vector<int>{1});
        EXPECT_TRUE(second.values.empty());
        EXPECT_TRUE(third.values.empty());
        EXPECT_TRUE(second.Terminated());
        EXPECT_TRUE(third.Terminated());
        EXPECT_FALSE(subject.HasObservers());
    }
}

// The same through a property: disposing it from a subscriber while it delivers a change.
TEST(SubjectReentrancyTest, PropertyDisposedByItsSubscriberDuringAChange) {
    ReactiveProperty<int> property(0);
    std::vector<int> first;
    property.Subscribe([&](int v) {
        first.push_back(v);
        if (v == 1) property.Dispose();
    });
    Recorder<int> second;
    second.SubscribeTo(property);

    property.SetValue(1);

    EXPECT_EQ(first, (std::vector<int>{0, 1}));
    EXPECT_EQ(second.values, std::vector<int>{0});
    EXPECT_EQ(second.completed, 1);
    EXPECT_EQ(property.Value(), 1);
}

}  // namespace
}  // namespace airport::rx
