/*
 * Waits for three conditions before listening for push messages: analytics ready, backend login
 * done, and Start having accepted the application id. Awake watches the first two as one stream
 * and Start handles the third; both end in TrySubscribe, which acts only when the last one
 * arrives. A received token goes on to the backend registration, a received message to the log and
 * the analytics. OnDestroy ends both the wait and the listening.
 */
#include "game/services/startup/PushNotificationsInitializer.h"

#include "engine/Debug.h"
#include "game/data/config/PushNotificationInfo.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/startup/PlayFabManager.h"
#include "platform/backend/BackendClient.h"
#include "rx/Observable.h"

namespace airport {

void PushNotificationsInitializer::Awake() {
    // The base class runs first because Instance() is compared with this right after; an object
    // that is not the instance sets up nothing.
    Tinkerholt::Singleton<PushNotificationsInitializer>::Awake();
    if (Instance() != this) return;
    PlayFabManager* backend = PlayFabManager::Instance();
    if (!backend) {
        // Without the manager there is no login flag to wait for: _bothReady stays false, so
        // TrySubscribe returns early even after Start.
        PushNotificationLog("No backend manager in the scene: push notifications stay off");
        return;
    }
    engine::Ref<PushNotificationsInitializer> self(this);
    // CombineLatest speaks once both flags have a value and again at each change; the filter and
    // Take(1) reduce that to a single signal at the first moment both are true.
    _waiting = rx::CombineLatest(rx::Observable<bool>(GameInitializationStatus::FirebaseInitialized()), rx::Observable<bool>(backend->LoggedIn()),
                                 [](bool analytics, bool loggedIn) { return analytics && loggedIn; })
                   .Where([](bool both) { return both; })
                   .Take(1)
                   .Subscribe([self](const bool&) {
                       if (!self) return;
                       self->_bothReady = true;
                       self->TrySubscribe();
                   });
}

// Both flags up and the service started (its first frame), whichever comes last.
void PushNotificationsInitializer::TrySubscribe() {
    // Called from both sides, so the early call returns here. If login comes first, _bothReady is
    // true while _enabled is still false, and Start's later call subscribes. A non-zero _listener
    // means it is done already.
    if (!_enabled || !_bothReady || _listener) return;
    engine::Ref<PushNotificationsInitializer> self(this);
    _listener = platform::PushMessaging::Subscribe(
        [self](const std::string& token) {
            if (self) self->OnTokenReceived(token);
        },
        [self](const platform::PushMessage& message) {
            if (self) self->OnMessageReceived(message);
        });
}

void PushNotificationsInitializer::Start() {
    if (!PushNotificationInfo::IsWellFormedApplicationId(_applicationId)) {
        std::string message(kPrefix);
        message += "The push application id is not a well-formed UUID: push notifications stay off";
        engine::Debug::LogError(message);
        // Dropping the wait and leaving _enabled false means no later login can start the
        // listening.
        _waiting.Dispose();
        return;
    }
    // Set before TrySubscribe, which tests it; the service is initialized in between so that it is
    // started before a listener is added.
    _enabled = true;
    platform::PushNotificationService::Initialize(_applicationId);
    TrySubscribe();
}

void PushNotificationsInitializer::OnDestroy() {
    _waiting.Dispose();
    if (_listener) platform::PushMessaging::Unsubscribe(_listener);
    // Zero stands for "no listener", the same test TrySubscribe uses.
    _listener = 0;
}

void PushNotificationsInitializer::OnTokenReceived(const std::string& token) {
    PushNotificationLog("Received a registration token");
    // Kept in the member because RegisterForAndroidPush takes no argument and reads it from there.
    _pushToken = token;
    RegisterForAndroidPush();
}

void PushNotificationsInitializer::RegisterForAndroidPush() {
    PushNotificationLog("RegisterForAndroidPush");
    try {
        // The callbacks capture nothing of this object, so a late answer does not depend on its
        // lifetime. Refusals by the backend come through the second one; the catch below sees only
        // what the call itself throws.
        platform::BackendClient::RegisterForAndroidPush(
            _pushToken, true, kConfirmation, [](const platform::BackendEmptyResult&) { PushNotificationLog("Push Registration Successful"); },
            [](const platform::BackendError& error) { PushNotificationLog("Api error: " + error.GenerateErrorReport()); });
    } catch (const std::exception& e) {
        PushNotificationLog(std::string("Firebase messaging error: ") + e.what());
    }
}

void PushNotificationsInitializer::OnMessageReceived(const platform::PushMessage& message) {
    PushNotificationLog("Received a new message from: " + message.from);
    if (!message.data.empty()) {
        PushNotificationLog("Received a message with data:");
        for (const auto& [key, value] : message.data) PushNotificationLog("Data element: " + key + ", " + value);
    }
    if (message.hasNotification) PushNotificationLog("Received a notification");
    // Reported once for each message, whether it carries data, a notification, both or neither.
    Analytics::LogEvent(PushNotificationOpenedEvent());
}

void PushNotificationsInitializer::PushNotificationLog(const std::string& text) { engine::Debug::LogVerbose(std::string(kPrefix) + text); }

}  // namespace airport
