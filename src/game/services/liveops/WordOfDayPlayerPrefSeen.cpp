/*
 * Bridges a bool and an integer preference under one shared key; a key never written reads as off.
 */
#include "game/services/liveops/WordOfDayPlayerPrefSeen.h"

#include "engine/PlayerPrefs.h"

namespace airport {

bool WordOfDayPlayerPrefSeen::GetAlwaysDisplayValue() { return engine::PlayerPrefs::GetInt(kAlwaysDisplayKey, 0) != 0; }

void WordOfDayPlayerPrefSeen::SetAlwaysDisplay(bool value) { engine::PlayerPrefs::SetInt(kAlwaysDisplayKey, value ? 1 : 0); }

}  // namespace airport
