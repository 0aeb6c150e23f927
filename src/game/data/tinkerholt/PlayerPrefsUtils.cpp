/*
 * Reads and writes preferences in the engine's store: strings, integers and floats directly,
 * booleans and dates through PlayerPrefsUtils, which encodes them as integers and text. The
 * default is applied on reading and is not written to the store.
 */
#include "game/data/tinkerholt/PlayerPrefsUtils.h"

#include <string>

#include "base/CultureInfo.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "game/data/tinkerholt/PlayerPref.h"

namespace Tinkerholt::Preferences {

using airport::engine::PlayerPrefs;

bool PlayerPrefsUtils::GetBool(std::string_view key, bool defaultValue) {
    // The default takes the same encoding as a stored value: an absent key with default true gives
    // 1 == 1, while a stored 2 reads false whatever the default.
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsUtils::SetBool(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

std::optional<airport::DateTime> PlayerPrefsUtils::GetDateTime(std::string_view key) {
    // Tested first so that an absent key gives none quietly, without the warning meant for
    // unreadable text.
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    const std::string text = PlayerPrefs::GetString(key);
    auto parsed = airport::DateTime::TryParse(text, airport::CultureInfo::InvariantCulture());
    if (!parsed) {
        airport::engine::Debug::LogWarning("The preference " + std::string(key) + " holds \"" + text +
                                           "\", which is not a date and time; it reads as absent");
        return std::nullopt;
    }
    return airport::DateTime::SpecifyKind(*parsed, airport::DateTimeKind::Unspecified);
}

void PlayerPrefsUtils::SetDateTime(std::string_view key, const airport::DateTime& value) {
    // The fixed pattern and culture keep the text independent of the device's locale. Fractions of
    // a second are lost: 14:05:09.750 is stored as 14:05:09.
    PlayerPrefs::SetString(key, value.ToString(kDateTimeFormat, airport::CultureInfo::InvariantCulture()));
}

void DeletePreference(const std::string& key) { PlayerPrefs::DeleteKey(key); }

// The factories return wrappers by value, which needs complete types; where PlayerPref<void> is
// declared they are only forward-declared, so the bodies are here.
PlayerPrefString PlayerPref<void>::String(std::string key, std::string defaultValue) {
    return PlayerPrefString(std::move(key), std::move(defaultValue));
}
PlayerPrefInt PlayerPref<void>::Int(std::string key, int32_t defaultValue) { return PlayerPrefInt(std::move(key), defaultValue); }
PlayerPrefFloat PlayerPref<void>::Float(std::string key, float defaultValue) {
    return PlayerPrefFloat(std::move(key), defaultValue);
}
PlayerPrefBool PlayerPref<void>::Bool(std::string key, bool defaultValue) { return PlayerPrefBool(std::move(key), defaultValue); }
PlayerPrefDateTime PlayerPref<void>::DateTime(std::string key, std::optional<airport::DateTime> defaultValue) {
    return PlayerPrefDateTime(std::move(key), defaultValue);
}

std::string PlayerPrefString::Value() const { return PlayerPrefs::GetString(Key(), DefaultValue()); }
void PlayerPrefString::SetValue(const std::string& value) { PlayerPrefs::SetString(Key(), value); }

int32_t PlayerPrefInt::Value() const { return PlayerPrefs::GetInt(Key(), DefaultValue()); }
void PlayerPrefInt::SetValue(const int32_t& value) { PlayerPrefs::SetInt(Key(), value); }

float PlayerPrefFloat::Value() const { return PlayerPrefs::GetFloat(Key(), DefaultValue()); }
void PlayerPrefFloat::SetValue(const float& value) { PlayerPrefs::SetFloat(Key(), value); }

bool PlayerPrefBool::Value() const { return PlayerPrefsUtils::GetBool(Key(), DefaultValue()); }
void PlayerPrefBool::SetValue(const bool& value) { PlayerPrefsUtils::SetBool(Key(), value); }

std::optional<airport::DateTime> PlayerPrefDateTime::Value() const {
    if (!PlayerPrefs::HasKey(Key())) return DefaultValue();
    auto value = PlayerPrefsUtils::GetDateTime(Key());
    // Unreadable text has already been logged by GetDateTime; the caller sees just the default.
    return value ? value : DefaultValue();
}
void PlayerPrefDateTime::SetValue(const std::optional<airport::DateTime>& value) {
    // None has no text form, so the key is removed. The next Value() then gives the default, which
    // need not be none.
    if (value)
        PlayerPrefsUtils::SetDateTime(Key(), *value);
    else
        PlayerPrefs::DeleteKey(Key());
}

}  // namespace Tinkerholt::Preferences
