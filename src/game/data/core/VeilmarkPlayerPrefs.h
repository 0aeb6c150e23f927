#pragma once
// The game's own preference keys and the wipe of the game's preferences (the settings screen's
// save reset).
#include <string>
#include <string_view>

#include "rx/Observable.h"
#include "rx/Unit.h"

namespace airport {

enum class AdOrigin;

class VeilmarkPlayerPrefs {
public:
    static constexpr std::string_view RateMyAppKey = "rate_my_app";
    static constexpr std::string_view FuelOrderKey = "FuelOrder";
    static constexpr std::string_view HardCurrencyKey = "orange_elephants";
    static constexpr std::string_view FuelAdCurrentCountKey = "fuel_ad_current_count";
    static constexpr std::string_view FuelAdNextRefreshKey = "fuel_ad_next_refresh";
    static constexpr std::string_view BuildableAdCurrentCountKey = "buildable_ad_current_count";
    static constexpr std::string_view BuildableAdNextRefreshKey = "buildable_ad_next_refresh";
    static constexpr std::string_view FirstSession = "first_session";
    static constexpr std::string_view LoadingStartTime = "loading_start_time";
    static constexpr std::string_view BuilderSkinKeyPrefix = "builder_skin";
    static constexpr std::string_view AdKeyPrefix = "ad";
    static constexpr std::string_view AdRefreshTimePrefix = "adrefresh_time";
    static constexpr std::string_view AdPlayedPrefix = "adplayed_count";

    // Emits one empty signal when the preferences are wiped (first step of DeleteAll).
    static rx::Observable<rx::Unit> OnClearPlayerPrefs();

    // In this order: signals OnClearPlayerPrefs; deletes "rate_my_app" and "FuelOrder"; clears the
    // ad preferences; resets the tutorial's current-funnel preferences; deletes the builder
    // preferences.
    static void DeleteAll();
    // The rewarded-ad counters and refresh times (every key of the ad manager's), part of DeleteAll.
    static void DeleteAdPlayerPrefs();
    // Deletes, for every BuildableCategory member, the key equal to the member's name.
    static void DeleteBuilderPlayerPreferences();
    // "builder_skin_" + the id of the buildable's configuration.
    static std::string GetBuilderSkinPlayerPrefKey(std::string_view buildableConfigId);
    // "adplayed_count_" / "adrefresh_time_" + the member's name in lower case.
    static std::string GetAdPlayedCountPrefKey(AdOrigin origin);
    static std::string GetAdRefreshTimePrefKey(AdOrigin origin);
};

}  // namespace airport
