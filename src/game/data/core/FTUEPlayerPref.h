#pragma once
// The tutorial's preferences: the last checkpoint (funnel id, block id; empty when none) and the
// tutorial's on/off switch ("FunnelsToggled", 1 or 0, written as on when absent).
#include <string>
#include <string_view>
#include <utility>

namespace airport {

class FTUEPlayerPref {
public:
    static constexpr std::string_view CurrentFunnelKey = "CurrentFunnel";
    static constexpr std::string_view CurrentBlockKey = "CurrentBlock";
    static constexpr std::string_view FunnelsToggledKey = "FunnelsToggled";

    // Writes the blue line "Checkpoint F ; B", then stores both ids (the funnel run time's form
    // of SetCurrentFunnelPlayerPrefs(funnel)).
    static void SetCurrentFunnelPlayerPrefsWithLog(std::string_view currentFunnelId, std::string_view currentBlockId);
    // Stores both ids without logging.
    static void SetCurrentFunnelPlayerPrefs(std::string_view currentFunnelId, std::string_view currentBlockId);
    // (funnel id, block id), each empty when absent.
    static std::pair<std::string, std::string> GetCurrentFunnelPlayerPrefs();
    // Deletes "CurrentFunnel" and "CurrentBlock" (read back as empty).
    static void ResetCurrentFunnelPlayerPrefs();
    // Whether the tutorial funnels are switched on: value is stored first when the key is missing,
    // then the stored boolean (1 or 0) is read.
    static bool GetFunnelsToggledPlayerPref(bool value);
    // Stores whether the funnels are switched on (1 or 0).
    static void SetFunnelsToggledPlayerPref(bool value);
};

}  // namespace airport
