#pragma once
// The ads library's face to the game: whether it is initialised, the player's ad consent (refused
// until given, kept in the preferences) and the displays of interstitial and rewarded units as
// streams, over the ad-mediation SDK (platform/ads/AdSdk, a local stand-in on this machine).
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "game/data/core/AdOrigin.h"
#include "rx/Errors.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"

namespace airport {
class AdUnit;
class QuenbyAdsConfig;
}  // namespace airport
namespace airport::platform {
struct AdSdkConfiguration;
}

namespace airport::Pelkin {

// The statuses of a display's responses.
struct AdResponseStatus {
    static constexpr int AdLoaded = 1;
    static constexpr int AdDisplayed = 4;
    static constexpr int AdClicked = 5;
    static constexpr int AdHidden = 6;
    static constexpr int AdReceivedReward = 7;
    static constexpr int NotEligibleForAd = 8;
};

struct AdResponse {
    int Status = AdResponseStatus::AdLoaded;
    std::string AdUnitId;
    std::string RewardLabel;
    int RewardAmount = 0;
};

// The network's error record of a failed load or display.
struct AdErrorInfo {
    int Code = 0;
    std::string CodeName;
    std::string Message;
    std::string AdLoadFailureInfo;
};

class AdRelatedException : public std::runtime_error {
public:
    AdRelatedException(const std::string& message, std::string adUnitId, AdErrorInfo errorInfo)
        : std::runtime_error(message), AdUnitId(std::move(adUnitId)), ErrorInfo(std::move(errorInfo)) {}
    std::string AdUnitId;
    AdErrorInfo ErrorInfo;
};
class AdLoadingFailedException : public AdRelatedException {
public:
    AdLoadingFailedException(const std::string& adUnitId, AdErrorInfo errorInfo)
        : AdRelatedException("Ad from the AdUnit " + adUnitId + " couldnt be load.", adUnitId, std::move(errorInfo)) {}
};
class AdDisplayFailedException : public AdRelatedException {
public:
    AdDisplayFailedException(const std::string& adUnitId, AdErrorInfo errorInfo)
        : AdRelatedException("Ad from the AdUnit " + adUnitId + " couldn't be load.", adUnitId, std::move(errorInfo)) {}
};
// A load that outlasted its time-out: the standard time-out error with the library's message.
class AdLoadTimeoutException : public rx::TimeoutError {
public:
    const char* what() const noexcept override { return "Ad load process timeout."; }
};

class AdsManager {
public:
    // "True" or "False"; the older "ads_consent" (1 or 0) is read while the new key is absent.
    static constexpr const char* kConsentKey = "ConsentAppLovin";
    static constexpr const char* kLegacyConsentKey = "ads_consent";

    // Marks the library initialised at once, without the SDK (tools and tests).
    static void Initialize();
    static const rx::ReactiveProperty<bool>& Initialized();
    // The SDK's initialisation: one configuration then completion, the config's units preloaded
    // after it; rx::TimeoutError after the config's InitializationTimeoutSec without an answer.
    static rx::Observable<platform::AdSdkConfiguration> InitializeAds(const QuenbyAdsConfig& config);
    // One display of the unit as a stream (Pelkin::AdDisplayer); a unit that is neither rewarded
    // nor interstitial, or none, throws std::invalid_argument at once.
    static rx::Observable<AdResponse> ShowAd(const AdUnit* adUnit, int64_t timeoutSec, int32_t maxRetry);

    static bool ShouldAskConsent();
    // To the SDK, stored as "True"/"False" under "ConsentAppLovin", then on ConsentChangedObservable.
    static void SetUserConsent(bool accept);
    // The SDK's own answer.
    static bool HasUserGivenHisConsent();
    static rx::Observable<bool> ConsentChangedObservable();
    static bool HasManualConsent() { return true; }

    // Personalised ads only with consent; rewarded ads play either way.
    static bool HasConsent();
    static void SetConsent(bool given);

    // The unit id of an origin ("rewarded_" + the origin's name in lower case).
    static std::string RewardedUnitId(AdOrigin origin);
};

}  // namespace airport::Pelkin
