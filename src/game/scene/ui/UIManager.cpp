/*
 * Holds the UI's shared state in one static State and moves the player between homepage, windows,
 * popups and the two camera views. Start subscribes to the registered containers and to the
 * view-change message. A closed window or removed popup then leads through ForceOpenHomepage and
 * MustDisplayHomepage to DisplayHomepage. SwitchGameView flips the view and hides the homepage,
 * and GameViewHasChanged finishes the job when the message arrives. Popup requests are recorded in
 * State as well as sent to the screen, so queries have an answer when no screen is registered.
 * Containers must be set before Start, which follows just those it finds.
 */
#include "game/scene/ui/UIManager.h"

#include "game/services/shop/ShopOpenner.h"
#include "game/simulation/core/GameEngineSceneSide.h"
#include "game/simulation/scoring/GamePaxSatisfaction.h"

#include <optional>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/Shader.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/orvelle/ScreenStack.h"
#include "game/data/core/BroadcastEvents.h"
#include "platform/messenger/Messenger.h"
#include "platform/tweening/Tween.h"
#include "rx/CompositeDisposable.h"

namespace airport {
namespace {

// One struct holds the state so that a reset is a single assignment. The raw pointers do not own
// what they point to.
struct State {
    rx::ReactiveProperty<bool> isExteriorView{true};
    rx::ReactiveProperty<bool> isGreyMode{false};
    // Last toast requested, kept until it is closed, replaced or reset; it can outlast the toast's
    // own playing time.
    std::optional<GenericFeedbackPopupContent> feedback;
    IHygieneModePanel* hygienePanel = nullptr;
    Buildable* selection = nullptr;
    Buildable* speedUp = nullptr;
    IBuildableSpeedUpPopup* speedUpPopup = nullptr;

