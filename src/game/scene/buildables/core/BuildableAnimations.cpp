/*
 * Moves, scales and shows the scene objects of one buildable to match its builder status: a lift
 * and bob while placed, a drop when active, a repeating punch of the construction site when ready
 * to activate. Of creates the instance on first use and stores it in the buildable, so both live
 * together. Delayed steps therefore check that their object still exists or are detached in the
 * destructor. Endless tweens run until killed, so each method that ends or replaces one kills it
 * before setting the resting pose.
 */
#include "game/scene/buildables/core/BuildableAnimations.h"

#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/core/BuildableView.h"
#include "game/scene/buildables/core/BuildableViewController.h"
#include "game/scene/buildables/core/GreyScaleRenderer.h"
#include "game/scene/builder/BuildableSurfaceVisual.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/data/config/BuildableConfiguration.h"
#include "platform/tweening/Tweening.h"
#include "game/scene/views/camera/PlayerCamera.h"

namespace airport {

using platform::Ease;
using platform::LoopType;
using platform::Tweening;

namespace {

BuildableView* ViewOf(Buildable& buildable) {
    BuildableViewController* controller = buildable.ViewController();
    return controller ? controller->View() : nullptr;
}

// Turns a destroyed scene object into null, so callers need only one pointer test.
engine::Transform* Alive(engine::Transform* transform) { return engine::IsAlive(transform) ? transform : nullptr; }

}  // namespace

BuildableAnimations::BuildableAnimations(Buildable* buildable) : _buildable(buildable) {}

BuildableAnimations::~BuildableAnimations() {
    // The waiting callback holds a raw pointer to the buildable, so the subscription must end
    // here.
    siteWait_.Dispose();
    // The tweens end with their objects; the pulse's callback must not reach this object any more.
    if (_readyToActivateTweenSequence) _readyToActivateTweenSequence->OnKill(nullptr);
    if (_obstacleTweenSequence) _obstacleTweenSequence->OnKill(nullptr);
}

BuildableAnimations& BuildableAnimations::Of(Buildable& buildable) {
    if (!buildable._buildableAnimations) buildable._buildableAnimations = std::make_shared<BuildableAnimations>(&buildable);
    return *buildable._buildableAnimations;
}

// The chosen multiplier is used directly as the local height h, not as a factor. The view rises to
// h in 0.75 s, then swings between h and h - 2 without end, 1.5 s each way; with h = 5 it would
// move between 5 and 3.
void BuildableAnimations::LaunchBeingPlacedAnimation() {
    BuildableView* view = ViewOf(*_buildable);
    if (!view) {
        engine::Debug::LogWarning(std::string(kNoViewWarning) + _buildable->BuildableId());
        return;
    }
    engine::Transform* target = view->transform();
    const engine::Vector3 p = target->LocalPosition();
    const float h = _buildable->IsInterior() ? _interiorMultiplier : _exteriorMultiplier;
    engine::Ref<Buildable> owner(_buildable);
    engine::Ref<engine::Transform> ref(target);
    Tweening::LocalMove(target, {p.x, h, p.z}, 0.75f)
        ->SetEase(Ease::OutQuint)
        .OnStart([owner] {
            if (owner) Of(*owner.Get()).OnStartMoving();
        })
        .OnComplete([ref, p, h] {
            if (!ref) return;
            Tweening::LocalMove(ref.Get(), {p.x, h - 2.0f, p.z}, 1.5f)->SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
        });
}

void BuildableAnimations::LaunchActiveAnimation() {
    BuildableView* view = ViewOf(*_buildable);
    if (!view) return;
    engine::Transform* target = view->transform();
    // The bob never ends by itself and would keep writing the position against the drop.
    Tweening::Kill(target);
    const engine::Vector3 p = target->LocalPosition();
    engine::Ref<Buildable> owner(_buildable);
    Tweening::LocalMove(target, {p.x, ZeroFloat, p.z}, 0.18f)->SetEase(Ease::InSine).OnComplete([owner] {
        if (owner) Of(*owner.Get()).OnEndPlacing();
    });
}

void BuildableAnimations::LaunchOrStopArrowAnimation(bool playAnimation) {
    engine::Transform* arrow = Alive(_buildable->ArrowTransform());
    if (!arrow) return;
    if (playAnimation) {
        arrow->gameObject()->SetActive(true);
        Tweening::Scale(arrow, {1.1f, 1.0f, 1.1f}, 0.75f)->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
        return;
    }
    arrow->gameObject()->SetActive(false);
    // Killed before the scale is reset, or the running pulse would overwrite it.
    Tweening::Kill(arrow);
    arrow->SetLocalScale(engine::Vector3::one());
}

void BuildableAnimations::SetConstructionSite(bool show) {
    if (!Alive(_buildable->ConstructionSite())) return;
    BuildableViewController* controller = _buildable->ViewController();
    if (!controller) return;
    Buildable* buildable = _buildable;
    // Shared with the callback so that only the first ready signal swaps the objects; later ones
    // are ignored.
    auto done = std::make_shared<bool>(false);
    siteWait_.Set(controller->SkinReady.Subscribe([buildable, show, done](bool ready) {
        if (!ready || *done) return;
        *done = true;
        engine::Transform* site = Alive(buildable->ConstructionSite());
        // Looked up when the skin is ready, not when the wait starts, because the view object may
        // have changed by then.
        BuildableViewController* c = buildable->ViewController();
        engine::GameObject* viewObject = c ? c->ViewObject() : nullptr;
        if (show) {
            if (viewObject) viewObject->SetActive(false);
            if (site) site->gameObject()->SetActive(true);
        } else {
            if (site) site->gameObject()->SetActive(false);
            if (viewObject) viewObject->SetActive(true);
        }
    }));
}

void BuildableAnimations::LaunchReadyToActivateAnimation() {
    // The local copy keeps the sequence alive while its kill callback resets the member.
    if (auto running = _readyToActivateTweenSequence) running->Kill();
    engine::Transform* site = Alive(_buildable->ConstructionSite());
    if (!site) return;
    auto sequence = Tweening::CreateSequence();
    // One cycle lasts 0.6 + 1.5 = 2.1 s and repeats until killed.
    sequence->Append(Tweening::PunchScale(site, {0.025f, 0.25f, 0.025f}, 0.6f, 5, 0.0f)).AppendInterval(1.5f);
    sequence->SetLoops(-1);
    platform::Sequence* raw = sequence.get();
    // The comparison stops a late kill of an old sequence from clearing its successor. The raw
    // pointer avoids a cycle in which the sequence would own itself through its callback.
    sequence->OnKill([this, raw] {
        if (_readyToActivateTweenSequence.get() == raw) _readyToActivateTweenSequence.reset();
    });
    _readyToActivateTweenSequence = sequence;
}

void BuildableAnimations::KillReadyToActivateAnimation() {
    if (auto running = _readyToActivateTweenSequence) running->Kill();
    // A kill can land in the middle of a punch, so the scale is put back to one.
    if (engine::Transform* site = Alive(_buildable->ConstructionSite())) site->SetLocalScale(engine::Vector3::one());
}

// The ready pulse stops in both cases. While blocked it stays off; once clear it restarts only for
// ReadyToActivate, and any other status gets the buildable's scale reset instead.
void BuildableAnimations::ObstacleAnimation(bool isAnObstacle) {
    KillReadyToActivateAnimation();
    if (auto running = std::move(_obstacleTweenSequence)) running->Kill();
    GreyScaleRenderer* grey = _buildable->GreyScaleRenderer();
    BuildableSurfaceVisual* surface = _buildable->GetSurfaceVisual();
    if (isAnObstacle) {
        // The surface is touched only if it already exists; false gives it the look of a spot
        // where placing is not possible.
        if (surface) _buildable->UpdateSurfaceVisual(false);
        if (grey) grey->SetSelectionMaterialAnimation(OneFloat);
        return;
    }
    if (grey) grey->SetSelectionMaterialAnimation(ZeroFloat);
    if (_buildable->CurrentBuilderStatus() == BuilderStatus::ReadyToActivate)
        LaunchReadyToActivateAnimation();
    else
        _buildable->transform()->SetLocalScale(engine::Vector3::one());
    if (surface) _buildable->HidePlacementSurfaceVisual();
}

void BuildableAnimations::LaunchSelectionAnimation() {
    if (engine::Transform* marker = Alive(_buildable->SelectedGround())) marker->gameObject()->SetActive(true);
    MoveCameraToEquipment();
}

// Without a selection point or a camera instance the view stays where it is.
void BuildableAnimations::MoveCameraToEquipment() {
    engine::Transform* point = _buildable->SelectionPoint();
    PlayerCamera* camera = PlayerCamera::Instance();
    if (point && camera) camera->MoveCameraToTarget(point->Position());
}

// The vehicle depot's buildable (SetAllVehiclesVisible) hides and shows its vehicles here once it
// exists; every other kind does nothing.
void BuildableAnimations::OnStartMoving() {}
// Reached when the drop of LaunchActiveAnimation completes; that method returns early without a
// view, and then this step is not called.
void BuildableAnimations::OnEndPlacing() {}

}  // namespace airport
