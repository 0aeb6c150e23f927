#pragma once
// The device's local-notification service: what the game's notification adapter asks of the phone
// (register a channel, send, cancel, the notification that opened the application, delivery while
// running, whether notifications are enabled). There is no such service on the desktop: the
// default is LocalNotificationService, a stand-in that keeps what is scheduled in the data
// folder's "OsNotifications.json" and delivers what falls due while the game runs. Tests install
// a fake. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"

namespace airport::platform {

// The service's own notification record. Every field starts zero or empty.
struct OsNotification {
    static constexpr int kStyleNone = 0;
    static constexpr int kStyleBigText = 2;

    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;  // local wall-clock time
    int style = kStyleNone;
    int number = 0;  // the badge; -1 is none
    bool shouldAutoCancel = false;
    bool usesStopwatch = false;
    std::string intentData;
    bool showTimestamp = false;
    bool showCustomTimestamp = false;
    DateTime customTimestamp;
};

struct OsNotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;  // None 0, Low 2, Default 3, High 4
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::optional<std::vector<int64_t>> vibrationPattern;
    int lockScreenVisibility = 0;  // Secret -1, Private 0, Public 1
};

struct OsNotificationIntent {
    int32_t id = 0;
    std::string channel;
    OsNotification notification;
};

class INotificationService {
public:
    using DeliveredHandler = std::function<void(const OsNotificationIntent&)>;
    virtual ~INotificationService() = default;

    virtual void RegisterNotificationChannel(const OsNotificationChannel& channel) = 0;
    // Gives the id the service assigns.
    virtual int32_t SendNotification(const OsNotification& notification, const std::string& channel) = 0;
    // Replaces a notification of that id.
    virtual void SendNotificationWithExplicitId(const OsNotification& notification, const std::string& channel, int32_t id) = 0;
    virtual void CancelScheduledNotification(int32_t id) = 0;
    virtual void CancelDisplayedNotification(int32_t id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    virtual std::optional<OsNotificationIntent> GetLastNotificationIntent() = 0;
    // Each notification delivered while the application runs; the id is for Unsubscribe.
    virtual int SubscribeDelivered(DeliveredHandler handler) = 0;
    virtual void UnsubscribeDelivered(int subscription) = 0;
    virtual bool AreNotificationsEnabled() = 0;
    virtual bool AreNotificationsEnabled(const std::string& channel) = 0;
    // Work the service does on the main thread each frame (the stand-in's delivery).
    virtual void Update() {}
};

// The service in use: the stand-in unless one was installed. Installing none restores the stand-in.
INotificationService& NotificationService();
void InstallNotificationService(std::unique_ptr<INotificationService> service);

// The stand-in. What is scheduled (id, channel, title, body, fire time) is written to
// "OsNotifications.json" in the persistent data folder, replaced whole on each change, and read
// back when the stand-in is created (an unreadable file is reported and read as empty). A
// notification whose fire time has passed is delivered by Update: removed, logged and handed to
// the subscribers. Nothing is displayed on the desktop, so the displayed-notification cancels have
// nothing to remove, no notification ever opens the application, and notifications are enabled.
class LocalNotificationService : public INotificationService {
public:
    static constexpr const char* kFileName = "OsNotifications.json";
    static constexpr const char* kLogPrefix = "[LocalNotifications] ";

    struct Entry {
        int32_t id = 0;
        std::string channel;
        std::string title;
        std::string body;
        DateTime fireTime;
        OsNotification notification;
    };

    LocalNotificationService();

    void RegisterNotificationChannel(const OsNotificationChannel& channel) override;
    int32_t SendNotification(const OsNotification& notification, const std::string& channel) override;
    void SendNotificationWithExplicitId(const OsNotification& notification, const std::string& channel, int32_t id) override;
    void CancelScheduledNotification(int32_t id) override;
    void CancelDisplayedNotification(int32_t id) override;
    void CancelAllScheduledNotifications() override;
    void CancelAllDisplayedNotifications() override;
    std::optional<OsNotificationIntent> GetLastNotificationIntent() override;
    int SubscribeDelivered(DeliveredHandler handler) override;
    void UnsubscribeDelivered(int subscription) override;
    bool AreNotificationsEnabled() override;
    bool AreNotificationsEnabled(const std::string& channel) override;
    void Update() override;

    // Delivers every entry due at that local time (Update uses the clock's now).
    void DeliverDue(DateTime localNow);
    const std::vector<Entry>& Scheduled() const { return _scheduled; }
    const std::map<std::string, OsNotificationChannel>& Channels() const { return _channels; }
    static std::string FilePath();

private:
    void Load();
    void Store() const;
    void Put(const OsNotification& notification, const std::string& channel, int32_t id);

    std::vector<Entry> _scheduled;
    std::map<std::string, OsNotificationChannel> _channels;
    std::map<int, DeliveredHandler> _handlers;
    int _nextSubscription = 1;
    int32_t _nextId = 1;
};

}  // namespace airport::platform
