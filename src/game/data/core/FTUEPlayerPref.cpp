/*
 * Keeps the current funnel and block ids, and a flag for whether funnels are toggled, in the
 * engine's player prefs. The two ids are written, read and deleted as a pair, while the flag has
 * its own key and survives a reset of the pair.
 */
#include "game/data/core/FTUEPlayerPref.h"

#include "engine/PlayerPrefs.h"
#include "game/data/core/ColorLog.h"
#include "game/data/tinkerholt/PlayerPrefsUtils.h"

namespace airport {

void FTUEPlayerPref::SetCurrentFunnelPlayerPrefsWithLog(std::string_view currentFunnelId, std::string_view currentBlockId) {
    ColorLog::LogBlue("Checkpoint " + std::string(currentFunnelId) + " ; " + std::string(currentBlockId));
    SetCurrentFunnelPlayerPrefs(currentFunnelId, currentBlockId);
}

void FTUEPlayerPref::SetCurrentFunnelPlayerPrefs(std::string_view currentFunnelId, std::string_view currentBlockId) {
    engine::PlayerPrefs::SetString(CurrentFunnelKey, std::string(currentFunnelId));
    engine::PlayerPrefs::SetString(CurrentBlockKey, std::string(currentBlockId));
    engine::PlayerPrefs::Save();
}

std::pair<std::string, std::string> FTUEPlayerPref::GetCurrentFunnelPlayerPrefs() {
    // A missing key reads as an empty string, so after a reset both parts are empty.
    return {engine::PlayerPrefs::GetString(CurrentFunnelKey, ""), engine::PlayerPrefs::GetString(CurrentBlockKey, "")};
}

void FTUEPlayerPref::ResetCurrentFunnelPlayerPrefs() {
    engine::PlayerPrefs::DeleteKey(CurrentFunnelKey);
    engine::PlayerPrefs::DeleteKey(CurrentBlockKey);
}

// The argument counts only while the key is absent: it is then stored and returned. After a first
// call with true, a later call with false still gives true.
bool FTUEPlayerPref::GetFunnelsToggledPlayerPref(bool value) {
    using Tinkerholt::Preferences::PlayerPrefsUtils;
    if (!engine::PlayerPrefs::HasKey(FunnelsToggledKey)) PlayerPrefsUtils::SetBool(FunnelsToggledKey, value);
    return PlayerPrefsUtils::GetBool(FunnelsToggledKey, value);
}

void FTUEPlayerPref::SetFunnelsToggledPlayerPref(bool value) {
    Tinkerholt::Preferences::PlayerPrefsUtils::SetBool(FunnelsToggledKey, value);
}

}  // namespace airport
