#pragma once
// The window and popup manager, as far as the simulation host and the buildables need it today:
// which popups are open and what they show, and the view (terminal or airfield) the camera shows.
// The screens that draw them come later; this holds their state.
#include <string>

#include "rx/ReactiveProperty.h"

namespace airport {

class Buildable;
class Sprite;

// The generic feedback popup, as last opened.
struct GenericFeedbackPopup {
    std::string text;
    Sprite* icon = nullptr;
};

class UIManager {
public:
    // Closes every open popup (and the skip-time panel unless fromSkipTime).
    static void CloseAllUiPopups(bool fromSkipTime);

    // True while the camera shows the airfield instead of the terminal.
    static rx::ReactiveProperty<bool>& IsExteriorView();

    // Grey mode, while the player places or moves a buildable: the global shader value
    // "_Greyscale" (1 on, 0 off) that every material reads, and the flag the views follow.
    static constexpr const char* kGreyscaleGlobal = "_Greyscale";
    static void ActivateGlobalGreyMode(bool enable);
    static const rx::IReadOnlyReactiveProperty<bool>& IsGreyMode();

    // Fills the generic feedback popup with the text and the icon (may be none) and opens it.
    static void OpenGenericFeedbackPopup(const std::string& feedbackText, Sprite* feedbackIcon = nullptr);
    static bool GenericFeedbackPopupIsVisible();
    static const GenericFeedbackPopup& CurrentGenericFeedbackPopup();
    static void CloseGenericFeedbackPopup();

    static void OpenBuildableSelectionPopup(Buildable* buildable);
    static Buildable* CurrentBuildableSelectionPopup();

    static void OpenBuildableSpeedUpPopup(Buildable* buildable);
    static bool BuildableSpeedUpPopupIsVisible();
    static Buildable* CurrentBuildableSpeedUpPopup();
    static void CloseBuildableSpeedUpPopup();

    // Closes the popups that show the buildable (its scene object is going).
    static void ForgetBuildable(const Buildable* buildable);
};

}  // namespace airport
