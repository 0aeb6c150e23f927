/*
 * Adapts the game's notification interfaces to the device service's types.
 * AndroidMobileNotification works directly on the service's record, so sending needs no conversion
 * step; AndroidNotificationsPlatform creates such objects, sends them and hands delivered ones to
 * its subscribers. A notification usually goes from CreateNotification, which fills in the default
 * channel, through its setters to ScheduleNotification, which settles the id and marks it
 * scheduled. Changing the object after that alters only the local record until it is scheduled
 * again.
 */
#pragma once
// The notification manager's platform over the device's local-notification service
// (platform::NotificationService: the phone's service, or the desktop stand-in). A notification
// is the service's record plus its id and the channel it is sent on; a new one starts all zero
// (badge 0, delivery 0001-01-01 00:00), as the service's record does.
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/services/notifications/MobileNotification.h"
#include "platform/notifications/NotificationService.h"

namespace airport {

// Most properties live in the record itself. Only what the record does not hold is kept beside it:
// the id, the channel, the scheduled mark and whether a custom timestamp was set.
class AndroidMobileNotification : public IMobileNotification {
public:
    AndroidMobileNotification() = default;
    // Used for notifications coming from the service; the record is copied, so edits here do not
    // reach the source.
    AndroidMobileNotification(const platform::OsNotification& record, int32_t id, std::string channel)
        : InternalNotification(record), _id(id), DeliveredChannel(std::move(channel)) {}

    platform::OsNotification InternalNotification;

    // None until scheduling assigns one, unless SetId or the constructor gave it earlier.
    std::optional<int32_t> Id() const override { return _id; }
    void SetId(std::optional<int32_t> value) override { _id = value; }
    std::string Title() const override { return InternalNotification.title; }
    void SetTitle(const std::string& value) override { InternalNotification.title = value; }
    std::string Body() const override { return InternalNotification.text; }
    void SetBody(const std::string& value) override { InternalNotification.text = value; }
    // The device has no subtitle line.
    std::optional<std::string> Subtitle() const override { return std::nullopt; }
    void SetSubtitle(const std::optional<std::string>&) override {}
    std::string Data() const override { return InternalNotification.intentData; }
    void SetData(const std::string& value) override { InternalNotification.intentData = value; }
    // The group is the channel: setting it changes where ScheduleNotification sends.
    std::string Group() const override { return DeliveredChannel; }
    void SetGroup(const std::string& value) override { DeliveredChannel = value; }
    // The record's number is a plain integer, so -1 stands for "no badge". Setting none stores -1
    // and reads back as none, while 0 is a real value and reads back as 0.
    std::optional<int32_t> BadgeNumber() const override {
        return InternalNotification.number == -1 ? std::nullopt : std::optional<int32_t>(InternalNotification.number);
    }
    void SetBadgeNumber(std::optional<int32_t> value) override { InternalNotification.number = value.value_or(-1); }
    bool ShouldAutoCancel() const override { return InternalNotification.shouldAutoCancel; }
    void SetShouldAutoCancel(bool value) override { InternalNotification.shouldAutoCancel = value; }
    // Holds a value even when none was set, since the record's time is not optional.
    std::optional<DateTime> DeliveryTime() const override { return InternalNotification.fireTime; }
    void SetDeliveryTime(std::optional<DateTime> value) override {
        // The record cannot express a missing time, so none is refused instead of being turned
        // into some default.
        if (!value) throw std::invalid_argument("value");
        InternalNotification.fireTime = *value;
    }
    bool Scheduled() const override { return _scheduled; }
    std::string SmallIcon() const override { return InternalNotification.smallIcon; }
    void SetSmallIcon(const std::string& value) override { InternalNotification.smallIcon = value; }
    std::string LargeIcon() const override { return InternalNotification.largeIcon; }
    void SetLargeIcon(const std::string& value) override { InternalNotification.largeIcon = value; }
    // Any style other than big text reads as false, and setting false replaces whatever style was
    // there with none.
    bool BigTextStyle() const override { return InternalNotification.style == platform::OsNotification::kStyleBigText; }
    void SetBigTextStyle(bool value) override {
        InternalNotification.style = value ? platform::OsNotification::kStyleBigText : platform::OsNotification::kStyleNone;
    }
    bool ShowTimestamp() const override { return InternalNotification.showTimestamp; }
    void SetShowTimestamp(bool value) override { InternalNotification.showTimestamp = value; }
    bool UsesStopwatch() const override { return InternalNotification.usesStopwatch; }
    void SetUsesStopwatch(bool value) override { InternalNotification.usesStopwatch = value; }
    // The flag decides, because the record's timestamp field always holds some date and cannot
    // show by itself whether it was set.
    std::optional<DateTime> CustomTimestamp() const override {
        return HasCustomTimestamp ? std::optional<DateTime>(InternalNotification.customTimestamp) : std::nullopt;
    }
    // Setting none keeps an earlier timestamp, as the device's record does.
    void SetCustomTimestamp(std::optional<DateTime> value) override {
        if (!value) return;
        HasCustomTimestamp = true;
        // The record has its own switch for showing the timestamp, which has to be turned on along
        // with the date.
        InternalNotification.showCustomTimestamp = true;
        InternalNotification.customTimestamp = *value;
    }

