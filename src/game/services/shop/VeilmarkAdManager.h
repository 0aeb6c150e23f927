#pragma once
// The game's rewarded-ad bookkeeping, as far as the foundation needs it: wiping its preferences,
// and the flag that an ad is playing. The ads themselves are missing; the shop's ad package will
// show them and set AdPlaying around each rewarded-ad request.
#include "rx/ReactiveProperty.h"

namespace airport {

class VeilmarkAdManager {
public:
    // Deletes the fuel and construction ad counters and refresh times, and for every AdOrigin its
    // played-count and refresh-time keys.
    static void ClearPlayerPrefs();
    // True from the start of a rewarded-ad request until it completes or fails; false at start.
    static rx::ReactiveProperty<bool>& AdPlaying();
};

}  // namespace airport
