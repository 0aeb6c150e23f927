/*
 * Drives tweens by calling Tweening::Update with chosen time steps and comparing the animated
 * value with one worked out by hand. The tween system is global: a tween plays from its creation
 * without an explicit start, and the counts of playing tweens and history entries assume that none
 * are left from an earlier test. Appending a tween to a sequence hands it over, after which only
 * the sequence counts as playing. One test steps EngineLoop instead, to show that frames advance
 * tweens as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "platform/tweening/Tweening.h"

namespace airport::platform {
namespace {

using engine::GameObject;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
    // The list is written out by hand, so a curve added to Ease is not covered until it is named
    // here.
    for (Ease ease : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                      Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuint, Ease::OutQuint,
                      Ease::InOutQuint}) {
        EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-5f) << static_cast<int>(ease);
        EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-5f) << static_cast<int>(ease);
    }
    EXPECT_NEAR(EaseValue(Ease::Linear, 0.25f), 0.25f, 1e-6f);
    EXPECT_GT(EaseValue(Ease::OutQuint, 0.25f), 0.25f);  // fast start
    EXPECT_LT(EaseValue(Ease::InSine, 0.25f), 0.25f);    // slow start
}

TEST(TweeningTest, LocalMoveRecordsWhatWasAskedAndReachesItsEndThenCompletes) {
    auto* t = GameObject::Create("View")->transform();
    t->SetLocalPosition({1, 0, 2});
    std::vector<std::string> calls;
    auto tween = Tweening::LocalMove(t, {1, 4, 2}, 1.0f);
    tween->SetEase(Ease::Linear).OnStart([&] { calls.push_back("start"); }).OnComplete([&] { calls.push_back("complete"); });
    tween->OnKill([&] { calls.push_back("kill"); });

    EXPECT_EQ(tween->Kind(), TweenKind::LocalMove);
    EXPECT_EQ(tween->Target(), t);
    EXPECT_EQ(tween->TargetName(), "View");
    EXPECT_FLOAT_EQ(tween->Duration(), 1.0f);
    ASSERT_EQ(Tweening::History().size(), 1u);
    EXPECT_EQ(Tweening::TweensOf(t).size(), 1u);

    // Halfway in time is halfway in value only because the ease is Linear: y goes from 0 to 4, so
    // it stands at 2.
    Tweening::Update(0.5f);
    ExpectNear(t->LocalPosition(), {1, 2, 2});
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    // The total is now 1.1 s for a tween of 1.0 s: the overshoot is cut and the value lands on the
    // target. Reaching the end also kills the tween, hence "kill" after "complete".
    Tweening::Update(0.6f);
    ExpectNear(t->LocalPosition(), {1, 4, 2});
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(Tweening::TweensOf(t).empty());
}

TEST(TweeningTest, YoyoLoopsForeverBetweenStartAndEndAndDelayWaits) {
    auto* t = GameObject::Create("Arrow")->transform();
    auto tween = Tweening::Scale(t, {2, 1, 2}, 1.0f);
    tween->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetDelay(0.5f);
    Tweening::Update(0.4f);
    EXPECT_FALSE(tween->IsStarted());
    Tweening::Update(1.1f);  // 1.0 s into the first leg: at the end
    ExpectNear(t->LocalScale(), {2, 1, 2});
    Tweening::Update(0.5f);  // half way back
    ExpectNear(t->LocalScale(), {1.5f, 1, 1.5f});
    // Two seconds after the delay ended, one full round trip is done and the scale is back where
    // it began.
    Tweening::Update(0.5f);
    ExpectNear(t->LocalScale(), {1, 1, 1});
    Tweening::Update(100.25f);
    EXPECT_TRUE(tween->IsActive());
}

TEST(TweeningTest, KillByTargetStopsItsTweensAndADestroyedTargetEndsItsTween) {
    auto* a = GameObject::Create("A")->transform();
    auto* b = GameObject::Create("B");
    auto ta = Tweening::LocalMove(a, {0, 5, 0}, 1.0f);
    auto tb = Tweening::LocalMove(b->transform(), {0, 5, 0}, 1.0f);
    bool bKilled = false;
    tb->OnKill([&] { bKilled = true; });
    EXPECT_EQ(Tweening::Kill(a), 1);
    EXPECT_FALSE(ta->IsActive());
    EXPECT_TRUE(tb->IsActive());

    // Nobody calls Kill for this tween: the next Update must notice the lost target, and OnKill
    // still has to run.
    engine::Object::DestroyImmediate(b);
    Tweening::Update(0.1f);
    EXPECT_FALSE(tb->IsActive());
    EXPECT_TRUE(bKilled);
    EXPECT_EQ(Tweening::PlayingCount(), 0);
}

TEST(TweeningTest, KillWithCompleteJumpsToTheEnd) {
    auto* t = GameObject::Create("T")->transform();
    bool completed = false;
    auto tween = Tweening::LocalMove(t, {0, 3, 0}, 2.0f);
    tween->OnComplete([&] { completed = true; });
    // The second argument asks for completion: without any Update the value jumps to the end and
    // OnComplete runs.
    Tweening::Kill(t, true);
    ExpectNear(t->LocalPosition(), {0, 3, 0});
    EXPECT_TRUE(completed);
}

TEST(TweeningTest, PunchSequenceWithPauseRepeatsAndEndsEachPunchAtTheStartScale) {
    auto* site = GameObject::Create("Site")->transform();
    auto sequence = Tweening::CreateSequence();
    auto punch = Tweening::PunchScale(site, {0.025f, 0.25f, 0.025f}, 0.6f, 5, 0.0f);
    sequence->Append(punch).AppendInterval(1.5f);
    sequence->SetLoops(-1);
    EXPECT_TRUE(punch->InSequence());
    EXPECT_EQ(Tweening::PlayingCount(), 1);  // the sequence plays its member
    // One round is the 0.6 s punch plus the 1.5 s pause. The steps below add up to 0.1, 0.7 and
    // 2.2 s, the last being 0.1 s into the second round.
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.1f);
    EXPECT_EQ(punch->Vibrato(), 5);
    EXPECT_FLOAT_EQ(punch->Elasticity(), 0.0f);

    Tweening::Update(0.1f);
    EXPECT_GT(site->LocalScale().y, 1.0f);
    Tweening::Update(0.6f);  // in the pause
    ExpectNear(site->LocalScale(), {1, 1, 1});
    Tweening::Update(1.5f);  // second loop, 0.1 s in
    EXPECT_GT(site->LocalScale().y, 1.0f);
    sequence->Kill();
    EXPECT_FALSE(sequence->IsActive());
}

TEST(TweeningTest, ASequenceEndsWhenEveryMemberLostItsTarget) {
    GameObject* site = GameObject::Create("Site");
    auto sequence = Tweening::CreateSequence();
    sequence->Append(Tweening::PunchScale(site->transform(), {0, 1, 0}, 0.5f)).AppendInterval(1.0f);
    sequence->SetLoops(-1);
    Tweening::Update(0.1f);
    EXPECT_TRUE(sequence->IsActive());
    engine::Object::DestroyImmediate(site);
    // The sequence loops without end and also holds an interval that has no target, so it is the
    // loss of its one member's target that must end it.
    Tweening::Update(0.1f);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(Tweening::PlayingCount(), 0);
}

TEST(TweeningTest, FloatTweensAMaterialParameterAndFramesDriveTweens) {
    engine::Material material("M");
    const int id = engine::Shader::PropertyToID("_Validate");
    material.SetFloat(id, 1.0f);
    auto tween = Tweening::Float(&material, id, 0.0f, 1.0f);
    tween->SetEase(Ease::Linear);
    EXPECT_EQ(tween->PropertyId(), id);
    engine::EngineLoop::Step(30, 1.0 / 60.0);  // half a second of frames
    // 30 frames of 1/60 s take the value from 1 to about 0.5; the tolerance of 0.02 is a little
    // more than one frame's change of 0.0167. The 40 frames that follow make about 1.17 s in all,
    // past the end.
    EXPECT_NEAR(material.GetFloat(id), 0.5f, 0.02f);
    engine::EngineLoop::Step(40, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(material.GetFloat(id), 0.0f);
}

TEST(TweeningTest, ANullTargetGivesAKilledTween) {
    // The caller still gets an object back, so it can be queried like any other tween.
    auto tween = Tweening::LocalMove(nullptr, {1, 1, 1}, 1.0f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(Tweening::PlayingCount(), 0);
}

// The camera's view switch: a delayed world move with snapped values, and beside it, inserted at a
// time, a shortest turn and the camera's floats.
TEST(TweeningTest, InsertedTweensRunBesideTheAppendedOnesFromTheirTime) {
    GameObject* holder = GameObject::Create("Holder");
    auto* camera = GameObject::Create("Camera", holder->transform())->AddComponent<engine::Camera>();
    holder->transform()->SetPosition({0, 0, 0});
    holder->transform()->SetEulerAngles({0, 350, 0});
    camera->SetFieldOfView(60);
    auto sequence = Tweening::CreateSequence();
    auto move = Tweening::Move(holder->transform(), {10.4f, 0, 0}, 1.0f, true);
    // Inside the sequence the delay takes up time of its own: the move waits from 0 to 1 s and
    // runs from 1 to 2 s, which gives the sequence its duration of 2 s.
    move->SetEase(Ease::Linear).SetDelay(1.0f);
    sequence->Append(move);
    // From 350 to 10 degrees the short way is 20 degrees forward, so halfway, at 0.5 s, the angle
    // is 360, the same as 0.
    auto turn = Tweening::Rotate(holder->transform(), {0, 10, 0}, 1.0f);
    turn->SetEase(Ease::Linear);
    sequence->Insert(0.0f, turn);
    auto fov = Tweening::FieldOfView(camera, 40, 1.0f);
    fov->SetEase(Ease::Linear);
    // Insert places the tween at a time counted from the start of the sequence and pushes nothing
    // back: the field of view changes from 1 to 2 s, beside the move.
    sequence->Insert(1.0f, fov);
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.0f);

    Tweening::Update(0.5f);
    // The turn goes the short way, through 0 (not back through 180), and nothing else started.
    EXPECT_NEAR(std::fmod(holder->transform()->EulerAngles().y + 360.0f, 360.0f), 0.0f, 0.01f);
    ExpectNear(holder->transform()->Position(), {0, 0, 0});
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 60.0f);

    Tweening::Update(1.0f);  // 1.5 s: half of the move and of the field of view
    EXPECT_FLOAT_EQ(holder->transform()->Position().x, 5.0f) << "5.2 snapped to whole units";
    EXPECT_NEAR(camera->FieldOfView(), 50.0f, 1e-3f);

    // 2.5 s in all, beyond the 2 s length. Snapping holds at the end too: x is 10, not the 10.4
    // that was asked for.
    Tweening::Update(1.0f);
    EXPECT_TRUE(sequence->IsComplete());
    EXPECT_FLOAT_EQ(holder->transform()->Position().x, 10.0f);
    EXPECT_NEAR(holder->transform()->EulerAngles().y, 10.0f, 0.01f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40.0f);
}

TEST(TweeningTest, AnAddedCompletionRunsAfterTheOneSet) {
    auto* t = GameObject::Create("View")->transform();
    std::vector<std::string> calls;
    auto tween = Tweening::Move(t, {1, 0, 0}, 0.5f);
    tween->OnComplete([&] { calls.push_back("maker"); });
    // Adds to the callback already set instead of replacing it, so both run, the set one first.
    tween->AddOnComplete([&] { calls.push_back("caller"); });
    Tweening::Update(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"maker", "caller"}));
}

}  // namespace
}  // namespace airport::platform
