/*
 * Drives a buildable through its builder statuses and checks which tweens then run, on what target
 * and with which values. Each test builds a view fixture, sets a status, and reads the live tweens
 * through the global tween registry, filtered by target. Time moves by explicit Tweening::Update
 * calls, so a test can stop in the middle of a tween or just past its end. Because the registry is
 * shared, tests that loop over several fixtures reset the runtime before each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "game/scene/buildables/core/BuildableAnimations.h"
#include "game/scene/buildables/core/support/ViewFixture.h"
#include "engine/Debug.h"
#include "platform/tweening/Tweening.h"

namespace airport {
namespace {

using engine::Vector3;
using platform::Ease;
using platform::LoopType;
using platform::Tween;
using platform::TweenKind;
using platform::Tweening;
using testing::ViewFixture;

// The shared pointers keep a tween object readable after it has been killed, so a caller can hold
// on to the list and later ask whether the old tween is still active.
std::vector<std::shared_ptr<Tween>> PlayingOf(const engine::Object* target) { return Tweening::TweensOf(target); }

// Uses EXPECT throughout, so one call reports each field that differs. The caller must first have
// asserted that the tween exists, since the reference is taken from a list element.
void ExpectTween(const Tween& tween, TweenKind kind, Vector3 end, float duration, Ease ease, int loops, LoopType loopType) {
    EXPECT_EQ(tween.Kind(), kind);
    EXPECT_FLOAT_EQ(tween.EndValue().x, end.x);
    EXPECT_FLOAT_EQ(tween.EndValue().y, end.y);
    EXPECT_FLOAT_EQ(tween.EndValue().z, end.z);
    EXPECT_FLOAT_EQ(tween.Duration(), duration);
    EXPECT_EQ(tween.GetEase(), ease);
    EXPECT_EQ(tween.Loops(), loops);
    EXPECT_EQ(tween.GetLoopType(), loopType);
}

TEST(BuildableAnimationsTest, BeingPlacedFloatsTheViewToItsHeightThenBobsAndPulsesTheArrow) {
    struct Case {
        BuildableCategory category;
        float height;
    };
    // The float height depends on the category: 4 for a terminal service, 15 for tarmac.
    for (const Case c : {Case{BuildableCategory::TerminalService, 4.0f}, Case{BuildableCategory::Tarmac, 15.0f}}) {
        // Two fixtures live in one test, and leftovers of the first would otherwise be able to
        // disturb the tween counts of the second.
        RuntimeRegistry::ResetAll();
        ViewFixture f(c.category);
        // Non-zero x and z make it visible that the move changes the height alone: from (1, 0, 2)
        // to (1, 4, 2) in the first case.
        f.ViewTransform()->SetLocalPosition({1, 0, 2});
        f.buildable->SetBuilderStatus(BuilderStatus::BeingPlaced, false);

        auto viewTweens = PlayingOf(f.ViewTransform());
        ASSERT_EQ(viewTweens.size(), 1u);
        ExpectTween(*viewTweens[0], TweenKind::LocalMove, {1, c.height, 2}, 0.75f, Ease::OutQuint, 1, LoopType::Restart);
        auto arrowTweens = PlayingOf(f.arrow);
        ASSERT_EQ(arrowTweens.size(), 1u);
        // Loops of -1 with Yoyo means the pulse goes back and forth without end, widening x and z
        // by a tenth while y stays 1.
        ExpectTween(*arrowTweens[0], TweenKind::Scale, {1.1f, 1, 1.1f}, 0.75f, Ease::Linear, -1, LoopType::Yoyo);
        EXPECT_TRUE(f.arrow->gameObject()->ActiveSelf());
        EXPECT_FALSE(f.site->gameObject()->ActiveSelf());
        EXPECT_TRUE(f.ViewTransform()->gameObject()->ActiveSelf());

        // Exactly the length of the rise, so this one step both lands the view on its height and
        // replaces the rise with the bob.
        Tweening::Update(0.75f);
        EXPECT_FLOAT_EQ(f.ViewTransform()->LocalPosition().y, c.height);
        viewTweens = PlayingOf(f.ViewTransform());
        ASSERT_EQ(viewTweens.size(), 1u);
        // The bob dips two units below the float height and returns: 4 to 2 for a terminal
        // service, 15 to 13 for tarmac.
        ExpectTween(*viewTweens[0], TweenKind::LocalMove, {1, c.height - 2, 2}, 1.5f, Ease::InOutQuad, -1, LoopType::Yoyo);
    }
}

TEST(BuildableAnimationsTest, ActiveLandsTheViewStopsTheArrowAndHidesTheSite) {
    ViewFixture f;
    f.buildable->SetBuilderStatus(BuilderStatus::BeingPlaced, false);
    Tweening::Update(0.75f);
    // Taken before the status changes, so that the old bob can be checked as killed and not merely
    // as missing from the new list.
    const auto bob = PlayingOf(f.ViewTransform());
    ASSERT_EQ(bob.size(), 1u);

    f.buildable->SetBuilderStatus(BuilderStatus::Active, false);
    EXPECT_FALSE(bob[0]->IsActive());
    const auto land = PlayingOf(f.ViewTransform());
    ASSERT_EQ(land.size(), 1u);
    const Vector3 p = f.ViewTransform()->LocalPosition();
    // Landing keeps x and z and brings only y to 0, so the start position is read before time
    // moves on.
    ExpectTween(*land[0], TweenKind::LocalMove, {p.x, 0, p.z}, 0.18f, Ease::InSine, 1, LoopType::Restart);
    EXPECT_FALSE(f.arrow->gameObject()->ActiveSelf());
    EXPECT_TRUE(PlayingOf(f.arrow).empty());
    EXPECT_EQ(f.arrow->LocalScale().y, 1.0f);
    EXPECT_FALSE(f.site->gameObject()->ActiveSelf());
    // A little more than the 0.18 seconds of the landing, so it has surely ended.
    Tweening::Update(0.2f);
    EXPECT_FLOAT_EQ(f.ViewTransform()->LocalPosition().y, 0.0f);
}

TEST(BuildableAnimationsTest, ConstructionShowsTheSiteInPlaceOfTheViewAndReadyPulsesIt) {
    ViewFixture f;
    f.buildable->SetBuilderStatus(BuilderStatus::BeingConstructed, false);
    EXPECT_TRUE(f.site->gameObject()->ActiveSelf());
    EXPECT_FALSE(f.controller->ViewObject()->ActiveSelf());

    f.buildable->SetBuilderStatus(BuilderStatus::ReadyToActivate, false);
    const auto& pulse = BuildableAnimations::Of(*f.buildable).ReadyToActivateTweenSequence();
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->Loops(), -1);
    ASSERT_EQ(pulse->Entries().size(), 2u);
    const Tween& punch = *pulse->Entries()[0].tween;
    // The ease is compared with itself, so this call leaves the punch's ease unchecked.
    ExpectTween(punch, TweenKind::PunchScale, {0.025f, 0.25f, 0.025f}, 0.6f, punch.GetEase(), 1, LoopType::Restart);
    EXPECT_EQ(punch.Target(), f.site);
    EXPECT_EQ(punch.Vibrato(), 5);
    EXPECT_FLOAT_EQ(punch.Elasticity(), 0.0f);
    // An entry without a tween is a pause, here 1.5 seconds next to the punch of 0.6.
    EXPECT_EQ(pulse->Entries()[1].tween, nullptr);
    EXPECT_FLOAT_EQ(pulse->Entries()[1].length, 1.5f);
    EXPECT_TRUE(f.site->gameObject()->ActiveSelf());

    // Re-entering restarts the pulse from the start.
    const std::shared_ptr<platform::Sequence> first = pulse;
    // Half of the 0.6 second punch, so the first pulse is still running when the status is set
    // again.
    Tweening::Update(0.3f);
    f.buildable->SetBuilderStatus(BuilderStatus::ReadyToActivate, false);
    // The copied pointer keeps the replaced sequence alive for this check and lets it be told
    // apart from the new one.
    EXPECT_FALSE(first->IsActive());
    ASSERT_NE(BuildableAnimations::Of(*f.buildable).ReadyToActivateTweenSequence(), nullptr);
    EXPECT_NE(BuildableAnimations::Of(*f.buildable).ReadyToActivateTweenSequence(), first);

    // Activation kills it and gives the site back its size.
    Tweening::Update(0.1f);
    // Proves the site is off its normal size at this moment; without that, the check for exactly 1
    // after activation would show nothing.
    EXPECT_NE(f.site->LocalScale().y, 1.0f);
    f.buildable->SetBuilderStatus(BuilderStatus::Active, false);
    EXPECT_EQ(BuildableAnimations::Of(*f.buildable).ReadyToActivateTweenSequence(), nullptr);
    EXPECT_EQ(f.site->LocalScale().y, 1.0f);
    EXPECT_FALSE(f.site->gameObject()->ActiveSelf());
    EXPECT_TRUE(f.controller->ViewObject()->ActiveSelf());
}

TEST(BuildableAnimationsTest, ABuildableWithoutSiteArrowOrViewRunsEveryStatusAndWarnsWhenPlaced) {
    engine::LogCapture log;
    ViewFixture f(BuildableCategory::TerminalService, 3, 5, /*withSite=*/false, /*withArrow=*/false, /*withView=*/false);
    // With the parts absent, each status must skip the work on them and start no tween.
    for (BuilderStatus status : {BuilderStatus::BeingPlaced, BuilderStatus::BeingConstructed, BuilderStatus::ReadyToActivate,
                                 BuilderStatus::Active, BuilderStatus::Inactive})
        f.buildable->SetBuilderStatus(status, false);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Buildable Animation Transform not set for check_in_desk_simple"));
    EXPECT_EQ(Tweening::PlayingCount(), 0);
}

