#pragma once
// The window and popup manager: the one navigation stack with the homepage on it, the window and
// popup containers (screens set themselves here when made), the interior/exterior view, the
// homepage's hygiene mode and the global grey mode. Windows open through it (a window's Display
// closes the popups first); the homepage comes back on its own when the stack empties down to it.
// The popups the buildables use before their screens exist keep their content here too.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/data/core/ScreenLayer.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace airport::Orvelle {
class ScreenStack;
class ScreenElement;
}  // namespace airport::Orvelle
namespace airport::platform {
class Tween;
}

namespace airport {

class Buildable;
class Sprite;

enum class HomepageMode { Default = 0, Hygiene = 1 };

// The window container as the manager reaches it (the screens' UIWindowContainer).
class IUIWindowContainer {
public:
    virtual ~IUIWindowContainer() = default;
    virtual const rx::IReadOnlyReactiveProperty<bool>& IsScreenOpened() const = 0;
    // Closes every window.
    virtual void Close() = 0;
};
// The popup container as the manager reaches it (the screens' UIPopupContainer).
class IUIPopupContainer {
public:
    virtual ~IUIPopupContainer() = default;
    virtual int ActivePopupCount() const = 0;
    virtual void CloseAllUiPopups() = 0;
    // One signal per removal from the active list, with the count left.
    virtual rx::Observable<int> ObservePopupRemoved() const = 0;
};

// What the manager asks of the camera: whether it is switching views, and the switch itself (a
// tween, or none when nothing moves). Set by the camera controller; unset, no camera moves.
struct CameraViewSwitch {
    std::function<bool()> isSwitching;
    std::function<std::shared_ptr<platform::Tween>(bool toExterior)> switchTo;
};

// The generic warning popup, as last opened: its texts, what its button does and whether the
// back key is refused while it is up.
struct GenericWarningPopup {
    std::string title;
    std::string text;
    std::string buttonText;
    std::function<void()> onButton;
    bool disableBackButton = false;
};

// The generic feedback popup, as last opened.
struct GenericFeedbackPopup {
    std::string text;
    Sprite* icon = nullptr;
};

class UIManager {
public:
    // Closes every open popup (and the skip-time panel unless fromSkipTime).
    static void CloseAllUiPopups(bool fromSkipTime);

    // True while the camera shows the airfield instead of the terminal; starts true.
    static rx::ReactiveProperty<bool>& IsExteriorView();

    // Navigation. The stack lives for the whole run, as the homepage element does.
    static Orvelle::ScreenStack& ScreenStack();
    static Orvelle::ScreenElement& HomePageElement();
    static constexpr ScreenLayer kHomepageLayer = ScreenLayer::Background;
    // The containers set themselves when made and clear themselves when destroyed.
    static void SetWindowContainer(IUIWindowContainer* container);
    static void SetPopupContainer(IUIPopupContainer* container);
    static IUIWindowContainer* UIWindowContainer();
    static IUIPopupContainer* UIPopupContainer();
    static bool IsScreenOpened();
    static bool IsPopupOpened();
    static CameraViewSwitch& Camera();

    // What the UI state asks of the placed buildables, which stand above it: whether one is being
    // placed, and the buildables' hygiene display on or off. Set by the buildables
    // (BuildableWithEngineEquivalent.cpp); unset, nothing is being placed and nothing is shown.
    struct BuildableHooks {
        std::function<bool()> isPlacingABuildable;
        std::function<void(bool show)> toggleHygieneState;
    };
    static BuildableHooks& Buildables();

    // Start: follows the containers so that the homepage comes back when the last window or popup
    // goes, then shows it. Run once the scene's containers exist (their objects made).
    static void Start();
    // True when the stack is empty or holds only the homepage, and no buildable is being placed.
    static bool MustDisplayHomepage();
    static void ForceOpenHomepage(bool isWindowOpen);
    static void DisplayHomepage();
    static void HideHomepage();
    static void ToggleHomepageCanvas();
    // Raises the switch-to-exterior or switch-to-interior game event (the view in use).
    static void NavigateToHomepage();
    static rx::Subject<rx::Unit>& SwitchToExteriorEvent();
    static rx::Subject<rx::Unit>& SwitchToInteriorEvent();
    // Whether the homepage parts are shown (the bars, the hygiene-mode button in interior view).
    static bool HomepageBarsShown();
    static bool HygieneModeButtonShown();
    // Set by the window container when the last window closes; read and cleared by the planning
    // window's opening.
    static bool& QuitToHomepage();
    static void CloseAllScreensAndPopups();
    // Flips the view; while the camera is still switching, nothing changes and none is returned.
    static std::shared_ptr<platform::Tween> SwitchGameView();
    // The bus message "View changed by Player".
    static void GameViewHasChanged();
    // The world-anchored UI canvas's enabled flag.
    static bool UiElementsEnabled();
    static void EnableUiElements(bool enable);
    static void ToggleUiElementsCanvas();

    // Hygiene mode of the homepage: the hygiene panel's element comes in place of the homepage.
    static rx::ReactiveProperty<HomepageMode>& CurrentHomepageMode();
    static Orvelle::ScreenElement& HygieneModeElement();
    static void OnHygieneModeOpened();
    static void OnHygieneModeClosed();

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

    // The generic warning popup (GenericWarningPopup.cpp): filled and opened, the other popups closed.
    static void OpenGenericWarningPopup(const std::string& title, const std::string& text, const std::string& buttonText,
                                        std::function<void()> callback, bool disableBackButton);
    static bool GenericWarningPopupIsVisible();
    static const GenericWarningPopup& CurrentGenericWarningPopup();
    // The player's press of its button: the callback runs, the popup stays.
    static void PressGenericWarningPopupButton();
    static void CloseGenericWarningPopup();

    static void OpenBuildableSelectionPopup(Buildable* buildable);
    static Buildable* CurrentBuildableSelectionPopup();

    static void OpenBuildableSpeedUpPopup(Buildable* buildable);
    static bool BuildableSpeedUpPopupIsVisible();
    static Buildable* CurrentBuildableSpeedUpPopup();
    static void CloseBuildableSpeedUpPopup();

    // Closes the popups that show the buildable (its scene object is going).
    static void ForgetBuildable(const Buildable* buildable);

    // The worksite's deliverers counter, shown in place of the date panel (empty: hidden).
    static void ShowDeliverersCount(int32_t amount);
    static void HideDeliverersCount();
    static std::optional<int32_t> DeliverersCount();
};

}  // namespace airport
