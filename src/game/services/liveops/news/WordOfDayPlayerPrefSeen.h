#pragma once
// Which news pages the player has seen, in the preferences. The two seen keys count by their
// existence only; the always-display switch (debug) makes no page count as seen.
#include <string>
#include <string_view>

namespace airport {

class WordOfDayPlayerPrefSeen {
public:
    static constexpr const char* WordOdDaySeenPrefix = "WordOfDaySeen_";
    static constexpr const char* WordOdDayPersistentSeenPrefix = "WordOfDayPersistentSeen_";
    static constexpr const char* kAlwaysDisplayKey = "WordOfDaySeen_AlwaysDisplay";
    static constexpr const char* kSeenValue = "Seen";

    static std::string GetSeenKey(std::string_view pageId);
    static std::string GetPersistentSeenKey(std::string_view pageId);
    static std::string GetAlwaysDisplayKey() { return kAlwaysDisplayKey; }

    // False while always-display is on; else whether the seen key exists (whatever it holds).
    static bool IsSeen(std::string_view pageId);
    // Whether the persistent seen key exists; always-display is not consulted.
    static bool PersistentIsSeen(std::string_view pageId);
    static void SetSeen(std::string_view pageId);
    static void SetPersistentSeen(std::string_view pageId);

    static bool GetAlwaysDisplayValue();
    static void SetAlwaysDisplay(bool value);
};

}  // namespace airport
