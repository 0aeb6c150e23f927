/*
 * Carries notifications between the manager's interface and the device's notification service.
 * Outgoing ones are sent as the service's own record with a channel, taking an id from the service
 * if they have none. Incoming ones arrive through a subscription made in the constructor, are
 * wrapped again and passed to the subscribed handlers.
 */
#include "game/services/notifications/AndroidNotificationsPlatform.h"

namespace airport {

AndroidNotificationsPlatform::AndroidNotificationsPlatform(platform::INotificationService* service)
    : _service(service ? service : &platform::NotificationService()) {
    // The callback holds `this`, which is why the destructor must unsubscribe and why the service
    // has to outlive this object.
    _serviceSubscription = _service->SubscribeDelivered([this](const platform::OsNotificationIntent& delivered) { OnLocalNotificationReceived(delivered); });
}

AndroidNotificationsPlatform::~AndroidNotificationsPlatform() { _service->UnsubscribeDelivered(_serviceSubscription); }

int AndroidNotificationsPlatform::SubscribeNotificationReceived(ReceivedHandler handler) {
    // Ids count up from 1 and are not reused, so unsubscribing twice cannot remove a later
    // handler.
    const int id = _nextSubscription++;
    _handlers[id] = std::move(handler);
    return id;
}

void AndroidNotificationsPlatform::UnsubscribeNotificationReceived(int subscription) { _handlers.erase(subscription); }

MobileNotificationPtr AndroidNotificationsPlatform::CreateNotification() {
    auto notification = std::make_shared<AndroidMobileNotification>();
    notification->DeliveredChannel = DefaultChannelId.value_or(std::string());
    return notification;
}

void AndroidNotificationsPlatform::ScheduleNotification(const MobileNotificationPtr& notification) {
    if (!notification) throw std::invalid_argument("mobileNotification");
    // Only this platform's own type carries the record the service needs, so another
    // implementation of the interface is refused.
    auto* ours = dynamic_cast<AndroidMobileNotification*>(notification.get());
    if (!ours) throw std::logic_error(kNotOurs);
    ScheduleNotification(ours);
}

void AndroidNotificationsPlatform::ScheduleNotification(AndroidMobileNotification* notification) {
    if (!notification) throw std::invalid_argument("mobileNotification");
    // The id the service returns is stored, so scheduling the same object again takes the other
    // branch and sends under that same id.
    if (!notification->Id())
        notification->SetId(_service->SendNotification(notification->InternalNotification, notification->DeliveredChannel));
    else
        _service->SendNotificationWithExplicitId(notification->InternalNotification, notification->DeliveredChannel, *notification->Id());
    // Reached only if sending did not throw, so a failed send leaves the notification unscheduled.
    notification->OnScheduled();
}

// Cancel acts on what is still waiting to be delivered, dismiss on what is already displayed.
void AndroidNotificationsPlatform::CancelNotification(int32_t id) { _service->CancelScheduledNotification(id); }
void AndroidNotificationsPlatform::DismissNotification(int32_t id) { _service->CancelDisplayedNotification(id); }
void AndroidNotificationsPlatform::CancelAllScheduledNotifications() { _service->CancelAllScheduledNotifications(); }
void AndroidNotificationsPlatform::DismissAllDisplayedNotifications() { _service->CancelAllDisplayedNotifications(); }

MobileNotificationPtr AndroidNotificationsPlatform::GetLastNotification() {
    const auto intent = _service->GetLastNotificationIntent();
    if (!intent) return nullptr;
    return std::make_shared<AndroidMobileNotification>(intent->notification, intent->id, intent->channel);
}

void AndroidNotificationsPlatform::RegisterChannel(const MobileNotificationChannel& channel) {
    platform::OsNotificationChannel os;
    os.id = channel.Id;
    os.name = channel.Name;
    os.description = channel.Description;
    // The cast passes the enum's number through unchanged, so Style's values must match the
    // service's importance numbers; the same goes for Privacy below.
    os.importance = static_cast<int>(channel.Style);
    os.canBypassDnd = channel.HighPriority;
    os.canShowBadge = channel.ShowsBadge;
    os.enableLights = channel.ShowLights;
    os.enableVibration = channel.Vibrates;
    if (channel.VibrationPattern) os.vibrationPattern = std::vector<int64_t>(channel.VibrationPattern->begin(), channel.VibrationPattern->end());
    os.lockScreenVisibility = static_cast<int>(channel.Privacy);
    _service->RegisterNotificationChannel(os);
}

void AndroidNotificationsPlatform::OnLocalNotificationReceived(const platform::OsNotificationIntent& delivered) {
    if (_handlers.empty()) return;
    const MobileNotificationPtr notification = std::make_shared<AndroidMobileNotification>(delivered.notification, delivered.id, delivered.channel);
    // Handlers may subscribe or unsubscribe while being called, which would upset a loop over the
    // live map. With the copy, one removed during the round is still called this time, and one
    // added waits for the next delivery.
    const auto handlers = _handlers;
    for (const auto& [id, handler] : handlers)
        if (handler) handler(notification);
}

}  // namespace airport
