#pragma once
// A plain notification and a platform that records what the manager asks of it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/notifications/MobileNotification.h"

namespace airport::testing {

// Setters store the value as given, with no checks or conversions, so a test reads back from the
// fields exactly what the caller set.
class FakeNotification : public IMobileNotification {
public:
    std::optional<int32_t> id;
    std::string title, body, data, group, smallIcon, largeIcon;
    std::optional<std::string> subtitle;
    std::optional<int32_t> badge;
    bool autoCancel = false, scheduled = false, bigText = false, showTimestamp = false, stopwatch = false;
    std::optional<DateTime> delivery, custom;

    std::optional<int32_t> Id() const override { return id; }
    void SetId(std::optional<int32_t> v) override { id = v; }
    std::string Title() const override { return title; }
    void SetTitle(const std::string& v) override { title = v; }
    std::string Body() const override { return body; }
    void SetBody(const std::string& v) override { body = v; }
    std::optional<std::string> Subtitle() const override { return subtitle; }
    void SetSubtitle(const std::optional<std::string>& v) override { subtitle = v; }
    std::string Data() const override { return data; }
    void SetData(const std::string& v) override { data = v; }
    std::string Group() const override { return group; }
    void SetGroup(const std::string& v) override { group = v; }
    std::optional<int32_t> BadgeNumber() const override { return badge; }
    void SetBadgeNumber(std::optional<int32_t> v) override { badge = v; }
    bool ShouldAutoCancel() const override { return autoCancel; }
    void SetShouldAutoCancel(bool v) override { autoCancel = v; }
    std::optional<DateTime> DeliveryTime() const override { return delivery; }
    void SetDeliveryTime(std::optional<DateTime> v) override { delivery = v; }
    // The one property here without a setter: FakePlatform::ScheduleNotification sets the field,
    // so false means the notification was not scheduled through it.
    bool Scheduled() const override { return scheduled; }
    std::string SmallIcon() const override { return smallIcon; }
    void SetSmallIcon(const std::string& v) override { smallIcon = v; }
    std::string LargeIcon() const override { return largeIcon; }
    void SetLargeIcon(const std::string& v) override { largeIcon = v; }
    bool BigTextStyle() const override { return bigText; }
    void SetBigTextStyle(bool v) override { bigText = v; }
    bool ShowTimestamp() const override { return showTimestamp; }
    void SetShowTimestamp(bool v) override { showTimestamp = v; }
    bool UsesStopwatch() const override { return stopwatch; }
    void SetUsesStopwatch(bool v) override { stopwatch = v; }
    std::optional<DateTime> CustomTimestamp() const override { return custom; }
    void SetCustomTimestamp(std::optional<DateTime> v) override { custom = v; }
};

struct FakePlatformLog {
    std::vector<std::string> calls;
    // Holds the same objects the caller scheduled, not copies: a change made after scheduling
    // shows up here, while the title in calls stays as it was.
    std::vector<std::shared_ptr<FakeNotification>> handedOver;
    // Kept by subscription id; a test can call a stored handler to play the arrival of a
    // notification.
    std::map<int, IMobileNotificationsPlatform::ReceivedHandler> handlers;
};

class FakePlatform : public IMobileNotificationsPlatform {
public:
    explicit FakePlatform(std::shared_ptr<FakePlatformLog> log) : _log(std::move(log)) {}
    int SubscribeNotificationReceived(ReceivedHandler handler) override {
        // There is one slot, id 1: subscribing again replaces the earlier handler, and
        // unsubscribing with 1 empties it.
        _log->handlers[1] = std::move(handler);
        return 1;
    }
    void UnsubscribeNotificationReceived(int id) override { _log->handlers.erase(id); }
    MobileNotificationPtr CreateNotification() override { return std::make_shared<FakeNotification>(); }
    void ScheduleNotification(const MobileNotificationPtr& n) override {
        // The notification must be a FakeNotification, as CreateNotification makes; for another
        // type the cast gives null and the next line would dereference it.
        auto fake = std::dynamic_pointer_cast<FakeNotification>(n);
        fake->scheduled = true;
        _log->handedOver.push_back(fake);
        _log->calls.push_back("schedule " + fake->title);
    }
    void CancelNotification(int32_t id) override { _log->calls.push_back("cancel " + std::to_string(id)); }
    void DismissNotification(int32_t id) override { _log->calls.push_back("dismiss " + std::to_string(id)); }
    void CancelAllScheduledNotifications() override { _log->calls.push_back("cancel all"); }
    void DismissAllDisplayedNotifications() override { _log->calls.push_back("dismiss all"); }
    MobileNotificationPtr GetLastNotification() override { return nullptr; }
    void OnForeground() override { _log->calls.push_back("foreground"); }
    void OnBackground() override { _log->calls.push_back("background"); }
    // An absent id is logged as "default none", the same text as a channel named "none" would
    // give.
    void SetDefaultChannelId(const std::optional<std::string>& id) override { _log->calls.push_back("default " + id.value_or("none")); }
    void RegisterChannel(const MobileNotificationChannel& channel) override { _log->calls.push_back("channel " + channel.Id); }

private:
    std::shared_ptr<FakePlatformLog> _log;
};

}  // namespace airport::testing
