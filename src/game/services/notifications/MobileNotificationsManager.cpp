/*
 * Keeps the queue of pending notifications and moves it between memory, the device and the saved
 * file as focus changes. Initialize makes the platform and serializer and then runs the same steps
 * as a return to the foreground. While the game has focus, entries wait in _pending, and Update
 * and OnNotificationReceived take out those that expired or arrived. A loss of focus hands the
 * rest to the platform and then saves, in that order, because saving picks entries by their
 * Scheduled() state. The mode flags decide which of these steps run.
 */
#include "game/services/notifications/MobileNotificationsManager.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "base/CultureInfo.h"
#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/services/notifications/AndroidNotificationsPlatform.h"

namespace airport {
namespace {

// A function-local static is made on first use, so it is ready for a call from any other static
// object, whatever the order in which those are set up.
MobileNotificationsManager::PlatformFactory& Factory() {
    static MobileNotificationsManager::PlatformFactory factory;
    return factory;
}
const RuntimeReset kReset("services.MobileNotificationsManager", [] { Factory() = nullptr; });

DateTime LocalNow() { return engine::Clock::Now(); }

}  // namespace

// Initialize reads the factory once, so a factory set later does not change a platform already
// made.
void MobileNotificationsManager::SetPlatformFactory(PlatformFactory factory) { Factory() = std::move(factory); }

// Hashes the time, written out to six fraction digits, into a non-negative id. The invariant
// culture keeps the text, and so the id, independent of the device's language. The same time gives
// the same id.
int32_t MobileNotificationsManager::AutomaticId(DateTime localNow) {
    const int64_t hash = NotificationStringHash(localNow.ToString("yyMMddHHmmssffffff", CultureInfo::InvariantCulture()));
    // Negated in 64 bits: the lowest 32-bit value has no positive twin and becomes the highest.
    const int64_t positive = hash < 0 ? -hash : hash;
    // A hash of -5 becomes 5; -2147483648 becomes 2147483648, which min lowers to 2147483647 so
    // that the cast fits.
    return static_cast<int32_t>(std::min<int64_t>(positive, std::numeric_limits<int32_t>::max()));
}

void MobileNotificationsManager::Awake() {
    Singleton::Awake();
    // Follows the base call because it reads Instance(). An object that is not the instance is not
    // marked to outlive its scene.
    if (Instance() == this) engine::Object::DontDestroyOnLoad(gameObject());
}

void MobileNotificationsManager::RequireInitialized() const {
    if (!_initialized) throw std::logic_error(kNotInitialized);
}

void MobileNotificationsManager::Initialize(std::vector<MobileNotificationChannel> channels) {
    if (_initialized) throw std::logic_error(kAlreadyInitialized);
    // Set before the work below, because OnForegrounding may call ScheduleNotification, which
    // throws while this is false.
    _initialized = true;
    // Stored before GetDefaultChanelId is asked, since that reads the first channel of this list.
    _notificationChannels = std::move(channels);
    _platform = Factory() ? Factory()() : std::make_unique<AndroidNotificationsPlatform>();
    _platform->SetDefaultChannelId(GetDefaultChanelId());
    for (const MobileNotificationChannel& channel : _notificationChannels) _platform->RegisterChannel(channel);
    _pending.clear();
    _hasPendingList = true;
    // The handler captures this, so the subscription number is kept for OnDestroy to end it.
    _receivedSubscription = _platform->SubscribeNotificationReceived([this](const MobileNotificationPtr& n) { OnNotificationReceived(n); });
    if (!_serializer)
        _serializer = std::make_unique<DefaultSerializer>((std::filesystem::path(engine::Application::PersistentDataPath()) / DefaultFilename).string());
    // Comes last, as it needs both the platform and the serializer. It also brings back what an
    // earlier run saved, so no focus call is needed at the start.
    OnForegrounding();
}

std::optional<std::string> MobileNotificationsManager::GetDefaultChanelId() const {
    // The order of the channels matters: the first is the default, and with none there is no
    // default.
    if (_notificationChannels.empty()) return std::nullopt;
    return _notificationChannels.front().Id;
}

MobileNotificationPtr MobileNotificationsManager::CreateNotification() {
    RequireInitialized();
    return _platform ? _platform->CreateNotification() : nullptr;
}

// With Queue set, a timed notification waits in _pending until focus is lost; otherwise it goes to
// the platform now. Both kinds get an entry, so both can be cancelled, reported as delivered and
// saved. Null comes back for a null notification or once the platform is gone.
PendingNotificationPtr MobileNotificationsManager::ScheduleNotification(const MobileNotificationPtr& notification) {
    RequireInitialized();
    if (!notification || !_platform) return nullptr;
    if (HasFlag(_mode, OperatingMode::Queue) && notification->DeliveryTime()) {
        // A queued notification needs an id before the device sees it, so that the game can
        // already cancel it.
        if (!notification->Id()) notification->SetId(AutomaticId(LocalNow()));
    } else {
        _platform->ScheduleNotification(notification);
    }
    auto entry = std::make_shared<PendingNotification>(notification);
    _pending.push_back(entry);
    return entry;
}

void MobileNotificationsManager::CancelNotification(int32_t id) {
    RequireInitialized();
    if (!_platform) return;
    // The id may be known to the device, to the queue or to both, so both are asked. In the queue
    // at most one entry, the first with this id, is removed.
    _platform->CancelNotification(id);
    const auto it = std::find_if(_pending.begin(), _pending.end(), [id](const PendingNotificationPtr& entry) { return entry->Notification()->Id() == id; });
    if (it != _pending.end()) _pending.erase(it);
}

void MobileNotificationsManager::CancelAllNotifications() {
    RequireInitialized();
    if (!_platform) return;
    _platform->CancelAllScheduledNotifications();
    _pending.clear();
}

void MobileNotificationsManager::DismissNotification(int32_t id) {
    RequireInitialized();
    // Takes a shown notification off the display; the queue is not touched.
    if (_platform) _platform->DismissNotification(id);
}

void MobileNotificationsManager::DismissAllNotifications() {
    RequireInitialized();
    if (_platform) _platform->DismissAllDisplayedNotifications();
}

MobileNotificationPtr MobileNotificationsManager::GetLastNotification() {
    RequireInitialized();
    return _platform ? _platform->GetLastNotification() : nullptr;
}

MobileNotificationsManager::FocusLossResult MobileNotificationsManager::ApplicationFocusChanged(bool hasFocus) {
    // Before Initialize and after OnDestroy there is nothing to do, and the result holds two
    // zeros. A gain of focus gives zeros too.
    if (!_platform || !_initialized) return {};
    if (!hasFocus) return OnFocusLost();
    _inForeground = true;
    OnForegrounding();
    return {};
}

MobileNotificationsManager::FocusLossResult MobileNotificationsManager::OnFocusLost() {
    FocusLossResult result;
    // From here on OnNotificationReceived ignores arrivals, so the queue is not changed by them
    // while in the background.
    _inForeground = false;
    _platform->OnBackground();
    if (!_hasPendingList) return result;
    if (HasFlag(_mode, OperatingMode::Queue)) {
        const DateTime now = LocalNow();
        // Runs from the end because an erase moves the later entries down; the indices still to be
        // visited stay valid.
        for (size_t i = _pending.size(); i-- > 0;) {
            const IMobileNotification& n = *_pending[i]->Notification();
            // Drops entries too close to hand over: one due in 1 second, or already overdue, goes,
            // while one due in exactly 2 seconds stays. Entries already scheduled or without a
            // time are left alone.
            if (!n.Scheduled() && n.DeliveryTime() && (*n.DeliveryTime() - now).TotalSeconds() < MinimumNotificationTimeSeconds)
                _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // One badge set by the game means that it does its own numbering, so none is added to the
        // others.
        const bool anyBadge = std::any_of(_pending.begin(), _pending.end(), [](const PendingNotificationPtr& e) { return e->Notification()->BadgeNumber().has_value(); });
        if (!anyBadge) {
            if (_autoBadging) SortNotificationByDeliveryTime();
            result.handedOver = ScheduleUnscheduledNotifications();
            // The automatic numbers are meant for this handover. Left on, they would be saved and
            // would make anyBadge true the next time, which would stop the numbering.
            if (_autoBadging)
                for (const PendingNotificationPtr& entry : _pending)
                    if (entry->Notification()->DeliveryTime()) entry->Notification()->SetBadgeNumber(std::nullopt);
        } else {
            result.handedOver = ScheduleUnscheduledNotifications();
        }
    }
    result.saved = SaveNotificationToDisk();
    return result;
}

// Timed entries come first, earliest leading, then those without a time. The sort is stable, so
// equal entries keep their order in the queue.
void MobileNotificationsManager::SortNotificationByDeliveryTime() {
    std::stable_sort(_pending.begin(), _pending.end(), [](const PendingNotificationPtr& a, const PendingNotificationPtr& b) {
        const auto ta = a->Notification()->DeliveryTime();
        const auto tb = b->Notification()->DeliveryTime();
        if (ta && tb) return *ta < *tb;
        return ta.has_value() && !tb.has_value();
    });
    // Numbers go to timed entries not yet scheduled: with 9:00 already scheduled, 10:00 gets 1 and
    // 11:00 gets 2.
    int32_t badge = 1;
    for (const PendingNotificationPtr& entry : _pending)
        if (entry->Notification()->DeliveryTime() && !entry->Notification()->Scheduled()) entry->Notification()->SetBadgeNumber(badge++);
}

// Hands over from the back of the queue, so after sorting the latest goes first. The count is of
// calls made to the platform; entries stay in _pending for the save that follows.
int MobileNotificationsManager::ScheduleUnscheduledNotifications() {
    int handed = 0;
    for (size_t i = _pending.size(); i-- > 0;) {
        const MobileNotificationPtr& n = _pending[i]->Notification();
        if (n->Scheduled()) continue;
        _platform->ScheduleNotification(n);
        ++handed;
    }
    return handed;
}

// Chooses by mode. Without clearing, every scheduled entry is saved. With clearing and
// rescheduling, an entry must also have Reschedule and a delivery time. With clearing alone, as in
// mode 3, nothing is chosen.
int MobileNotificationsManager::SaveNotificationToDisk() {
    std::vector<PendingNotificationPtr> toSave;
    const bool clear = HasFlag(_mode, OperatingMode::ClearOnForegrounding);
    const bool reschedule = HasFlag(_mode, OperatingMode::RescheduleAfterClearing);
    for (const PendingNotificationPtr& entry : _pending) {
        const IMobileNotification& n = *entry->Notification();
        if (!clear) {
            if (n.Scheduled()) toSave.push_back(entry);
        } else if (reschedule) {
            if (entry->Reschedule && n.Scheduled() && n.DeliveryTime()) toSave.push_back(entry);
        }
    }
    if (!_serializer) return 0;
    try {
        // Called for an empty list too, so that the entries of an earlier save do not come back.
        _serializer->Serialize(toSave);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string(Scheduler::LogPrefix) + " The notifications were not saved: " + error.what());
        // A failed save does not undo the handover: the device still has its notifications and the
        // caller sees 0 saved.
        return 0;
    }
    return static_cast<int>(toSave.size());
}

void MobileNotificationsManager::OnForegrounding() {
    // The queue is rebuilt from the file, so entries that were not saved end here.
    _pending.clear();
    _hasPendingList = true;
    _platform->OnForeground();
    std::optional<std::vector<MobileNotificationPtr>> restored;
    if (_serializer) {
        try {
            restored = _serializer->Deserialize(*_platform);
        } catch (const std::exception& error) {
            // The device keeps what it holds; the next loss of focus writes the file anew.
            engine::Debug::LogError(std::string(Scheduler::LogPrefix) + " The saved notifications cannot be read: " + error.what());
            return;
        }
    }
    const DateTime now = LocalNow();
    if (!HasFlag(_mode, OperatingMode::ClearOnForegrounding)) {
        if (!restored) return;
        // The device still holds these, so the entries are added directly; ScheduleNotification
        // could hand them over a second time.
        for (const MobileNotificationPtr& n : *restored)
            if (n->DeliveryTime() && *n->DeliveryTime() > now) _pending.push_back(std::make_shared<PendingNotification>(n));
        return;
    }
    // Must come before the loop below: without Queue, ScheduleNotification gives entries straight
    // to the platform, and a later cancel would remove them again.
    _platform->CancelAllScheduledNotifications();
    if (!HasFlag(_mode, OperatingMode::RescheduleAfterClearing) || !restored) return;
    for (const MobileNotificationPtr& n : *restored) {
        if (!n->DeliveryTime() || *n->DeliveryTime() <= now) continue;
        // The file does not hold this flag, but in this mode only entries that had it were saved.
        // Setting it again lets them pass the next save.
        if (PendingNotificationPtr entry = ScheduleNotification(n)) entry->Reschedule = true;
    }
}

void MobileNotificationsManager::Update() {
    if (!_initialized || !_platform) return;
    _platform->Update();
    // Expiry is judged for queuing modes only; the platform's own work above runs in all modes.
    if (!HasFlag(_mode, OperatingMode::Queue) || _pending.empty()) return;
    const DateTime now = LocalNow();
    for (size_t i = _pending.size(); i-- > 0;) {
        // A copy of the pointer, because the entry must outlive its removal from _pending to be
        // passed to subscribers. It is removed first, so they find the queue without it.
        const PendingNotificationPtr entry = _pending[i];
        const auto time = entry->Notification()->DeliveryTime();
        if (time && *time < now) {
            _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
            _expired.OnNext(entry);
        }
    }
}

// Reports an arrival as delivered when the game is in the foreground and the id is in the queue;
// others are passed over. Subscribers get the queue's own entry, with its Reschedule flag, not the
// object received.
void MobileNotificationsManager::OnNotificationReceived(const MobileNotificationPtr& notification) {
    if (!_inForeground || !notification) return;
    const auto it = std::find_if(_pending.begin(), _pending.end(),
                                 [&](const PendingNotificationPtr& entry) { return entry->Notification()->Id() == notification->Id(); });
    if (it == _pending.end()) return;
    // Copied before the erase, which makes the iterator invalid.
    const PendingNotificationPtr entry = *it;
    _pending.erase(it);
    _delivered.OnNext(entry);
}

void MobileNotificationsManager::OnDestroy() {
    if (_platform) {
        // Unsubscribes while the platform still exists, as the handler points to this object.
        // _initialized stays true, so later calls pass RequireInitialized and stop at their checks
        // for a null platform.
        _platform->UnsubscribeNotificationReceived(_receivedSubscription);
        _platform.reset();
    }
    _inForeground = false;
}

std::vector<MobileNotificationChannel> MobileNotificationsInitializer::GenerateMobileNotificationChannels() const {
    std::vector<MobileNotificationChannel> channels;
    // Keeps the designer's order, which makes the first channel the default one.
    for (const NotificationChannelData& data : _notificationChannels) channels.push_back(data.ToMobileNotificationChanel());
    return channels;
}

void MobileNotificationsInitializer::Awake() {
    MobileNotificationsManager* manager = gameObject()->GetComponent<MobileNotificationsManager>();
    // A second Initialize would throw, so a manager that is already set up is left as it is.
    // Channels given through SetChannels after this point have no effect on it.
    if (manager && !manager->Initialized()) manager->Initialize(GenerateMobileNotificationChannels());
}

}  // namespace airport
