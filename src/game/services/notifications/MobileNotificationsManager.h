#pragma once
// The local-notification manager: queues notifications while the game is in the foreground,
// hands them to the device when it loses focus and saves them to "notifications.bin"; when it
// comes back, it clears the device and queues the saved reschedule entries again (per the
// operating mode). One scene object carries it and its initializer; it survives scene changes.
//
// Focus changes reach it through ApplicationFocusChanged, called by the game's focus handler
// after the game's own quit scheduling, so that what is scheduled on leaving is handed over in
// the same loss of focus. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/tinkerholt/Singleton.h"
#include "game/services/notifications/MobileNotification.h"
#include "rx/Subject.h"

namespace airport {

class MobileNotificationsManager : public Tinkerholt::Singleton<MobileNotificationsManager> {
public:
    static constexpr const char* DefaultFilename = "notifications.bin";
    static constexpr int64_t MinimumNotificationTimeSeconds = 2;
    static constexpr const char* kNotInitialized = "Must call Initialize() first.";
    static constexpr const char* kAlreadyInitialized = "NotificationsManager already initialized.";

    using PlatformFactory = std::function<std::unique_ptr<IMobileNotificationsPlatform>()>;
    // The platform made by Initialize: the device adapter unless a test sets another.
    static void SetPlatformFactory(PlatformFactory factory);

    OperatingMode Mode() const { return _mode; }
    bool AutoBadging() const { return _autoBadging; }
    void SetMode(OperatingMode mode) { _mode = mode; }
    void SetAutoBadging(bool value) { _autoBadging = value; }
    // Before Initialize; else the default serializer on DefaultFilename in the data folder.
    void SetSerializer(std::unique_ptr<IPendingNotificationsSerializer> serializer) { _serializer = std::move(serializer); }

    void Initialize(std::vector<MobileNotificationChannel> channels);
    bool Initialized() const { return _initialized; }
    MobileNotificationPtr CreateNotification();
    PendingNotificationPtr ScheduleNotification(const MobileNotificationPtr& notification);
    void CancelNotification(int32_t id);
    void CancelAllNotifications();
    void DismissNotification(int32_t id);
    void DismissAllNotifications();
    MobileNotificationPtr GetLastNotification();
    std::optional<std::string> GetDefaultChanelId() const;

    rx::Subject<PendingNotificationPtr>& LocalNotificationDelivered() { return _delivered; }
    rx::Subject<PendingNotificationPtr>& LocalNotificationExpired() { return _expired; }
    const std::vector<PendingNotificationPtr>& PendingNotifications() const { return _pending; }
    IMobileNotificationsPlatform* Platform() const { return _platform.get(); }

    // What a loss of focus handed to the device and saved.
    struct FocusLossResult {
        int handedOver = 0;
        int saved = 0;
    };
    FocusLossResult ApplicationFocusChanged(bool hasFocus);

    // The automatic id of a notification scheduled at that local time.
    static int32_t AutomaticId(DateTime localNow);

    // Each frame: the device service's work, then the queued entries already past are dropped.
    void Update() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RequireInitialized() const;
    FocusLossResult OnFocusLost();
    void OnForegrounding();
    void OnNotificationReceived(const MobileNotificationPtr& notification);
    void SortNotificationByDeliveryTime();
    int ScheduleUnscheduledNotifications();
    int SaveNotificationToDisk();

    OperatingMode _mode = OperatingMode::QueueClearAndReschedule;
    bool _autoBadging = true;
    std::unique_ptr<IMobileNotificationsPlatform> _platform;
    std::vector<PendingNotificationPtr> _pending;
    bool _hasPendingList = false;
    std::unique_ptr<IPendingNotificationsSerializer> _serializer;
    bool _initialized = false;
    bool _inForeground = true;
    std::vector<MobileNotificationChannel> _notificationChannels;
    int _receivedSubscription = 0;
    rx::Subject<PendingNotificationPtr> _delivered;
    rx::Subject<PendingNotificationPtr> _expired;
};

// Sits beside the manager: at creation, initializes it with its designer channels.
class MobileNotificationsInitializer : public engine::MonoBehaviour {
public:
    void SetChannels(std::vector<NotificationChannelData> channels) { _notificationChannels = std::move(channels); }
    std::vector<MobileNotificationChannel> GenerateMobileNotificationChannels() const;

protected:
    void Awake() override;

private:
    std::vector<NotificationChannelData> _notificationChannels;
};

}  // namespace airport
