// The camera rig: start-up, view switches, transitions to a point, the builder's transition and
// its spawn rules, and the follow of a selected object.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Debug.h"
#include "engine/FixedUpdate.h"
#include "engine/Input.h"
#include "engine/ui/Input.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/views/camera/CameraRigFixture.h"
#include "game/scene/views/camera/DeviceCamera.h"
#include "game/data/orvelle/ScreenElement.h"
#include "platform/messenger/Messenger.h"

namespace airport::testing {
namespace player_camera_tests {

using engine::Vector2;
using engine::Vector3;

// Compares axis by axis, so a point may be off by up to eps on x, y and z at once. The checks are
// non-fatal: a miss is recorded and the calling test goes on.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-2f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Counts the SwitchView broadcasts sent while it is in scope. The listener holds this object's
// address, so a copied or moved counter would leave it counting into the wrong place. The
// destructor takes the listener off, so that a later broadcast cannot write to a counter that is
// gone.
struct SwitchCount {
    int n = 0;
    platform::ListenerId id = platform::Messenger::AddListener<>(BroadcastEvents::SwitchView, [this] { ++n; });
    ~SwitchCount() { platform::Messenger::RemoveListener(BroadcastEvents::SwitchView, id); }
};

TEST_F(CameraRig, StartUpTakesTheStartingPoseThenPlaysTheExteriorSwitchThatShowsTheHomepage) {
    // The capture and the counter have to exist before Ready(false), because the created message
    // is logged during that call and a start-up broadcast could come as early.
    engine::LogCapture log;
    SwitchCount switches;
    Ready(false);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, DeviceCamera::kCreatedMessage));
    ExpectNear(Holder()->Position(), config_->startingCameraPosition);
    EXPECT_TRUE(rig_->IsSwitchingView().Value());
    EXPECT_TRUE(rig_->Frozen());
    Frames(0.5);
    // Only the move waits for the 1 s delay; the field of view has started.
    ExpectNear(Holder()->Position(), config_->startingCameraPosition);
    // Strictly between 60 and 40 half a second in: the tween has left its start and not yet
    // reached its end, while the holder has not moved at all.
    EXPECT_LT(Cam()->FieldOfView(), 60.0f);
    EXPECT_GT(Cam()->FieldOfView(), 40.0f);
    // Together with the first 0.5 s this makes 1.8 s, enough for the 1 s delay and the move after
    // it.
    Frames(1.3);
    ExpectNear(Holder()->Position(), config_->exteriorCameraPosition);
    EXPECT_NEAR(Cam()->FieldOfView(), 40.0f, 1e-3f);
    EXPECT_NEAR(Cam()->FarClipPlane(), 4000.0f, 1e-2f);
    EXPECT_FALSE(rig_->IsSwitchingView().Value());
    EXPECT_FALSE(rig_->Frozen());
    EXPECT_EQ(switches.n, 0) << "the start-up switch broadcasts nothing";
    EXPECT_TRUE(UIManager::HomePageElement().IsVisible().Value());
}

// A window opened while the opening sweep plays (the hangar's key at the first frames) keeps the
// screen when the sweep ends: the homepage is not laid over it.
TEST_F(CameraRig, AWindowOpenedDuringTheOpeningSweepKeepsTheScreen) {
    Ready(false);
    // Half a second in, the opening switch is still waiting to move the camera, so the window
    // opens before the switch has ended. The 1.3 s further down then carries the test past that
    // end, the moment at which the homepage would otherwise be shown.
    Frames(0.5);
    Orvelle::ScreenElement window(&UIManager::ScreenStack(), "Window");
    window.OpenInNewFlow(ScreenLayer::WindowWithHeader);
    Frames(1.3);
    EXPECT_FALSE(rig_->IsSwitchingView().Value());
    EXPECT_TRUE(window.IsVisible().Value());
    EXPECT_FALSE(UIManager::HomePageElement().IsVisible().Value());
    // The element is a local that was opened on the shared screen stack, so it is closed while it
    // still exists.
    window.Close();
}

