/*
 * The front of the ads library for the rest of the game: it passes consent, initialisation and
 * displays on to the classes in AdDisplayers. It keeps no state of its own; the initialised flag
 * is the one the SDK's answer also sets. What it adds is the choice of display kind from the ad
 * unit's class, the reading of stored consent and the naming of rewarded placements.
 */
#include "game/services/shop/AdsManager.h"

#include <string>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "game/data/config/AdUnit.h"
#include "game/services/shop/AdDisplayers.h"

namespace airport::Pelkin {
namespace {

rx::ReactiveProperty<bool>& InitializedFlag() { return Engine::AdsInitializer::Initialized(); }

}  // namespace

// Raises the shared flag without calling the SDK's initialisation, which is InitializeAds's work.
// A second call does nothing.
void AdsManager::Initialize() {
    if (InitializedFlag().Value()) return;
    InitializedFlag().SetValue(true);
    engine::Debug::LogVerbose(std::string("[Ads] Initialized; consent ") + (HasConsent() ? "given" : "refused"));
}

const rx::ReactiveProperty<bool>& AdsManager::Initialized() { return InitializedFlag(); }

// Reads the stored answer, whereas HasUserGivenHisConsent asks the SDK. The older integer key
// counts only while the newer one is absent; with neither, the answer is no.
bool AdsManager::HasConsent() {
    if (engine::PlayerPrefs::HasKey(kConsentKey)) return engine::PlayerPrefs::GetString(kConsentKey, "False") == "True";
    return engine::PlayerPrefs::GetInt(kLegacyConsentKey, 0) == 1;
}
void AdsManager::SetConsent(bool given) { ConsentHandler::SetHasUserConsent(given); }

bool AdsManager::ShouldAskConsent() { return ConsentHandler::ShouldAskConsent(); }
void AdsManager::SetUserConsent(bool accept) { ConsentHandler::SetHasUserConsent(accept); }
bool AdsManager::HasUserGivenHisConsent() { return ConsentHandler::HasUserGivenHisConsent(); }
rx::Observable<bool> AdsManager::ConsentChangedObservable() { return ConsentHandler::UserConsentSet(); }

rx::Observable<platform::AdSdkConfiguration> AdsManager::InitializeAds(const QuenbyAdsConfig& config) { return Engine::AdsInitializer::InitializeAds(config); }

// A null or unsupported unit throws from this call itself, before any stream exists, so a
// subscriber's error handler does not see it.
rx::Observable<AdResponse> AdsManager::ShowAd(const AdUnit* adUnit, int64_t timeoutSec, int32_t maxRetry) {
    if (dynamic_cast<const RewardedAdUnit*>(adUnit)) return AdDisplayer::Display(platform::AdKind::Rewarded, adUnit->UnitId(), timeoutSec, maxRetry);
    if (dynamic_cast<const InterstitialAdUnit*>(adUnit)) return AdDisplayer::Display(platform::AdKind::Interstitial, adUnit->UnitId(), timeoutSec, maxRetry);
    throw std::invalid_argument(adUnit ? "The ad unit " + adUnit->Id() + " is neither interstitial nor rewarded" : std::string("No ad unit"));
}

std::string AdsManager::RewardedUnitId(AdOrigin origin) {
    // Indexed by the numeric value of AdOrigin, so the order must match it and the bound of 5 must
    // grow with the table. Value 2 gives "rewarded_shoppurchase"; a value outside the table gives
    // "rewarded_unknown".
    static const char* const kNames[] = {"fuelspeedup", "buildableconstructionspeedup", "shoppurchase", "skiptime", "contractshoprefresh"};
    const int index = static_cast<int>(origin);
    return std::string("rewarded_") + (index >= 0 && index < 5 ? kNames[index] : "unknown");
}

}  // namespace airport::Pelkin
