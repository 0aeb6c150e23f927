/*
 * Checks how AndroidNotificationsPlatform turns the game's notification calls into calls on the
 * device's service. A recording service stands at the far end: its send, cancel, dismiss and
 * subscribe overrides append short texts to one list, so a test can compare the whole order of
 * calls at once. Two answers feed back into the adapter, the ids handed out from 41 and the
 * subscription id 7. The adapter holds a pointer to the service and unsubscribes through it when
 * destroyed, so each test declares the service first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/notifications/AndroidNotificationsPlatform.h"
#include "NotificationFakes.h"

namespace airport {
namespace {

using ::testing::ElementsAre;

// Records what the adapter asks of the device's service.
class RecordingService : public platform::INotificationService {
public:
    // Channel registrations go to their own list below and leave no trace among these texts.
    std::vector<std::string> calls;
    std::vector<platform::OsNotificationChannel> channels;
    // The adapter's callback, kept so that a test can play the device and deliver a notification
    // itself.
    DeliveredHandler handler;
    std::optional<platform::OsNotificationIntent> last;
    int32_t nextId = 41;

    void RegisterNotificationChannel(const platform::OsNotificationChannel& c) override { channels.push_back(c); }
    int32_t SendNotification(const platform::OsNotification& n, const std::string& channel) override {
        calls.push_back("send " + n.title + " on " + channel);
        return nextId++;
    }
    // The " as " suffix tells a send with a given id from one where the service picks the id.
    void SendNotificationWithExplicitId(const platform::OsNotification& n, const std::string& channel, int32_t id) override {
        calls.push_back("send " + n.title + " on " + channel + " as " + std::to_string(id));
    }
    void CancelScheduledNotification(int32_t id) override { calls.push_back("cancel " + std::to_string(id)); }
    void CancelDisplayedNotification(int32_t id) override { calls.push_back("dismiss " + std::to_string(id)); }
    void CancelAllScheduledNotifications() override { calls.push_back("cancel all"); }
    void CancelAllDisplayedNotifications() override { calls.push_back("dismiss all"); }
    std::optional<platform::OsNotificationIntent> GetLastNotificationIntent() override { return last; }
    int SubscribeDelivered(DeliveredHandler h) override {
        handler = std::move(h);
        calls.push_back("subscribe");
        // The adapter must give this same number back when it unsubscribes, which the last test
        // reads as "unsubscribe 7".
        return 7;
    }
    void UnsubscribeDelivered(int id) override { calls.push_back("unsubscribe " + std::to_string(id)); }
    bool AreNotificationsEnabled() override { return true; }
    bool AreNotificationsEnabled(const std::string&) override { return true; }
};

TEST(AndroidNotificationsPlatform, ANewNotificationIsAllZeroOnTheDefaultChannel) {
    RecordingService service;
    AndroidNotificationsPlatform adapter(&service);
    adapter.SetDefaultChannelId("gameplay_channel");
    auto n = adapter.CreateNotification();
    EXPECT_EQ(n->Group(), "gameplay_channel");
    EXPECT_EQ(n->BadgeNumber(), 0) << "a badge, so the manager never numbers these";
    EXPECT_EQ(n->DeliveryTime(), DateTime(0));
    EXPECT_FALSE(n->Subtitle().has_value());
    n->SetSubtitle("ignored");
    EXPECT_FALSE(n->Subtitle().has_value());
    // None is stored in the native record as -1 and reads back as none, while 0 stays a real badge
    // value.
    n->SetBadgeNumber(std::nullopt);
    // The unchecked cast relies on CreateNotification returning an AndroidMobileNotification.
    EXPECT_EQ(std::static_pointer_cast<AndroidMobileNotification>(n)->InternalNotification.number, -1);
    EXPECT_FALSE(n->BadgeNumber().has_value());
    // The delivery time can't be cleared as the badge can: none throws.
    EXPECT_THROW(n->SetDeliveryTime(std::nullopt), std::invalid_argument);
    n->SetBigTextStyle(true);
    EXPECT_EQ(std::static_pointer_cast<AndroidMobileNotification>(n)->InternalNotification.style, 2);
    n->SetCustomTimestamp(DateTime(2027, 1, 1));
    n->SetCustomTimestamp(std::nullopt);
    EXPECT_EQ(n->CustomTimestamp(), DateTime(2027, 1, 1)) << "setting none keeps the earlier one";
}

TEST(AndroidNotificationsPlatform, SchedulingUsesTheAssignedIdThenReplacesIt) {
    RecordingService service;
    AndroidNotificationsPlatform adapter(&service);
    auto n = adapter.CreateNotification();
    n->SetTitle("T");
    n->SetGroup("updates_channel");
    adapter.ScheduleNotification(n);
    EXPECT_EQ(n->Id(), 41);
    EXPECT_TRUE(n->Scheduled());
    // The first send had no id, so the service gave 41 and the adapter stored it. The id is
    // present now, so the same 41 goes back in an explicit send and no new one is drawn.
    adapter.ScheduleNotification(n);
    EXPECT_THAT(service.calls, ElementsAre("subscribe", "send T on updates_channel", "send T on updates_channel as 41"));
    EXPECT_THROW(adapter.ScheduleNotification(MobileNotificationPtr()), std::invalid_argument);
    try {
        // A notification of another class is refused with a plain logic_error, whereas null gives
        // invalid_argument, itself a kind of logic_error.
        adapter.ScheduleNotification(std::make_shared<testing::FakeNotification>());
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
    }
}

TEST(AndroidNotificationsPlatform, ChannelsCancelsDeliveryAndTheOpeningNotification) {
    RecordingService service;
    {
        // The inner block ends the adapter's life before the final check, so that its "unsubscribe
        // 7" is already in the list.
        AndroidNotificationsPlatform adapter(&service);
        MobileNotificationChannel channel;
        channel.Id = "gameplay_channel";
        channel.Style = NotificationStyle::DefaultPriority;
        channel.Privacy = PrivacyMode::Secret;
        channel.HighPriority = true;
        channel.VibrationPattern = std::vector<int32_t>{-1, 200};
        adapter.RegisterChannel(channel);
        ASSERT_EQ(service.channels.size(), 1u);
        // DefaultPriority becomes importance 3 and Secret becomes visibility -1. HighPriority sets
        // the bypass flag without raising the importance.
        EXPECT_EQ(service.channels[0].importance, 3);
        EXPECT_EQ(service.channels[0].lockScreenVisibility, -1);
        EXPECT_TRUE(service.channels[0].canBypassDnd);
        // The int32 steps are widened to int64, and -1 keeps its sign.
        EXPECT_EQ(service.channels[0].vibrationPattern, (std::vector<int64_t>{-1, 200}));

        adapter.CancelNotification(3);
        adapter.DismissNotification(4);
        adapter.CancelAllScheduledNotifications();
        adapter.DismissAllDisplayedNotifications();

        // With no opening intent the adapter answers null rather than an empty notification.
        EXPECT_EQ(adapter.GetLastNotification(), nullptr);
        platform::OsNotification record;
        record.title = "opened";
        service.last = platform::OsNotificationIntent{9, "updates_channel", record};
        const auto opened = adapter.GetLastNotification();
        EXPECT_EQ(opened->Id(), 9);
        EXPECT_EQ(opened->Group(), "updates_channel");
        EXPECT_FALSE(opened->Scheduled());

        service.handler(*service.last);  // no listener: nothing happens
        std::vector<std::string> received;
        adapter.SubscribeNotificationReceived([&](const MobileNotificationPtr& n) { received.push_back(n->Title() + " " + n->Group()); });
        service.handler(*service.last);
        EXPECT_THAT(received, ElementsAre("opened updates_channel"));
    }
    EXPECT_THAT(service.calls, ElementsAre("subscribe", "cancel 3", "dismiss 4", "cancel all", "dismiss all", "unsubscribe 7"));
}

}  // namespace
}  // namespace airport
