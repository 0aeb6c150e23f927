#pragma once
// The tutorial's checkpoint preferences, as far as the foundation needs them.
#include <string_view>

namespace airport {

class FTUEPlayerPref {
public:
    static constexpr std::string_view CurrentFunnelKey = "CurrentFunnel";
    static constexpr std::string_view CurrentBlockKey = "CurrentBlock";

    // Deletes "CurrentFunnel" and "CurrentBlock".
    static void ResetCurrentFunnelPlayerPrefs();
};

}  // namespace airport