    // The stack first: it outlives the elements made on it.
    std::unique_ptr<Orvelle::ScreenStack> stack = std::make_unique<Orvelle::ScreenStack>();
    std::unique_ptr<Orvelle::ScreenElement> homepage = std::make_unique<Orvelle::ScreenElement>(stack.get(), "Homepage");
    std::unique_ptr<Orvelle::ScreenElement> hygiene = std::make_unique<Orvelle::ScreenElement>(stack.get(), "HygieneMode");
    IUIWindowContainer* windows = nullptr;
    IUIPopupContainer* popups = nullptr;
    CameraViewSwitch camera;
    rx::ReactiveProperty<HomepageMode> homepageMode{HomepageMode::Default};
    rx::Subject<rx::Unit> toExterior;
    rx::Subject<rx::Unit> toInterior;
    bool quitToHomepage = false;
    bool barsShown = false;
    bool hygieneButtonShown = false;
    bool uiElementsEnabled = true;
    // Subscriptions made by Start, cleared at its next run so that no signal is handled twice.
    rx::CompositeDisposable started;
    platform::ListenerId viewChanged = platform::ListenerId::None;
};

State& S() {
    // Built on first use, so code running during static initialisation can call it whatever the
    // order of the source files.
    static State state;
    return state;
}

// The elements hold a raw pointer to their stack. It stays right through this move, because the
// stack is on the heap and only its owner changes.
const RuntimeReset kReset("ui.UIManager", [] { S() = State{}; });

// The simulation host closes the popups before a catch-up through this.
const bool kSceneHooks = [] {
    // Runs during static initialisation; the bool exists only to trigger the assignment. Passing
    // false folds the skip-time panel too.
    GameEngineSceneHooks::CloseAllUiPopups() = [] { UIManager::CloseAllUiPopups(false); };
    return true;
}();

// The shop's popups.
const bool kShopHooks = [] {
    ShopHooks::Hooks().openStorePurchaseDonePopup = [](StorePurchaseDonePopupRequest request) { UIManager::OpenStorePurchaseDonePopup(std::move(request)); };
    ShopHooks::Hooks().openGenericFeedbackPopup = [](const std::string& text) { UIManager::OpenGenericFeedbackPopup(text); };
    ShopOpenner::SceneHooks().openFeedbackPopup = [](const std::string& text, Sprite* icon, std::function<void()> action) {
        UIManager::OpenGenericFeedbackPopup(text, icon, std::move(action));
    };
    return true;
}();

}  // namespace

// Clears the manager's own records as well as the screens. Without that, the selection and
// speed-up queries could still name a buildable when no popup screen is registered.
void UIManager::CloseAllUiPopups(bool fromSkipTime) {
    State& s = S();
    CloseGenericFeedbackPopup();
    CloseGenericWarningPopup();
    s.selection = nullptr;
    s.speedUp = nullptr;
    // A skip made from the panel leaves it open.
    if (!fromSkipTime) CloseSkipTime();
    if (s.popups) s.popups->CloseAllUiPopups();
}

std::function<void()>& UIManager::SkipTimePanelCloser() {
    // Kept outside State, so the "ui.UIManager" reset leaves the closer in place.
    static std::function<void()> closer;
    return closer;
}

void UIManager::CloseSkipTime() {
    if (const auto& close = SkipTimePanelCloser()) close();
}

// References from this and the next two accessors hold until a reset replaces State; fetch them
// again after one.
Orvelle::ScreenStack& UIManager::ScreenStack() { return *S().stack; }
Orvelle::ScreenElement& UIManager::HomePageElement() { return *S().homepage; }
Orvelle::ScreenElement& UIManager::HygieneModeElement() { return *S().hygiene; }
// Setting a container does not subscribe to it. One that is set after Start is followed only once
// Start runs again.
void UIManager::SetWindowContainer(IUIWindowContainer* container) { S().windows = container; }
void UIManager::SetPopupContainer(IUIPopupContainer* container) { S().popups = container; }
IUIWindowContainer* UIManager::UIWindowContainer() { return S().windows; }
IUIPopupContainer* UIManager::UIPopupContainer() { return S().popups; }
bool UIManager::IsScreenOpened() { return S().windows && S().windows->IsScreenOpened().Value(); }
bool UIManager::IsPopupOpened() { return S().popups && S().popups->ActivePopupCount() > 0; }
CameraViewSwitch& UIManager::Camera() { return S().camera; }
rx::ReactiveProperty<HomepageMode>& UIManager::CurrentHomepageMode() { return S().homepageMode; }
rx::Subject<rx::Unit>& UIManager::SwitchToExteriorEvent() { return S().toExterior; }
rx::Subject<rx::Unit>& UIManager::SwitchToInteriorEvent() { return S().toInterior; }
bool UIManager::HomepageBarsShown() { return S().barsShown; }
bool UIManager::HygieneModeButtonShown() { return S().hygieneButtonShown; }
bool& UIManager::QuitToHomepage() { return S().quitToHomepage; }
bool UIManager::UiElementsEnabled() { return S().uiElementsEnabled; }
void UIManager::EnableUiElements(bool enable) { S().uiElementsEnabled = enable; }
void UIManager::ToggleUiElementsCanvas() { S().uiElementsEnabled = !S().uiElementsEnabled; }

// Can be run again: old subscriptions and the old bus listener go first, otherwise one view change
// would toggle the homepage twice.
void UIManager::Start() {
    State& s = S();
    s.started.Clear();
    // The camera's view switch ends with the bus message: the homepage and the world-anchored
    // canvas come back then.
    if (s.viewChanged != platform::ListenerId::None) platform::Messenger::RemoveListener(BroadcastEvents::SwitchView, s.viewChanged);
    s.viewChanged = platform::Messenger::AddListener<>(BroadcastEvents::SwitchView, [] { GameViewHasChanged(); });
    // The registration of the windows' canvases and the builder window's visibility come with
    // those screens; the live events' end with the live-operation screens.
    if (s.windows) {
        // Ignored while the flag is true until it is first seen false (it starts false, so
        // normally every value is followed).
        auto seenFalse = std::make_shared<bool>(false);
        // The flag is shared because it must survive from one signal to the next. A true value
        // never shows anything, as ForceOpenHomepage stops on an open window; the false ones bring
        // the homepage back.
        s.started.Add(s.windows->IsScreenOpened().Subscribe([seenFalse](const bool& opened) {
            if (!opened) *seenFalse = true;
            if (*seenFalse) ForceOpenHomepage(opened);
        }));
    }
    if (s.popups) {
        auto emptied = std::make_shared<bool>(false);
        // With removals leaving 2, 1, 0, only the last asks for the homepage. From then on each
        // removal asks, even with popups left, and MustDisplayHomepage decides.
        s.started.Add(s.popups->ObservePopupRemoved().Subscribe([emptied](const int& left) {
            if (left == 0) *emptied = true;
            if (*emptied) ForceOpenHomepage(false);
        }));
    }
    NavigateToHomepage();
}

// Examples: an empty stack gives true, the homepage alone gives true, one window alone gives
// false. Placing a buildable gives false in each case; an unset hook counts as not placing.
bool UIManager::MustDisplayHomepage() {
    const Orvelle::ScreenStack& stack = ScreenStack();
    const bool onlyHomepage = stack.Count() == 0 || (stack.Count() == 1 && HomePageElement().IsInStack().Value());
    const auto& placing = Buildables().isPlacingABuildable;
    return onlyHomepage && !(placing && placing());
}

// Does nothing during a camera switch: a homepage shown by then would be closed again by the
// toggle in GameViewHasChanged.
void UIManager::ForceOpenHomepage(bool isWindowOpen) {
    const auto& camera = S().camera;
    const bool switching = camera.isSwitching && camera.isSwitching();
    if (MustDisplayHomepage() && !switching && !isWindowOpen) DisplayHomepage();
}

void UIManager::DisplayHomepage() {
    State& s = S();
    // In hygiene mode the bars flag is left as it was.
    if (s.homepageMode.Value() == HomepageMode::Default) s.barsShown = true;
    // The homepage cannot be popped while it should be shown.
    if (!s.homepage->IsVisible().Value())
        s.homepage->Open(kHomepageLayer, [] { return !MustDisplayHomepage(); }, false);
    // Refreshed even when the homepage is already visible, since the view may have changed since
    // it opened.
    s.hygieneButtonShown = !s.isExteriorView.Value();
}

void UIManager::HideHomepage() {
    if (S().homepage->IsVisible().Value()) S().homepage->Close();
}

void UIManager::ToggleHomepageCanvas() {
    if (S().homepage->IsVisible().Value())
        HideHomepage();
    else
        DisplayHomepage();
}

// Only raises the event matching the view flag; it neither opens the homepage nor moves the
// camera.
void UIManager::NavigateToHomepage() {
    if (S().isExteriorView.Value())
        S().toExterior.OnNext();
    else
        S().toInterior.OnNext();
}

// Acts on the containers alone. Unlike CloseAllUiPopups, it keeps the feedback, selection and
// speed-up records and leaves the skip-time panel.
void UIManager::CloseAllScreensAndPopups() {
    State& s = S();
    if (s.windows) s.windows->Close();
    if (s.popups) s.popups->CloseAllUiPopups();
}

// Popups stay. The homepage returns through the window subscription made in Start, not from here.
void UIManager::QuitScreenToHomepage() {
    if (S().windows) S().windows->Close();
}

// Null has two meanings for the caller: the switch was refused because one is running, or the
// camera gave no tween, for instance with no switchTo set.
std::shared_ptr<platform::Tween> UIManager::SwitchGameView() {
    State& s = S();
    // A second tap while the camera still moves changes nothing, so the view flag, the homepage
    // and the camera never fall out of step.
    if (s.camera.isSwitching && s.camera.isSwitching()) return nullptr;
    // Flipped first, because NavigateToHomepage and switchTo below both read the new value.
    s.isExteriorView.SetValue(!s.isExteriorView.Value());
    HideHomepage();
    // First of two flips: true becomes false for the camera's move, and GameViewHasChanged turns
    // it back to true.
    s.uiElementsEnabled = !s.uiElementsEnabled;
    if (IsScreenOpened() || IsPopupOpened()) CloseAllScreensAndPopups();
    NavigateToHomepage();
    return s.camera.switchTo ? s.camera.switchTo(s.isExteriorView.Value()) : nullptr;
}

// Toggles rather than sets, so it counts on exactly one earlier flip by SwitchGameView for each
// message.
void UIManager::GameViewHasChanged() {
    ToggleHomepageCanvas();
    S().uiElementsEnabled = !S().uiElementsEnabled;
}

void UIManager::SetHygieneModePanel(IHygieneModePanel* panel) { S().hygienePanel = panel; }
IHygieneModePanel* UIManager::HygieneModePanel() { return S().hygienePanel; }

void UIManager::OnHygieneModeOpened() {
    // The buildables' hygiene bubbles come with the world information bubbles. Without a
    // satisfaction model (no terminal yet) the terminal counts as clean, as its figure does.
    if (IHygieneModePanel* panel = S().hygienePanel) {
        const GamePaxSatisfaction* satisfaction = GamePaxSatisfaction::Instance();
        panel->Display(satisfaction ? satisfaction->GetOverallHygiene() : 1.0f);
    }
    // Set after the panel has its figure, so whoever follows the mode finds the panel filled.
    S().homepageMode.SetValue(HomepageMode::Hygiene);
    if (const auto& toggle = Buildables().toggleHygieneState) toggle(true);
    if (S().popups) S().popups->CloseAllUiPopups();
}

void UIManager::OnHygieneModeClosed() {
    S().homepage->ReplaceInFlow(ScreenLayer::Background);
    S().homepageMode.SetValue(HomepageMode::Default);
    if (const auto& toggle = Buildables().toggleHygieneState) toggle(false);
    // Comes after the mode is back to Default; any earlier, DisplayHomepage would skip the bars.
    DisplayHomepage();
}

UIManager::BuildableHooks& UIManager::Buildables() {
    // Separate from State, so the buildables' hooks survive its reset.
    static BuildableHooks hooks;
    return hooks;
}

rx::ReactiveProperty<bool>& UIManager::IsExteriorView() { return S().isExteriorView; }

void UIManager::ActivateGlobalGreyMode(bool enable) {
    // The shader value goes first, so subscribers to the flag already find the materials' value in
    // step with it.
    engine::Shader::SetGlobalFloat(kGreyscaleGlobal, enable ? 1.0f : 0.0f);
    S().isGreyMode.SetValue(enable);
}

const rx::IReadOnlyReactiveProperty<bool>& UIManager::IsGreyMode() { return S().isGreyMode; }

namespace {
// Null both without a popup container and when the container has no feedback popup yet.
IGenericFeedbackPopup* FeedbackScreen() {
    IUIPopupContainer* container = UIManager::UIPopupContainer();
    return container ? container->FeedbackPopup() : nullptr;
}
}  // namespace

void UIManager::OpenGenericFeedbackPopup(const std::string& feedbackText, Sprite* feedbackIcon, std::function<void()> buttonAction) {
    // The action is copied here because the popup still needs it; only the last use below moves
    // it.
    S().feedback = GenericFeedbackPopupContent{feedbackText, feedbackIcon, buttonAction};
    if (IGenericFeedbackPopup* popup = FeedbackScreen()) {
        popup->SetContent(feedbackText, feedbackIcon, std::move(buttonAction));
        popup->Open();
    }
}

// A registered screen decides alone: once its toast has ended this is false, even though the
// record still has content.
bool UIManager::GenericFeedbackPopupIsVisible() {
    if (IGenericFeedbackPopup* popup = FeedbackScreen()) return popup->IsPlaying();
    return S().feedback.has_value();
}

// Refers to the live record, so copy what is needed before the next open, close or reset. With no
// record it gives empty content, not an error.
const GenericFeedbackPopupContent& UIManager::CurrentGenericFeedbackPopup() {
    static const GenericFeedbackPopupContent kNone;
    return S().feedback ? *S().feedback : kNone;
}

void UIManager::CloseGenericFeedbackPopup() {
    S().feedback.reset();
    if (IGenericFeedbackPopup* popup = FeedbackScreen()) popup->Hide();
}

// The panel's side (UIManagerSelectionPopup.cpp).
void OpenBuildableSelectionPanel(Buildable* buildable);

void UIManager::OpenBuildableSelectionPopup(Buildable* buildable) {
    // Null is recorded too and means no selection.
    S().selection = buildable;
    OpenBuildableSelectionPanel(buildable);
}
Buildable* UIManager::CurrentBuildableSelectionPopup() { return S().selection; }

void UIManager::SetBuildableSpeedUpPopup(IBuildableSpeedUpPopup* popup) { S().speedUpPopup = popup; }
IBuildableSpeedUpPopup* UIManager::BuildableSpeedUpPopup() { return S().speedUpPopup; }
// A null buildable clears the record but opens nothing, and a popup already open stays open.
void UIManager::OpenBuildableSpeedUpPopup(Buildable* buildable) {
    S().speedUp = buildable;
    if (IBuildableSpeedUpPopup* popup = S().speedUpPopup; popup && buildable) {
        popup->SetContent(buildable);
        popup->OpenThroughContainer();
    }
}
bool UIManager::BuildableSpeedUpPopupIsVisible() {
    if (IBuildableSpeedUpPopup* popup = S().speedUpPopup) return popup->IsOpen();
    return S().speedUp != nullptr;
}
// With a screen registered the record is ignored, so a popup the player has dismissed gives null
// although speedUp may still be set.
Buildable* UIManager::CurrentBuildableSpeedUpPopup() {
    if (IBuildableSpeedUpPopup* popup = S().speedUpPopup) return popup->IsOpen() ? popup->CurrentBuildable() : nullptr;
    return S().speedUp;
}
void UIManager::CloseBuildableSpeedUpPopup() {
    S().speedUp = nullptr;
    if (IBuildableSpeedUpPopup* popup = S().speedUpPopup; popup && popup->IsOpen()) popup->CloseThroughContainer();
}

// Compares addresses and never reads through the pointer. For the selection only the record is
// dropped; the speed-up popup closes only if it shows this same buildable.
void UIManager::ForgetBuildable(const Buildable* buildable) {
    if (S().selection == buildable) S().selection = nullptr;
    if (S().speedUp == buildable) S().speedUp = nullptr;
    if (IBuildableSpeedUpPopup* popup = S().speedUpPopup; popup && popup->IsOpen() && popup->CurrentBuildable() == buildable)
        popup->CloseThroughContainer();
}

namespace {
// Empty means hidden, which differs from zero: ShowDeliverersCount(0) still shows a counter. It
// lives outside State and so has its own reset.
std::optional<int32_t>& Deliverers() {
    static std::optional<int32_t> count;
    return count;
}
const RuntimeReset kDeliverersReset("scene.UIManager.Deliverers", [] { Deliverers().reset(); });
}  // namespace

// A new amount replaces the last one; nothing is added up.
void UIManager::ShowDeliverersCount(int32_t amount) { Deliverers() = amount; }
void UIManager::HideDeliverersCount() { Deliverers().reset(); }
std::optional<int32_t> UIManager::DeliverersCount() { return Deliverers(); }

}  // namespace airport
