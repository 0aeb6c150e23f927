/*
 * Awake hands the rewarded units to the wrapper, then starts the ads library. Its answer leads to
 * OnAdsInitialized, which finishes the set-up and destroys the object; after an error the object
 * stays.
 */
#include "game/services/startup/AdsInitializer.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/data/config/AdConfig.h"
#include "game/data/config/AdUnit.h"
#include "game/data/config/QuenbyAdsConfig.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "game/services/shop/AdsManager.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "platform/ads/AdSdk.h"

namespace airport {

void AdsInitializer::InitFacebookAudienceSDK() { platform::AdSdk::Current().SetDataProcessingOptions({"LDU"}, 1, 1000); }

void AdsInitializer::HandOverAdUnits(const AdConfig* config) {
    if (!config) return;
    for (const AdConfig::OriginAdUnit& entry : config->RewardedAdUnits()) VeilmarkAdManager::SetAdUnit(entry.origin, entry.adUnit);
}

void AdsInitializer::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    HandOverAdUnits(_veilmarkConfig);
    // Static, so the reference given to InitializeAds stays valid after Awake returns.
    static const QuenbyAdsConfig kDefaults;
    const QuenbyAdsConfig& config = _config ? *_config : kDefaults;
    Tinkerholt::AddTo(Pelkin::AdsManager::InitializeAds(config).Subscribe(
                          [this](const platform::AdSdkConfiguration&) { OnAdsInitialized(); },
                          [](std::exception_ptr) { engine::Debug::LogWarning("[Ads] The ads did not initialise: rewarded ads stay unavailable this run"); }),
                      this);
}

void AdsInitializer::OnAdsInitialized() {
    engine::Debug::LogVerbose("Ads initialized");
    InitFacebookAudienceSDK();
    VeilmarkAdManager::Init(_veilmarkConfig);
    // Comes last: the subscription tied to this component by AddTo goes with the object.
    engine::Object::Destroy(gameObject());
}

}  // namespace airport
