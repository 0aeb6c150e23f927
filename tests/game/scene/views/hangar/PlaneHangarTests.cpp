// The plane hangar's scene and its orbit camera: one load however often asked, the airport hidden
// and shown again, the model on the stand (one instance, parked, painted at show and on change),
// the staff, and the camera's drag, release, pinch, settle and UI test.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Camera.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/Livery.h"
#include "game/data/config/PlaneHangarCameraInfo.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/core/GameData.h"
#include "game/scene/views/aircraft/AircraftAnimatorManager.h"
#include "game/scene/views/aircraft/AircraftVisual.h"
#include "game/scene/views/hangar/PlaneHangarCameraController.h"
#include "game/scene/views/hangar/PlaneHangarScene.h"
#include "game/services/startup/GameDataInitializer.h"

namespace airport {
namespace {

using engine::ui::Touch;
using engine::ui::TouchPhase;

// Kept for the test's length (a rig holds a pointer to them).
const PlaneHangarCameraInfo& Settings(bool allowZoom) {
    // The vector holds pointers, so when it grows the settings themselves stay in place and
    // references returned earlier remain valid.
    static std::vector<std::unique_ptr<PlaneHangarCameraInfo>> kept;
    auto& info = *kept.emplace_back(std::make_unique<PlaneHangarCameraInfo>());
    info._allowZoom = allowZoom;
    // Each row gives the haul, the starting zoom, the range the zoom settles into, and the wider
    // pair of limits a pinch may reach. General aviation has no row, which a later test relies on.
    info._planeHangarCameraZoomInfo = {{HaulType::ShortHaul, 30, {20, 40}, 15, 45},
                                       {HaulType::MediumHaul, 50, {40, 60}, 35, 65},
                                       {HaulType::LongHaul, 70, {60, 80}, 55, 85}};
    return info;
}

// Builds a pivot with the controller and a camera as its child. No haul is chosen yet: a test that
// needs zoom values must call UpdateCameraParameters itself.
PlaneHangarCameraController* Rig(const PlaneHangarCameraInfo& info) {
    engine::GameObject* pivot = engine::GameObject::Create("Pivot");
    // Kept inactive while the camera and settings are assigned, so the controller does not start
    // with empty pointers.
    pivot->SetActive(false);
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera", pivot->transform());
    cameraObject->transform()->SetLocalPosition({0, 40, -40});
    auto* controller = pivot->AddComponent<PlaneHangarCameraController>();
    controller->_mainCamera = cameraObject->AddComponent<engine::Camera>();
    controller->_planeHangarCameraInfo = &info;
    pivot->SetActive(true);
    engine::EngineLoop::Step(1, 1.0 / 60.0);  // its Start
    return controller;
}

// The finger's id is 0 each time, so successive calls describe one finger moving.
Touch At(float x, float y, TouchPhase phase, engine::Vector2 delta = {}) { return Touch{0, {x, y}, delta, phase}; }

TEST(HangarCamera, ADragBeforeAnyModelIsShownLeavesTheRotationFinite) {
    const PlaneHangarCameraInfo& info = Settings(false);
    PlaneHangarCameraController* rig = Rig(info);
    // UpdateCameraParameters is deliberately not called, so the drag runs with no zoom settings
    // loaded.
    rig->Step({At(100, 100, TouchPhase::Began)}, 0.016f, false);
    rig->Step({At(160, 130, TouchPhase::Moved)}, 0.016f, false);
    const engine::Quaternion q = rig->transform()->Rotation();
    // A division by an unset zoom would show up here as an infinity or NaN in the quaternion.
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
}

TEST(HangarCamera, PitchStaysInItsRangeAndReleaseKeepsTheLastHorizontalDirection) {
    const PlaneHangarCameraInfo& info = Settings(false);
    PlaneHangarCameraController* rig = Rig(info);
    rig->UpdateCameraParameters(HaulType::ShortHaul);
    struct Case {
        const char* name;
        float dx, dy;
        // A vertical drag has no horizontal sign of its own, so its expected value repeats that of
        // the case before it.
        float lastDirection;  // after the release
    };
    // Each drag starts where the last ended; the pitch adds dy / 5 and is clamped to [-44, 40].
    const Case cases[] = {
        {"drag right", 50, 0, 1},
        {"purely vertical up, far", 0, 1000, 1},
        {"drag left", -50, 0, -1},
        {"purely vertical down, far", 0, -2000, -1},
    };
    // One rig goes through all the cases, so pitch and direction carry over and the order of the
    // rows matters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig->Step({At(500, 500, TouchPhase::Began)}, 0.016f, false);
        // Touching down stops the automatic turn; lifting the finger, checked below, starts it
        // again.
        EXPECT_FALSE(rig->AutoRotation());
        rig->Step({At(500 + c.dx, 500 + c.dy, TouchPhase::Moved)}, 0.016f, false);
        rig->Step({At(500 + c.dx, 500 + c.dy, TouchPhase::Ended)}, 0.016f, false);
        EXPECT_TRUE(rig->AutoRotation());
        EXPECT_EQ(rig->LastDirection(), c.lastDirection);
        EXPECT_GE(rig->Pitch(), info.MinXRotation());
        EXPECT_LE(rig->Pitch(), info.MaxXRotation());
    }
    // The range checks above would also pass for a pitch that never moved. This one shows that the
    // last far drag, dy = -2000, really reached the upper limit.
    EXPECT_FLOAT_EQ(rig->Pitch(), info.MaxXRotation());
}

TEST(HangarCamera, PinchPassesTheRangeUpToThePinchLimitsThenSettles) {
    struct Case {
        const char* name;
        // Governs the pinch alone: the wheel test zooms with this set to false.
        bool allowZoom;
        float spread;  // fingers' distance change (apart: closer)
        // Two values, because a pinch may pass the normal range while the fingers are down and is
        // brought back once they lift. A spread of 10 moves the zoom by 2, so 200 would take 30 to
        // -10, and the pinch limit stops it at 15.
        float duringPinch, afterRelease;
    };
    const Case cases[] = {
        {"apart, past the minimum", true, 200, 15, 20},
        {"together, past the maximum", true, -200, 45, 40},
        {"small pinch inside the range", true, 10, 28, 28},
        {"zoom off: only a twist", false, 200, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlaneHangarCameraInfo& info = Settings(c.allowZoom);
        PlaneHangarCameraController* rig = Rig(info);
        rig->UpdateCameraParameters(HaulType::ShortHaul);  // base 30, range 20..40, pinch 15..45
        const float half = c.spread / 2;
        // Positions are those after the move, and position minus delta gives where each finger
        // was: 400 and 600. With a spread of 200 the fingers end at 300 and 700, so their distance
        // grows from 200 to 400.
        rig->Step({Touch{0, {400 - half, 300}, {-half, 0}, TouchPhase::Moved}, Touch{1, {600 + half, 300}, {half, 0}, TouchPhase::Moved}},
                  0.016f, false);
        EXPECT_NEAR(rig->ZoomValue(), c.duringPinch, 1e-3);
        // A frame with no touches counts as the release and settles the zoom: 15 rises to 20 and
        // 45 falls to 40, while 28 is already in range and stays.
        rig->Step({}, 0.016f, false);
        EXPECT_NEAR(rig->ZoomValue(), c.afterRelease, 1e-3);
        // The camera's target keeps y at the zoom and z at its negative, so it moves along a fixed
        // 45 degree line.
        EXPECT_NEAR(rig->NewZoom().y, c.afterRelease, 1e-3);
        EXPECT_NEAR(rig->NewZoom().z, -c.afterRelease, 1e-3);
    }
}

TEST(HangarCamera, TheWheelZoomsWithinThePinchRangeSettlesWhenZoomingOutAndNotOverTheUi) {
    struct Case {
        const char* name;
        // Wheel steps applied one after another with no frame between them; a positive step lowers
        // the zoom value.
        std::vector<float> wheel;
        bool overUi;
        float zoom;
    };
    // Short haul: base 30, range 20..40, pinch 15..45.
    const Case cases[] = {
        {"towards the aircraft", {4}, false, 26},
        {"in past the range, up to the pinch limit", {12, 12}, false, 15},
        {"out past the range: settled at its end", {-30}, false, 40},
        {"over the UI: nothing", {4}, true, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaneHangarCameraController* rig = Rig(Settings(false));
        rig->UpdateCameraParameters(HaulType::ShortHaul);
        // Two steps of 12 would take 30 to 6 and stop at the pinch limit of 15, as zooming in does
        // not settle here. The step of -30 would give 60 and is settled to 40 within the same
        // call.
        for (float wheel : c.wheel) rig->HandleEditorZoom(wheel, c.overUi);
        EXPECT_NEAR(rig->ZoomValue(), c.zoom, 1e-3);
        if (!c.overUi) {
            EXPECT_NEAR(rig->NewZoom().z, -c.zoom, 1e-3);
        }
    }
    // The next frame without a touch settles a closer zoom back into the range.
    PlaneHangarCameraController* rig = Rig(Settings(false));
    rig->UpdateCameraParameters(HaulType::ShortHaul);
    // 30 - 14 = 16 lies between the pinch limit of 15 and the range's minimum of 20, so the call
    // leaves it there and the next frame has to lift it to 20.
    rig->HandleEditorZoom(14, false);
    rig->Step({}, 0.016f, false);
    EXPECT_NEAR(rig->ZoomValue(), 20, 1e-3);
}

TEST(HangarCamera, AFirstTouchOverTheUiNeitherTurnsNorStopsTheAutomaticTurn) {
    const PlaneHangarCameraInfo& info = Settings(false);
    PlaneHangarCameraController* rig = Rig(info);
    rig->UpdateCameraParameters(HaulType::MediumHaul);
    const engine::Quaternion before = rig->NewRotation();
    // The last argument says that the pointer is over the UI, so this touch must not take hold of
    // the camera, nor may the move that follows it.
    rig->Step({At(100, 100, TouchPhase::Began)}, 0.016f, true);
    rig->Step({At(300, 400, TouchPhase::Moved)}, 0.016f, true);
    EXPECT_TRUE(rig->AutoRotation());
    // A pitch of 0 also matters to the yaw formula below, which reads the angle from y and w alone
    // and so holds for a turn about the vertical axis.
    EXPECT_FLOAT_EQ(rig->Pitch(), 0);
    // Two frames of the automatic turn: 2 × 0.05 degrees the initial way (-1).
    const auto yaw = [](engine::Quaternion q) { return 2.0 * std::atan2(double(q.y), double(q.w)) * 180.0 / 3.14159265358979; };
    // The tolerance of 0.01 is smaller than one frame's 0.05 degrees, so a turn that ran for just
    // one of the two frames would fail.
    EXPECT_NEAR(yaw(rig->NewRotation()) - yaw(before), -0.1, 0.01);
}

TEST(HangarCamera, ZoomSettingsByHaulAndGeneralAviationKeepsTheLastOnes) {
    const PlaneHangarCameraInfo& info = Settings(false);
    PlaneHangarCameraController* rig = Rig(info);
    rig->UpdateCameraParameters(HaulType::LongHaul);
    EXPECT_EQ(rig->ZoomValue(), 70);
    rig->Step({At(1, 1, TouchPhase::Began)}, 0.016f, false);  // a zoom target moved away
    // With no row for this haul the long-haul values must remain: zoom 70 and range 60 to 80.
    rig->UpdateCameraParameters(HaulType::GeneralAviation);
    EXPECT_EQ(rig->ZoomValue(), 70);
    EXPECT_EQ(rig->MinZoom(), 60);
    EXPECT_EQ(rig->MaxZoom(), 80);
    // An unknown haul value is refused with an exception and does not fall back to the last
    // settings as general aviation does.
    EXPECT_THROW(rig->UpdateCameraParameters(static_cast<HaulType>(9)), std::out_of_range);
}

class HangarScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The pack has to be loaded first: both the camera settings and the aircraft models below
        // are looked up in it.
        ASSERT_TRUE(LoadContentPackIntoGameData(testing::DefaultContentRoot().string()).ok);
        info_ = ContentPack::Current()->Get<PlaneHangarCameraInfo>();
        ASSERT_NE(info_, nullptr);
        ASSERT_EQ(info_->_planeHangarCameraZoomInfo.size(), 3u);
        // Gives the scene its camera settings before a test loads it.
        PlaneHangarScene::Install(info_);
        // Its active state shows whether the airport is hidden: off while the hangar is loaded, on
        // again after the unload.
        player_ = engine::GameObject::Create("Player");
        narrow_ = GameData::GetAircraft("aircraft_model_narrowbody_180");
        regional_ = GameData::GetAircraft("aircraft_model_regional_72");
        ASSERT_TRUE(narrow_ && regional_);
    }
    // Null when the display object cannot be found, so a test should assert the result before
    // using it.
    PlaneHangarAircraftInstantiator* Instantiator() const {
        engine::GameObject* display = engine::GameObject::Find("DisplayModel");
        return display ? display->GetComponent<PlaneHangarAircraftInstantiator>() : nullptr;
    }
    // Returns -1 when there is no stand, so a missing scene cannot pass for an empty stand, which
    // gives 0.
    int ModelsOnStand() const {
        engine::GameObject* stand = engine::GameObject::Find("AircraftPosition");
        return stand ? stand->transform()->ChildCount() : -1;
    }
    const PlaneHangarCameraInfo* info_ = nullptr;
    engine::GameObject* player_ = nullptr;
    AircraftModel* narrow_ = nullptr;
    AircraftModel* regional_ = nullptr;
};

TEST_F(HangarScene, LoadsOnceHidesTheAirportAndUnloadsOnce) {
    int loads = 0;
    // The count is read without stepping a frame, so the first load must report during Subscribe.
    // The second request must not report a load of its own.
    PlaneHangarScene::LoadScene().Subscribe([&loads](const rx::Unit&) { ++loads; });
    PlaneHangarScene::LoadScene().Subscribe([&loads](const rx::Unit&) { ++loads; });  // a double tap
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(PlaneHangarScene::IsLoaded());
    EXPECT_FALSE(player_->ActiveSelf());
    ASSERT_NE(engine::Camera::Main(), nullptr);
    EXPECT_EQ(engine::Camera::Main()->gameObject()->Name(), "PlaneHangarCamera");
    auto* staff = engine::GameObject::Find("HangarEmployees");
    ASSERT_NE(staff, nullptr);

    int unloads = 0;
    // The same rule the other way round: the second unload finds nothing loaded and stays silent.
    PlaneHangarScene::UnloadScene().Subscribe([&unloads](const rx::Unit&) { ++unloads; });
    PlaneHangarScene::UnloadScene().Subscribe([&unloads](const rx::Unit&) { ++unloads; });
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(PlaneHangarScene::IsLoaded());
    EXPECT_TRUE(player_->ActiveSelf());
}

TEST_F(HangarScene, OneModelAtATimeParkedAndPaintedAtShowAndOnChange) {
    // The livery is chosen before the scene and the model exist, so the first model must pick it
    // up as it is shown.
    PlaneHangarScene::SelectedSkin().SetValue(narrow_->DefaultLivery());
    PlaneHangarScene::LoadScene().Subscribe([](const rx::Unit&) {});
    PlaneHangarAircraftInstantiator* instantiator = Instantiator();
    ASSERT_NE(instantiator, nullptr);
    PlaneHangarScene::SelectedModel().SetValue(narrow_);
    PlaneHangarScene::SelectedModel().SetValue(narrow_);  // the same model: nothing new
    // Setting the model twice still gives one instance. This counter keeps running as models are
    // replaced, while ModelsOnStand gives what is there now.
    EXPECT_EQ(instantiator->InstantiatedCount(), 1);
    EXPECT_EQ(ModelsOnStand(), 1);
    auto* visual = instantiator->_currentDisplayedModel->GetComponentInChildren<AircraftVisual>(true);
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->AssociatedLivery, narrow_->DefaultLivery());
    auto* animator = instantiator->_currentDisplayedModel->GetComponentInChildren<AircraftAnimatorManager>(true);
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentStatus(), AircraftStatus::None);

    Livery* horizon = narrow_->Liveries()[1];
    ASSERT_NE(horizon, nullptr);
    // The visual pointer taken earlier is checked again afterwards, so the change must repaint the
    // standing model and not build another.
    PlaneHangarScene::SelectedSkin().SetValue(horizon);
    EXPECT_EQ(visual->AssociatedLivery, horizon);

    // The second instance must replace the first at once: the count rises to 2 while the stand
    // still holds one child, with no frame run in between.
    PlaneHangarScene::SelectedModel().SetValue(regional_);
    EXPECT_EQ(instantiator->InstantiatedCount(), 2);
    EXPECT_EQ(ModelsOnStand(), 1);
    // A null model clears the stand.
    PlaneHangarScene::SelectedModel().SetValue(nullptr);
    EXPECT_EQ(ModelsOnStand(), 0);
    PlaneHangarScene::UnloadScene().Subscribe([](const rx::Unit&) {});
}

