// The mouse-and-keyboard controllers: the keyboard and middle-button pans, the wheel zoom with the
// deselection rule, the right-button turn, and the free orbit camera's switches and orbit point.
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/views/camera/CameraRigFixture.h"
#include "game/scene/views/camera/EditorCamera.h"

namespace airport::testing {
namespace editor_camera_tests {

using engine::Input;
using engine::KeyCode;
using engine::Vector3;

class Editor : public CameraRig {
protected:
    void SetUp() override {
        CameraRig::SetUp();
        Ready();
        rig_->FreezePlayerCameraActions(true);  // the touch controller stays out of it
        config_->horizontalAxis = "Horizontal";
        config_->verticalAxis = "Vertical";
        config_->scrollWheel = "Mouse ScrollWheel";
        config_->mousePanKey = static_cast<int>(KeyCode::Mouse2);
        config_->mouseRotateKey = static_cast<int>(KeyCode::Mouse1);
        editor_ = std::make_unique<EditorCamera>(Cam(), config_.get(), Holder(), engine::Bounds({0, -0.5f, 0}, {1000, 1, 600}),
                                                 engine::Bounds({0, -0.5f, 500}, {200, 1, 100}), rig_->_terminalCenter);
    }
    // One frame of the controller with this frame's input; the input's one-frame changes go after.
    void Frame() {
        engine::EngineLoop::Step(1, kFrame);
        editor_->EditorCameraUpdate();
        Input::NextFrame();
    }
    std::unique_ptr<EditorCamera> editor_;
};

TEST_F(Editor, TheKeyboardPansInTheYawFrameAndTheWheelZoomsAlongTheViewAxis) {
    const Vector3 start = Holder()->Position();
    Input::SetKey(KeyCode::D, true);
    Frame();
    Input::SetKey(KeyCode::D, false);
    EXPECT_NEAR(Holder()->Position().x - start.x, 100.0f * static_cast<float>(kFrame), 1e-3f);
    EXPECT_NEAR(Holder()->Position().y, start.y, 1e-4f);
    const Vector3 before = Holder()->Position();
    Input::AddMouseScroll({0, 1});
    Frame();
    EXPECT_NEAR(Vector3::Dot(Holder()->Position() - before, Holder()->Forward()), 600.0f * static_cast<float>(kFrame), 1e-3f);
}

TEST_F(Editor, AScrollWithASelectionClearsItAndNeitherItNorTheNextZooms) {
    engine::GameObject* object = engine::GameObject::Create("Selected");
    auto* focusable = object->AddComponent<FocusableObject>();
    focusable->SetIsSelectable(true);
    ObjectFocuser::SetObjectSelected(focusable);
    const Vector3 start = Holder()->Position();
    Input::AddMouseScroll({0, 1});
    Frame();
    EXPECT_EQ(ObjectFocuser::ObjectSelected().Value(), nullptr);
    EXPECT_EQ(Holder()->Position(), start);
    Input::AddMouseScroll({0, 1});
    Frame();
    EXPECT_EQ(Holder()->Position(), start);
    Input::AddMouseScroll({0, 1});
    Frame();
    EXPECT_NE(Holder()->Position(), start);
}

TEST_F(Editor, WithTheMiddleButtonHeldAndTheMouseStillTheRightButtonTurnsNothing) {
    Input::SetMousePosition({600, 300, 0});
    Frame();
    const float yaw = Holder()->EulerAngles().y;
    Input::SetMouseButton(2, true);
    Input::SetMouseButton(1, true);
    Frame();  // still: no pan and no turn
    EXPECT_FLOAT_EQ(Holder()->EulerAngles().y, yaw);
    Input::SetMouseButton(2, false);
    Input::SetMousePosition({640, 300, 0});
    Frame();  // the right button alone turns about the ground under the centre
    EXPECT_NE(Holder()->EulerAngles().y, yaw);
    Input::SetMouseButton(1, false);
    // The middle button pans (the ground follows the mouse), within the airfield's box.
    const Vector3 before = Holder()->Position();
    Input::SetMouseButton(2, true);
    Input::SetMousePosition({700, 300, 0});
    Frame();
    EXPECT_NE(Holder()->Position(), before);
    Input::SetMouseButton(2, false);
    // ForcedZoomOut has no limit.
    const float y = Holder()->Position().y;
    editor_->ForcedZoomOut(5000);
    EXPECT_GT(Holder()->Position().y, y + 3000);
    EXPECT_FLOAT_EQ(editor_->ZoomPercentage(), 0.0f);
}

TEST_F(Editor, TheOrbitCameraHonoursItsSwitchesAndOrbitsTheOriginWithoutGround) {
    engine::GameObject* object = engine::GameObject::Create("LayoutCamera");
    object->SetActive(false);
    auto* orbit = object->AddComponent<EditorLDCamera>();
    orbit->_playerCamera = Cam();
    orbit->_cameraConfig = config_.get();
    orbit->_cameraHolder = Holder();
    orbit->_worldGroundLayerMask = 1 << 30;  // no ground on that layer
    object->SetActive(true);
    EXPECT_EQ(orbit->OrbitPosition(), (Vector3{0, 0, 0}));
    orbit->_worldGroundLayerMask = engine::LayerMask::GetMask({"Ground"});
    EXPECT_NEAR(orbit->OrbitPosition().y, 0.0f, 1e-3f);
    // canPan off: neither the keyboard nor the mouse key pans.
    config_->canPan = false;
    const Vector3 start = Holder()->Position();
    Input::SetKey(KeyCode::D, true);
    engine::EngineLoop::Step(1, kFrame);
    Input::SetKey(KeyCode::D, false);
    EXPECT_EQ(Holder()->Position(), start);
    config_->canPan = true;
    Input::SetKey(KeyCode::D, true);
    engine::EngineLoop::Step(1, kFrame);
    Input::SetKey(KeyCode::D, false);
    EXPECT_NEAR(Holder()->Position().x - start.x, 50.0f * static_cast<float>(kFrame), 1e-3f) << "always the interior speed";
}

}  // namespace editor_camera_tests
}  // namespace airport::testing
