#include "game/data/core/FTUEPlayerPref.h"

#include "engine/PlayerPrefs.h"
#include "game/data/tinkerholt/PlayerPrefsUtils.h"

namespace airport {

void FTUEPlayerPref::ResetCurrentFunnelPlayerPrefs() {
    engine::PlayerPrefs::DeleteKey(CurrentFunnelKey);
    engine::PlayerPrefs::DeleteKey(CurrentBlockKey);
}

bool FTUEPlayerPref::GetFunnelsToggledPlayerPref(bool value) {
    using Tinkerholt::Preferences::PlayerPrefsUtils;
    if (!engine::PlayerPrefs::HasKey(FunnelsToggledKey)) PlayerPrefsUtils::SetBool(FunnelsToggledKey, value);
    return PlayerPrefsUtils::GetBool(FunnelsToggledKey, value);
}

void FTUEPlayerPref::SetFunnelsToggledPlayerPref(bool value) {
    Tinkerholt::Preferences::PlayerPrefsUtils::SetBool(FunnelsToggledKey, value);
}

}  // namespace airport
