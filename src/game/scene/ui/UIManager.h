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

#include "game/data/core/BuildableCategory.h"
#include "game/data/core/BuildableInfoPopupTab.h"
#include "game/data/core/ScreenLayer.h"
#include "game/services/shop/BundlesList.h"
#include "game/services/shop/ShopHooks.h"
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

class Aircraft;
class Airline;
class Buildable;
class ContractInfo;
class Sprite;
struct AirlinePassReward;

enum class HomepageMode { Default = 0, Hygiene = 1 };

// The window container as the manager reaches it (the screens' UIWindowContainer).
class IUIWindowContainer {
public:
    virtual ~IUIWindowContainer() = default;
    virtual const rx::IReadOnlyReactiveProperty<bool>& IsScreenOpened() const = 0;
    // Closes every window.
    virtual void Close() = 0;
};
// The generic popups as the manager reaches them through the popup container (the screens'
// GenericFeedbackPopup, UIGenericInformationPopup and UIGenericChoicePopup).
class IGenericFeedbackPopup {
public:
    virtual ~IGenericFeedbackPopup() = default;
    virtual void SetContent(const std::string& text, Sprite* icon, std::function<void()> buttonAction) = 0;
    virtual void Open() = 0;
    virtual void Hide() = 0;
    virtual bool IsPlaying() const = 0;
};
class IGenericInformationPopup {
public:
    virtual ~IGenericInformationPopup() = default;
    virtual void SetContent(const std::string& title, const std::string& text, const std::string& buttonText,
                            std::function<void()> callback, bool disableBackButton) = 0;
    // Opens through the popup container, every other popup closed first.
    virtual void OpenThroughContainer() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // The player's press of its button: it closes and the caller's callback runs.
    virtual void PressButton() = 0;
};
class IGenericChoicePopup {
public:
    virtual ~IGenericChoicePopup() = default;
    virtual void SetContent(const std::string& title, const std::string& text, const std::string& button1Text,
                            const std::string& button2Text, std::function<void()> callbackButton1,
                            std::function<void()> callbackButton2, std::function<void()> callbackButtonQuit,
                            bool disableBackButton) = 0;
    virtual void OpenThroughContainer() = 0;
    // Through the container (its listing goes too).
    virtual void CloseThroughContainer() = 0;
    virtual bool IsOpen() const = 0;
};
// The hygiene-mode panel: shows the terminal's overall hygiene (0..1) when hygiene mode starts.
class IHygieneModePanel {
public:
    virtual ~IHygieneModePanel() = default;
    virtual void Display(float currentHygiene) = 0;
};

// The popup container as the manager reaches it (the screens' UIPopupContainer).
class IUIPopupContainer {
public:
    virtual ~IUIPopupContainer() = default;
    virtual int ActivePopupCount() const = 0;
    virtual void CloseAllUiPopups() = 0;
    // One signal per removal from the active list, with the count left.
    virtual rx::Observable<int> ObservePopupRemoved() const = 0;
    // The generic popups placed under the container; none until they are made.
    virtual IGenericFeedbackPopup* FeedbackPopup() const { return nullptr; }
    virtual IGenericInformationPopup* InformationPopup() const { return nullptr; }
    virtual IGenericInformationPopup* WarningPopup() const { return nullptr; }
    virtual IGenericChoicePopup* ChoicePopup() const { return nullptr; }
};

// The buildable information popup as the manager reaches it (the screens' EquipmentPopupInfoContainer).
// The construction speed-up popup as the UI manager drives it.
class IBuildableSpeedUpPopup {
public:
    virtual ~IBuildableSpeedUpPopup() = default;
    virtual void SetContent(Buildable* buildable) = 0;
    // Through the popup container, every other popup closed first.
    virtual void OpenThroughContainer() = 0;
    virtual void CloseThroughContainer() = 0;
    virtual bool IsOpen() const = 0;
    // The buildable shown; none when it is gone.
    virtual Buildable* CurrentBuildable() const = 0;
};

class IBuildableInformationPopup {
public:
    virtual ~IBuildableInformationPopup() = default;
    // Prepares the popup for the buildable on the tab; the caller opens it afterwards. False, with
    // nothing prepared, for a buildable under construction (the popup hands it to the speed-up
    // popup's record).
    virtual bool SetContent(Buildable* buildable, BuildableInfoPopupTab tab) = 0;
    // Through the popup container, every other popup closed first.
    virtual void OpenThroughContainer() = 0;
    virtual void CloseThroughContainer() = 0;
    virtual bool IsOpen() const = 0;
    // The buildable shown; none when it is gone.
    virtual Buildable* CurrentBuildable() const = 0;
};