TEST_F(CameraRig, TheUiManagersSwitchBroadcastsOnceAndASwitchAskedWhileOnePlaysChangesNothing) {
    Ready();
    UIManager::Start();
    SwitchCount switches;
    ASSERT_TRUE(UIManager::IsExteriorView().Value());
    // The view flag flips as soon as the switch is accepted, not when the camera arrives. From
    // then until the end of the switch a further request returns null and leaves the flag as it
    // is.
    auto first = UIManager::SwitchGameView();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(UIManager::IsExteriorView().Value());
    EXPECT_TRUE(rig_->IsSwitchingView().Value());
    EXPECT_EQ(UIManager::SwitchGameView(), nullptr);
    EXPECT_FALSE(UIManager::IsExteriorView().Value()) << "no view change while switching";
    Frames(0.8);
    // Two requests were made but one was accepted, so a count of 2 would mean that the refused
    // request had broadcast as well.
    EXPECT_EQ(switches.n, 1);
    EXPECT_TRUE(UIManager::HomePageElement().IsVisible().Value()) << "back with the end of the switch";
    ExpectNear(Holder()->Position(), config_->interiorCameraPosition);
    EXPECT_NEAR(Cam()->NearClipPlane(), 2.0f, 1e-3f);
    EXPECT_FALSE(rig_->IsSwitchingView().Value());
}

TEST_F(CameraRig, TheVKeySwitchesTheView) {
    Ready();
    // The key goes down before the step so that this frame sees the press. NextFrame then ends the
    // one-frame input state, and the key is released before the longer run so that it cannot ask
    // for another switch.
    engine::Input::SetKey(engine::KeyCode::V, true);
    engine::EngineLoop::Step(1, kFrame);
    engine::Input::NextFrame();
    engine::Input::SetKey(engine::KeyCode::V, false);
    EXPECT_FALSE(UIManager::IsExteriorView().Value());
    EXPECT_TRUE(rig_->IsSwitchingView().Value());
    Frames(0.8);
    ExpectNear(Holder()->Position(), config_->interiorCameraPosition);
}

TEST_F(CameraRig, ASecondInteriorSwitchGivesNoneAndStillEndsATransition) {
    Ready();
    rig_->MoveCameraToTarget({400, 0, 200});
    ASSERT_TRUE(rig_->InTransition());
    ASSERT_NE(rig_->SwitchCameraToInteriorView(0.7f, 0.0f), nullptr);
    // Puts a transition in place between the two switch calls, so that the second one has
    // something to end although it returns null. No frame runs in this test: the first switch is
    // still playing at the end, which is why the rig stays frozen.
    rig_->LetsMove(nullptr, nullptr);
    EXPECT_EQ(rig_->SwitchCameraToInteriorView(0.7f, 0.0f), nullptr);
    EXPECT_FALSE(rig_->InTransition());
    EXPECT_TRUE(rig_->Frozen());
}

TEST_F(CameraRig, ADelayedInteriorSwitchHoldsEveryTweenUntilItsDelay) {
    Ready();
    const float fov = Cam()->FieldOfView();
    const Vector3 start = Holder()->Position();
    // Duration 0.5 s after a delay of 1 s. At 0.9 s nothing may have changed, the field of view
    // included, unlike the start-up switch, whose field of view does not wait. At 1.6 s the whole
    // switch, due to end at 1.5 s, is over.
    rig_->SwitchCameraToInteriorView(0.5f, 1.0f);
    Frames(0.9);
    EXPECT_FLOAT_EQ(Cam()->FieldOfView(), fov);
    ExpectNear(Holder()->Position(), start);
    Frames(0.7);
    EXPECT_NEAR(Cam()->FieldOfView(), 30.0f, 1e-3f);
    ExpectNear(Holder()->Position(), config_->interiorCameraPosition);
}

