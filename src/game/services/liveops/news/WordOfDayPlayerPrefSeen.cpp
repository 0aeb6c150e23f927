/*
 * Builds a preference key from a prefix and the page id and uses it as a flag: the setters write a
 * fixed value, the tests ask only whether the key is there. Seen and persistent seen have separate
 * keys, so marking a page one way leaves the other mark unset.
 */
#include "game/services/liveops/news/WordOfDayPlayerPrefSeen.h"

#include "engine/PlayerPrefs.h"

namespace airport {

// Page id "42" gives "WordOfDaySeen_42".
std::string WordOfDayPlayerPrefSeen::GetSeenKey(std::string_view pageId) { return WordOdDaySeenPrefix + std::string(pageId); }

std::string WordOfDayPlayerPrefSeen::GetPersistentSeenKey(std::string_view pageId) {
    return WordOdDayPersistentSeenPrefix + std::string(pageId);
}

// The switch is read afresh on each call and erases nothing, so turning it off brings the stored
// marks back.
bool WordOfDayPlayerPrefSeen::IsSeen(std::string_view pageId) {
    if (GetAlwaysDisplayValue()) return false;
    return engine::PlayerPrefs::HasKey(GetSeenKey(pageId));
}

bool WordOfDayPlayerPrefSeen::PersistentIsSeen(std::string_view pageId) { return engine::PlayerPrefs::HasKey(GetPersistentSeenKey(pageId)); }

void WordOfDayPlayerPrefSeen::SetSeen(std::string_view pageId) { engine::PlayerPrefs::SetString(GetSeenKey(pageId), kSeenValue); }

void WordOfDayPlayerPrefSeen::SetPersistentSeen(std::string_view pageId) {
    engine::PlayerPrefs::SetString(GetPersistentSeenKey(pageId), kSeenValue);
}

bool WordOfDayPlayerPrefSeen::GetAlwaysDisplayValue() { return engine::PlayerPrefs::GetInt(kAlwaysDisplayKey, 0) != 0; }

void WordOfDayPlayerPrefSeen::SetAlwaysDisplay(bool value) { engine::PlayerPrefs::SetInt(kAlwaysDisplayKey, value ? 1 : 0); }

}  // namespace airport
