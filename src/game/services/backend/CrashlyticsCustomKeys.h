#pragma once
// The crash reports' custom keys. Each key waits on its own for the analytics and crash service to
// be ready (FirebaseInitialized), so keys set before it are all applied, in call order, once it is.
// A failed dependency check leaves them waiting for the session.
#include <string>

#include "game/services/backend/Auth.h"

namespace airport {

class CrashlyticsCustomKeys {
public:
    static constexpr const char* Screen = "Screen";
    static constexpr const char* Localization = "Localization";
    static constexpr const char* DeviceLocale = "DeviceLocal";
    static constexpr const char* Resolution = "Resolution";
    static constexpr const char* PlayerId = "PlayerId";
    static constexpr const char* Funnel = "Funnel";
    static constexpr const char* FunnelBlock = "FunnelBlock";
    static constexpr const char* PlayerLevel = "PlayerLevel";
    static constexpr const char* CurrentBuildable = "CurrentBuildable";
    static constexpr const char* CurrentAuthentication = "CurrentAuthentication";
    static constexpr const char* LastAuthentication = "LastAuthentication";

    // Logs "[Crashlytics] Setting Crashlytics key K => V" and sets the key, once the service is ready.
    static void SetCustomKey(const std::string& key, const std::string& value);
    // At the backend login: "Resolution", "Localization", "DeviceLocal", "PlayerId", in that order.
    static void SendBasicUserInfoToFirebase(const std::string& playerId);
    static void SetResolutionKey(const std::string& resolution);
    static void SetLocalizationKey(const std::string& locale);
    static void SetDeviceLocaleKey();
    static void SetPlayerIdKey(const std::string& playerId);
    static void SetScreenKey(const std::string& screenName);
    static void SetFunnelKey(const std::string& funnelId);
    static void SetFunnelBlockKey(const std::string& funnelBlockId);
    // The current level, given by whoever holds it (the save's loader, once the save has loaded).
    static void SetPlayerLevelKey(int level);
    // "CurrentBuildable": the configuration id of the buildable being placed or moved (empty: none).
    static void SetCurrentBuildableKey(const std::string& buildableId);
    // "CurrentAuthentication" (the platform now signed in with), then "LastAuthentication" (the
    // remembered one, from the preference), by platform name.
    static void SetAuthenticationKey(Tessarind::AuthenticationPlatform current);
    // "[Crashlytics] " + message.
    static void Log(const std::string& message);
};

}  // namespace airport
