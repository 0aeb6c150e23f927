// The touch controller, fed touches frame by frame through the UI input as the window and a phone
// give them: taps and holds, pinches with their limits and elastic return, twists, the bounded
// pan and the deselection rule.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Mathf.h"
#include "engine/Physics.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/placement/BuildablePlacer.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/views/camera/CameraRigFixture.h"
#include "game/scene/views/camera/DeviceCamera.h"
#include "game/services/tutorial/GameInteractions.h"

namespace airport::testing {
namespace device_camera_tests {

using engine::Vector2;
using engine::Vector3;
using engine::ui::Input;

class Touches : public CameraRig {
protected:
    void SetUp() override {
        CameraRig::SetUp();
        Ready();
        CameraBuilder().touchTap = [this](const engine::Ray&) { ++taps_; };
        CameraBuilder().touchHold = [this](const engine::Ray&) { ++holds_; };
        // The first one-finger move after the controller is made is dropped: spend it.
        Down(0, {640, 360});
        Move(0, {660, 360});
        Up(0, {660, 360});
        taps_ = holds_ = 0;
    }
    static void Step(double dt = kFrame) { engine::EngineLoop::Step(1, dt); }
    static void Down(int finger, Vector2 at, double dt = kFrame) {
        Input::QueuePointerDown(at, finger);
        Step(dt);
    }
    static void Move(int finger, Vector2 at, double dt = kFrame) {
        Input::QueuePointerMove(at, finger);
        Step(dt);
    }
    static void Up(int finger, Vector2 at, double dt = kFrame) {
        Input::QueuePointerUp(at, finger);
        Step(dt);
    }
    // Both fingers in one frame.
    static void Two(bool down, Vector2 a, Vector2 b, double dt = kFrame) {
        if (down) {
            Input::QueuePointerDown(a, 1);
            Input::QueuePointerDown(b, 2);
        } else {
            Input::QueuePointerMove(a, 1);
            Input::QueuePointerMove(b, 2);
        }
        Step(dt);
    }
    static void LiftTwo(Vector2 a, Vector2 b) {
        Input::QueuePointerUp(a, 1);
        Input::QueuePointerUp(b, 2);
        Step();
    }
    DeviceCamera& Device() const { return *rig_->Device(); }

