#pragma once
// Push notifications at start-up: once the analytics service is ready and the backend login is
// done (either first), listens to the messaging service; the registration token it receives is
// registered with the backend for this Android device (the token itself is never logged).
// Messages received are logged and reported to the analytics. The service starts at the
// object's first frame with the pack's application id; a malformed id leaves push off with an
// error.
#include <string>

#include "game/data/tinkerholt/Singleton.h"
#include "platform/push/PushNotificationService.h"
#include "rx/Disposable.h"

namespace airport {

class PushNotificationsInitializer : public Tinkerholt::Singleton<PushNotificationsInitializer> {
public:
    static constexpr const char* kPrefix = "[PlayFab push notification] ";
    static constexpr const char* kConfirmation = "Push notifications registered successfully";

    // The application id the service starts with (from the pack's PushNotificationInfo).
    void Configure(std::string applicationId) { _applicationId = std::move(applicationId); }
    void RegisterForAndroidPush();
    static void PushNotificationLog(const std::string& text);
    // Whether the token was received (tests read the flow; the token stays private).
    bool HasToken() const { return !_pushToken.empty(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void TrySubscribe();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::PushMessage& message);

    std::string _pushToken;
    std::string _applicationId;
    bool _enabled = false;
    bool _bothReady = false;
    int _listener = 0;
    rx::Disposable _waiting;
};

}  // namespace airport
