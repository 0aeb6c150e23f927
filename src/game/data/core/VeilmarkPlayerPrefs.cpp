/*
 * Wipes the game's preferences and builds the keys that depend on an ad origin or a buildable's
 * id. DeleteAll signals a shared subject and then removes keys one by one, partly through helpers
 * that can also be called alone. Ad and category keys come from enum member names, so renaming a
 * member changes the stored key and leaves the old value behind.
 */
#include "game/data/core/VeilmarkPlayerPrefs.h"

#include <cctype>

#include "base/RuntimeRegistry.h"
#include "game/data/core/BuildableCategory.h"
#include "engine/PlayerPrefs.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "rx/Subject.h"
#include "game/data/core/AdOrigin.h"
#include "game/data/core/FTUEPlayerPref.h"

namespace airport {
namespace {

// Created on first use, so it does not depend on the initialization order of other statics.
rx::Subject<rx::Unit>& ClearSubject() {
    static rx::Subject<rx::Unit> subject;
    return subject;
}
const RuntimeReset kReset("foundation.VeilmarkPlayerPrefs", [] { ClearSubject() = rx::Subject<rx::Unit>(); });

// The unsigned char cast is needed because std::tolower is undefined for negative char values.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// Defer looks the subject up at each subscription, so an observable obtained before kReset
// replaces the subject still reaches the new one.
rx::Observable<rx::Unit> VeilmarkPlayerPrefs::OnClearPlayerPrefs() {
    return rx::Defer([] { return ClearSubject().AsObservable(); });
}

// The signal comes before any deletion here, so a subscriber still finds the old values when it is
// told.
void VeilmarkPlayerPrefs::DeleteAll() {
    ClearSubject().OnNext(rx::Unit{});
    engine::PlayerPrefs::DeleteKey(RateMyAppKey);
    engine::PlayerPrefs::DeleteKey(FuelOrderKey);
    DeleteAdPlayerPrefs();
    FTUEPlayerPref::ResetCurrentFunnelPlayerPrefs();
    DeleteBuilderPlayerPreferences();
}

void VeilmarkPlayerPrefs::DeleteBuilderPlayerPreferences() {
    for (const auto& [name, category] : Tinkerholt::Extensions::EnumNames<BuildableCategory>::Members())
        engine::PlayerPrefs::DeleteKey(name);
}

std::string VeilmarkPlayerPrefs::GetBuilderSkinPlayerPrefKey(std::string_view buildableConfigId) {
    return std::string(BuilderSkinKeyPrefix) + "_" + std::string(buildableConfigId);
}

std::string VeilmarkPlayerPrefs::GetAdPlayedCountPrefKey(AdOrigin origin) {
    return std::string(AdPlayedPrefix) + "_" + Lower(Tinkerholt::Extensions::EnumNames<AdOrigin>::Name(origin));
}

std::string VeilmarkPlayerPrefs::GetAdRefreshTimePrefKey(AdOrigin origin) {
    return std::string(AdRefreshTimePrefix) + "_" + Lower(Tinkerholt::Extensions::EnumNames<AdOrigin>::Name(origin));
}

void VeilmarkPlayerPrefs::DeleteAdPlayerPrefs() {
    using engine::PlayerPrefs;
    PlayerPrefs::DeleteKey(VeilmarkPlayerPrefs::FuelAdCurrentCountKey);
    PlayerPrefs::DeleteKey(VeilmarkPlayerPrefs::FuelAdNextRefreshKey);
    PlayerPrefs::DeleteKey(VeilmarkPlayerPrefs::BuildableAdCurrentCountKey);
    PlayerPrefs::DeleteKey(VeilmarkPlayerPrefs::BuildableAdNextRefreshKey);
    // The keys come from the same getters that callers use, so the wipe follows any change to the
    // key format.
    for (const auto& [name, origin] : Tinkerholt::Extensions::EnumNames<AdOrigin>::Members()) {
        PlayerPrefs::DeleteKey(VeilmarkPlayerPrefs::GetAdPlayedCountPrefKey(origin));
        PlayerPrefs::DeleteKey(VeilmarkPlayerPrefs::GetAdRefreshTimePrefKey(origin));
    }
}

}  // namespace airport