    int taps_ = 0, holds_ = 0;
};

TEST_F(Touches, ATapEndsWithinTwoTenthsOfASecondAfterALastMoveOfAtMostSeven) {
    struct Case {
        int stillFrames;  // frames of 0.01 s after the move
        float lastMove;
        bool tap;
    };
    for (const Case c : {Case{18, 6, true}, Case{19, 6, false}, Case{5, 8, false}, Case{5, 1.5f, true}}) {
        taps_ = 0;
        Down(0, {400, 300}, 0.01);
        Move(0, {400 + c.lastMove, 300}, 0.01);  // 0.01 s, counted
        for (int i = 0; i < c.stillFrames; ++i) Step(0.01);
        Up(0, {400 + c.lastMove, 300}, 0.01);
        EXPECT_EQ(taps_, c.tap ? 1 : 0) << c.stillFrames << " frames, last move " << c.lastMove;
    }
}

TEST_F(Touches, AStillFingerStartsTheHoldAfterTwoTenthsOfASecond) {
    const Vector3 before = Holder()->Position();
    Down(0, {400, 300}, 0.05);
    // 1.5 a frame counts as still; each still frame checks the time before adding its own.
    for (int i = 0; i < 5; ++i) Move(0, {400.0f + 1.5f * (i + 1), 300}, 0.05);
    EXPECT_EQ(holds_, 0) << "at most 0.2 s";
    Move(0, {409, 300}, 0.05);
    EXPECT_EQ(holds_, 1);
    EXPECT_EQ(Holder()->Position(), before) << "a still finger pans nothing";
    Up(0, {409, 300});
}

TEST_F(Touches, APinchZoomsFromItsSecondFrameAndEveryReversalCostsAFrame) {
    const Vector3 forward = Holder()->Forward();
    Two(true, {500, 360}, {700, 360});
    std::vector<float> moved;  // along the view axis, each frame
    const auto frame = [&](float half) {
        const Vector3 before = Holder()->Position();
        Two(false, {600 - half, 360}, {600 + half, 360});
        moved.push_back(Vector3::Dot(Holder()->Position() - before, forward));
    };
    frame(110);  // spreading, first frame: nothing
    frame(120);  // zoom in: 20 × frame time × 2 × 3.5 outside
    frame(110);  // reversal: nothing
    frame(100);  // zoom out: five times outside
    LiftTwo({500, 360}, {700, 360});
    ASSERT_EQ(moved.size(), 4u);
    const float step = 20.0f * static_cast<float>(kFrame) * 2.0f;
    EXPECT_FLOAT_EQ(moved[0], 0.0f);
    EXPECT_NEAR(moved[1], step * 3.5f, 1e-3f);
    EXPECT_FLOAT_EQ(moved[2], 0.0f);
    EXPECT_NEAR(moved[3], -step * 5.0f, 1e-3f);
}

TEST_F(Touches, ZoomingInStopsFiftyBelowTheZoomInHeightAndSpringsBackWhenTheFingersLift) {
    // Exterior zoom-in height 100: put the holder at 50.
    Holder()->SetPosition(Holder()->Position() + Holder()->Forward() * ((Holder()->Position().y - 50.0f) / -Holder()->Forward().y));
    ASSERT_NEAR(Holder()->Position().y, 50.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Device().ZoomPercentage(), 1.0f) << "1 while past the zoom-in height";
    Two(true, {500, 360}, {700, 360});
    Two(false, {490, 360}, {710, 360});
    const Vector3 held = Holder()->Position();
    Two(false, {480, 360}, {720, 360});
    EXPECT_EQ(Holder()->Position(), held) << "no step at or below the zoom-in height - 50";
    LiftTwo({480, 360}, {720, 360});
    // Back along the view axis at 200 × 2 units a second outside, until above the zoom-in height.
    const Vector3 before = Holder()->Position();
    Step();
    EXPECT_NEAR(Vector3::Distance(Holder()->Position(), before), 200.0f * 2.0f * static_cast<float>(kFrame), 1e-3f);
    EXPECT_NEAR(Vector3::Dot(Holder()->Position() - before, Holder()->Forward()), -8.0f, 1e-3f);
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_GT(Holder()->Position().y, 100.0f);
    const Vector3 settled = Holder()->Position();
    Step();
    EXPECT_EQ(Holder()->Position(), settled);
}

float Yaw(const engine::Transform* t) { return t->EulerAngles().y; }

TEST_F(Touches, SlowTwistsAddUpPastHalfADegreeAndASuddenOneTurnsAtMostFortyFive) {
    const auto twist = [&](float degrees, float& from) {
        const float r = 100.5f;
        from += degrees * engine::Mathf::Deg2Rad;
        Input::QueuePointerMove({600 + r * std::cos(from), 360 + r * std::sin(from)}, 2);
        Step();
    };
    float angle = 0;
    Two(true, {600, 360}, {700, 360});
    // A first move of the second finger, away from the first: the twist is detected, no angle yet.
    Input::QueuePointerMove({700.5f, 360}, 2);
    Step();
    const float yaw0 = Yaw(Holder());
    twist(0.3f, angle);
    EXPECT_NEAR(Yaw(Holder()), yaw0, 1e-4f) << "0.3 degrees: below the minimum";
    twist(0.3f, angle);
    const float turned = engine::Mathf::DeltaAngle(yaw0, Yaw(Holder()));
    EXPECT_NEAR(std::abs(turned), 0.6f * static_cast<float>(kFrame) * 10.0f, 2e-3f);
    const float yaw1 = Yaw(Holder());
    twist(90, angle);
    EXPECT_NEAR(std::abs(engine::Mathf::DeltaAngle(yaw1, Yaw(Holder()))), 45.0f * static_cast<float>(kFrame) * 10.0f, 2e-3f);
    // The other way turns the other way.
    const float yaw2 = Yaw(Holder());
    twist(-10, angle);
    EXPECT_LT(engine::Mathf::DeltaAngle(yaw2, Yaw(Holder())) * turned, 0.0f);
    LiftTwo({600, 360}, {700, 360});
}

TEST_F(Touches, APanWithASelectionClearsItThenTheNextStepMovesNothingAndTheThirdMoves) {
    engine::GameObject* object = engine::GameObject::Create("Selected");
    auto* focusable = object->AddComponent<FocusableObject>();
    focusable->SetIsSelectable(true);
    ObjectFocuser::SetObjectSelected(focusable);
    rig_->FreezePlayerCameraActions(false);
    Down(0, {600, 360});
    std::vector<Vector3> positions{Holder()->Position()};
    for (int i = 1; i <= 3; ++i) {
        Move(0, {600.0f + 20.0f * i, 360});
        positions.push_back(Holder()->Position());
    }
    Up(0, {660, 360});
    EXPECT_EQ(ObjectFocuser::ObjectSelected().Value(), nullptr);
    // (The follow of the selection moves the holder in depth in the first frame; the pan is across.)
    EXPECT_FLOAT_EQ(positions[1].x, positions[0].x);
    EXPECT_FLOAT_EQ(positions[2].x, positions[1].x);
    // Dragging right moves the holder left (the ground follows the finger), by 20 × speed × frame time.
    EXPECT_LT(positions[3].x, positions[2].x);
    const float z = Device().ZoomPercentage();
    const float v = 60.0f + (30.0f - 60.0f) * z;
    EXPECT_NEAR(positions[2].x - positions[3].x, 20.0f * v * static_cast<float>(kFrame), 1e-2f);
}

TEST_F(Touches, BeyondTheAirfieldInDepthOnlyAPanBackLongerThanTwoTenthsIsAllowed) {
    // The screen centre beyond the box's far side (z > 300), within its width.
    Holder()->SetPosition(Holder()->Position() + Vector3{0, 0, 420});
    const Vector3 start = Holder()->Position();
    Down(0, {600, 360});
    Move(0, {600, 300});  // dragging down: the camera goes farther (+z)
    EXPECT_EQ(Holder()->Position(), start) << "further away is refused";
    Move(0, {600, 302});  // back, but too short: 2 × 60 × 0.02 = 2.4 ... at full zoom-out; shorter here
    const Vector3 afterShort = Holder()->Position();
    Move(0, {600, 340});  // back, long enough
    EXPECT_LT(Holder()->Position().z, afterShort.z);
    Up(0, {600, 340});
    // A pan of 2 pixels moves 2 × v × 0.02; with v at most 60 that is 2.4, so try a smaller speed.
    config_->devicePanSpeedExterior = 3;  // 2 px: 0.12 at full zoom-out, below 0.2
    Holder()->SetPosition(start);
    Down(0, {600, 360});
    Move(0, {600, 363});
    EXPECT_EQ(Holder()->Position(), start) << "a pan back of at most 0.2 is refused outside the box";
    Up(0, {600, 363});
}

TEST_F(Touches, ForcedZoomOutRefusesWithinTenOfTheZoomOutHeightAndNothingMovesWithoutAuthorization) {
    // Exterior zoom-out height 800; the holder looks down at 45 degrees.
    Holder()->SetPosition({0, 770, -770});
    EXPECT_TRUE(Device().ForcedZoomOut(10));  // to about 777
    EXPECT_NEAR(Holder()->Position().y, 770 + 10 * std::sqrt(0.5f), 1e-2f);
    EXPECT_FALSE(Device().ForcedZoomOut(20));  // to about 791: within 10
    EXPECT_NEAR(Holder()->Position().y, 770 + 10 * std::sqrt(0.5f), 1e-2f);
    EXPECT_NEAR(Device().ZoomPercentage(), (777.0710f - 800.0f) / (100.0f - 800.0f), 1e-5f);

    GameInteractions::CameraControlInteraction().Authorized().SetValue(false);
    const Vector3 held = Holder()->Position();
    Down(0, {600, 360});
    Move(0, {700, 360});
    Up(0, {700, 360});
    Two(true, {500, 360}, {700, 360});
    Two(false, {450, 360}, {750, 360});
    Two(false, {400, 360}, {800, 360});
    LiftTwo({400, 360}, {800, 360});
    EXPECT_EQ(Holder()->Position(), held);
    EXPECT_EQ(taps_, 0);
}

// A tap through the game's own placer hooks selects the world object its ray hits; then the
// camera follows it, and a pinch ends the follow.
TEST_F(Touches, ATapSelectsTheObjectUnderTheFingerAndTheCameraFollowsIt) {
    CameraBuilder() = savedHooks_;
    // The placer sets the tap's hook when it wakes, with the selectable layers it casts at.
    BuildablePlacer::CreateInScene();
    const Vector3 at = rig_->GetCurrentPlanarProjectionOfViewportCenter() + Vector3{60, 0, 30};
    engine::GameObject* body = engine::GameObject::Create("Passenger");
    body->transform()->SetPosition(at);
    engine::GameObject* model = engine::GameObject::Create("Model", body->transform());
    model->SetLayer(8);
    model->AddComponent<engine::SphereCollider>()->SetRadius(4);
    auto* focusable = body->AddComponent<FocusableObject>();
    focusable->SetIsSelectable(true);
    focusable->_targetZoomDistance = 150;
    const Vector3 screen = Cam()->WorldToScreenPoint(at + Vector3{0, 0.5f, 0});
    Down(0, {screen.x, screen.y});
    Up(0, {screen.x, screen.y});
    ASSERT_EQ(ObjectFocuser::ObjectSelected().Value(), focusable);
    Frames(3.0);
    EXPECT_NEAR(ViewportOf(at).x, 0.5f, 0.02f);
    EXPECT_NEAR(ViewportOf(at).y, 0.5f, 0.02f);
    Two(true, {500, 360}, {700, 360});
    Two(false, {490, 360}, {710, 360});
    Two(false, {480, 360}, {720, 360});
    LiftTwo({480, 360}, {720, 360});
    EXPECT_EQ(ObjectFocuser::ObjectSelected().Value(), nullptr);
    EXPECT_EQ(rig_->SelectableToFollow(), nullptr);
}

// A drag of the held buildable begun off the UI goes on over a UI graphic (the buildable's own
// menu follows it and would catch the finger); a pan stops there.
TEST_F(Touches, AHeldBuildablesDragGoesOnOverTheUiWhereAPanStops) {
    int drags = 0;
    CameraBuilder().buildableBeingPlaced = [] { return true; };
    CameraBuilder().cursorOverEquipment = [](const engine::Ray&) { return true; };
    CameraBuilder().touchMoveWithInfrastructure = [&drags](const engine::Ray&) { ++drags; };
    engine::GameObject* ui = engine::GameObject::Create("Menu");
    auto* rect = ui->AddComponent<engine::ui::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->anchoredPosition = {760, 300};
    rect->sizeDelta = {120, 120};
    ui->AddComponent<engine::ui::Canvas>();
    ui->AddComponent<engine::ui::Image>()->raycastTarget = true;

    Down(0, {640, 360});
    for (const float x : {680.0f, 720.0f, 780.0f, 820.0f, 860.0f}) Move(0, {x, 360});
    EXPECT_EQ(drags, 5) << "every move drags, over the graphic (780 to 860) too";
    Up(0, {860, 360});
    // Without a held buildable the graphic keeps the camera still: the pan stops over it.
    CameraBuilder().buildableBeingPlaced = [] { return false; };
    Down(0, {640, 360});
    Move(0, {700, 360});
    const Vector3 before = rig_->_cameraHolder->Position();
    Move(0, {780, 360});
    Move(0, {820, 360});
    EXPECT_EQ(rig_->_cameraHolder->Position(), before);
    Up(0, {820, 360});
    engine::Object::DestroyImmediate(ui);
}

}  // namespace device_camera_tests
}  // namespace airport::testing
