/*
 * Checks the notification service that keeps its schedule in a JSON file under the persistent data
 * path. The fixture points that path at a temporary folder, and a second service object built in
 * the same test plays the part of a restart. Delivery is driven by passing a time to DeliverDue
 * instead of waiting for it, and captured log lines confirm what the service reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "platform/notifications/NotificationService.h"
#include "support/TempFolder.h"

namespace airport::platform {
namespace {

using engine::LogType;

OsNotification Record(const std::string& title, DateTime fire) {
    OsNotification record;
    record.title = title;
    record.text = title + " body";
    record.fireTime = fire;
    return record;
}

class LocalNotificationServiceTest : public ::testing::Test {
protected:
    // Must happen before a service is built, because the service finds its file through this path.
    void SetUp() override { engine::Application::SetPersistentDataPath(folder.Path().string()); }
    engine::testing::TempFolder folder;
    const DateTime at{2026, 12, 31, 10, 0, 0, DateTimeKind::Local};
};

TEST_F(LocalNotificationServiceTest, SchedulesCancelsAndKeepsTheFileWholeAcrossARestart) {
    engine::LogCapture logs;
    {
        LocalNotificationService service;
        EXPECT_EQ(service.SendNotification(Record("first", at), "gameplay_channel"), 1);
        service.SendNotificationWithExplicitId(Record("second", at.AddSeconds(60)), "updates_channel", 7);
        // An explicit id replaces what the id held.
        service.SendNotificationWithExplicitId(Record("third", at.AddSeconds(120)), "updates_channel", 7);
        // Id 2 and not 8: while the service runs, the explicit id 7 does not move the counter.
        // After the restart below, numbering goes on from the highest id in the file, so the next
        // one is 8.
        EXPECT_EQ(service.SendNotification(Record("fourth", at), "gameplay_channel"), 2);
        service.CancelScheduledNotification(2);
        ASSERT_EQ(service.Scheduled().size(), 2u);
    }
    EXPECT_TRUE(logs.Contains(LogType::Log, "[LocalNotifications] scheduled 1 on gameplay_channel at 2026-12-31 10:00:00: first"));
    EXPECT_TRUE(logs.Contains(LogType::Log, "[LocalNotifications] cancelled 2"));

    const auto file = nlohmann::json::parse(engine::testing::TempFolder::Read(folder / LocalNotificationService::kFileName));
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(file[1]["id"], 7);
    EXPECT_EQ(file[1]["channel"], "updates_channel");
    EXPECT_EQ(file[1]["title"], "third");
    EXPECT_EQ(file[1]["body"], "third body");
    // 10:00:00 plus 120 seconds, so id 7 carries the time of the third record and not that of the
    // second.
    EXPECT_EQ(file[1]["fireTime"], "2026-12-31 10:02:00");

    LocalNotificationService restarted;
    ASSERT_EQ(restarted.Scheduled().size(), 2u);
    EXPECT_EQ(restarted.Scheduled()[1].fireTime, at.AddSeconds(120));
    // Assigned ids go on past what the file holds.
    EXPECT_EQ(restarted.SendNotification(Record("fifth", at), "gameplay_channel"), 8);
    restarted.CancelAllScheduledNotifications();
    EXPECT_TRUE(logs.Contains(LogType::Log, "[LocalNotifications] cancelled all"));
    // Cancelling everything leaves a file holding an empty array, not a missing file.
    EXPECT_EQ(nlohmann::json::parse(engine::testing::TempFolder::Read(folder / LocalNotificationService::kFileName)), nlohmann::json::array());
}

TEST_F(LocalNotificationServiceTest, DeliversWhatFallsDueOnceToEverySubscriber) {
    LocalNotificationService service;
    service.SendNotificationWithExplicitId(Record("soon", at), "gameplay_channel", 3);
    service.SendNotificationWithExplicitId(Record("later", at.AddSeconds(3600)), "gameplay_channel", 4);
    std::vector<int32_t> delivered;
    const int subscription = service.SubscribeDelivered([&](const OsNotificationIntent& intent) {
        delivered.push_back(intent.id);
        EXPECT_EQ(intent.channel, "gameplay_channel");
        EXPECT_EQ(intent.notification.title, "soon");
    });
    engine::LogCapture logs;
    service.DeliverDue(at.AddSeconds(-1));
    EXPECT_TRUE(delivered.empty());
    // The fire time itself counts as due: one second earlier nothing arrives, now id 3 does, and
    // the call a second later does not deliver it again.
    service.DeliverDue(at);
    service.DeliverDue(at.AddSeconds(1));
    EXPECT_EQ(delivered, std::vector<int32_t>{3});
    EXPECT_TRUE(logs.Contains(LogType::Log, "[LocalNotifications] delivered 3"));
    ASSERT_EQ(service.Scheduled().size(), 1u);
    service.UnsubscribeDelivered(subscription);
    // Two hours on, id 4 is due as well and leaves the schedule although nobody is subscribed any
    // more, so delivered stays at one entry.
    service.DeliverDue(at.AddSeconds(7200));
    EXPECT_EQ(delivered.size(), 1u);
    EXPECT_TRUE(service.Scheduled().empty());
}

TEST_F(LocalNotificationServiceTest, AnUnreadableFileIsReportedAndReadAsEmpty) {
    // In turn: no JSON at all, an object where an array is expected, an entry without an id, and
    // an id beyond the int32_t limit of 2147483647.
    for (const std::string content : {"not json", "{\"id\": 1}", "[{\"title\": \"no id\"}]", "[{\"id\": 99999999999, \"fireTicks\": 0}]"}) {
        engine::testing::TempFolder::Write(folder / LocalNotificationService::kFileName, content);
        engine::LogCapture logs;
        LocalNotificationService service;
        EXPECT_TRUE(service.Scheduled().empty()) << content;
        EXPECT_EQ(logs.Messages(LogType::Warning).size(), 1u) << content;
    }
}

TEST_F(LocalNotificationServiceTest, TheInstalledServiceReplacesTheStandIn) {
    // The pointer form of dynamic_cast gives null for another type, so this fails if any other
    // implementation is in place.
    EXPECT_NE(dynamic_cast<LocalNotificationService*>(&NotificationService()), nullptr);
    EXPECT_TRUE(NotificationService().AreNotificationsEnabled("gameplay_channel"));
    EXPECT_FALSE(NotificationService().GetLastNotificationIntent().has_value());
}

}  // namespace
}  // namespace airport::platform
