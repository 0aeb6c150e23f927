/*
 * Defines the types that carry a notification from the game to the device and through the saved
 * file. A builder collects values, Build copies them into an object made by the platform, and the
 * manager wraps that object in a PendingNotification for its queue. The objects are shared by
 * pointer, so an id or badge set by the manager is also seen by the caller that holds the
 * notification. The platform and serializer are interfaces, which lets the manager work with other
 * implementations of either.
 */
#pragma once
// The local-notification library's data: one notification as the library sees it, a pending
// entry, channels, the operating modes, the platform and serializer interfaces, the builder and
// the static Scheduler facade. Date-times are device-local wall-clock times. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "game/data/config/NotificationChannels.h"

namespace airport {

// Getters return by value, so a returned text stays valid after a later setter call. Concrete
// objects come from IMobileNotificationsPlatform::CreateNotification.
class IMobileNotification {
public:
    virtual ~IMobileNotification() = default;
    // May be absent until scheduling: the manager fills it in when it queues a notification
    // without one. Cancelling and matching a received notification both go by this id.
    virtual std::optional<int32_t> Id() const = 0;
    virtual void SetId(std::optional<int32_t> value) = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(const std::string& value) = 0;
    virtual std::string Body() const = 0;
    virtual void SetBody(const std::string& value) = 0;
    virtual std::optional<std::string> Subtitle() const = 0;
    virtual void SetSubtitle(const std::optional<std::string>& value) = 0;
    virtual std::string Data() const = 0;
    virtual void SetData(const std::string& value) = 0;
    virtual std::string Group() const = 0;
    virtual void SetGroup(const std::string& value) = 0;
    // A value on any queued entry switches off the manager's own badge numbering for that loss of
    // focus.
    virtual std::optional<int32_t> BadgeNumber() const = 0;
    virtual void SetBadgeNumber(std::optional<int32_t> value) = 0;
    virtual bool ShouldAutoCancel() const = 0;
    virtual void SetShouldAutoCancel(bool value) = 0;
    // Without a delivery time a notification is not held in the queue: the manager hands it to the
    // platform at once, whatever the mode.
    virtual std::optional<DateTime> DeliveryTime() const = 0;
    virtual void SetDeliveryTime(std::optional<DateTime> value) = 0;
    // Has no setter here, so the implementation must keep it up to date. The manager relies on it
    // to avoid handing an entry over twice and to choose what is saved.
    virtual bool Scheduled() const = 0;
    virtual std::string SmallIcon() const = 0;
    virtual void SetSmallIcon(const std::string& value) = 0;
    virtual std::string LargeIcon() const = 0;
    virtual void SetLargeIcon(const std::string& value) = 0;
    virtual bool BigTextStyle() const = 0;
    virtual void SetBigTextStyle(bool value) = 0;
    virtual bool ShowTimestamp() const = 0;
    virtual void SetShowTimestamp(bool value) = 0;
    virtual bool UsesStopwatch() const = 0;
    virtual void SetUsesStopwatch(bool value) = 0;
    virtual std::optional<DateTime> CustomTimestamp() const = 0;
    virtual void SetCustomTimestamp(std::optional<DateTime> value) = 0;
};
using MobileNotificationPtr = std::shared_ptr<IMobileNotification>;

// One entry of the manager's queue: the notification and what the queue alone needs to know about
// it.
class PendingNotification {
public:
    explicit PendingNotification(MobileNotificationPtr notification) : _notification(std::move(notification)) {
        // Refusing null here lets the manager and the serializer dereference Notification()
        // without a check.
        if (!_notification) throw std::invalid_argument("notification");
    }
    // Read when the mode clears the device on return and reschedules: entries without it are then
    // not saved, so they do not come back.
    bool Reschedule = false;
    const MobileNotificationPtr& Notification() const { return _notification; }

private:
    MobileNotificationPtr _notification;
};
using PendingNotificationPtr = std::shared_ptr<PendingNotification>;

// Bits to be combined: 3 is Queue with ClearOnForegrounding, and 7 adds RescheduleAfterClearing.
// The manager looks at RescheduleAfterClearing after it has found ClearOnForegrounding, so 4
// without 2 has no effect there.
enum class OperatingMode : int {
    NoQueue = 0,
    Queue = 1,
    ClearOnForegrounding = 2,
    QueueAndClear = 3,
    RescheduleAfterClearing = 4,
    QueueClearAndReschedule = 7,
};
// True when all bits of flag are in mode: for mode 3, Queue gives 3 & 1 = 1 and true,
// RescheduleAfterClearing gives 3 & 4 = 0 and false. NoQueue is 0 and so gives true for every
// mode; it cannot be used to ask whether queuing is off.
inline bool HasFlag(OperatingMode mode, OperatingMode flag) { return (static_cast<int>(mode) & static_cast<int>(flag)) == static_cast<int>(flag); }

// What the manager needs from a device. The manager owns the platform, and calls OnBackground
// before it hands entries over and OnForeground before it reads the saved ones.
class IMobileNotificationsPlatform {
public:
    using ReceivedHandler = std::function<void(const MobileNotificationPtr&)>;
    virtual ~IMobileNotificationsPlatform() = default;
    // NotificationReceived: the id is for Unsubscribe.
    virtual int SubscribeNotificationReceived(ReceivedHandler handler) = 0;
    virtual void UnsubscribeNotificationReceived(int subscription) = 0;
    // May give null: the builder logs that and returns null, while DefaultSerializer::Decode
    // treats it as a failure.
    virtual MobileNotificationPtr CreateNotification() = 0;
    virtual void ScheduleNotification(const MobileNotificationPtr& notification) = 0;
    virtual void CancelNotification(int32_t id) = 0;
    virtual void DismissNotification(int32_t id) = 0;
    // Concerns what is still to be shown; DismissAllDisplayedNotifications concerns what is
    // already on display.
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    virtual MobileNotificationPtr GetLastNotification() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
    // What the manager's initialization sets up on the platform: its default channel and the
    // device's channels.
    virtual void SetDefaultChannelId(const std::optional<std::string>& id) = 0;
    virtual void RegisterChannel(const MobileNotificationChannel& channel) = 0;
    // Per-frame work of the device service under the platform.
    virtual void Update() {}
};

// Deserialize is given the platform because the restored notifications must be objects of its
// making. It returns bare notifications, not entries, so the manager decides how they are queued.
class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;
    virtual void Serialize(const std::vector<PendingNotificationPtr>& notifications) = 0;
    // None when nothing is stored; throws std::runtime_error when what is stored cannot be read.
    virtual std::optional<std::vector<MobileNotificationPtr>> Deserialize(IMobileNotificationsPlatform& platform) = 0;
};

