/*
 * Ties a drag hint to a shared handle whose running flag switches the target object on and off. An
 * enabled controller clears that flag when no funnel is in progress, and its own subscription to
 * the flag then hides the target. The animated component looks up the controller above it in Start
 * and borrows its handle. Each Update advances the handle's clock first, then reads the cooldown
 * state and the position from it.
 */
#include "game/screens/tutorial/FTUEDragAnimation.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Input.h"
#include "game/data/config/tutorial/FTUEAnimationHandle.h"
#include "game/services/tutorial/FunnelManager.h"

namespace airport {

void FTUEDragAnimationController::StartAnimation() {
    if (_animationTarget) _animationTarget->SetActive(true);
}

void FTUEDragAnimationController::EndAnimation() {
    if (_animationTarget) _animationTarget->SetActive(false);
}

void FTUEDragAnimationController::Start() {
    if (!_handle) return;
    // Lasts from Start to OnDestroy, unlike the funnel subscription, which is dropped on disable
    // and remade on enable.
    _running = rx::Observable<bool>(_handle->IsRunning()).Subscribe([this](const bool& running) {
        if (running)
            StartAnimation();
        else
            EndAnimation();
    });
}

void FTUEDragAnimationController::OnEnable() {
    FunnelManager* funnels = FunnelManager::Instance();
    if (!_handle || !funnels) return;
    // The hint never outlives the tutorial.
    FTUEAnimationHandle* handle = _handle;
    _funnel = rx::Observable<bool>(funnels->AFunnelIsInProgress()).Subscribe([handle](const bool& inProgress) {
        if (!inProgress) handle->IsRunning().SetValue(false);
    });
}

void FTUEDragAnimationController::OnDisable() { _funnel.Dispose(); }

void FTUEDragAnimationController::OnDestroy() {
    _running.Dispose();
    _funnel.Dispose();
}

bool DragAnimationComponent::PointerHeld() { return engine::ui::Input::touchCount() > 0 || engine::Input::GetMouseButton(0); }

void DragAnimationComponent::Start() { _controller = gameObject()->GetComponentInParent<FTUEDragAnimationController>(true); }

// Puts the hand back at the start point, so it does not reappear where the last run left it.
void DragAnimationComponent::OnEnable() { ResetTransform(); }

void DragAnimationComponent::ResetTransform() {
    if (_startAnimation) transform()->SetPositionAndRotation(_startAnimation->Position(), _startAnimation->Rotation());
}

void DragAnimationComponent::Update() {
    FTUEAnimationHandle* handle = _controller ? _controller->Handle() : nullptr;
    if (!handle) return;
    if (handle->HideDuringInputs() && _view) _view->SetActive(!PointerHeld());
    // The clock also advances while a held pointer hides the view, so the hand returns further
    // along its path.
    handle->ProgressAnimation(engine::Time::DeltaTime());
    // Tested after the pointer rule, so the pause wins over it.
    if (handle->IsInCooldown()) {
        if (_view) _view->SetActive(false);
        return;
    }
    if (!_startAnimation || !_endAnimation) return;
    // With Time01 at 0.25, a start x of 100 and an end x of 300 give x = 150.
    const float t = std::clamp(handle->Time01(), 0.0f, 1.0f);
    const engine::Vector3 start = _startAnimation->Position(), end = _endAnimation->Position();
    transform()->SetPositionAndRotation(start + (end - start) * t, engine::Quaternion::Lerp(_startAnimation->Rotation(), _endAnimation->Rotation(), t));
}

}  // namespace airport
