#pragma once
// The ads library's inside: the SDK's initialisation stream (with its time-out and the preloads),
// the consent handler, and the two displayers that turn one interstitial or rewarded display into
// a cold stream of AdResponse values with a load time-out and load retries of 2^n seconds. Each
// displayer serves one display at a time (the game never starts a second one: the button locks and
// the loading overlay covers the screen). Main thread only; the SDK is platform::AdSdk::Current().
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/TimeSpan.h"
#include "game/services/shop/AdsManager.h"
#include "platform/ads/AdSdk.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace airport {
class AdUnit;
class QuenbyAdsConfig;
}  // namespace airport

namespace airport::Pelkin {

struct MaxSDKRelatedUtils {
    // 2^retryCount seconds (the exponent held at 30: a bound that large never waits longer).
    static double GetDelayForAnotherAdLoadAttemptInSec(int retryCount);
    static TimeSpan GetDelayBeforeAnotherLoadAttempt(int retryCount);
};

class ConsentHandler {
public:
    static constexpr const char* ConsentPrefKey = "ConsentAppLovin";

    // Consent applies (the SDK's dialog state 1) and the player was never asked.
    static bool ShouldAskConsent();
    // To the SDK, then "True"/"False" under ConsentPrefKey, then on UserConsentSet.
    static void SetHasUserConsent(bool consent);
    static bool HasUserGivenHisConsent();
    static bool HasAskedConsent();
    // Before each display: no consent asked yet where it applies means none given.
    static void SafetyCheckBeforeAdDisplay();
    static bool IsConcernedByStartupConsentFlow() { return false; }
    static rx::Observable<bool> UserConsentSet();
};

namespace Engine {
class AdsInitializer {
public:
    static rx::ReactiveProperty<bool>& Initialized();
    // One configuration then completion; preloads the config's units after it. Without the SDK's
    // answer within InitializationTimeoutSec it fails with rx::TimeoutError and Initialized stays
    // false; a later subscription tries again.
    static rx::Observable<platform::AdSdkConfiguration> InitializeAds(const QuenbyAdsConfig& config);
    // The last configuration the SDK gave (dialog state 0 before any).
    static platform::AdSdkConfiguration LastConfiguration();
    static void PreloadAd(const AdUnit* unit);
    static void PreloadAds(const std::vector<AdUnit*>& units);
};
}  // namespace Engine

// One display's stream: AdLoaded (just before the show), then for rewarded units AdDisplayed,
// AdClicked, AdReceivedReward when earned, AdHidden; the rewarded stream completes one second after
// AdHidden, the interstitial's at once; either then loads the unit again for the next display.
// Ends in AdLoadTimeoutException when a load outlasts `timeoutSec` (none when ≤ 0),
// AdLoadingFailedException once the failed loads reach `maxRetry` (a bound ≤ 0 allows one load),
// AdDisplayFailedException once failures (loads and displays) reach it; a display failure below
// the bound loads and shows again.
class AdDisplayer {
public:
    static rx::Observable<AdResponse> Display(platform::AdKind kind, const std::string& unitId, int64_t timeoutSec, int32_t maxRetry);
    // Failed loads of the unit's current display.
    static int32_t RetryCount(const std::string& unitId);
};

}  // namespace airport::Pelkin
