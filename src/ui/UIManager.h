#pragma once
// The window and popup manager, as far as the simulation host needs it today. There are no
// popups yet, so closing them all closes nothing.
namespace airport {

class UIManager {
public:
    // Closes every open popup (and the skip-time panel unless fromSkipTime).
    static void CloseAllUiPopups(bool /*fromSkipTime*/) {}
};

}  // namespace airport
