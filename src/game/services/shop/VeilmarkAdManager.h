#pragma once
// The game's rewarded-ad bookkeeping, as far as the foundation needs it: wiping its preferences.
// The ads themselves are missing; the shop's ad package will show them.
namespace airport {

class VeilmarkAdManager {
public:
    // Deletes the fuel and construction ad counters and refresh times, and for every AdOrigin its
    // played-count and refresh-time keys.
    static void ClearPlayerPrefs();
};

}  // namespace airport
