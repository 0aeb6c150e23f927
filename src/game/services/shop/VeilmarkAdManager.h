#pragma once
// The game's rewarded ads: one allowance (`Ad`) per origin, made from its AdData on the first
// registration. The keys are crossed as the game has always stored them: the watches used in the
// period live under "adrefresh_time_" + origin and the last refresh (real Unix seconds) under
// "adplayed_count_" + origin; the count is whole again one cooldown after the last refresh (a
// slot first made stores now as its last refresh). PlayRewardAd plays one ad as the ads library's
// display stream; AdPlaying is true while an ad is requested or on screen, with the loading
// overlay up. Beside the allowances: today's count of construction speed-up ads
// ("buildable_ad_current_count", back to 0 at each period end, "buildable_ad_next_refresh") and the
// fuel delivery's ad window ("fuel_ad_current_count", "fuel_ad_next_refresh"), both periods read
// from the AdConfig given to Init.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "game/data/core/AdOrigin.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"

namespace airport {

namespace Pelkin {
struct AdResponse;
}
class AdConfig;
class AdData;
class AdUnit;

class Ad {
public:
    Ad(AdOrigin origin, int32_t maxCount, int64_t cooldownSeconds);

    AdOrigin Origin() const { return _origin; }
    int32_t MaxCount() const { return _maxCount; }
    // Max count − watches used (after a refresh that has come due), at least 0.
    int32_t RemainingCount() const;
    bool CanPlay() const { return RemainingCount() > 0; }
    int32_t WatchedCount() const;
    // One more watched (not past the maximum), stored.
    void Watch();
    // The count whole again, now as the last refresh, the next one a cooldown from now.
    void Refresh();
    // The next refresh one `cooldownSeconds` after the stored last refresh (AccelerateAll shortens it).
    void SetRemainingTime(double cooldownSeconds);
    // Real Unix seconds of the next refresh.
    int64_t NextRefreshTime() const;
    int64_t RefreshTime() const { return NextRefreshTime(); }
    // Real Unix seconds of the last refresh; 0 when none is stored.
    int64_t LastRefreshTime() const;

private:
    void RefreshIfDue() const;
    AdOrigin _origin;
    int32_t _maxCount;
    int64_t _cooldownSeconds;
    mutable int64_t _nextRefreshTime = 0;
};

class VeilmarkAdManager {
public:
    // The origin's one Ad, made from `data` on the first call (later calls return it as made).
    static Ad& Register(const AdData& data, AdOrigin origin);
    // Null before the origin's first registration.
    static Ad* Find(AdOrigin origin);
    // The origin's remaining count drops by one (not below zero) and the watched count is stored.
    static void Watch(AdOrigin origin);
    // Refresh of the origin's slot (nothing without one); of every slot.
    static void Refresh(AdOrigin origin);
    static void RefreshAll();
    // Every slot's next refresh 20 seconds from now (a debug control's).
    static void AccelerateAll();
    static bool TryGetAd(AdOrigin origin, Ad*& ad);
    // Plays one rewarded ad of `unit` as its display stream (Pelkin::AdsManager::ShowAd with the
    // settings' RewardedTimeoutInSeconds and RewardedMaxRetries): AdPlaying is true and the loading
    // overlay shows from the subscription until the stream completes (one second after the ad
    // closes), fails or is cancelled. Before Init the request is not eligible: one
    // NotEligibleForAd response then completion on the next frame, nothing shown and no overlay.
    // A unit that is neither rewarded nor interstitial fails the stream at once (nothing shown).
    static rx::Observable<Pelkin::AdResponse> PlayRewardAd(const AdUnit& unit);
    // The same with the origin's unit (AdUnitFor).
    static rx::Observable<Pelkin::AdResponse> PlayRewardAd(AdOrigin origin);

    // Deletes the fuel and construction ad counters and refresh times, and for every AdOrigin its
    // played-count and refresh-time keys.
    static void ClearPlayerPrefs();
    // The rewarded unit an origin plays (the pack's, handed over at start-up); null forgets it.
    // Refused (false, logged, the previous unit kept): a unit that is not a rewarded unit or has
    // no SDK id. Unset, the origin plays a unit named by RewardedUnitId.
    static bool SetAdUnit(AdOrigin origin, const AdUnit* unit);
    static const AdUnit& AdUnitFor(AdOrigin origin);
    // True from the start of a rewarded-ad request until it completes or fails; false at start.
    static rx::ReactiveProperty<bool>& AdPlaying();
    // Shows (true) or hides (false) a loading overlay around a request, once each. The running
    // game's UI sets it to the in-game loading drawn over the screens (the popup that asked for
    // the ad stays open for its reward); unset, no overlay shows.
    static std::function<void(bool)>& LoadingOverlay();

    // ---- Settings and the construction speed-up ads ----
    // Stores the settings (null: none, no ad of either list is offered) and reads the
    // construction-ad count: a first run stores the refresh date one period ahead, a date already
    // passed refreshes at once. From then on the count returns to 0 at each period end (checked
    // every frame by a small scene object made here).
    static void Init(const AdConfig* config);
    static const AdConfig* Config();
    // The construction speed-up ads watched in the current period; mirrored in the preferences.
    static const rx::ReactiveProperty<int32_t>& BuildableAdsSeenToday();
    static void TagBuildableAdAsSeen();
    // A new period from now, the count back to 0.
    static void RefreshBuildableAds();
    static void RefreshBuildableAdRefreshDate();
    // Unix seconds of the period's end; 0 before Init.
    static int64_t BuildableAdNextRefreshTime();
    // Refreshes when the period's end has come; true when it did.
    static bool CheckBuildableAdRefresh();
    // The seconds the next construction ad removes; none when today's ads are used up (or at or
    // past the list's length: a list shortened by downloaded content).
    static std::optional<int32_t> NextBuildableAdSeconds();

    // ---- The fuel delivery's ad window ----
    // Ads watched in the current window (0 when absent or negative).
    static int32_t FuelAdCurrentCount();
    static void SetFuelAdCurrentCount(int32_t count);
    // Unix seconds of the window's end; 0 (the earliest date) when none was stored.
    static int64_t FuelAdNextRefresh();
    static void SetFuelAdNextRefresh(int64_t unixSeconds);
    // The seconds of the list's entry; none at or past its end.
    static std::optional<int32_t> FuelAdSeconds(int32_t index);
    static int32_t FuelAdValueCount();
    static int32_t BuildableAdValueCount();
};

}  // namespace airport