TEST_F(CameraRig, APointNearTheCentreStartsNoTransitionAndOneOutsideIsBroughtToTheCentre) {
    Ready();
    struct Case {
        Vector2 viewport;
        bool moves;
    };
    // The cases sit on both sides of a box from 0.35 to 0.65 on each viewport axis. (0.3502,
    // 0.6498) is inside by 0.0002 and starts nothing; (0.349, 0.5) is outside on x alone and (0.5,
    // 0.66) on y alone, so one axis outside is enough. The small margins leave room for rounding
    // when the point is projected to the ground and back.
    for (const Case c : {Case{{0.3502f, 0.6498f}, false}, Case{{0.5f, 0.5f}, false}, Case{{0.349f, 0.5f}, true},
                         Case{{0.5f, 0.66f}, true}, Case{{0.9f, 0.1f}, true}}) {
        const Vector3 start = Holder()->Position();
        // The ground point depends on where the camera stands now, so it is worked out anew for
        // each case, before the move.
        const Vector3 point = rig_->GetWorldPositionAtViewportPoint(c.viewport);
        rig_->MoveCameraToTarget(point);
        EXPECT_EQ(rig_->InTransition(), c.moves) << c.viewport.x << ", " << c.viewport.y;
        if (!c.moves) continue;
        EXPECT_FLOAT_EQ(rig_->SmoothDampDuration(), 0.5f);
        EXPECT_FLOAT_EQ(rig_->TransitionSmoothTime(), 0.2f);
        Frames(0.6);
        EXPECT_FALSE(rig_->InTransition());
        // Smooth damp at 0.2 s covers most of the way in 0.5 s; the point is near the centre.
        const Vector2 now = ViewportOf(point);
        EXPECT_NEAR(now.x, 0.5f, 0.08f);
        EXPECT_NEAR(now.y, 0.5f, 0.08f);
        EXPECT_NEAR(Holder()->Position().y, start.y, 1e-3f) << "a transition keeps the height";
        // Puts the camera back so that the next case starts from the same pose and not from
        // wherever this transition ended.
        Holder()->SetPosition(start);
    }
}

TEST_F(CameraRig, WhileASwitchPlaysTouchesAndTheFollowMoveNothing) {
    Ready();
    UIManager::SwitchGameView();
    engine::ui::Input::QueuePointerDown({600, 300});
    engine::EngineLoop::Step(1, kFrame);
    // A step after each queued move gives the drag separate frames: the pointer goes from 600 to
    // 800 in five moves of 40. If the switch did not shut touches out, this drag could shift the
    // camera away from the interior pose checked at the end.
    for (int i = 0; i < 5; ++i) {
        engine::ui::Input::QueuePointerMove({600.0f + 40.0f * (i + 1), 300});
        engine::EngineLoop::Step(1, kFrame);
    }
    engine::ui::Input::QueuePointerUp({800, 300});
    Frames(0.7);
    ExpectNear(Holder()->Position(), config_->interiorCameraPosition, 0.5f);
}

// The builder's transition. A fake buildable and area: the hooks say what they are.
struct Spawned {
    std::vector<Vector3> points;
};

TEST_F(CameraRig, ABoardingDeskGoesToTheFirstRampLackingDesks) {
    Ready();
    int fakeDesk = 0;
    // The int only lends its address as an identity. The hooks answer every question about the
    // buildable here, so code reached from this test must not read a member through the pointer.
    Buildable* desk = reinterpret_cast<Buildable*>(&fakeDesk);
    // Compares addresses, so the second fake buildable further down is not a desk and takes the
    // path to the area's centre.
    CameraBuilder().isBoardingDesk = [desk](const Buildable* b) { return b == desk; };
    CameraBuilder().areaCenter = [](const BuilderArea*) { return std::optional<Vector3>(Vector3{-300, 0, 0}); };
    // One desk is enough for a short haul ramp, while long and medium haul need two. The first two
    // ramps are complete, the third has one of two and is chosen. The fourth has no desk at all
    // but comes later, so the order of the list decides and not how many desks are missing.
    CameraBuilder().ramps = [] {
        return std::vector<CameraRampDesks>{{HaulType::ShortHaul, 1, {0, 0, 0}},   // has its desk
                                            {HaulType::LongHaul, 2, {50, 0, 0}},   // has both
                                            {HaulType::MediumHaul, 1, {200, 0, 100}},  // lacks its second
                                            {HaulType::ShortHaul, 0, {-200, 0, 0}}};
    };
    const Vector3 holderBefore = Holder()->Position();
    // What separates the holder from the ground point under the screen centre. Adding it to a
    // ground point gives the holder position that shows that point in the centre from the same
    // height and angle.
    const Vector3 offset = holderBefore - rig_->GetCurrentPlanarProjectionOfViewportCenter();
    rig_->BuilderTransitionToSpecificArea(nullptr, desk);
    ASSERT_TRUE(rig_->InTransition());
    EXPECT_FLOAT_EQ(rig_->SmoothDampDuration(), 1.5f);
    ExpectNear(rig_->CamTarget(), Vector3{200, 0, 100} + offset, 0.05f);
    // Another buildable goes to its area's centre.
    int other = 0;
    // Asked while the first transition is still under way, so it also shows that a new request
    // replaces the target. No frame has run since the offset was taken, so the offset still holds.
    rig_->BuilderTransitionToSpecificArea(nullptr, reinterpret_cast<Buildable*>(&other));
    ExpectNear(rig_->CamTarget(), Vector3{-300, 0, 0} + offset, 0.05f);
}

