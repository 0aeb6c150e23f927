/*
 * Passes labelled values to the crash reporter, so that a crash report shows the state the player
 * was in. The named setters turn their argument into text where needed and hand it, under a fixed
 * key, to SetCustomKey, which holds it back until Firebase is initialized. No list of pending keys
 * is kept here: a waiting value lives only in its own subscription.
 */
#include "game/services/backend/CrashlyticsCustomKeys.h"

#include "engine/Debug.h"
#include "engine/ui/RectTransform.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/LanguageMethods.h"
#include "platform/crashreport/CrashReporter.h"
#include "rx/Observable.h"

namespace airport {

// Key and value are captured by copy, because the callback may run long after the caller's strings
// are gone. What is sent is thus the value at the time of the call, not at the time Firebase
// becomes ready.
void CrashlyticsCustomKeys::SetCustomKey(const std::string& key, const std::string& value) {
    // One-shot: the subscription ends with its first true value (at once when the flag is up).
    rx::Observable<bool>(GameInitializationStatus::FirebaseInitialized())
        .Where([](bool ready) { return ready; })
        .Take(1)
        .Subscribe([key, value](const bool&) {
            Log("Setting Crashlytics key " + key + " => " + value);
            platform::CrashReporter::SetCustomKey(key, value);
        });
}

void CrashlyticsCustomKeys::SendBasicUserInfoToFirebase(const std::string& playerId) {
    // Width comes first: a screen 1920 wide and 1080 high gives "1920x1080".
    SetResolutionKey(std::to_string(engine::ui::Screen::width()) + "x" + std::to_string(engine::ui::Screen::height()));
    SetLocalizationKey(LanguageMethods::GetCurrentIsoLanguageCode());
    SetDeviceLocaleKey();
    SetPlayerIdKey(playerId);
}

void CrashlyticsCustomKeys::SetResolutionKey(const std::string& resolution) { SetCustomKey(Resolution, resolution); }
void CrashlyticsCustomKeys::SetLocalizationKey(const std::string& locale) { SetCustomKey(Localization, locale); }
void CrashlyticsCustomKeys::SetDeviceLocaleKey() { SetCustomKey(DeviceLocale, LanguageMethods::GetDeviceLocale()); }
void CrashlyticsCustomKeys::SetPlayerIdKey(const std::string& playerId) { SetCustomKey(PlayerId, playerId); }
void CrashlyticsCustomKeys::SetScreenKey(const std::string& screenName) { SetCustomKey(Screen, screenName); }
void CrashlyticsCustomKeys::SetFunnelKey(const std::string& funnelId) { SetCustomKey(Funnel, funnelId); }
void CrashlyticsCustomKeys::SetFunnelBlockKey(const std::string& funnelBlockId) { SetCustomKey(FunnelBlock, funnelBlockId); }
void CrashlyticsCustomKeys::SetPlayerLevelKey(int level) { SetCustomKey(PlayerLevel, std::to_string(level)); }
void CrashlyticsCustomKeys::SetCurrentBuildableKey(const std::string& buildableId) { SetCustomKey(CurrentBuildable, buildableId); }

void CrashlyticsCustomKeys::SetAuthenticationKey(Tessarind::AuthenticationPlatform current) {
    SetCustomKey(CurrentAuthentication, Tessarind::AuthenticationPlatformName(current));
    // The remembered mode is read during this call, so a later change to it reaches the reports
    // only through another call.
    const auto last = static_cast<Tessarind::AuthenticationPlatform>(Tessarind::Auth::LastAuthenticationMode());
    SetCustomKey(LastAuthentication, Tessarind::AuthenticationPlatformName(last));
}

// Verbose: a start sets a dozen keys.
void CrashlyticsCustomKeys::Log(const std::string& message) { engine::Debug::LogVerbose("[Crashlytics] " + message); }

}  // namespace airport
