/*
 * Chains tweens on one transform: the rise's completion callback starts the endless bob, and the
 * drop first kills what is running. Without a transform both calls do nothing.
 */
#include "game/scene/buildables/core/BuildableAnimator.h"

#include "platform/tweening/Tweening.h"

namespace airport {

using platform::Ease;
using platform::LoopType;
using platform::Tweening;

void BuildableAnimator::Levitate() {
    engine::Transform* target = _buildableTransform.Get();
    if (!target) return;
    const engine::Vector3 p = target->LocalPosition();
    // The callback runs two seconds later, when the transform may be destroyed, so it tests this
    // reference.
    engine::Ref<engine::Transform> ref(target);
    Tweening::LocalMove(target, {p.x, 5.0f, p.z}, 2.0f)->SetEase(Ease::OutQuint).OnComplete([ref, p] {
        if (!ref) return;
        Tweening::LocalMove(ref.Get(), {p.x, 2.0f, p.z}, 1.5f)->SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
    });
}

void BuildableAnimator::SmashDown() {
    engine::Transform* target = _buildableTransform.Get();
    if (!target) return;
    Tweening::Kill(target);
    const engine::Vector3 p = target->LocalPosition();
    Tweening::LocalMove(target, {p.x, 0.0f, p.z}, 0.5f)->SetEase(Ease::InSine);
}

}  // namespace airport