TEST(BuildableAnimationsTest, ObstacleHighlightsAndTheEndOfItRestoresTheStatusLook) {
    ViewFixture f;
    f.buildable->SetBuilderStatus(BuilderStatus::ReadyToActivate, false);
    BuildableAnimations& animations = BuildableAnimations::Of(*f.buildable);
    engine::Material* body = f.Parts().meshes[0]->GetMaterial();

    animations.ObstacleAnimation(true);
    // The highlight takes the place of the pulse, so the sequence must be gone while the obstacle
    // look is on.
    EXPECT_EQ(animations.ReadyToActivateTweenSequence(), nullptr);
    EXPECT_FLOAT_EQ(body->GetFloat("_SelectionMultiplier"), 1.0f);
    animations.ObstacleAnimation(false);
    EXPECT_FLOAT_EQ(body->GetFloat("_SelectionMultiplier"), 0.0f);
    EXPECT_NE(animations.ReadyToActivateTweenSequence(), nullptr);  // still ready: the pulse again

    f.buildable->SetBuilderStatus(BuilderStatus::Active, false);
    // An odd scale set by hand shows that ending the highlight also puts the root back to 1, even
    // when no highlight was on.
    f.object->transform()->SetLocalScale({2, 2, 2});
    animations.ObstacleAnimation(false);
    EXPECT_EQ(animations.ReadyToActivateTweenSequence(), nullptr);
    EXPECT_EQ(f.object->transform()->LocalScale().x, 1.0f);
}

TEST(BuildableAnimationsTest, TweensEndWithTheirBuildable) {
    // Both statuses start tweens that loop without end, so nothing but the destruction can stop
    // them.
    for (BuilderStatus status : {BuilderStatus::BeingPlaced, BuilderStatus::ReadyToActivate}) {
        RuntimeRegistry::ResetAll();
        ViewFixture f;
        f.buildable->SetBuilderStatus(status, false);
        EXPECT_GT(Tweening::PlayingCount(), 0);
        engine::Object::DestroyImmediate(f.object);
        // Too short for the placing move of 0.75 seconds to finish by itself, and it gives the
        // tween engine one pass after the destruction.
        Tweening::Update(0.1f);
        EXPECT_EQ(Tweening::PlayingCount(), 0) << static_cast<int>(status);
    }
}

}  // namespace
}  // namespace airport