// The shop's pack-details popup as the manager reaches it (the screens' UIPackDetails), set when made.
class IPackDetailsPopup {
public:
    virtual ~IPackDetailsPopup() = default;
    // Fills the popup for the bundle (the previous content cleared) and starts its refresh.
    virtual void SetContent(std::shared_ptr<PurchasableBundle> bundle) = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

// The selection panel of a placed buildable and its skin popup as the manager reaches them (the
// screens' UIBuildableSelection and UIBuildableSkinSelectionPopup), each set when made.
class IBuildableSelectionPopup {
public:
    virtual ~IBuildableSelectionPopup() = default;
    virtual void SetContent(Buildable* buildable) = 0;
    // Through the popup container, every other popup closed first.
    virtual void OpenThroughContainer() = 0;
    virtual void CloseThroughContainer() = 0;
    virtual bool IsOpen() const = 0;
};
class IBuildableSkinSelectionPopup {
public:
    virtual ~IBuildableSkinSelectionPopup() = default;
    virtual void Open(Buildable* buildable) = 0;
    virtual bool IsOpen() const = 0;
};

// The repair-all confirmation as the manager reaches it (the screens' UIRepairAllPopup), set when made.
class IRepairAllPopup {
public:
    virtual ~IRepairAllPopup() = default;
    virtual void SetInfo(int64_t totalRepairPrice, std::function<void()> accept) = 0;
    // Through the popup container, every other popup closed first.
    virtual void OpenThroughContainer() = 0;
};

// The contract popup as the manager reaches it (the screens' UIContractPopup), set when made.
class IContractPopup {
public:
    virtual ~IContractPopup() = default;
    virtual void SetContent(const ContractInfo& contract) = 0;
    // Through the popup container, every other popup closed first.
    virtual void OpenThroughContainer() = 0;
    virtual void CloseThroughContainer() = 0;
    virtual bool IsOpen() const = 0;
};

// The windows the manager opens by name; each screen registers its window when made.
enum class UIWindowId {
    Profile, Settings, FinanceOverview, FinanceActivity, Missions, DailyMissions, EventMissions, PaxOverview,
    AirlineUnlock, ContractShop, TrackRecord, AirlinePartnership, AirportMaintenance, TerminalMaintenance, PaxDensity,
    AircraftTimeSpread, Planning, Builder, AirlineProfile, Shop
};
const char* UIWindowName(UIWindowId id);

// A window as the manager reaches it (the screens' UIWindow).
class IUIWindow {
public:
    virtual ~IUIWindow() = default;
    virtual void Display(bool inNewFlow) = 0;
    virtual void Hide() = 0;
    virtual bool IsWindowVisible() const = 0;
    // The planning window: whether it was reached from the contract shop. Nothing elsewhere.
    virtual void SetReachedFromContractShop(bool /*fromContractShop*/) {}
    // The airline profile: the airline and the tab (UIManager::AirlineProfileTab) it shows next,
    // at once when it shows already; false (nothing changed) for an airline it cannot show.
    // Nothing elsewhere.
    virtual bool SetAirlineProfile(const std::string& /*airlineId*/, int /*tab*/) { return true; }
    // The track record: selects the airline's filter ("" for all airlines; nothing for an airline
    // without one). Nothing elsewhere.
    virtual void SetTrackRecordAirline(const std::string& /*airlineId*/) {}
};

// The aircraft popup as the manager reaches it (the screens' AircraftPopup), set when made.
class IAircraftPopup {
public:
    virtual ~IAircraftPopup() = default;
    virtual void SetContent(Aircraft* aircraft) = 0;
    // Through the popup container, every other popup closed first.
    virtual void OpenThroughContainer() = 0;
    virtual void CloseThroughContainer() = 0;
    virtual bool IsOpen() const = 0;
    // The aircraft shown; none when it is gone.
    virtual Aircraft* CurrentAircraft() const = 0;
};

// What the manager asks of the camera: whether it is switching views, and the switch itself (a
// tween, or none when nothing moves). Set by the camera controller; unset, no camera moves.
// The planning window's parts the tutorial steers; the window's module sets it when it makes the
// window (UIManager::SetPlanningScreen). The side panel's flags hold with or without the window.
class IPlanningScreen {
public:
    virtual ~IPlanningScreen() = default;
    virtual void OpenSidePanel() = 0;
    // Closes the panel whatever the player may do.
    virtual void CloseSidePanel() = 0;
    virtual void SetSidePanelCanOpen(bool canOpen) = 0;
    virtual void SetSidePanelCanClose(bool canClose) = 0;
    virtual const rx::IReadOnlyReactiveProperty<bool>& SidePanelOpened() = 0;
    // The first ramp row's tutorial ghost; nothing without a row.
    virtual void ShowFirstRampGhost(const ContractInfo& contract, float startingHour) = 0;
    virtual void HideFirstRampGhost() = 0;
    // The next flight dropped on a row is snapped to that hour or refused.
    virtual void ForcePlanNextFlight(float targetTime) = 0;
    // A signal per flight placed on a ramp timeline of the window.
    virtual rx::Observable<rx::Unit> FlightPlanned() = 0;
};

struct CameraViewSwitch {
    std::function<bool()> isSwitching;
    std::function<std::shared_ptr<platform::Tween>(bool toExterior)> switchTo;
};

// The generic warning popup's content, as last opened: its texts, what its button does and whether
// the back key is refused while it is up. Kept for the code that runs without the popup screens
// (the headless tests of the buildables); with them, the popup component shows it.
struct GenericWarningPopupContent {
    std::string title;
    std::string text;
    std::string buttonText;
    std::function<void()> onButton;
    bool disableBackButton = false;
};

// The shop's purchase-done popup's content, as last asked for.
using StorePurchaseDonePopupContent = StorePurchaseDonePopupRequest;

// The generic feedback toast's content, as last opened.
struct GenericFeedbackPopupContent {
    std::string text;
    Sprite* icon = nullptr;
    std::function<void()> buttonAction;
};

class UIManager {
public:
    // Closes every open popup (and the skip-time panel unless fromSkipTime).
    static void CloseAllUiPopups(bool fromSkipTime);
    // The homepage's skip-time panel folds in (set by the panel; unset, there is none).
    static std::function<void()>& SkipTimePanelCloser();
    static void CloseSkipTime();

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
    // The windows by name (UIManagerWindows.cpp): a screen registers its window when made and
    // clears it when destroyed. An opener whose window is not registered reports an issue and
    // opens nothing.
    static void RegisterWindow(UIWindowId id, IUIWindow* window);
    static void UnregisterWindow(UIWindowId id, const IUIWindow* window);
    static IUIWindow* Window(UIWindowId id);
    // Displays the registered window; false (an issue reported) without one.
    static bool OpenWindow(UIWindowId id, bool inNewFlow);
    static void OpenProfileScreen(bool inNewFlow);
    static void OpenSettingsScreen();
    static void OpenFinanceOverviewScreen(bool inNewFlow);
    static void OpenFinanceActivityScreen(bool inNewFlow);
    static void OpenMissionScreen(bool inNewFlow);
    static void OpenDailyMissionScreen(bool inNewFlow);
    static void OpenEventMissionScreen(bool inNewFlow);
    static void OpenPaxOverviewWindow(bool inNewFlow);
    static void OpenAirlineUnlockScreen(bool inNewFlow);
    // The airline profile window's tabs. Opening the profile gives it the airline and the tab,
    // then displays it (UIWindowId::AirlineProfile), in the current flow unless inNewFlow; an
    // empty airline id opens nothing. The last request is kept (what the profile was asked for).
    enum class AirlineProfileTab { General = 0, Pax = 1, AirlinePass = 2, Relationship = 3, Revenue = 4 };
    struct AirlineProfileRequest {
        std::string airlineId;
        AirlineProfileTab tab = AirlineProfileTab::General;
    };
    static void OpenAirlineProfile(const std::string& airlineId, AirlineProfileTab tab, bool inNewFlow = false);
    static void OpenAirlineProfile(const std::string& airlineId, bool inNewFlow, AirlineProfileTab tab = AirlineProfileTab::General);
    static const std::optional<AirlineProfileRequest>& PendingAirlineProfileRequest();
    static void OpenContractScreen(bool inNewFlow);
    static void OpenTrackRecordScreen(bool inNewFlow);
    static void OpenAirlinePartnershipScreen(bool inNewFlow);
    static void OpenAirportScreen(bool inNewFlow);
    static void OpenTerminalScreen(bool inNewFlow);
    static void OpenPaxDensityScreen(bool inNewFlow = false);
    static void OpenAircraftTimeSpreadScreen();
    // The airport's maintenance list in the exterior view, the terminal's in the interior, in a new flow.
    static void OpenMaintenanceScreen();
    // The HUD's management list: unfolded by Open, folded by Close, each only when it is not so
    // already, through the toggle the screens register (true: unfold); nothing without one.
    static void OpenManagementList();
    static void CloseManagementList();
    static std::function<void(bool unfold)>& ManagementListToggleHook();
    // Fills the repair-all confirmation with the total and the action its acceptance runs, and
    // opens it, the other popups closed; without the popup nothing opens (logged).
    static void SetRepairAllPopup(IRepairAllPopup* popup);
    static IRepairAllPopup* RepairAllPopup();
    static void OpenRepairAllPopup(int64_t totalRepairPrice, std::function<void()> accept);
    // The builder's catalogue window; closing it when it is not shown does nothing.
    static void OpenBuilderScreen();
    static void CloseBuilderScreen();
    static bool IsBuilderScreenOpened();
    // Tells the planning window whether it comes from the contract shop (only when not quitting
    // to the homepage and the shop is visible), displays it, clears QuitToHomepage.
    static void OpenPlanningScreen(bool inNewFlow = false);
    // The planning window's steered parts (null: no window made).
    static void SetPlanningScreen(IPlanningScreen* screen);
    static IPlanningScreen* PlanningScreen();
    static void OpenPlanningSidePanel();
    static void ClosePlanningSidePanel();
    // The airline-unlock list puts that airline's row first while a funnel runs (set by the list;
    // unset, there is none).
    static std::function<void(const std::string& airlineId)>& AirlineUnlockListPutFirst();
    // What the tutorial watches of higher screens, set by each when it is made (unset: nothing to
    // watch). Each stream gives its current value on subscription, then each change.
    struct TutorialScreenSources {
        std::function<rx::Observable<bool>()> managementListOpened;
        std::function<rx::Observable<BuildableCategory>()> builderCategory;
    };
    static TutorialScreenSources& TutorialSources();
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
    // Leaves the current window for the homepage: closes the window container. (Hiding the
    // builder window first comes with the builder's screens.)
    static void QuitScreenToHomepage();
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