TEST_F(CameraRig, TheSpawnRulesOfTheBuilderTransition) {
    Ready();
    int fake = 0;
    Buildable* buildable = reinterpret_cast<Buildable*>(&fake);
    Spawned spawned;
    // Stands in for the real spawn and keeps only the position, which is what the three parts
    // compare.
    CameraBuilder().spawnEquipmentAnimation = [&](Buildable*, Vector3 at) { spawned.points.push_back(at); };
    CameraBuilder().areaCenter = [](const BuilderArea*) { return std::optional<Vector3>(Vector3{100, 0, 50}); };
    // Ground of the buildable's area ("Terrain": the airfield box's tag) under the screen centre
    // already: spawned in the same call, with no transition.
    CameraBuilder().equipmentAreaTag = [](const Buildable*) { return std::string("Terrain"); };
    int fakeArea = 0;
    BuilderArea* area = reinterpret_cast<BuilderArea*>(&fakeArea);
    // Shifts the holder by the wanted ground point minus the current one. If the centre now looked
    // at (10, 0, 20), the shift would be (90, 0, 30), and the centre would then look at (100, 0,
    // 50).
    Holder()->SetPosition(Holder()->Position() + Vector3{100, 0, 50} - rig_->GetCurrentPlanarProjectionOfViewportCenter());
    rig_->BuilderTransitionToSpecificArea(area, buildable);
    EXPECT_FALSE(rig_->InTransition());
    ASSERT_EQ(spawned.points.size(), 1u);
    ExpectNear(spawned.points[0], {100, 0, 50}, 0.05f);

    // Ground of another area on the way, then none under the centre: it goes on until the holder
    // is within a unit of its target and spawns at the area's centre.
    spawned.points.clear();
    // The buildable now wants a tag that the airfield ground does not carry, so passing over that
    // ground must not trigger the spawn.
    CameraBuilder().equipmentAreaTag = [](const Buildable*) { return std::string("Apron"); };
    CameraBuilder().areaCenter = [](const BuilderArea*) { return std::optional<Vector3>(Vector3{3000, 0, 3000}); };
    // One capture serves both remaining parts: it must hold no zone error after the second and
    // must hold one after the third. The two checks therefore cannot change places.
    engine::LogCapture log;
    rig_->BuilderTransitionToSpecificArea(area, buildable);
    ASSERT_TRUE(rig_->InTransition());
    Frames(0.4);
    EXPECT_TRUE(spawned.points.empty());
    // Brings the total to 2.4 s, past the 1.5 s a builder transition is given, so it has ended
    // whichever way it went.
    Frames(2.0);
    EXPECT_FALSE(rig_->InTransition());
    ASSERT_EQ(spawned.points.size(), 1u);
    ExpectNear(spawned.points[0], {3000, 0, 3000});
    EXPECT_FALSE(log.Contains(engine::LogType::Error, PlayerCamera::kNoZoneFoundError));

    // Other ground under the centre all the way, and the target too far to reach in 1.5 s: the
    // error, and the spawn at the area's centre.
    spawned.points.clear();
    engine::GameObject* road = engine::GameObject::Create("Road");
    road->SetLayer(engine::LayerMask::NameToLayer("Ground"));
    road->SetTag("Road");
    road->transform()->SetPosition({0, -2, 0});
    // The box reaches 500000 units each way from the origin, so the centre still has ground under
    // it on the way to x = 200000. Its tag is not the wanted one, which rules out both a match and
    // the case of no ground. Its top lies at y = -1.5.
    road->AddComponent<engine::BoxCollider>()->SetSize({1e6f, 1, 1e6f});
    CameraBuilder().areaCenter = [](const BuilderArea*) { return std::optional<Vector3>(Vector3{200000, 0, 0}); };
    rig_->BuilderTransitionToSpecificArea(area, buildable);
    Frames(1.6);
    EXPECT_FALSE(rig_->InTransition());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, PlayerCamera::kNoZoneFoundError));
    ASSERT_EQ(spawned.points.size(), 1u);
    ExpectNear(spawned.points[0], {200000, 0, 0});
    // The pending buildable has to be let go once it is spawned, or a later transition could spawn
    // it again.
    EXPECT_EQ(rig_->BuildableToSpawn(), nullptr);
}

