#pragma once
// A camera rig over a small airport: the airfield box 1000 by 600 about the origin, the terminal
// box 200 by 100 about (0, 0, 500), a 1280 by 720 screen, settings of round numbers, and the game
// ready once Ready() is called. The builder's hooks are the test's own and put back afterwards.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Camera.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/data/config/PlayerCameraInfo.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/camera/CameraBuilderHooks.h"
#include "game/scene/views/camera/PlayerCamera.h"
#include "platform/tweening/Tweening.h"

namespace airport::testing {

inline std::unique_ptr<PlayerCameraInfo> TestCameraInfo() {
    auto c = engine::ScriptableObject::CreateInstance<PlayerCameraInfo>();
    c->startingCameraPosition = {0, 900, -900};
    c->startingCameraRotation = {45, 0, 0};
    c->exteriorCameraPosition = {0, 400, -400};
    c->exteriorCameraRotation = {45, 0, 0};
    c->interiorCameraPosition = {0, 150, 350};
    c->interiorCameraRotation = {45, 0, 0};
    c->cameraFieldOfViewExterior = 40;
    c->cameraFieldOfViewInterior = 30;
    c->cameraClippingPlaneNearExterior = 1;
    c->cameraClippingPlaneFarExterior = 4000;
    c->cameraClippingPlaneNearInterior = 2;
    c->cameraClippingPlaneFarInterior = 2000;
    c->devicePanSpeedExterior = 60;
    c->devicePanSpeedInterior = 30;
    c->deviceZoomSpeedInterior = 2;
    c->zoomInMaxValueOnDevice = 40;
    c->zoomOutMaxValueOnDevice = 300;
    c->zoomInMaxValueExteriorOnDevice = 100;
    c->zoomOutMaxValueExteriorOnDevice = 800;
    c->deviceRotateSpeed = 10;
    c->keyboardPanSpeedExterior = 100;
    c->keyboardPanSpeedInterior = 50;
    c->mousePanSpeedExterior = 1;
    c->mousePanSpeedInterior = 1;
    c->editorZoomSpeedExterior = 600;
    c->editorZoomSpeedInterior = 300;
    c->mouseRotateSpeed = 30;
    c->canPan = c->canZoom = c->canRotate = true;
    return c;
}

class CameraRig : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 50.0;

    void SetUp() override {
        savedHooks_ = CameraBuilder();
        CameraBuilder() = CameraBuilderHooks{};
        engine::ui::Screen::SetResolution(1280, 720);
        config_ = TestCameraInfo();
        rig_ = PlayerCamera::CreateRig(config_.get(), engine::Bounds({0, -0.5f, 0}, {1000, 1, 600}),
                                       engine::Bounds({0, -0.5f, 500}, {200, 1, 100}), {0, 0, 500});
    }
    void TearDown() override { CameraBuilder() = savedHooks_; }

    // The game becomes ready and the start-up switch plays to its end (1 s delay + 0.7 s).
    void Ready(bool playStartUpSwitch = true) {
        GameInitializationStatus::TagGameAsReady();
        if (playStartUpSwitch) Frames(2.0);
    }
    static void Frames(double seconds) { engine::EngineLoop::Step(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
    engine::Transform* Holder() const { return rig_->_cameraHolder; }
    engine::Camera* Cam() const { return rig_->MainCamera(); }
    engine::Vector2 ViewportOf(engine::Vector3 world) const {
        const engine::Vector3 v = Cam()->WorldToViewportPoint(world);
        return {v.x, v.y};
    }

    CameraBuilderHooks savedHooks_;
    std::unique_ptr<PlayerCameraInfo> config_;
    PlayerCamera* rig_ = nullptr;
};

}  // namespace airport::testing