    // Fills the generic feedback toast with the text, the icon and the button's action (both may be
    // none) and plays it (a toast on screen is replaced). Visible: while the toast plays (without
    // the popup screens: until closed).
    static void OpenGenericFeedbackPopup(const std::string& feedbackText, Sprite* feedbackIcon = nullptr,
                                         std::function<void()> buttonAction = nullptr);
    static bool GenericFeedbackPopupIsVisible();
    static const GenericFeedbackPopupContent& CurrentGenericFeedbackPopup();
    // The shop's purchase-done popup (UIManagerStorePopup.cpp): the request is kept (the last one)
    // and opens the popup set in StorePurchaseDonePopupSlot; without one it is logged and, as it
    // never reaches the screen stack, `onClosed` runs on the next frame.
    static void OpenStorePurchaseDonePopup(StorePurchaseDonePopupRequest request);
    static const std::optional<StorePurchaseDonePopupContent>& PendingStorePurchaseDonePopup();
    // The airline-pass reward popup (UIManagerAirlinePassPopup.cpp), set in
    // AirlinePassRewardPopupSlot: opened only when not already in the screen stack, then filled
    // with the collected reward. False when nothing opened (already shown, or no popup screen).
    static bool OpenAirlinePassRewardPopup(const AirlinePassReward& reward, const Airline& airline);
    static void CloseGenericFeedbackPopup();
    // The pack-details popup (UIManagerPackDetails.cpp): filled for the bundle, then opened; nothing
    // without the popup or the bundle. Closing closes it when it is open.
    static void SetPackDetailsPopup(IPackDetailsPopup* popup);
    static IPackDetailsPopup* PackDetailsPopup();
    static void OpenPackDetailsPopup(std::shared_ptr<PurchasableBundle> bundle);
    static void ClosePackDetailsPopup();
    // The aircraft popup (TwinElements.cpp), which sets itself when made: opening sets its content
    // for the aircraft and opens it, the other popups closed; no aircraft, or no popup screen,
    // opens nothing. Closing closes it when it is open, and runs the closer when one is set.
    static void SetAircraftPopup(IAircraftPopup* popup);
    static IAircraftPopup* GetAircraftPopup();
    static void OpenAircraftPopup(Aircraft* aircraft);
    static bool AircraftPopupIsOpen();
    static void CloseAircraftPopup();
    static std::function<void()>& AircraftPopupCloser();

