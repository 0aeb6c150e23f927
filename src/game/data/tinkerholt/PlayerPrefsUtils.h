#pragma once
// Typed reads and writes of the engine's player-preferences store.
#include <optional>
#include <string_view>

#include "base/DateTime.h"

namespace Tinkerholt::Preferences {

class PlayerPrefsUtils {
public:
    // The invariant culture's general date-and-time pattern, month first.
    static constexpr std::string_view kDateTimeFormat = "MM/dd/yyyy HH:mm:ss";

    // True exactly when the stored integer (the default as 1 or 0 when absent) is 1.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);

    // None when the key is absent. Stored text that does not read as a date and time also gives
    // none, with a warning naming the key. The value read back carries no kind (Unspecified).
    static std::optional<airport::DateTime> GetDateTime(std::string_view key);
    // Stores the value as "MM/dd/yyyy HH:mm:ss" (invariant culture); its kind is not stored.
    static void SetDateTime(std::string_view key, const airport::DateTime& value);
};

}  // namespace Tinkerholt::Preferences
