// The player camera's follow of the selected world object.
#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/FixedUpdate.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/camera/PlayerCamera.h"

namespace airport {

// Null only drops the reference, which is enough to stop the follow: FollowSelectableTarget
// returns at once without an object.
void PlayerCamera::OnObjectSelected(FocusableObject* selectable) {
    if (!selectable) {
        _selectableToFollow.Reset();
        return;
    }
    _objectFollowOutsideSmoothnessOffset = 0;
    // A new selection ends a fade still running for the previous one: left alone, it would slow
    // the new object's follow down and stop it within the steps it has left.
    _objectFollowFadeDisposable.Clear();
    SetSelectableToFollow(selectable, selectable->ViewportPosition(), selectable->TargetZoomDistance());
}

void PlayerCamera::SetSelectableToFollow(FocusableObject* selectable, engine::Vector2 viewportPoint, float distance) {
    if (!selectable || !_mainCamera || !_cameraHolder) return;
    _selectableToFollow = engine::Ref<FocusableObject>(selectable);
    engine::Vector3 o = selectable->transform()->Position();
    // The offset is measured from the object's point at height 0, while FollowSelectableTarget
    // adds it to the full position, so an object at height 2 holds the camera 2 units above the
    // computed pose.
    o.y = 0;
    const engine::Vector3 f = GetFinalCameraPositionAfterFocus(o, distance, viewportPoint);
    _targetObjectFollowOffset = f - o;
    engine::Ref<PlayerCamera> self(this);
    _focusableObjectDisposable.Set(selectable->FadingFollowSelectable().Subscribe([self](const bool& fading) {
        if (fading && self) self->StartFade();
    }));
}

// Wears the exterior follow rate down to 0 over kFadeSteps fixed steps: at n = 60 the offset is 3
// of 6 and half the rate is left, at n = 120 the camera stops following.
void PlayerCamera::StartFade() {
    _objectFollowOutsideSmoothnessOffset = 0;
    engine::Ref<PlayerCamera> self(this);
    _objectFollowFadeDisposable.Set(engine::FixedUpdate::EveryFixedUpdate().Subscribe([self](const int64_t& n) {
        if (!self || self->_objectFollowOutsideSmoothnessOffset >= ObjectFollowOutsideSmoothness) return;
        self->_objectFollowOutsideSmoothnessOffset =
            ObjectFollowOutsideSmoothness * engine::Mathf::Clamp01(static_cast<float>(n) / static_cast<float>(kFadeSteps));
    }));
}

void PlayerCamera::CenterBackPaxOnScreenIfAny(FocusableObject* passengerFocusable) {
    if (!passengerFocusable || _selectableToFollow.Get() != passengerFocusable) return;
    // Recomputes the offset for the screen centre but, unlike OnObjectSelected, leaves a running
    // fade and its progress alone.
    SetSelectableToFollow(passengerFocusable, {0.5f, 0.5f}, passengerFocusable->TargetZoomDistance());
}

void PlayerCamera::FollowSelectableTarget() {
    FocusableObject* followed = _selectableToFollow.Get();
    if (!followed || !_cameraHolder) return;
    const engine::Vector3 target = followed->transform()->Position() + _targetObjectFollowOffset;
    const float dt = engine::Time::DeltaTime();
    // The fade offset counts in the exterior view only; inside, the rate stays at 3 per second.
    const float rate = UIManager::IsExteriorView().Value() ? (ObjectFollowOutsideSmoothness - _objectFollowOutsideSmoothnessOffset) * dt
                                                            : ObjectFollowInsideSmoothness * dt;
    // Each frame closes a share of the remaining gap: outside, with no fade, a 1/60 s frame covers
    // 10% of it. The clamp stops a long frame (0.25 s gives 1.5) from overshooting the target.
    _cameraHolder->SetPosition(engine::Vector3::Lerp(_cameraHolder->Position(), target, engine::Mathf::Clamp01(rate)));
}

// Starts from p, the camera moved along its centre ray, then shifts it by o - c to bring the
// object to the view centre and by (c - t) * r to slide it to viewportPoint. For the point (0.5,
// 0.5), c equals t and the last shift vanishes. Needs the holder and main camera, which
// SetSelectableToFollow checks first.
engine::Vector3 PlayerCamera::GetFinalCameraPositionAfterFocus(engine::Vector3 objectPosition, float distance,
                                                               engine::Vector2 viewportPoint) const {
    const engine::Vector3 h = _cameraHolder->Position();
    const engine::Vector3 c = GetWorldPositionAtViewportPoint({0.5f, 0.5f});
    const float r = GetReducingTrapezeRatio(distance);
    const engine::Vector3 t = GetWorldPositionAtViewportPoint(viewportPoint);
    const engine::Ray ray = _mainCamera->ViewportPointToRay({0.5f, 0.5f, 0});
    engine::Vector3 o = objectPosition;
    o.y = 0;
    // With the object 50 away and a distance of 20, the camera advances 30; an object nearer than
    // the distance gives a negative step and backs it off.
    const engine::Vector3 p = ray.GetPoint(engine::Vector3::Distance(o, h) - distance);
    return o + (c - t) * r - c + p;
}

// Divides the view's width at `distance` by its present width at mid-height, to scale ground
// shifts to the new zoom. With a 60 degree field of view, aspect 2 and distance 20, the new width
// is about 46.2; a present width of 92.4 gives 0.5.
float PlayerCamera::GetReducingTrapezeRatio(float distance) const {
    const engine::Vector3 l = GetWorldPositionAtViewportPoint({0.0f, 0.5f});
    const engine::Vector3 m = GetWorldPositionAtViewportPoint({1.0f, 0.5f});
    const float vertical = _mainCamera->FieldOfView() * engine::Mathf::Deg2Rad;
    const float horizontal = 2.0f * std::atan(std::tan(vertical / 2.0f) * _mainCamera->Aspect());
    const float width = engine::Vector3::Distance(l, m);
    // Coinciding edge points would divide by zero; a ratio of 0 drops the viewport shift instead.
    if (width < 1e-6f) return 0.0f;
    return 2.0f * distance * std::tan(horizontal / 2.0f) / width;
}

engine::Vector3 PlayerCamera::GetTargetPlanarProjectionOfViewportCenter(engine::Vector3 currentCenter, engine::Vector2 viewportPoint,
                                                                        engine::Vector3 objectPosition, float distance) const {
    const float r = GetReducingTrapezeRatio(distance);
    // Same shift as in GetFinalCameraPositionAfterFocus: if the viewport point lies 10 units right
    // of the centre and r is 0.5, the new centre lands 5 units left of the object.
    return objectPosition + (currentCenter - GetWorldPositionAtViewportPoint(viewportPoint)) * r;
}

}  // namespace airport
