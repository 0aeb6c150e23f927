#pragma once
// The news pages' seen state in the preferences. Only the always-display switch is here yet: while
// it holds a non-zero integer no page counts as seen, so pages seen before are offered again (the
// pages' own seen keys come with the news pages).
#include <string_view>

namespace airport {

class WordOfDayPlayerPrefSeen {
public:
    static constexpr std::string_view kAlwaysDisplayKey = "WordOfDaySeen_AlwaysDisplay";

    static std::string_view GetAlwaysDisplayKey() { return kAlwaysDisplayKey; }
    // The stored integer (0 when absent) is non-zero.
    static bool GetAlwaysDisplayValue();
    // Stores 1 for true, 0 for false.
    static void SetAlwaysDisplay(bool value);
};

}  // namespace airport