TEST_F(CameraRig, TheExpansionFocusFreezesAndTheForcedZoomOutStopsAtItsLimit) {
    Ready();
    auto sequence = rig_->MoveCameraToExpansionFocusPoint({200, 0, 100}, 0.3f);
    EXPECT_TRUE(rig_->Frozen());
    Frames(0.4);
    const Vector3 p = Holder()->Position();
    // An exact comparison, since a snapped coordinate has no fraction left. The snap can shift the
    // view by up to half a unit per axis, so the viewport checks below allow 0.01.
    EXPECT_EQ(p.x, std::round(p.x)) << "snapped to whole units";
    const Vector2 v = ViewportOf({200, 0, 100});
    EXPECT_NEAR(v.x, 0.5f, 0.01f);
    EXPECT_NEAR(v.y, 0.5f, 0.01f);
    // The focus froze the player's camera actions, so the freeze is lifted by hand before the zoom
    // is tried.
    rig_->FreezePlayerCameraActions(false);
    auto zoom = rig_->ZoomOutCameraBy(35, 10.0f);
    int steps = 0;
    // The caller drives the zoom: each call does one piece and returns false when there is nothing
    // more to do. The cap of 1000 keeps a zoom that never finishes from hanging the test, and the
    // check after the loop reports it.
    while (zoom() && steps < 1000) {
        engine::EngineLoop::Step(1, kFrame);
        ++steps;
    }
    EXPECT_LT(steps, 1000);
    // The limit is the configured maximum less the margin of 10, and the height must end less than
    // 35 below it. With a maximum of 300, for example, it would have to lie between 255 and 290.
    EXPECT_LT(Holder()->Position().y, config_->zoomOutMaxValueExteriorOnDevice - 10.0f);
    EXPECT_GT(Holder()->Position().y, config_->zoomOutMaxValueExteriorOnDevice - 10.0f - 35.0f);
}

// The follow.
class CameraFollow : public CameraRig {
protected:
    // Builds an object with its framing already set: the viewport point it should appear at and
    // the distance to view it from. It does not select it, so a test can set up several and choose
    // when each is followed.
    FocusableObject* Focusable(Vector3 at, Vector2 viewport, float distance) {
        engine::GameObject* object = engine::GameObject::Create("Followed");
        object->transform()->SetPosition(at);
        auto* focusable = object->AddComponent<FocusableObject>();
        focusable->_viewportPosition = viewport;
        focusable->_targetZoomDistance = distance;
        focusable->SetIsSelectable(true);
        return focusable;
    }
};

TEST_F(CameraFollow, ASelectionIsShownAtItsViewportPointFromItsDistance) {
    Ready();
    for (const bool exterior : {true, false}) {
        // Sets the view flag directly, without SwitchGameView, so the test changes the follow rate
        // without asking for a view switch.
        UIManager::IsExteriorView().SetValue(exterior);
        // Beside the centre's ground point, at about its distance (where the framing is exact).
        const Vector3 at = rig_->GetCurrentPlanarProjectionOfViewportCenter() + Vector3{40, 0, 0};
        FocusableObject* f = Focusable(at, {0.5f, 0.5f}, 200);
        ObjectFocuser::SetObjectSelected(f);
        ASSERT_EQ(rig_->SelectableToFollow(), f);
        // One frame covers rate × frame time of the way.
        const Vector3 target = at + rig_->TargetObjectFollowOffset();
        const Vector3 before = Holder()->Position();
        engine::EngineLoop::Step(1, kFrame);
        // The share of the remaining way covered in one frame: 6 per second outside and 3 inside.
        // With a frame of 0.02 s that would be 0.12 and 0.06.
        const float rate = (exterior ? 6.0f : 3.0f) * static_cast<float>(kFrame);
        ExpectNear(Holder()->Position(), before + (target - before) * rate, 0.05f);
        // Each frame covers a share of what is left, so the distance shrinks exponentially. Even
        // at the slower rate of 3, four seconds leave about e^-12 of it, far below the tolerances.
        Frames(4.0);
        const Vector2 v = ViewportOf(at);
        EXPECT_NEAR(v.x, 0.5f, 0.01f);
        EXPECT_NEAR(v.y, 0.5f, 0.01f);
        EXPECT_NEAR(Vector3::Distance(Holder()->Position(), at), 200.0f, 6.0f);
        // Drops the selection so that the next pass begins with nothing followed.
        ObjectFocuser::ClearSelection(false);
        EXPECT_EQ(rig_->SelectableToFollow(), nullptr);
    }
}