    // The generic warning popup (GenericWarningPopup.cpp): filled and opened, the other popups closed.
    static void OpenGenericWarningPopup(const std::string& title, const std::string& text, const std::string& buttonText,
                                        std::function<void()> callback, bool disableBackButton);
    static bool GenericWarningPopupIsVisible();
    static const GenericWarningPopupContent& CurrentGenericWarningPopup();
    // The player's press of its button: with the popup screen it closes and the callback runs;
    // without, the callback runs and the content stays.
    static void PressGenericWarningPopupButton();
    static void CloseGenericWarningPopup();
    // The information instance and the choice popup (GenericWarningPopup.cpp): nothing without the
    // popup screens. The choice popup does not close itself: a callback closes it.
    static void OpenGenericInformationPopup(const std::string& title, const std::string& text, const std::string& buttonText,
                                            std::function<void()> callback, bool disableBackButton);
    static void OpenGenericChoicePopup(const std::string& title, const std::string& text, const std::string& textChoice1,
                                       const std::string& textChoice2, std::function<void()> callbackChoice1,
                                       std::function<void()> callbackChoice2, std::function<void()> callbackQuit,
                                       bool disableBackButton);
    static void CloseChoicePopup();

    // The hygiene panel sets itself when made (none: hygiene mode shows no figure).
    static void SetHygieneModePanel(IHygieneModePanel* panel);
    static IHygieneModePanel* HygieneModePanel();