TEST_F(HangarScene, StaffCountAndWalk) {
    // The number of staff need only lie within its limits, so several loads are tried; each round
    // unloads again so that the next one starts afresh.
    for (int run = 0; run < 12; ++run) {
        PlaneHangarScene::LoadScene().Subscribe([](const rx::Unit&) {});
        engine::EngineLoop::Step(1, 1.0 / 60.0);  // the handler spawns at its Start
        engine::GameObject* staff = engine::GameObject::Find("HangarEmployees");
        ASSERT_NE(staff, nullptr);
        EXPECT_GE(staff->transform()->ChildCount(), PlaneHangarEmployeesHandler::kMinEmployees);
        EXPECT_LE(staff->transform()->ChildCount(), PlaneHangarEmployeesHandler::kMaxEmployees);
        PlaneHangarScene::UnloadScene().Subscribe([](const rx::Unit&) {});
    }
    engine::GameObject* member = engine::GameObject::Create("Member");
    // No frame is stepped after this, so the walker moves by the direct Walk calls alone.
    auto* walker = member->AddComponent<PlaneHangarEmployeeBehavior>();
    walker->_destination = {PlaneHangarScene::kCenterX + 10, PlaneHangarScene::kFloorY, PlaneHangarScene::kCenterZ};
    walker->_hasDestination = true;
    member->transform()->SetPosition({PlaneHangarScene::kCenterX, PlaneHangarScene::kFloorY, PlaneHangarScene::kCenterZ});
    walker->Walk(1.0f);
    // One second covers 4 units of the 10. The next second brings it to 8, still 2 away, and the
    // half second adds the last 2.
    EXPECT_NEAR(member->transform()->Position().x, PlaneHangarScene::kCenterX + 4, 1e-3);
    walker->Walk(1.0f);
    walker->Walk(0.5f);  // lands within 1 unit: a new destination next frame
    EXPECT_FALSE(walker->_hasDestination);
    // Arrival just clears the destination; it takes this further call to choose a new one.
    walker->Walk(1.0f);
    EXPECT_TRUE(walker->_hasDestination);
    const engine::Vector3 d = walker->_destination;
    EXPECT_EQ(d.y, PlaneHangarScene::kFloorY);
    // The new destination must lie on the floor within 100 units of the centre, measured in x and
    // z; the small margin allows for float rounding.
    EXPECT_LE(std::hypot(d.x - PlaneHangarScene::kCenterX, d.z - PlaneHangarScene::kCenterZ), 100.0f + 1e-3f);
}

}  // namespace
}  // namespace airport
