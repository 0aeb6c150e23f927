#include "game/services/shop/VeilmarkAdManager.h"

#include <algorithm>
#include <map>
#include <string>

#include "base/RuntimeRegistry.h"
#include "engine/PlayerPrefs.h"
#include "game/data/config/AdData.h"
#include "game/data/core/VeilmarkPlayerPrefs.h"
#include "game/data/tinkerholt/Times.h"
#include "game/services/shop/AdsManager.h"

namespace airport {

void VeilmarkAdManager::ClearPlayerPrefs() { VeilmarkPlayerPrefs::DeleteAdPlayerPrefs(); }

namespace {
rx::ReactiveProperty<bool>& AdPlayingFlag() {
    static rx::ReactiveProperty<bool> flag(false);
    return flag;
}
std::map<AdOrigin, std::unique_ptr<Ad>>& Ads() {
    static std::map<AdOrigin, std::unique_ptr<Ad>> ads;
    return ads;
}
const RuntimeReset kAdPlayingReset("shop.VeilmarkAdManager.AdPlaying", [] {
    AdPlayingFlag().SetValue(false);
    Ads().clear();
});

int64_t Now() { return Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp(); }

// A stored time that does not read as a number counts as no round.
int64_t StoredTime(const std::string& key) {
    const std::string text = engine::PlayerPrefs::GetString(key, "0");
    try {
        size_t used = 0;
        const int64_t value = std::stoll(text, &used);
        return used == text.size() ? value : 0;
    } catch (...) {
        return 0;
    }
}

}  // namespace

int32_t Ad::WatchedCount() const {
    RestoreIfDue();
    return std::clamp(engine::PlayerPrefs::GetInt(VeilmarkPlayerPrefs::GetAdPlayedCountPrefKey(_origin), 0), 0, std::max(0, _maxCount));
}

int32_t Ad::RemainingCount() const { return std::max(0, _maxCount - WatchedCount()); }

int64_t Ad::RefreshTime() const {
    RestoreIfDue();
    return StoredTime(VeilmarkPlayerPrefs::GetAdRefreshTimePrefKey(_origin));
}

void Ad::RestoreIfDue() const {
    const std::string timeKey = VeilmarkPlayerPrefs::GetAdRefreshTimePrefKey(_origin);
    if (!engine::PlayerPrefs::HasKey(timeKey)) return;
    if (Now() < StoredTime(timeKey)) return;
    engine::PlayerPrefs::DeleteKey(timeKey);
    engine::PlayerPrefs::DeleteKey(VeilmarkPlayerPrefs::GetAdPlayedCountPrefKey(_origin));
}

void Ad::Watch() {
    const int32_t watched = WatchedCount();
    if (watched >= _maxCount) return;
    if (watched == 0) engine::PlayerPrefs::SetString(VeilmarkPlayerPrefs::GetAdRefreshTimePrefKey(_origin), std::to_string(Now() + _cooldownSeconds));
    engine::PlayerPrefs::SetInt(VeilmarkPlayerPrefs::GetAdPlayedCountPrefKey(_origin), watched + 1);
}

Ad& VeilmarkAdManager::Register(const AdData& data, AdOrigin origin) {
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

void VeilmarkAdManager::PlayRewardAd(AdOrigin origin, std::function<void()> onReward, std::function<void()> onNoReward) {
    AdPlayingFlag().SetValue(true);
    Pelkin::AdsManager::ShowRewardedAd(origin, [onReward, onNoReward](bool completed) {
        AdPlayingFlag().SetValue(false);
        if (completed) {
            if (onReward) onReward();
        } else if (onNoReward) {
            onNoReward();
        }
    });
}

rx::ReactiveProperty<bool>& VeilmarkAdManager::AdPlaying() { return AdPlayingFlag(); }

}  // namespace airport
