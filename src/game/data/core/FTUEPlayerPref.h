#pragma once
// The tutorial's checkpoint preferences, as far as the foundation needs them.
#include <string_view>

namespace airport {

class FTUEPlayerPref {
public:
    static constexpr std::string_view CurrentFunnelKey = "CurrentFunnel";
    static constexpr std::string_view CurrentBlockKey = "CurrentBlock";
    static constexpr std::string_view FunnelsToggledKey = "FunnelsToggled";

    // Deletes "CurrentFunnel" and "CurrentBlock".
    static void ResetCurrentFunnelPlayerPrefs();
    // Whether the tutorial funnels are switched on: value is stored first when the key is missing,
    // then the stored boolean (1 or 0) is read.
    static bool GetFunnelsToggledPlayerPref(bool value);
    // Stores whether the funnels are switched on (1 or 0).
    static void SetFunnelsToggledPlayerPref(bool value);
};

}  // namespace airport
