// The drag hint: the handle's glide and pause with their defaults, a one-shot glide, the curve's
// time span, and the controller and hand on a frame-driven screen (shown while running, hidden
// during the pause and while the pointer is held, stopped when no funnel is in progress).
#include <gtest/gtest.h>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "game/data/config/tutorial/FTUEAnimationHandle.h"
#include "game/screens/tutorial/FTUEDragAnimation.h"
#include "game/services/tutorial/FunnelManager.h"

namespace airport {
namespace ftue_drag_animation_tests {

// The animation handle is the clock of the drag hint: each ProgressAnimation call moves it through
// a glide and, when repeating, through the pause that follows. The first tests feed it single
// frames by hand. The last one lets the engine loop advance it on a small screen, where the
// controller turns the whole hint on and off and the hand's component moves the hand between two
// points and hides its view. The controller works from a pointer to the handle, so a test starts
// and stops the hint through the handle alone.
constexpr float kFrame = 1.0f / 60.0f;

TEST(FTUEAnimationHandle, ARepeatingGlideLastsThreeSecondsThenRestsOneSecond) {
    FTUEAnimationHandle handle;
    handle.PlayRepeat(true);
    // Three seconds are 180 frames, so after 179 the glide is one frame short of its end.
    for (int i = 0; i < 179; ++i) handle.ProgressAnimation(kFrame);
    EXPECT_FALSE(handle.IsInCooldown());
    EXPECT_NEAR(handle.Time01(), 179.0f / 180.0f, 1e-3);
    // Two frames instead of one, because 180 added fractions of a second may come out just under
    // 3.
    handle.ProgressAnimation(kFrame);
    handle.ProgressAnimation(kFrame);
    EXPECT_TRUE(handle.IsInCooldown());
    // The pause lasts 60 frames, and 59 more still fall within it.
    for (int i = 0; i < 59; ++i) handle.ProgressAnimation(kFrame);
    EXPECT_TRUE(handle.IsInCooldown());
    handle.ProgressAnimation(kFrame);
    handle.ProgressAnimation(kFrame);
    EXPECT_FALSE(handle.IsInCooldown());
    // The pause is part of the run: the handle counts as running throughout.
    EXPECT_TRUE(handle.IsRunning().Value());
    EXPECT_TRUE(handle.HideDuringInputs());
}

TEST(FTUEAnimationHandle, AOneShotGlideStopsAtItsEndAndACurveSpansOneGlide) {
    FTUEAnimationHandle handle;
    handle.PlayOneShot(false);
    for (int i = 0; i < 181; ++i) handle.ProgressAnimation(kFrame);
    EXPECT_FALSE(handle.IsRunning().Value());
    // The extra frame must not carry the time past 1, so the hand can rest exactly on its end
    // point.
    EXPECT_EQ(handle.Time01(), 1.0f);
    EXPECT_FALSE(handle.IsInCooldown());

    // Linear without keys; a curve read from 0 to its last key's time (2) over one glide.
    EXPECT_FLOAT_EQ(handle.GetCurveTime01(0.25f), 0.25f);
    handle._animationCurve = engine::AnimationCurve::Linear(0, 0, 2, 1);
    // Half a glide reads the curve at time 1 of 2, which gives 0.5. Read at time 0.5 without the
    // scaling it would give 0.25.
    EXPECT_NEAR(handle.GetCurveTime01(0.5f), 0.5f, 1e-4);
    EXPECT_NEAR(handle.GetCurveTime01(1.0f), 1.0f, 1e-4);

    // Starting while it runs restarts the glide without a change notification.
    int changes = 0;
    handle.PlayRepeat(false);
    // One second is a third of the glide, so the return to 0 afterwards shows that it restarted.
    handle.ProgressAnimation(1.0f);
    // Skips the value delivered on subscribing, so that only later changes are counted.
    rx::Observable<bool>(handle.IsRunning()).Skip(1).Subscribe([&changes](const bool&) { ++changes; });
    handle.PlayRepeat(false);
    EXPECT_EQ(handle.Progress01(), 0.0f);
    EXPECT_EQ(changes, 0);
}

struct Scene {
    FunnelManager* manager = nullptr;
    FTUEAnimationHandle handle;
    engine::GameObject* screen = nullptr;
    engine::GameObject* target = nullptr;
    engine::GameObject* view = nullptr;
    engine::Transform* start = nullptr;
    engine::Transform* end = nullptr;
    engine::Transform* hand = nullptr;
    Scene() {
        manager = engine::GameObject::Create("FunnelManager")->AddComponent<FunnelManager>();
        screen = engine::GameObject::Create("Screen");
        start = engine::GameObject::Create("Start", screen->transform())->transform();
        end = engine::GameObject::Create("End", screen->transform())->transform();
        start->SetPosition({0, 0, 0});
        end->SetPosition({300, 0, 0});
        target = engine::GameObject::Create("Target", screen->transform());
        engine::GameObject* handObject = engine::GameObject::Create("Hand", target->transform());
        view = engine::GameObject::Create("View", handObject->transform());
        hand = handObject->transform();
        // The controller sits on the screen and not on the target, so it stays active when it
        // turns the target off and can turn it on again.
        screen->AddComponent<FTUEDragAnimationController>(target, &handle);
        // For the same reason the component sits on the hand and hides a separate child.
        handObject->AddComponent<DragAnimationComponent>(start, end, view);
        // One frame lets the controller apply the stopped state before a test looks.
        engine::EngineLoop::Step(1);
    }
    ~Scene() {
        // The screen goes first, as its controller still points to the handle held by this struct.
        engine::Object::DestroyImmediate(screen);
        engine::Object::DestroyImmediate(manager->gameObject());
    }
};

TEST(FTUEDragAnimationController, ShowsTheHandWhileRunningAndHidesItDuringThePauseAndWhileThePointerIsHeld) {
    Scene scene;
    EXPECT_FALSE(scene.target->ActiveSelf()) << "no funnel in progress: stopped";
    scene.handle.PlayRepeat(true);
    engine::EngineLoop::Step(1);
    EXPECT_TRUE(scene.target->ActiveSelf());
    engine::EngineLoop::Step(90);
    // About 90 of 180 frames is half of the 300-unit way. The hand moves about 1.7 units a frame,
    // so the tolerance allows for a few frames of difference.
    EXPECT_NEAR(scene.hand->Position().x, 150.0f, 6.0f);
    EXPECT_TRUE(scene.view->ActiveSelf());
    engine::Input::SetMouseButton(0, true);
    engine::EngineLoop::Step(1);
    EXPECT_FALSE(scene.view->ActiveSelf()) << "the finger is down";
    engine::Input::SetMouseButton(0, false);
    engine::EngineLoop::Step(1);
    EXPECT_TRUE(scene.view->ActiveSelf());
    // About 188 frames have now run since the start, past the 180 of the glide and well before the
    // pause ends at 240.
    engine::EngineLoop::Step(95);
    EXPECT_TRUE(scene.handle.IsInCooldown());
    EXPECT_FALSE(scene.view->ActiveSelf());
    scene.handle.StopAnimation();
    engine::EngineLoop::Step(1);
    EXPECT_FALSE(scene.target->ActiveSelf());
}

}  // namespace ftue_drag_animation_tests
}  // namespace airport