    // Records the selection; with the panel made, slides the homepage's bottom buttons down, sets
    // the panel's content and opens it, the other popups closed (UIManagerSelectionPopup.cpp).
    static void OpenBuildableSelectionPopup(Buildable* buildable);
    static Buildable* CurrentBuildableSelectionPopup();
    static void SetBuildableSelectionPopup(IBuildableSelectionPopup* popup);
    static IBuildableSelectionPopup* BuildableSelectionPopup();
    static bool BuildableSelectionPopupIsOpen();
    static void CloseBuildableSelectionPopup();
    // The skin popup of a placed buildable: the homepage hidden first, then opened for it.
    static void SetBuildableSkinSelectionPopup(IBuildableSkinSelectionPopup* popup);
    static IBuildableSkinSelectionPopup* BuildableSkinSelectionPopup();
    static void OpenBuildableSkinSelectionPopup(Buildable* buildable);
    // The homepage's bottom buttons slide down by a screen height (hide) or back (show) in 0.5 s,
    // linear, on unscaled time. The offset: 0 in place, 1 a screen height down.
    static constexpr float kBottomButtonsSlideSeconds = 0.5f;
    static void HideBottomHomepageButtons();
    static void ShowBottomHomepageButtons();
    static float BottomHomepageButtonsOffset();
    // The homepage's top buttons slide up out of the screen (hide) or back (show), as the bottom
    // ones do. The offset: 0 in place, 1 out of the screen.
    static void HideTopHomepageButtons();
    static void ShowTopHomepageButtons();
    static float TopHomepageButtonsOffset();

    // The buildable information popup (UIManagerBuildablePopup.cpp), which sets itself when made.
    // Opening sets its content for the buildable and tab and opens it, the other popups closed; a
    // buildable under construction opens the speed-up popup instead. Without the popup
    // screen nothing opens.
    static void SetBuildableInformationPopup(IBuildableInformationPopup* popup);
    static IBuildableInformationPopup* BuildableInformationPopup();
    static void OpenBuildableInformationPopup(Buildable* buildable, BuildableInfoPopupTab tab);
    static void CloseBuildableInformationPopup();
    static bool BuildableInformationPopupIsOpen();

    // The construction speed-up popup (BuildableSpeedUpPopup.cpp), which sets itself when made:
    // opening sets its content and opens it, the other popups closed. Without the popup screen
    // the manager keeps the buildable as its record only.
    static void SetBuildableSpeedUpPopup(IBuildableSpeedUpPopup* popup);
    static IBuildableSpeedUpPopup* BuildableSpeedUpPopup();
    static void OpenBuildableSpeedUpPopup(Buildable* buildable);
    static bool BuildableSpeedUpPopupIsVisible();
    static Buildable* CurrentBuildableSpeedUpPopup();
    static void CloseBuildableSpeedUpPopup();

    // Closes the popups that show the buildable (its scene object is going).
    static void ForgetBuildable(const Buildable* buildable);

    // The contract popup (UIManagerContractPopup.cpp), which sets itself when made: opening sets
    // its content and opens it through the container, the other popups closed. Without the popup
    // screen nothing opens (logged).
    static void SetContractPopup(IContractPopup* popup);
    static IContractPopup* ContractPopup();
    static void OpenContractPopup(ContractInfo* contract);
    static void CloseContractPopup();
    static bool ContractPopupIsOpen();

    // The worksite's deliverers counter, shown in place of the date panel (empty: hidden).
    static void ShowDeliverersCount(int32_t amount);
    static void HideDeliverersCount();
    static std::optional<int32_t> DeliverersCount();
};

}  // namespace airport
