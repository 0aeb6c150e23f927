#pragma once
// The running game's tutorial hooks: which live widgets and screens answer for which of the pack's
// reference assets (the editor's wiring, here a table by object name). Installed once the screens
// exist; an object or a reference the game does not have is skipped (logged in verbose runs).
#include <string>
#include <vector>

namespace airport {

class TutorialHooks {
public:
    enum class Kind { Button, Toggle, Screen, Scroll, Rect };
    struct Entry {
        const char* objectName;
        Kind kind;
        const char* referenceId;
    };
    static constexpr const char* kSwitchViewButton = "reference_switch_view_button";
    static constexpr const char* kHygieneModeButton = "reference_hygiene_mode_button";
    static const std::vector<Entry>& Table();
    // Adds the hooks of the table to the scene's objects; gives how many were added.
    static int InstallInScene();
};

}  // namespace airport
