/*
 * Checks MobileNotificationsManager from building a notification to handing it to the platform,
 * along with the string hash, the saved file's format and the channel conversion. A scheduled
 * notification waits in a pending list. Losing focus drops what is due too soon, numbers the
 * badges where it may, hands the rest to the platform and writes the file; gaining focus fills the
 * list again as the operating mode allows. The tests move a manual clock by hand and read the
 * results from the pending list and from a log shared with the fake platform. Data folder, clock
 * and platform factory are set before a manager starts, and Initialize must come before other
 * operations.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/services/notifications/MobileNotification.h"
#include "game/services/notifications/MobileNotificationsManager.h"
#include "NotificationFakes.h"
#include "support/TempFolder.h"

namespace airport {
namespace {

using testing::FakeNotification;
using testing::FakePlatform;
using testing::FakePlatformLog;
using ::testing::ElementsAre;

MobileNotificationChannel Channel(const std::string& id) {
    MobileNotificationChannel channel;
    channel.Id = id;
    return channel;
}

PendingNotificationPtr Entry(std::shared_ptr<FakeNotification> n) { return std::make_shared<PendingNotification>(std::move(n)); }

// Takes ints so that values such as 0xFF can be listed without narrowing errors; each is cast to
// one char.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        engine::Clock::SetManual(DateTime(2026, 12, 31, 10, 0, 0, DateTimeKind::Utc));
        MobileNotificationsManager::SetPlatformFactory([log = log] { return std::make_unique<FakePlatform>(log); });
    }
    // The mode is set before Initialize, which already acts on the device. The log is cleared
    // afterwards, so a test that wants to see Initialize's own calls must create the manager
    // itself.
    MobileNotificationsManager* Make(OperatingMode mode = OperatingMode::QueueClearAndReschedule, std::vector<MobileNotificationChannel> channels = {}) {
        auto* manager = engine::GameObject::Create("Notifications")->AddComponent<MobileNotificationsManager>();
        manager->SetMode(mode);
        manager->Initialize(std::move(channels));
        log->calls.clear();
        return manager;
    }
    static DateTime Now() { return engine::Clock::Now(); }
    // Goes through the builder and the current manager instance, so Make must have run. A negative
    // secondsAway gives a time in the past, and reschedule marks the entry to be kept across a
    // focus change.
    static MobileNotificationPtr Schedule(const std::string& title, double secondsAway, std::optional<int32_t> id = std::nullopt, bool reschedule = false) {
        auto builder = MobileNotification::Builder(title, title + " body", Now().AddSeconds(secondsAway));
        if (id) builder.SetId(*id);
        if (reschedule) builder.EnsureDisplayWhileInBackground();
        return builder.BuildAndSchedule();
    }
    // Titles in the order the platform received them, which is not the order they were scheduled
    // in.
    std::vector<std::string> HandedTitles() const {
        std::vector<std::string> titles;
        for (const auto& n : log->handedOver) titles.push_back(n->title);
        return titles;
    }

    engine::testing::TempFolder folder;
    std::shared_ptr<FakePlatformLog> log = std::make_shared<FakePlatformLog>();
};

TEST(NotificationStringHashTest, MatchesTheKnownValuesAndTheImageKeysHash) {
    EXPECT_EQ(NotificationStringHash("abc"), 1099313834);
    EXPECT_EQ(NotificationStringHash(""), 371857150);
    // A code unit 0 ends the text.
    EXPECT_EQ(NotificationStringHash(std::string("abc\0def", 7)), 1099313834);
}

TEST(NotificationStringHashTest, AutomaticIdsAreNonNegativeAndFollowTheTime) {
    const DateTime a(2026, 12, 31, 10, 0, 0, DateTimeKind::Local);
    const int32_t first = MobileNotificationsManager::AutomaticId(a);
    EXPECT_GE(first, 0);
    EXPECT_EQ(first, MobileNotificationsManager::AutomaticId(a));
    // The hashed text is the time as two digits each for year, month, day, hour, minute and
    // second, then six for the fraction: 26 12 31 10 00 00 000000.
    const int64_t hash = NotificationStringHash("261231100000000000");
    // The hash is widened to 64 bits because negating the lowest int32 would overflow.
    EXPECT_EQ(first, static_cast<int32_t>(hash < 0 ? -hash : hash));
}

TEST_F(ManagerTest, OperationsBeforeInitializeAndASecondInitializeFail) {
    auto* manager = engine::GameObject::Create("Notifications")->AddComponent<MobileNotificationsManager>();
    // EXPECT_THROW sees only the type, so the inner catch checks the message and throws again for
    // the outer check.
    EXPECT_THROW(
        {
            try {
                manager->CancelNotification(1);
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Must call Initialize() first.");
                throw;
            }
        },
        std::logic_error);
    EXPECT_THROW(manager->CreateNotification(), std::logic_error);
    // Asking for the default channel is allowed before Initialize and gives none.
    EXPECT_FALSE(manager->GetDefaultChanelId().has_value());
    manager->Initialize({Channel("gameplay_channel"), Channel("updates_channel")});
    EXPECT_EQ(manager->GetDefaultChanelId(), "gameplay_channel");
    // The first channel becomes the default before the channels are registered. The device is
    // cleared last, once the platform has been told of the foreground.
    EXPECT_THAT(log->calls, ElementsAre("default gameplay_channel", "channel gameplay_channel", "channel updates_channel", "foreground", "cancel all"));
    try {
        manager->Initialize({});
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "NotificationsManager already initialized.");
    }
}

TEST_F(ManagerTest, TheBuilderFillsItsDefaultsAndTheDefaultChannel) {
    Make(OperatingMode::QueueClearAndReschedule, {Channel("gameplay_channel")});
    // Cast to the fake to read the stored fields directly.
    auto built = std::dynamic_pointer_cast<FakeNotification>(MobileNotification::Builder("T", "B", Now()).Build());
    ASSERT_TRUE(built);
    EXPECT_EQ(built->group, "gameplay_channel");
    EXPECT_TRUE(built->autoCancel);
    EXPECT_TRUE(built->showTimestamp);
    EXPECT_FALSE(built->bigText);
    EXPECT_FALSE(built->stopwatch);
    EXPECT_FALSE(built->id.has_value());
    EXPECT_FALSE(built->badge.has_value());
    EXPECT_FALSE(built->custom.has_value());
    auto chained = std::dynamic_pointer_cast<FakeNotification>(
        MobileNotification::Builder("T", "B", Now()).SetChannelId("a").SetGroup("b").SetCategoryIdentifier("c").DisableAutoCancel().HideTimestamp().Build());
    // The three setters write the same field, so the last call wins.
    EXPECT_EQ(chained->group, "c");
    EXPECT_FALSE(chained->autoCancel);
    EXPECT_FALSE(chained->showTimestamp);
}

TEST_F(ManagerTest, WithoutChannelsTheGroupStaysEmptyAndWithoutAManagerNothingIsBuilt) {
    Make();
    EXPECT_EQ(MobileNotification::Builder("T", "B", Now()).Build()->Group(), "");
    // DestroyImmediate takes effect at once, so the next build already finds no manager.
    engine::Object::DestroyImmediate(MobileNotificationsManager::Instance()->gameObject());
    engine::LogCapture logs;
    // The builder reports the missing manager by a null result and an error in the log, not by an
    // exception, so callers must check the pointer.
    EXPECT_EQ(MobileNotification::Builder("T", "B", Now()).BuildAndSchedule(), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "[Bellroost] Couldn't create notification."));
}

TEST_F(ManagerTest, FocusLossDropsWhatIsDueWithinTwoSecondsNumbersBadgesAndHandsOverLastToFirst) {
    auto* manager = Make();
    Schedule("in 3 s", 3);
    // 1 second is inside the two-second margin and -5 is already past, so both are dropped; 3 and
    // 60 seconds remain.
    Schedule("in 1 s", 1);
    Schedule("in 60 s", 60);
    Schedule("past", -5);
    EXPECT_TRUE(log->handedOver.empty());  // queued until the loss of focus
    ASSERT_EQ(manager->PendingNotifications().size(), 4u);
    const auto result = manager->ApplicationFocusChanged(false);
    // Sorted by time (3 s, 60 s), then handed over from the last entry to the first.
    EXPECT_THAT(HandedTitles(), ElementsAre("in 60 s", "in 3 s"));
    EXPECT_EQ(result.handedOver, 2);
    EXPECT_EQ(result.saved, 0);  // none asked for a reschedule
    // The numbers were the ones handed over (1, 2), cleared afterwards.
    for (const auto& entry : manager->PendingNotifications()) EXPECT_FALSE(entry->Notification()->BadgeNumber().has_value());
    // The platform hears of the background before its other calls of this focus change.
    EXPECT_EQ(log->calls.front(), "background");
}

TEST_F(ManagerTest, AnEntryWithABadgeKeepsTheOrderAndEveryBadge) {
    auto* manager = Make();
    // One badge set by the caller turns off sorting and numbering for the whole list. The order
    // stays late, early, and walking it backwards hands over early first; sorted by time, late
    // would have gone first.
    auto late = MobileNotification::Builder("late", "", Now().AddSeconds(600)).SetBadgeNumber(9).BuildAndSchedule();
    Schedule("early", 60);
    std::vector<std::optional<int32_t>> badgesAtHandOver;
    manager->ApplicationFocusChanged(false);
    EXPECT_THAT(HandedTitles(), ElementsAre("early", "late"));
    EXPECT_EQ(late->BadgeNumber(), 9);
    EXPECT_FALSE(log->handedOver[0]->badge.has_value());
}

TEST_F(ManagerTest, TwoSchedulesOfAnIdReachTheDeviceEarlierAddedLastAndCancelDropsOnlyTheFirst) {
    auto* manager = Make();
    // With automatic badges off, the list keeps the order in which the entries were added.
    manager->SetAutoBadging(false);
    Schedule("first", 100, 6);
    Schedule("second", 50, 6);
    Schedule("third", 70, 6);
    // The manager's list may hold an id several times. The cancel removes "first" and leaves
    // second, third, which are handed over backwards as third, second.
    manager->CancelNotification(6);
    EXPECT_EQ(log->calls.back(), "cancel 6");
    manager->ApplicationFocusChanged(false);
    EXPECT_THAT(HandedTitles(), ElementsAre("third", "second"));
}

TEST_F(ManagerTest, FocusGainInEachModeRestoresWhatTheModeKeeps) {
    // What one mode should do on return: whether it clears the device, which titles are pending
    // again, and the reschedule flag they carry.
    struct Case {
        OperatingMode mode;
        bool cancelsAll;
        std::vector<std::string> restored;
        bool rescheduleFlag;
    };
    // "soon" is past in every mode. Of the other two, QueueClearAndReschedule brings back only the
    // entry that asked for it, QueueAndClear neither, and Queue both, with the flag off.
    const std::vector<Case> cases = {
        {OperatingMode::QueueClearAndReschedule, true, {"kept"}, true},
        {OperatingMode::QueueAndClear, true, {}, false},
        {OperatingMode::Queue, false, {"kept", "plain"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // SetUp ran once for the whole loop, so after the reset each case repeats its steps with a
        // fresh registry and the clock back at 10:00.
        RuntimeRegistry::ResetAll();
        engine::Application::SetPersistentDataPath(folder.Path().string());
        engine::Clock::SetManual(DateTime(2026, 12, 31, 10, 0, 0, DateTimeKind::Utc));
        MobileNotificationsManager::SetPlatformFactory([log = log] { return std::make_unique<FakePlatform>(log); });
        // The folder is shared by the cases, so a file saved by the one before would otherwise be
        // loaded by Initialize.
        std::filesystem::remove(folder / MobileNotificationsManager::DefaultFilename);
        auto* manager = Make(c.mode);
        Schedule("kept", 600, 1, true);
        Schedule("plain", 600, 2);
        Schedule("soon", 60, 3, true);
        manager->ApplicationFocusChanged(false);
        engine::Clock::Advance(TimeSpan::FromSeconds(120));  // "soon" is past now
        // Both lists already hold the calls of the focus loss; emptied here, they show only what
        // the return causes.
        log->calls.clear();
        log->handedOver.clear();
        manager->ApplicationFocusChanged(true);
        EXPECT_EQ(std::count(log->calls.begin(), log->calls.end(), "cancel all"), c.cancelsAll ? 1 : 0);
        std::vector<std::string> titles;
        for (const auto& entry : manager->PendingNotifications()) {
            titles.push_back(entry->Notification()->Title());
            EXPECT_EQ(entry->Reschedule, c.rescheduleFlag);
            EXPECT_FALSE(entry->Notification()->Scheduled());
        }
        EXPECT_EQ(titles, c.restored);
        // Restored entries only wait in the list. Nothing goes to the platform again until the
        // next loss of focus.
        EXPECT_TRUE(log->handedOver.empty());
    }
}

TEST_F(ManagerTest, PerFrameExpiryAndDeliveryReportTheirEntries) {
    auto* manager = Make();
    Schedule("a", 30, 1);
    Schedule("b", 90, 2);
    std::vector<std::string> expired, delivered;
    manager->LocalNotificationExpired().Subscribe([&](const PendingNotificationPtr& e) { expired.push_back(e->Notification()->Title()); });
    manager->LocalNotificationDelivered().Subscribe([&](const PendingNotificationPtr& e) { delivered.push_back(e->Notification()->Title()); });
    // At 60 seconds "a" (30) is past and "b" (90) is not, so Update reports and removes only "a".
    engine::Clock::Advance(TimeSpan::FromSeconds(60));
    manager->Update();
    EXPECT_THAT(expired, ElementsAre("a"));
    // A new object with only the id set: a delivery is matched to its entry by id, not by pointer.
    auto arriving = std::make_shared<FakeNotification>();
    arriving->id = 2;
    // Calls the handler the manager registered, as the platform would on a delivery.
    log->handlers.begin()->second(arriving);
    auto unknown = std::make_shared<FakeNotification>();
    // No entry has this id, so the delivery is passed over without a report.
    unknown->id = 77;
    log->handlers.begin()->second(unknown);
    EXPECT_THAT(delivered, ElementsAre("b"));
    EXPECT_TRUE(manager->PendingNotifications().empty());
}

TEST(DefaultSerializerTest, WritesTheGoldenBytes) {
    // An empty list is just the header: a 0 byte and a four-byte count, lowest byte first.
    EXPECT_EQ(DefaultSerializer::Encode({}), Bytes({0, 0, 0, 0, 0}));

    auto full = std::make_shared<FakeNotification>();
    full->id = 5;
    full->title = "T";
    full->body = "B";
    full->subtitle = "S";
    full->group = "g";
    full->badge = 3;
    // Eight different bytes make the order visible: the ticks are written lowest byte first, from
    // 8 down to 1.
    full->delivery = DateTime(0x0102030405060708, DateTimeKind::Local);
    full->smallIcon = "s";
    full->largeIcon = "l";
    full->autoCancel = true;
    full->data = "d";
    full->bigText = true;
    // The one false flag among true ones shows that each flag lands in its own place.
    full->showTimestamp = false;
    full->stopwatch = true;
    full->custom = DateTime(0x11, DateTimeKind::Local);
    // Optional numbers and times have a presence byte in front, so id 5 is 1, 5, 0, 0, 0. Texts
    // have a length instead, and flags take one byte. The order of the fields is the format, so
    // moving one breaks files already saved.
    EXPECT_EQ(DefaultSerializer::Encode({Entry(full)}),
              Bytes({0, 1, 0, 0, 0, 1, 5, 0, 0, 0, 1, 'T', 1, 'B', 1, 'S', 1, 'g', 1, 3, 0, 0, 0, 1, 8, 7, 6, 5, 4, 3, 2, 1, 1, 's', 1, 'l',
                     1, 1, 'd', 1, 0, 1, 1, 0x11, 0, 0, 0, 0, 0, 0, 0}));

    // No text (a none subtitle) is written as empty; nothing optional is present.
    EXPECT_EQ(DefaultSerializer::Encode({Entry(std::make_shared<FakeNotification>())}), Bytes({0, 1, 0, 0, 0}) + std::string(15, '\0'));
}

TEST(DefaultSerializerTest, ReadsBackWhatItWroteWithLongTexts) {
    testing::FakePlatform platform(std::make_shared<FakePlatformLog>());
    auto n = std::make_shared<FakeNotification>();
    n->id = -4;
    n->title = std::string(200, 'x');  // a two-byte length
    n->body = "é";
    n->delivery = DateTime(2027, 1, 2, 3, 4, 5, DateTimeKind::Local);
    // Written twice so that the second record reads correctly only if the first was consumed to
    // its exact end.
    const std::string bytes = DefaultSerializer::Encode({Entry(n), Entry(n)});
    // The title's length starts at byte 10, after 5 bytes of header, 1 of presence and 4 of id.
    // 200 is split into groups of seven bits: the low 72 with the continuation bit is 0xC8, the
    // rest is 1.
    EXPECT_EQ(static_cast<unsigned char>(bytes[10]), 0xC8);
    EXPECT_EQ(static_cast<unsigned char>(bytes[11]), 0x01);
    const auto back = DefaultSerializer::Decode(bytes, platform);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1]->Id(), -4);
    EXPECT_EQ(back[1]->Title(), n->title);
    EXPECT_EQ(back[1]->Body(), "é");
    EXPECT_EQ(back[1]->DeliveryTime(), n->delivery);
    // The record holds bare ticks, so the local kind is supplied by the reader.
    EXPECT_EQ(back[1]->DeliveryTime()->Kind(), DateTimeKind::Local);
    // None and empty share one written form, so a missing subtitle comes back as empty text.
    EXPECT_EQ(back[1]->Subtitle(), "");
}

TEST(DefaultSerializerTest, RefusesDamagedFiles) {
    testing::FakePlatform platform(std::make_shared<FakePlatformLog>());
    auto n = std::make_shared<FakeNotification>();
    n->title = "hello";
    const std::string good = DefaultSerializer::Encode({Entry(n)});
    // Each case must end in a runtime_error. For the count of 2147483647 this also means that it
    // can't simply be used to reserve memory, since a failed allocation throws another type. The
    // endless length sets the continuation bit in five bytes running, more than a 32-bit length
    // needs.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"cut in the header", good.substr(0, 3)},
        {"cut in a record", good.substr(0, good.size() - 1)},
        {"count past the end", Bytes({0, 2, 0, 0, 0}) + good.substr(5)},
        {"huge count", Bytes({0, 0xFF, 0xFF, 0xFF, 0x7F})},
        {"negative count", Bytes({0, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"text past the end", Bytes({0, 1, 0, 0, 0, 0, 0x7F}) + std::string(20, '\0')},
        {"endless length", Bytes({0, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}) + std::string(20, '\0')},
    };
    for (const auto& [name, bytes] : cases) EXPECT_THROW(DefaultSerializer::Decode(bytes, platform), std::runtime_error) << name;
}

TEST_F(ManagerTest, ADamagedFileRestoresNothingAndLeavesTheDeviceAlone) {
    // The file claims 9 records but ends one byte into the first. It must be in place before
    // Initialize, which reads it.
    engine::testing::TempFolder::Write(folder / MobileNotificationsManager::DefaultFilename, Bytes({0, 9, 0, 0, 0, 1}));
    engine::LogCapture logs;
    auto* manager = engine::GameObject::Create("Notifications")->AddComponent<MobileNotificationsManager>();
    manager->Initialize({});
    EXPECT_TRUE(manager->PendingNotifications().empty());
    // With nothing restored, clearing the device would lose the notifications still scheduled
    // there.
    EXPECT_EQ(std::count(log->calls.begin(), log->calls.end(), "cancel all"), 0);
    EXPECT_EQ(logs.Messages(engine::LogType::Error).size(), 1u);
    // The next loss of focus writes the file anew: 5 bytes when nothing is kept.
    manager->ApplicationFocusChanged(false);
    EXPECT_EQ(engine::testing::TempFolder::Read(folder / MobileNotificationsManager::DefaultFilename), Bytes({0, 0, 0, 0, 0}));
}

TEST(NotificationChannelDataTest, ConvertsWithDefaultsAndTruncatedPattern) {
    NotificationChannelData data;
    data._id = "gameplay_channel";
    // Only the id is set, so the checks below pin the defaults of the data type, including the
    // one-step pattern {1}.
    MobileNotificationChannel channel = data.ToMobileNotificationChanel();
    EXPECT_TRUE(channel.ShowsBadge);
    EXPECT_TRUE(channel.Vibrates);
    EXPECT_FALSE(channel.ShowLights);
    EXPECT_FALSE(channel.HighPriority);
    EXPECT_EQ(channel.Privacy, PrivacyMode::Public);
    EXPECT_EQ(channel.Style, NotificationStyle::HighPriority);
    EXPECT_EQ(channel.VibrationPattern, std::vector<int32_t>{1});
    // Steps are cut to their low 32 bits: 0x100000005 becomes 5, and -1 stays -1.
    data._vibrationPattern = std::vector<int64_t>{0x1'0000'0005LL, -1};
    EXPECT_EQ(data.ToMobileNotificationChanel().VibrationPattern, (std::vector<int32_t>{5, -1}));
    // No pattern stays no pattern; it does not fall back to the default {1}.
    data._vibrationPattern.reset();
    EXPECT_FALSE(data.ToMobileNotificationChanel().VibrationPattern.has_value());
}

}  // namespace
}  // namespace airport
