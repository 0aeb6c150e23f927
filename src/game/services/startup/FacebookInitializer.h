#pragma once
// The game's social-SDK start-up component (one per scene): asks the wrapper to initialise the SDK
// when it is created and logs the outcome. Once the ads package is initialised, the SDK collects
// the advertiser id exactly when the player gave ad consent.
#include "game/data/tinkerholt/Singleton.h"
#include "rx/Disposable.h"

namespace airport {

class FacebookInitializer : public Tinkerholt::Singleton<FacebookInitializer> {
public:
    static constexpr const char* kInitialized = "[FacebookSDK] Init successful";
    static constexpr const char* kAdsInitialized = "[FacebookSDK] Ads initialized: ";
    static constexpr const char* kConsent = "[FacebookSDK] IsConsentPositive: ";
    static constexpr const char* kInitError = "Error initializing Facebook: ";

protected:
    void Awake() override;
    void OnDestroy() override {
        subscription_.Dispose();
        adsReady_.Dispose();
    }

private:
    void OnFacebookInitialized();
    static void InitFacebookTracking();

    rx::Disposable subscription_;
    rx::Disposable adsReady_;
};

}  // namespace airport
