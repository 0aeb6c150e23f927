#pragma once
// The ads library's face to the game: whether it is initialised, the player's ad consent (refused
// until given, kept in the preferences) and the rewarded ads, played by the ad platform
// (platform/ads, a local stand-in on this machine).
#include <functional>

#include "game/data/core/AdOrigin.h"
#include "rx/ReactiveProperty.h"

namespace airport::Pelkin {

class AdsManager {
public:
    static constexpr const char* kConsentKey = "ads_consent";

    static void Initialize();
    static const rx::ReactiveProperty<bool>& Initialized();

    // Personalised ads only with consent; rewarded ads play either way.
    static bool HasConsent();
    static void SetConsent(bool given);

    // One rewarded ad; `onDone(true)` when it completed, false when it was skipped, failed, or
    // the library is not initialised (then on the next frame, nothing shown).
    static void ShowRewardedAd(AdOrigin origin, std::function<void(bool completed)> onDone);
};

}  // namespace airport::Pelkin