// "notifications.bin": little-endian, one-byte flags, texts as a 7-bit-group length and UTF-8.
// Counts and lengths are checked against the bytes left; nothing is reserved from a count.
class DefaultSerializer : public IPendingNotificationsSerializer {
public:
    static constexpr uint8_t Version = 0;
    explicit DefaultSerializer(std::string filename) : _filename(std::move(filename)) {}

    void Serialize(const std::vector<PendingNotificationPtr>& notifications) override;
    std::optional<std::vector<MobileNotificationPtr>> Deserialize(IMobileNotificationsPlatform& platform) override;

    // Encode and Decode work on bytes alone and touch no file, so the format can be used without
    // one.
    static std::string Encode(const std::vector<PendingNotificationPtr>& notifications);
    static std::vector<MobileNotificationPtr> Decode(std::string_view bytes, IMobileNotificationsPlatform& platform);

private:
    std::string _filename;
};

// The text hash shared by the notification ids and the image store's keys (the same in every run).
int32_t NotificationStringHash(std::string_view utf8Text);

// Collects values without touching the manager until Build. Build changes nothing in the builder
// and asks for a new notification at each call, so one builder can be used again.
class NotificationBuilder {
public:
    NotificationBuilder(std::string title, std::string body, DateTime deliveryTime)
        : _title(std::move(title)), _body(std::move(body)), _deliveryTime(deliveryTime) {}
    NotificationBuilder& SetId(int32_t id) { _id = id; return *this; }
    NotificationBuilder& SetBadgeNumber(int32_t number) { _badgeNumber = number; return *this; }
    // Takes effect through BuildAndSchedule; a plain Build has nowhere to put it.
    NotificationBuilder& EnsureDisplayWhileInBackground() { _reschedule = true; return *this; }
    // SetChannelId, SetGroup and SetCategoryIdentifier write the same field, so the last one
    // called wins.
    NotificationBuilder& SetChannelId(std::string id) { _group = std::move(id); return *this; }
    NotificationBuilder& SetGroup(std::string group) { _group = std::move(group); return *this; }
    NotificationBuilder& SetCategoryIdentifier(std::string category) { _group = std::move(category); return *this; }
    NotificationBuilder& SetSmallIcon(std::string icon) { _smallIcon = std::move(icon); return *this; }
    NotificationBuilder& SetLargeIcon(std::string icon) { _largeIcon = std::move(icon); return *this; }
    NotificationBuilder& DisableAutoCancel() { _autoCancel = false; return *this; }
    NotificationBuilder& SetData(std::string data) { _data = std::move(data); return *this; }
    NotificationBuilder& BigTextStyle() { _bigTextStyle = true; return *this; }
    NotificationBuilder& HideTimestamp() { _showTimestamp = false; return *this; }
    NotificationBuilder& SetCustomTimestamp(DateTime time) { _customTimestamp = time; return *this; }
    NotificationBuilder& UseStopwatch() { _usesStopwatch = true; return *this; }

    MobileNotificationPtr Build() const;
    MobileNotificationPtr BuildAndSchedule() const;

private:
    std::string _title;
    std::string _body;
    DateTime _deliveryTime;
    // Optional, so that an id of 0 set by the caller differs from no id.
    std::optional<int32_t> _id;
    // Empty means the manager's default channel, chosen in Build.
    std::string _group;
    std::optional<int32_t> _badgeNumber;
    std::string _data;
    std::string _smallIcon;
    std::string _largeIcon;
    bool _reschedule = false;
    bool _autoCancel = true;
    bool _bigTextStyle = false;
    bool _showTimestamp = true;
    bool _usesStopwatch = false;
    std::optional<DateTime> _customTimestamp;
};

namespace MobileNotification {
inline NotificationBuilder Builder(std::string title, std::string body, DateTime deliveryTime) {
    return NotificationBuilder(std::move(title), std::move(body), deliveryTime);
}
}  // namespace MobileNotification

// Static entry points for game code. With no manager instance they do nothing and report nothing.
class Scheduler {
public:
    static constexpr const char* LogPrefix = "[Bellroost]";
    static MobileNotificationPtr ScheduleNotification(const MobileNotificationPtr& notification, bool reschedule);
    static void CancelNotification(int32_t id);
};

}  // namespace airport
