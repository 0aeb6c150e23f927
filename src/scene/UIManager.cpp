/*
 * Keeps which popups are open, what they show, and the view and grey-mode flags in one shared
 * state behind static methods. Opening a popup stores its content or its buildable, and closing it
 * clears that entry, so visibility is read from the stored data itself. A runtime reset puts the
 * whole state back to its defaults.
 */
#include "scene/UIManager.h"
#include "simulation/GameEngineSceneSide.h"

#include <optional>

#include "base/RuntimeRegistry.h"
#include "engine/Shader.h"

namespace airport {
namespace {

struct State {
    rx::ReactiveProperty<bool> isExteriorView{false};
    rx::ReactiveProperty<bool> isGreyMode{false};
    std::optional<GenericFeedbackPopup> feedback;
    // Both buildable pointers are borrowed, so ForgetBuildable must run before a shown buildable
    // is destroyed.
    Buildable* selection = nullptr;
    Buildable* speedUp = nullptr;
};

State& S() {
    static State state;
    return state;
}

const RuntimeReset kReset("ui.UIManager", [] { S() = State{}; });

// The simulation host closes the popups before a catch-up through this.
const bool kSceneHooks = [] {
    GameEngineSceneHooks::CloseAllUiPopups() = [] { UIManager::CloseAllUiPopups(false); };
    return true;
}();

}  // namespace

// Leaves the exterior view and grey mode as they are.
void UIManager::CloseAllUiPopups(bool /*fromSkipTime*/) {
    State& s = S();
    s.feedback.reset();
    s.selection = nullptr;
    s.speedUp = nullptr;
}

rx::ReactiveProperty<bool>& UIManager::IsExteriorView() { return S().isExteriorView; }

void UIManager::ActivateGlobalGreyMode(bool enable) {
    // The shader value is set before the flag, so whoever reacts to the flag finds the shader
    // already switched.
    engine::Shader::SetGlobalFloat(kGreyscaleGlobal, enable ? 1.0f : 0.0f);
    S().isGreyMode.SetValue(enable);
}

const rx::IReadOnlyReactiveProperty<bool>& UIManager::IsGreyMode() { return S().isGreyMode; }

void UIManager::OpenGenericFeedbackPopup(const std::string& feedbackText, Sprite* feedbackIcon) {
    S().feedback = GenericFeedbackPopup{feedbackText, feedbackIcon};
}

bool UIManager::GenericFeedbackPopupIsVisible() { return S().feedback.has_value(); }

const GenericFeedbackPopup& UIManager::CurrentGenericFeedbackPopup() {
    static const GenericFeedbackPopup kNone;
    // With no popup open this returns a shared empty one. Otherwise the reference points into the
    // state and ends when the popup is closed.
    return S().feedback ? *S().feedback : kNone;
}

void UIManager::CloseGenericFeedbackPopup() { S().feedback.reset(); }

void UIManager::OpenBuildableSelectionPopup(Buildable* buildable) { S().selection = buildable; }
Buildable* UIManager::CurrentBuildableSelectionPopup() { return S().selection; }

void UIManager::OpenBuildableSpeedUpPopup(Buildable* buildable) { S().speedUp = buildable; }
bool UIManager::BuildableSpeedUpPopupIsVisible() { return S().speedUp != nullptr; }
Buildable* UIManager::CurrentBuildableSpeedUpPopup() { return S().speedUp; }
void UIManager::CloseBuildableSpeedUpPopup() { S().speedUp = nullptr; }

void UIManager::ForgetBuildable(const Buildable* buildable) {
    if (S().selection == buildable) S().selection = nullptr;
    if (S().speedUp == buildable) S().speedUp = nullptr;
}

}  // namespace airport