    // Called by the platform after the service took the notification. Nothing here resets the
    // mark, so it does not tell whether the notification was later delivered or cancelled.
    void OnScheduled() { _scheduled = true; }
    bool HasCustomTimestamp = false;

private:
    std::optional<int32_t> _id;

public:
    // The channel passed to the service on sending; empty if no default channel was set when the
    // platform created the notification.
    std::string DeliveredChannel;

private:
    bool _scheduled = false;
};

// Keeps one subscription at the service and fans its deliveries out to any number of handlers.
class AndroidNotificationsPlatform : public IMobileNotificationsPlatform {
public:
    static constexpr const char* kNotOurs = "Notification provided to ScheduleNotification isn't an AndroidGameNotification.";

    // Over the service in use unless one is given (it must outlive the adapter).
    explicit AndroidNotificationsPlatform(platform::INotificationService* service = nullptr);
    ~AndroidNotificationsPlatform() override;

    // Read when a notification is created, so a change affects later ones and leaves existing ones
    // on their channel.
    std::optional<std::string> DefaultChannelId;

    // Returns the number to give to UnsubscribeNotificationReceived; an unknown number there does
    // nothing.
    int SubscribeNotificationReceived(ReceivedHandler handler) override;
    void UnsubscribeNotificationReceived(int subscription) override;
    MobileNotificationPtr CreateNotification() override;
    void ScheduleNotification(const MobileNotificationPtr& notification) override;
    // The interface's overload ends up here after checking the type; this one changes the object
    // by setting its id and scheduled mark.
    void ScheduleNotification(AndroidMobileNotification* notification);
    void CancelNotification(int32_t id) override;
    void DismissNotification(int32_t id) override;
    void CancelAllScheduledNotifications() override;
    void DismissAllDisplayedNotifications() override;
    // Null when the service has no last intent; otherwise a new object on each call.
    MobileNotificationPtr GetLastNotification() override;
    // Going to the foreground or background needs no work in this adapter.
    void OnForeground() override {}
    void OnBackground() override {}
    void SetDefaultChannelId(const std::optional<std::string>& id) override { DefaultChannelId = id; }
    void RegisterChannel(const MobileNotificationChannel& channel) override;
    void Update() override { _service->Update(); }

private:
    void OnLocalNotificationReceived(const platform::OsNotificationIntent& delivered);

    // Not owned, and never null after construction, since a null argument falls back to the
    // service in use.
    platform::INotificationService* _service;
    int _serviceSubscription = 0;
    // Ordered by subscription number, so handlers are called in the order they subscribed.
    std::map<int, ReceivedHandler> _handlers;
    int _nextSubscription = 1;
};

}  // namespace airport
