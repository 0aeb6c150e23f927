#pragma once
// Starts the ads: hands the game's ad settings' rewarded units to the wrapper, initialises the ads
// library from its settings (the SDK key stays unlogged), and
// once the SDK answers logs "Ads initialized", gives the audience network its data-processing
// option ("LDU", country 1, state 1000), reads the game's ad settings (VeilmarkAdManager::Init) and
// removes itself. An initialisation that times out is logged; the game's ads then stay not
// eligible for the run. Lives across scene loads until then.
#include <string>

#include "engine/MonoBehaviour.h"

namespace airport {

class AdConfig;
class QuenbyAdsConfig;

class AdsInitializer : public engine::MonoBehaviour {
public:
    // Either may be null: no library settings means the defaults (no key, nothing preloaded).
    AdsInitializer(const QuenbyAdsConfig* config, const AdConfig* veilmarkConfig) : _config(config), _veilmarkConfig(veilmarkConfig) {}
    std::string TypeName() const override { return "AdsInitializer"; }

    static void InitFacebookAudienceSDK();
    // Each origin's rewarded unit of the settings to VeilmarkAdManager::SetAdUnit (which refuses,
    // logged, a unit that is not rewarded or has no id); origins without one keep the default.
    static void HandOverAdUnits(const AdConfig* config);

protected:
    void Awake() override;

private:
    void OnAdsInitialized();
    const QuenbyAdsConfig* _config;
    const AdConfig* _veilmarkConfig;
};

}  // namespace airport