TEST_F(CameraFollow, AFadingObjectIsLetGoOverAHundredAndTwentyFixedStepsAndANewSelectionEndsTheFade) {
    Ready();
    FocusableObject* f = Focusable({0, 0, 0}, {0.5f, 0.5f}, 300);
    ObjectFocuser::SetObjectSelected(f);
    f->FadeSelectable();
    // The fade is measured in fixed steps, not frames or seconds, so the loops below run until the
    // step counter has advanced far enough.
    const int64_t start = engine::FixedUpdate::StepCount();
    while (engine::FixedUpdate::StepCount() - start < 60) engine::EngineLoop::Step(1, 0.02);
    // The offset climbs to 6 in 120 steps, 0.05 a step, which makes 2.95 after 59 steps. The
    // tolerance of 0.06 allows for one step more or less.
    EXPECT_NEAR(rig_->ObjectFollowOutsideSmoothnessOffset(), 6.0f * 59.0f / 120.0f, 0.06f);
    while (engine::FixedUpdate::StepCount() - start < 125) engine::EngineLoop::Step(1, 0.02);
    // Five steps past the end the offset is still 6 and has not run on. That equals the exterior
    // follow rate, so nothing of the rate is left and the camera stands still.
    EXPECT_FLOAT_EQ(rig_->ObjectFollowOutsideSmoothnessOffset(), 6.0f);
    // Stopped: the object moves away, the camera stays.
    const Vector3 held = Holder()->Position();
    f->transform()->SetPosition({100, 0, 0});
    Frames(0.5);
    ExpectNear(Holder()->Position(), held);

    // A fade under way, then another object selected: it is followed at the full rate.
    FocusableObject* a = Focusable({0, 0, 0}, {0.5f, 0.5f}, 300);
    ObjectFocuser::SetObjectSelected(a);
    a->FadeSelectable();
    // Lets the first fade raise the offset above zero, so that the zero expected after the next
    // selection is a real reset.
    Frames(0.4);
    FocusableObject* b = Focusable({-100, 0, 50}, {0.5f, 0.5f}, 300);
    ObjectFocuser::SetObjectSelected(b);
    EXPECT_FLOAT_EQ(rig_->ObjectFollowOutsideSmoothnessOffset(), 0.0f);
    Frames(3.0);
    // Checked again three seconds later, because an old fade that was still running would have
    // raised the offset again after the reset.
    EXPECT_FLOAT_EQ(rig_->ObjectFollowOutsideSmoothnessOffset(), 0.0f);
    const Vector2 v = ViewportOf({-100, 0, 50});
    EXPECT_NEAR(v.x, 0.5f, 0.01f);
}

TEST_F(CameraFollow, ThePassengerIsCentredBackOnlyWhenItIsTheOneFollowed) {
    Ready();
    UIManager::IsExteriorView().SetValue(false);
    const Vector3 at = rig_->GetCurrentPlanarProjectionOfViewportCenter() + Vector3{20, 0, 10};
    FocusableObject* passenger = Focusable(at, {0.3f, 0.6f}, 300);
    FocusableObject* other = Focusable(at + Vector3{-60, 0, 0}, {0.5f, 0.5f}, 300);
    ObjectFocuser::SetObjectSelected(other);
    // The offset belongs to the other object, which is the one followed here. Asking to centre the
    // passenger must leave it as it is.
    const Vector3 offset = rig_->TargetObjectFollowOffset();
    rig_->CenterBackPaxOnScreenIfAny(passenger);
    ExpectNear(rig_->TargetObjectFollowOffset(), offset);
    ObjectFocuser::SetObjectSelected(passenger);
    Frames(4.0);
    // Shown about its viewport point (the framing assumes the object near the centre's depth).
    EXPECT_NEAR(ViewportOf(at).x, 0.3f, 0.05f);
    EXPECT_NEAR(ViewportOf(at).y, 0.6f, 0.05f);
    // The same call as before, but now the passenger is followed, so its place on screen moves
    // from (0.3, 0.6) to the centre. The framing is exact there, hence the tighter tolerance of
    // 0.01.
    rig_->CenterBackPaxOnScreenIfAny(passenger);
    Frames(4.0);
    EXPECT_NEAR(ViewportOf(at).x, 0.5f, 0.01f);
    EXPECT_NEAR(ViewportOf(at).y, 0.5f, 0.01f);
}

}  // namespace player_camera_tests
}  // namespace airport::testing
