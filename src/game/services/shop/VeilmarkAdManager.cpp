/*
 * Keeps a watch allowance for each ad origin, plays rewarded ads as streams, and counts the
 * construction and fuel speed-up ads. Counts and times live in the player preferences, while the
 * Ad objects, settings and flags live in function-local statics that runtime resets clear or
 * restore. An Ad refreshes itself lazily when it is read, whereas the construction period is
 * checked each frame by a scene object that Init creates. Playing and counting are separate steps:
 * PlayRewardAd never touches an allowance, so Watch or TagBuildableAdAsSeen has to be called for
 * an ad to count. Init must come before PlayRewardAd can show anything.
 */
#include "game/services/shop/VeilmarkAdManager.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <map>
#include <string>

#include "base/RuntimeRegistry.h"
#include "base/TimeSpan.h"
#include "engine/PlayerPrefs.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "game/data/config/AdConfig.h"
#include "game/data/config/AdData.h"
#include "game/data/config/AdUnit.h"
#include "game/data/core/VeilmarkPlayerPrefs.h"
#include "game/data/tinkerholt/Times.h"
#include "game/services/shop/AdsManager.h"
#include "rx/Scheduler.h"

namespace airport {

void VeilmarkAdManager::ClearPlayerPrefs() { VeilmarkPlayerPrefs::DeleteAdPlayerPrefs(); }

namespace {
rx::ReactiveProperty<bool>& AdPlayingFlag() {
    static rx::ReactiveProperty<bool> flag(false);
    return flag;
}
// Number of display subscriptions begun and not yet ended; AdPlaying goes back to false only when
// this reaches zero.
int& ActivePlays() {
    static int count = 0;
    return count;
}
// Owns the Ads through pointers, so an Ad& from Register or an Ad* from Find stays valid while
// other origins are added, until the runtime reset clears the map.
std::map<AdOrigin, std::unique_ptr<Ad>>& Ads() {
    static std::map<AdOrigin, std::unique_ptr<Ad>> ads;
    return ads;
}
struct BuildableAds {
    const AdConfig* config = nullptr;
    // Kept apart from config because Init accepts null settings: that state is initialized with no
    // config, and PlayRewardAd then goes ahead with zero timeout and retries.
    bool initialized = false;
    // The reset puts a new property in place of this one, so a reference from
    // BuildableAdsSeenToday must not be held across a reset.
    std::unique_ptr<rx::ReactiveProperty<int32_t>> seen = std::make_unique<rx::ReactiveProperty<int32_t>>(0);
};
BuildableAds& Buildables() {
    static BuildableAds state;
    return state;
}
// Only memory is reset here; the stored counts and times stay in the preferences and are picked up
// again by Register and Init.
const RuntimeReset kAdPlayingReset("shop.VeilmarkAdManager.AdPlaying", [] {
    AdPlayingFlag().SetValue(false);
    ActivePlays() = 0;
    Ads().clear();
    Buildables() = BuildableAds{};
});


// Ends the construction-ad period on time while the game runs.
class BuildableAdRefreshTimer : public engine::MonoBehaviour {
public:
    std::string TypeName() const override { return "BuildableAdRefreshTimer"; }

protected:
    void Update() override { VeilmarkAdManager::CheckBuildableAdRefresh(); }
};

int64_t Now() { return Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp(); }

// A stored time that does not read as a number counts as no round.
int64_t StoredTime(const std::string& key) {
    const std::string text = engine::PlayerPrefs::GetString(key, "0");
    try {
        size_t used = 0;
        const int64_t value = std::stoll(text, &used);
        // The whole text has to be consumed: "120" gives 120, but "120x" stops after three of four
        // characters and gives 0. Empty or overflowing text makes stoll throw and also ends as 0.
        return used == text.size() ? value : 0;
    } catch (...) {
        return 0;
    }
}

}  // namespace

namespace {
// Crossed on purpose: the count under the refresh-time key, the time under the played-count key.
std::string CountKey(AdOrigin origin) { return VeilmarkPlayerPrefs::GetAdRefreshTimePrefKey(origin); }
std::string LastRefreshKey(AdOrigin origin) { return VeilmarkPlayerPrefs::GetAdPlayedCountPrefKey(origin); }
}  // namespace

// A time already stored is kept, so the period carries on across restarts. With 1000 stored and a
// cooldown of 3600 the next refresh is 4600; if the clock already shows 5000, the first read
// refreshes. The stored count is left alone here.
Ad::Ad(AdOrigin origin, int32_t maxCount, int64_t cooldownSeconds) : _origin(origin), _maxCount(maxCount), _cooldownSeconds(cooldownSeconds) {
    if (!engine::PlayerPrefs::HasKey(LastRefreshKey(_origin))) engine::PlayerPrefs::SetString(LastRefreshKey(_origin), std::to_string(Now()));
    SetRemainingTime(static_cast<double>(_cooldownSeconds));
}

int64_t Ad::LastRefreshTime() const { return StoredTime(LastRefreshKey(_origin)); }

void Ad::SetRemainingTime(double cooldownSeconds) {
    // With the key deleted, for example by ClearPlayerPrefs, the next refresh time already in
    // memory stays in force.
    if (!engine::PlayerPrefs::HasKey(LastRefreshKey(_origin))) return;
    _nextRefreshTime = LastRefreshTime() + static_cast<int64_t>(cooldownSeconds);
}

int64_t Ad::NextRefreshTime() const {
    RefreshIfDue();
    return _nextRefreshTime;
}

// Due refreshes run when the slot is read: a period that ended while the game was closed, or
// while nothing looked, refreshes at the first look.
void Ad::RefreshIfDue() const {
    // The const readers come through here, hence the cast. Refresh does not call any of those
    // readers, so this cannot recurse. With a cooldown of 0 every read is due and sets the count
    // back to 0.
    if (Now() >= _nextRefreshTime) const_cast<Ad*>(this)->Refresh();
}

void Ad::Refresh() {
    // Stored before SetRemainingTime runs, because that method reads the last refresh back from
    // the preferences to work out the next one.
    engine::PlayerPrefs::SetString(LastRefreshKey(_origin), std::to_string(Now()));
    engine::PlayerPrefs::SetInt(CountKey(_origin), 0);
    SetRemainingTime(static_cast<double>(_cooldownSeconds));
}

int32_t Ad::WatchedCount() const {
    RefreshIfDue();
    // A stored count above a maximum that has since been lowered reads as the new maximum. The
    // inner max keeps the upper bound from falling below 0, which std::clamp requires.
    return std::clamp(engine::PlayerPrefs::GetInt(CountKey(_origin), 0), 0, std::max(0, _maxCount));
}

int32_t Ad::RemainingCount() const { return std::max(0, _maxCount - WatchedCount()); }

void Ad::Watch() {
    // Reading through WatchedCount first puts the watch in the right period: with 5 of 5 used and
    // the period over, the read refreshes to 0 and 1 is stored, rather than the watch being
    // dropped as past the maximum.
    const int32_t watched = WatchedCount();
    if (watched >= _maxCount) return;
    engine::PlayerPrefs::SetInt(CountKey(_origin), watched + 1);
}

void VeilmarkAdManager::Refresh(AdOrigin origin) {
    if (Ad* ad = Find(origin)) ad->Refresh();
}

void VeilmarkAdManager::RefreshAll() {
    for (auto& [origin, ad] : Ads()) ad->Refresh();
}

void VeilmarkAdManager::AccelerateAll() {
    // SetRemainingTime counts from the last refresh, so the time already elapsed is added: last
    // refresh 1000 and now 1500 give 520, hence 1520. Only the time in memory moves; an Ad made
    // anew after a restart uses its full cooldown again.
    for (auto& [origin, ad] : Ads()) ad->SetRemainingTime(static_cast<double>(Now() - ad->LastRefreshTime() + 20));
}

bool VeilmarkAdManager::TryGetAd(AdOrigin origin, Ad*& ad) {
    ad = Find(origin);
    return ad != nullptr;
}

Ad& VeilmarkAdManager::Register(const AdData& data, AdOrigin origin) {
    // The lookup creates an empty slot that is filled at once. RefreshAll and AccelerateAll
    // dereference every slot, so none may be left empty.
    std::unique_ptr<Ad>& ad = Ads()[origin];
    if (!ad) ad = std::make_unique<Ad>(origin, data.MaxAdCount(), data.RefreshCooldownSeconds());
    return *ad;
}

Ad* VeilmarkAdManager::Find(AdOrigin origin) {
    const auto found = Ads().find(origin);
    return found == Ads().end() ? nullptr : found->second.get();
}

void VeilmarkAdManager::Watch(AdOrigin origin) {
    if (Ad* ad = Find(origin)) ad->Watch();
}

rx::Observable<Pelkin::AdResponse> VeilmarkAdManager::PlayRewardAd(const AdUnit& unit) {
    // Copied out because the stream below may be subscribed to after the caller's unit is gone.
    const std::string unitId = unit.UnitId();
    if (!Buildables().initialized) {
        return rx::Observable<Pelkin::AdResponse>::Create([unitId](const rx::ObserverPtr<Pelkin::AdResponse>& observer) {
            engine::Debug::LogWarning("[Ads] A rewarded ad was asked for before the ad settings were read: not eligible");
            return rx::Scheduler::MainThread().Schedule([observer, unitId] {
                observer->OnNext(Pelkin::AdResponse{Pelkin::AdResponseStatus::NotEligibleForAd, unitId, "", 0});
                observer->OnCompleted();
            });
        });
    }
    const AdConfig* config = Config();
    rx::Observable<Pelkin::AdResponse> display;
    try {
        display = Pelkin::AdsManager::ShowAd(&unit, config ? config->RewardedTimeoutInSeconds() : 0, config ? config->RewardedMaxRetries() : 0);
    } catch (const std::invalid_argument&) {
        // The bad-unit exception becomes a stream error, so callers handle it in the same place as
        // a failed display; other exceptions pass through to the caller.
        return rx::Throw<Pelkin::AdResponse>(std::current_exception());
    }
    return rx::Observable<Pelkin::AdResponse>::Create([display](const rx::ObserverPtr<Pelkin::AdResponse>& observer) {
        // Counted, so that a display ending another (the ads library serves one at a time) does
        // not clear the flag of the one that replaced it.
        ++ActivePlays();
        AdPlayingFlag().SetValue(true);
        if (LoadingOverlay()) LoadingOverlay()(true);
        // One ending however the display ends: completed, failed, or cancelled by its owner.
        auto ended = std::make_shared<bool>(false);
        auto finish = [ended] {
            if (*ended) return;
            *ended = true;
            // If display B starts while A runs the count is 2; A's ending leaves 1 and the flag
            // stays true until B ends. A runtime reset may have zeroed the count while a display
            // was open, so a late ending can reach -1, which is put back to 0.
            if (--ActivePlays() <= 0) {
                ActivePlays() = 0;
                AdPlayingFlag().SetValue(false);
            }
            if (LoadingOverlay()) LoadingOverlay()(false);
        };
        rx::Disposable subscription = display.Subscribe([observer](const Pelkin::AdResponse& response) { observer->OnNext(response); },
                                                        [observer, finish](std::exception_ptr error) {
                                                            // Done before the observer is told, so its handler
                                                            // already sees this display's ending in AdPlaying
                                                            // and may start another ad.
                                                            finish();
                                                            observer->OnError(error);
                                                        },
                                                        [observer, finish] {
                                                            finish();
                                                            observer->OnCompleted();
                                                        });
        return rx::Disposable::Create([subscription, finish]() mutable {
            subscription.Dispose();
            finish();
        });
    });
}

rx::Observable<Pelkin::AdResponse> VeilmarkAdManager::PlayRewardAd(AdOrigin origin) { return PlayRewardAd(AdUnitFor(origin)); }

namespace {
// The units are not owned: each must stay alive until it is replaced, removed with null or dropped
// by the reset.
std::map<AdOrigin, const AdUnit*>& PackUnits() {
    static std::map<AdOrigin, const AdUnit*> units;
    return units;
}
const RuntimeReset kUnitsReset("shop.VeilmarkAdManager.AdUnits", [] { PackUnits().clear(); });
}  // namespace

bool VeilmarkAdManager::SetAdUnit(AdOrigin origin, const AdUnit* unit) {
    if (!unit) {
        PackUnits().erase(origin);
        return true;
    }
    const std::string originName = Tinkerholt::Extensions::EnumNames<AdOrigin>::Name(origin);
    if (!dynamic_cast<const RewardedAdUnit*>(unit)) {
        engine::Debug::LogError("[Ads] The ad unit " + unit->Id() + " given for " + originName + " is not a rewarded unit: refused");
        return false;
    }
    if (unit->UnitId().empty()) {
        engine::Debug::LogError("[Ads] The ad unit " + unit->Id() + " given for " + originName + " has no SDK id: refused");
        return false;
    }
    PackUnits()[origin] = unit;
    return true;
}

const AdUnit& VeilmarkAdManager::AdUnitFor(AdOrigin origin) {
    const auto found = PackUnits().find(origin);
    if (found != PackUnits().end()) return *found->second;
    // Each default is made once per origin and is not cleared by the resets, so the returned
    // reference stays valid and RewardedUnitId is asked once for each origin.
    static std::map<AdOrigin, std::unique_ptr<RewardedAdUnit>> defaults;
    std::unique_ptr<RewardedAdUnit>& unit = defaults[origin];
    if (!unit) {
        unit = std::make_unique<RewardedAdUnit>();
        unit->SetIds(Pelkin::AdsManager::RewardedUnitId(origin));
    }
    return *unit;
}

rx::ReactiveProperty<bool>& VeilmarkAdManager::AdPlaying() { return AdPlayingFlag(); }

std::function<void(bool)>& VeilmarkAdManager::LoadingOverlay() {
    static std::function<void(bool)> overlay;
    return overlay;
}

namespace {
const std::string kBuildableCountKey(VeilmarkPlayerPrefs::BuildableAdCurrentCountKey);
const std::string kBuildableRefreshKey(VeilmarkPlayerPrefs::BuildableAdNextRefreshKey);
const std::string kFuelCountKey(VeilmarkPlayerPrefs::FuelAdCurrentCountKey);
const std::string kFuelRefreshKey(VeilmarkPlayerPrefs::FuelAdNextRefreshKey);

void SetBuildableSeen(int32_t count) {
    // Written before the property changes, so a subscriber that reads the preference sees the same
    // count it was notified of.
    engine::PlayerPrefs::SetInt(kBuildableCountKey, count);
    Buildables().seen->SetValue(count);
}
}  // namespace

void VeilmarkAdManager::Init(const AdConfig* config) {
    BuildableAds& state = Buildables();
    // Settings and the initialized mark come first: the refresh date takes its period from
    // Config(), and CheckBuildableAdRefresh does nothing until initialized is set.
    state.config = config;
    state.initialized = true;
    // Loaded before the check below, which may set it back: a stored 3 with a date already passed
    // is published as 3 and then as 0.
    state.seen->SetValue(std::max(0, engine::PlayerPrefs::GetInt(kBuildableCountKey, 0)));
    if (StoredTime(kBuildableRefreshKey) <= 0) RefreshBuildableAdRefreshDate();
    CheckBuildableAdRefresh();
    engine::GameObject::Create("BuildableAdRefreshTimer")->AddComponent<BuildableAdRefreshTimer>();
}

const AdConfig* VeilmarkAdManager::Config() { return Buildables().config; }

const rx::ReactiveProperty<int32_t>& VeilmarkAdManager::BuildableAdsSeenToday() { return *Buildables().seen; }

void VeilmarkAdManager::TagBuildableAdAsSeen() { SetBuildableSeen(Buildables().seen->Value() + 1); }

void VeilmarkAdManager::RefreshBuildableAds() {
    // The date moves first, so subscribers notified of the count's return to 0 already read the
    // new period's end.
    RefreshBuildableAdRefreshDate();
    SetBuildableSeen(0);
}

void VeilmarkAdManager::RefreshBuildableAdRefreshDate() {
    const int64_t period = Config() ? Config()->SpeedupBuildableRefreshTimer() : 0;
    engine::PlayerPrefs::SetString(kBuildableRefreshKey, std::to_string(Now() + period));
}

int64_t VeilmarkAdManager::BuildableAdNextRefreshTime() { return Buildables().initialized ? StoredTime(kBuildableRefreshKey) : 0; }

bool VeilmarkAdManager::CheckBuildableAdRefresh() {
    // The end second itself is due: with 1000 stored, 999 returns false and 1000 refreshes.
    if (!Buildables().initialized || Now() < StoredTime(kBuildableRefreshKey)) return false;
    // A period of 0 would refresh every frame: the count is set back once and the date kept ahead.
    RefreshBuildableAds();
    return true;
}

int32_t VeilmarkAdManager::BuildableAdValueCount() { return Config() ? static_cast<int32_t>(Config()->SpeedupBuildableValues().size()) : 0; }
int32_t VeilmarkAdManager::FuelAdValueCount() { return Config() ? static_cast<int32_t>(Config()->SpeedupFuelDeliveryValues().size()) : 0; }

std::optional<int32_t> VeilmarkAdManager::NextBuildableAdSeconds() {
    const int32_t seen = BuildableAdsSeenToday().Value();
    // With three values, counts 0, 1 and 2 pick an entry and 3 gives none. Null settings make the
    // value count 0, so this test also keeps Config() from being dereferenced when null.
    if (seen < 0 || seen >= BuildableAdValueCount()) return std::nullopt;
    return Config()->SpeedupBuildableValues()[static_cast<size_t>(seen)];
}

std::optional<int32_t> VeilmarkAdManager::FuelAdSeconds(int32_t index) {
    if (index < 0 || index >= FuelAdValueCount()) return std::nullopt;
    return Config()->SpeedupFuelDeliveryValues()[static_cast<size_t>(index)];
}

// The fuel window is only stored and read by this class; reaching FuelAdNextRefresh does not set
// the count back, so the caller has to set both.
int32_t VeilmarkAdManager::FuelAdCurrentCount() { return std::max(0, engine::PlayerPrefs::GetInt(kFuelCountKey, 0)); }
void VeilmarkAdManager::SetFuelAdCurrentCount(int32_t count) { engine::PlayerPrefs::SetInt(kFuelCountKey, count); }
int64_t VeilmarkAdManager::FuelAdNextRefresh() { return StoredTime(kFuelRefreshKey); }
void VeilmarkAdManager::SetFuelAdNextRefresh(int64_t unixSeconds) { engine::PlayerPrefs::SetString(kFuelRefreshKey, std::to_string(unixSeconds)); }

}  // namespace airport
