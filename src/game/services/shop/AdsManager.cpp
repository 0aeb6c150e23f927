#include "game/services/shop/AdsManager.h"

#include <string>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "platform/ads/RewardedAds.h"
#include "rx/Scheduler.h"

namespace airport::Pelkin {
namespace {

rx::ReactiveProperty<bool>& InitializedFlag() {
    static rx::ReactiveProperty<bool> flag(false);
    return flag;
}
const RuntimeReset kReset("shop.Pelkin.AdsManager", [] { InitializedFlag().SetValue(false); });

}  // namespace

void AdsManager::Initialize() {
    if (InitializedFlag().Value()) return;
    InitializedFlag().SetValue(true);
    engine::Debug::LogVerbose(std::string("[Ads] Initialized; consent ") + (HasConsent() ? "given" : "refused"));
}

const rx::ReactiveProperty<bool>& AdsManager::Initialized() { return InitializedFlag(); }

bool AdsManager::HasConsent() { return engine::PlayerPrefs::GetInt(kConsentKey, 0) == 1; }
void AdsManager::SetConsent(bool given) { engine::PlayerPrefs::SetInt(kConsentKey, given ? 1 : 0); }

void AdsManager::ShowRewardedAd(AdOrigin origin, std::function<void(bool completed)> onDone) {
    if (!InitializedFlag().Value()) {
        engine::Debug::LogWarning("[Ads] A rewarded ad was asked for before the ads were initialised");
        rx::Scheduler::MainThread().Schedule([onDone] {
            if (onDone) onDone(false);
        });
        return;
    }
    platform::RewardedAds::Request(origin, [onDone](platform::AdAnswer answer) {
        if (onDone) onDone(answer == platform::AdAnswer::Completed);
    });
}

}  // namespace airport::Pelkin
