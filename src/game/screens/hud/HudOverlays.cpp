/*
 * Drives HUD overlays from observable flags. The view components subscribe in Awake and swap two
 * images whenever the exterior-view flag changes, while the activator opens or closes a screen
 * element from two loading flags that it reads together. The animator turns loading changes into a
 * pending request, picks it up in a later LateUpdate, and then computes the whole look from
 * elapsed seconds. The subscriptions capture the component itself, so they have to be disposed
 * before it goes away.
 */
#include "game/screens/hud/HudOverlays.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/ui/UIManager.h"
#include "game/services/startup/InGameLoading.h"
#include "game/simulation/core/LightSimulation.h"

namespace airport {

void SwitchViewButton::Awake() {
    BaseToggle::Awake();
    view_ = UIManager::IsExteriorView().Subscribe([this](const bool& exterior) {
        if (insideImage_) insideImage_->SetEnabled(exterior);
        if (outsideImage_) outsideImage_->SetEnabled(!exterior);
    });
}

void SwitchViewButton::OnDestroy() {
    view_.Dispose();
    BaseToggle::OnDestroy();
}

void SwitchViewButton::OnValueChanged(bool /*value*/) {
    // Both camera answers are read before the switch, so they describe what the press found and
    // not what SwitchGameView leaves behind.
    const bool cameraMoves = static_cast<bool>(UIManager::Camera().switchTo);
    const bool switching = UIManager::Camera().isSwitching && UIManager::Camera().isSwitching();
    UIManager::SwitchGameView();
    // Without a camera rig nothing reports the end of the move ("View changed by Player"): the
    // button does, once the homepage it hid is seen hidden.
    if (!cameraMoves && !switching) viewChangePending_ = true;
    ObjectFocuser::ClearSelection(false);
}

void SwitchViewButton::Update() {
    if (!viewChangePending_) return;
    const Orvelle::ScreenElement& homepage = UIManager::HomePageElement();
    // Waits while the homepage's visibility and stack state disagree. Off the stack but still
    // visible keeps waiting; once both are false, or both true, the change is reported.
    if (homepage.IsVisible().Value() != homepage.IsInStack().Value()) return;
    // Cleared before the call, so one press gives one report.
    viewChangePending_ = false;
    UIManager::GameViewHasChanged();
}

void SwitchIconFromView::Awake() {
    view_ = UIManager::IsExteriorView().Subscribe([this](const bool& exterior) {
        if (insideImage_) insideImage_->SetEnabled(!exterior);
        if (outsideImage_) outsideImage_->SetEnabled(exterior);
    });
}

void SimulationOverlayActivator::Awake() {
    // The delivered value is ignored: Refresh reads both flags afresh, so it does not matter which
    // of them changes first.
    loading_ = InGameLoading::InProgress().Subscribe([this](const bool&) { Refresh(); });
    overScreens_ = InGameLoading::ShownOverScreens().Subscribe([this](const bool&) { Refresh(); });
}

void SimulationOverlayActivator::Refresh() {
    if (InGameLoading::InProgress().Value() && !InGameLoading::ShownOverScreens().Value())
        Open();
    else
        Close();
}

void SimulationOverlayActivator::Open() {
    // Refresh can run several times with the same outcome; the stack test keeps a second flow from
    // being opened.
    if (screenElement_ && !screenElement_->IsInStack().Value()) screenElement_->OpenInNewFlow(layer_, [] { return false; });
}

void SimulationOverlayActivator::Close() {
    if (screenElement_ && screenElement_->IsInStack().Value()) screenElement_->Close();
}

namespace {

float Clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }
float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }
// Overshoots past 1 and settles back ("out-back").
float OutBack(float t) {
    // Runs from 0 at t = 0 to 1 at t = 1; at t = 0.5 it is already about 1.09.
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    const float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}
constexpr float kFadeIn = 0.25f, kSpin = 5.0f, kBlink = 1.5f;

}  // namespace

void SimulationOverlayAnimator::Awake() {
    loading_ = InGameLoading::InProgress().Skip(1).Subscribe([this](const bool& inProgress) {
        // A second change before LateUpdate overwrites the first and restarts the wait, so only
        // the latest state is acted on.
        pending_ = inProgress;
        pendingFrame_ = engine::Time::FrameCount();
    });
}

void SimulationOverlayAnimator::LateUpdate() {
    if (!pending_ || engine::Time::FrameCount() <= pendingFrame_) return;
    const bool show = *pending_;
    pending_.reset();
    if (show)
        StartAnimation(!InGameLoading::Text().Value().empty());
    else
        KillAnimation();
}

void SimulationOverlayAnimator::StartAnimation(bool showText) {
    KillAnimation();
    showText_ = showText;
    playing_ = true;
    // Applies the first state at once, without waiting for the next Update.
    ApplyAt(0);
}

void SimulationOverlayAnimator::KillAnimation() {
    playing_ = false;
    elapsed_ = 0;
    // ApplyAt writes only the alpha, so the black set here stays the background's colour.
    if (parts_.backgroundImage) parts_.backgroundImage->color = {0, 0, 0, 0};
    if (parts_.planetImage) parts_.planetImage->SetLocalScale({0, 0, 0});
    if (parts_.circleImage) {
        parts_.circleImage->color = whiteTransparent;
        parts_.circleImage->gameObject()->transform()->SetLocalEulerAngles({0, 0, 0});
    }
    if (parts_.loadingText) parts_.loadingText->color = whiteTransparent;
}

void SimulationOverlayAnimator::Update() {
    if (!playing_) return;
    elapsed_ += engine::Time::UnscaledDeltaTime();
    ApplyAt(elapsed_);
}

void SimulationOverlayAnimator::ApplyAt(float seconds) {
    const float in = Clamp01(seconds / kFadeIn);
    if (parts_.backgroundImage) parts_.backgroundImage->color.a = 0.6f * OutQuad(in);
    if (parts_.planetImage) {
        const float scale = OutBack(in);
        parts_.planetImage->SetLocalScale({scale, scale, scale});
    }
    if (parts_.circleImage) {
        parts_.circleImage->color.a = OutQuad(in);
        const float turn = seconds / kSpin;
        // Keeps the fraction of the turn: at 6 s, turn is 1.2 and the angle is -72 degrees.
        parts_.circleImage->gameObject()->transform()->SetLocalEulerAngles({0, 0, -360.0f * (turn - static_cast<float>(static_cast<int>(turn)))});
    }
    if (parts_.loadingText && showText_) {
        if (seconds < kFadeIn) {
            parts_.loadingText->color.a = 0.5f * OutQuad(in);
        } else {
            // Between 0.5 and 1, each way in 1.5 s.
            const float phase = (seconds - kFadeIn) / kBlink;
            // Even legs brighten and odd ones dim. At 2.5 s, phase is 1.5, leg is 1 and p is 0.75,
            // giving an alpha of 0.625.
            const int leg = static_cast<int>(phase);
            const float p = OutQuad(phase - static_cast<float>(leg));
            parts_.loadingText->color.a = leg % 2 == 0 ? 0.5f + 0.5f * p : 1.0f - 0.5f * p;
        }
    }
}

rx::Observable<bool> SimulationRunningActivator::PropertyToObserve() { return LightSimulation::SimulationIsRunning(); }

}  // namespace airport
