#pragma once
// The game's rewarded ads: one allowance (`Ad`) per origin, made from its AdData on the first
// registration; the watched count is kept in the preferences ("adplayed_count_" + origin) and
// whole again once the cooldown after the round's first watch has passed ("adrefresh_time_" +
// origin, real Unix seconds). PlayRewardAd plays one ad through the ad service and gives the
// reward only when it completed; AdPlaying is true while an ad is on screen.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/data/core/AdOrigin.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class AdData;

class Ad {
public:
    Ad(AdOrigin origin, int32_t maxCount, int64_t cooldownSeconds) : _origin(origin), _maxCount(maxCount), _cooldownSeconds(cooldownSeconds) {}

    AdOrigin Origin() const { return _origin; }
    int32_t MaxCount() const { return _maxCount; }
    // Max count − watched count (the count restored first when its cooldown is over), at least 0.
    int32_t RemainingCount() const;
    bool CanPlay() const { return RemainingCount() > 0; }
    int32_t WatchedCount() const;
    // One more watched (not past the maximum); the first of a round starts the cooldown.
    void Watch();
    // Real Unix seconds at which the count is whole again; 0 when no round runs.
    int64_t RefreshTime() const;

private:
    void RestoreIfDue() const;
    AdOrigin _origin;
    int32_t _maxCount;
    int64_t _cooldownSeconds;
};

class VeilmarkAdManager {
public:
    // The origin's one Ad, made from `data` on the first call (later calls return it as made).
    static Ad& Register(const AdData& data, AdOrigin origin);
    // Null before the origin's first registration.
    static Ad* Find(AdOrigin origin);
    // The origin's remaining count drops by one (not below zero) and the watched count is stored.
    static void Watch(AdOrigin origin);
    // Plays one rewarded ad: `onReward` runs when it completed, `onNoReward` when it was skipped
    // or failed (each on a later frame).
    static void PlayRewardAd(AdOrigin origin, std::function<void()> onReward, std::function<void()> onNoReward = nullptr);

    // Deletes the fuel and construction ad counters and refresh times, and for every AdOrigin its
    // played-count and refresh-time keys.
    static void ClearPlayerPrefs();
    // True from the start of a rewarded-ad request until it completes or fails; false at start.
    static rx::ReactiveProperty<bool>& AdPlaying();
};

}  // namespace airport
