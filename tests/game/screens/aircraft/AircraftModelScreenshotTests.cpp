// The scene's models drawn by the window library. An aircraft of the default pack drawn by the window library (SDL's screenless "dummy" driver)
// through a camera over its ramp, as the airfield shows it: its low-poly model covers more of the
// window than the grey box of its fuselage it replaced, and shows at least three colours (the
// livery's, the wings' and the engines' or the cockpit's, each in its lit shades). Each service's
// vehicle shows its own shape: two colours at least, and no two kinds drawn alike. The states drawn:
// an aircraft's open doors and lit cabin while it boards, a fuel truck refuelling and a pushback
// tug pushing each change the picture; a passenger is a figure (its outfit and its head).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawCollector.h"
#include "engine/render/WindowBackend.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/ContentPack.h"
#include "game/scene/views/StandInModels.h"
#include "game/scene/views/aircraft/AircraftAnimatorManager.h"
#include "game/scene/views/aircraft/AircraftModelTemplates.h"
#include "game/scene/views/passengers/PassengerTemplates.h"
#include "game/scene/views/vehicles/VehicleAnimatorManager.h"
#include "game/scene/views/vehicles/VehicleParts.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/support/SimulationTestSupport.h"
#include "game/screens/support/DummyWindow.h"

namespace airport {
namespace aircraft_model_screenshot_tests {

constexpr int kWidth = 640, kHeight = 480;
constexpr engine::DrawColor kGround{92, 128, 78, 255};

struct Shot {
    std::vector<unsigned char> rgba;
    int width = 0, height = 0;
    // The pixels that are not the ground, and their colours (each channel to a step of 32).
    int covered = 0;
    std::set<std::tuple<int, int, int>> colours;
};

Shot Draw(engine::IWindowBackend& backend) {
    engine::DrawList list;
    list.ground = kGround;
    list.debugOverlay = false;
    engine::SceneDrawCollector::Collect(list);
    engine::SceneDrawCollector::Project(list, *engine::Camera::Main(), kWidth, kHeight);
    backend.Draw(list, engine::DrawView{}, true);
    Shot shot;
    EXPECT_TRUE(backend.KeptPixels(shot.rgba, shot.width, shot.height));
    for (size_t i = 0; i + 3 < shot.rgba.size(); i += 4) {
        const int r = shot.rgba[i], g = shot.rgba[i + 1], b = shot.rgba[i + 2];
        if (std::abs(r - kGround.r) + std::abs(g - kGround.g) + std::abs(b - kGround.b) < 12) continue;
        ++shot.covered;
        shot.colours.insert({r / 32, g / 32, b / 32});
    }
    return shot;
}

TEST(AircraftModelScreenshot, TheModelCoversMoreThanItsOldBoxAndShowsThreeColours) {
    std::string opened;
    const std::unique_ptr<engine::IWindowBackend> backend = testing::OpenDummyWindow(kWidth, kHeight, opened);
    if (!opened.empty()) GTEST_SKIP() << "no window: " << opened;

    const auto pack = ContentPack::Load(AIRPORT_SOURCE_CONTENT_DIR);
    const AircraftModel* model = nullptr;
    for (const AircraftModel* candidate : pack->All<AircraftModel>())
        if (candidate->Id() == "aircraft_model_regional_72") model = candidate;
    ASSERT_NE(model, nullptr);

    // The camera over the ramp, as the airfield's, a little to the side.
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->transform()->SetPosition({0, 60, -50});
    cameraObject->transform()->SetEulerAngles({50, 0, 0});
    cameraObject->AddComponent<engine::Camera>()->SetFieldOfView(40);

    engine::GameObject* aircraft = engine::Instantiate(AircraftModelTemplates::For(*model));
    const Shot modelShot = Draw(*backend);
    engine::Object::DestroyImmediate(aircraft);

    // The old stand-in: the fuselage's box alone, in the livery's white.
    const float length = model->Length();
    const float body = std::clamp(length * 0.1f, 1.5f, 6.5f);
    engine::GameObject* holder = engine::GameObject::Create("OldBox");
    StandInModels::AddBox(*holder, "", {0.0f, body * 0.5f + 1.0f, 0.0f}, {body, body, length}, StandInModels::kAircraft);
    const Shot boxShot = Draw(*backend);

    EXPECT_GT(boxShot.covered, 100) << "the box is in view";
    EXPECT_GT(modelShot.covered, boxShot.covered * 3 / 2) << "the model's pixels against the box's";
    EXPECT_GE(modelShot.colours.size(), 3u);
}

TEST(VehicleModelScreenshot, EachServicesVehicleHasItsOwnShape) {
    std::string opened;
    const std::unique_ptr<engine::IWindowBackend> backend = testing::OpenDummyWindow(kWidth, kHeight, opened);
    if (!opened.empty()) GTEST_SKIP() << "no window: " << opened;

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->transform()->SetPosition({6, 10, -8});
    cameraObject->transform()->SetEulerAngles({40, -30, 0});
    cameraObject->AddComponent<engine::Camera>()->SetFieldOfView(40);
    std::vector<Shot> shots;
    for (const VehicleType kind : {VehicleType::FuelTruck, VehicleType::CateringTruck, VehicleType::StairTruck, VehicleType::PushBackTruck,
                                   VehicleType::InspectionCar}) {
        engine::GameObject* vehicle = engine::GameObject::Create("Vehicle");
        StandInModels::ForVehicle(*vehicle, kind);
        shots.push_back(Draw(*backend));
        engine::Object::DestroyImmediate(vehicle);
        EXPECT_GT(shots.back().covered, 500) << static_cast<int>(kind);
        EXPECT_GE(shots.back().colours.size(), 2u) << static_cast<int>(kind);
    }
    for (size_t a = 0; a < shots.size(); ++a)
        for (size_t b = a + 1; b < shots.size(); ++b) {
            int differing = 0;
            for (size_t i = 0; i + 3 < shots[a].rgba.size(); i += 4)
                differing += std::abs(shots[a].rgba[i] - shots[b].rgba[i]) + std::abs(shots[a].rgba[i + 1] - shots[b].rgba[i + 1]) > 30 ? 1 : 0;
            EXPECT_GT(differing, 200) << "kinds " << a << " and " << b << " are drawn alike";
        }
}

// The window library on the dummy driver, or null (the test then skips).
std::unique_ptr<engine::IWindowBackend> OpenBackend(std::string& why) {
    std::unique_ptr<engine::IWindowBackend> backend = testing::OpenDummyWindow(kWidth, kHeight, why);
    if (!why.empty()) backend.reset();
    return backend;
}

// The pixels of two shots that differ clearly.
int Differing(const Shot& a, const Shot& b) {
    int differing = 0;
    for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4)
        differing += std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) + std::abs(a.rgba[i + 2] - b.rgba[i + 2]) > 40 ? 1 : 0;
    return differing;
}

engine::GameObject* SideCamera(engine::Vector3 at, engine::Vector3 euler) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->transform()->SetPosition(at);
    cameraObject->transform()->SetEulerAngles(euler);
    cameraObject->AddComponent<engine::Camera>()->SetFieldOfView(40);
    return cameraObject;
}

struct ServedAircraft : ::testing::Test {
    testing::CurrentPack pack;
    ContractInfo contract{"C1", pack.Model("aircraft_model_regional_72"), "Blue", 500, 2.0, 10};
    PAXFlight flight{"F1", "R1", &contract, 0, 0, 0};
    std::unique_ptr<IEngineAircraft> aircraft = AircraftGenerator::CreateEngineAircraft(flight);
};

// Seen from its door's side (the left, x < 0): waiting for its pushback its doors are shut;
// boarding, the open doors and the lit cabin change the picture.
TEST_F(ServedAircraft, AnAircraftBoardingShowsItsOpenDoorsAndLitCabin) {
    std::string why;
    auto backend = OpenBackend(why);
    if (!backend) GTEST_SKIP() << "no window: " << why;
    const AircraftModel* model = pack.Model("aircraft_model_regional_72");
    ASSERT_NE(model, nullptr);
    engine::GameObject* camera = SideCamera({-30, 14, 0}, {25, 90, 0});
    engine::GameObject* root = engine::Instantiate(AircraftModelTemplates::For(*model));
    auto* animators = root->GetComponent<AircraftAnimatorManager>();
    ASSERT_NE(animators, nullptr);
    // Its lights left off, so only the doors and the cabin differ.
    animators->_aircraftLightManager = nullptr;
    animators->SetNewConfigurationAnimation(AircraftStatus::Pushback);
    const Shot shut = Draw(*backend);
    animators->SetNewConfigurationAnimation(AircraftStatus::Boarding);
    const Shot boarding = Draw(*backend);
    animators->SetNewConfigurationAnimation(AircraftStatus::Pushback);
    const Shot closedAgain = Draw(*backend);
    EXPECT_GT(shut.covered, 2000) << "the aircraft is in view";
    EXPECT_GT(Differing(shut, boarding), 300) << "the doors and the cabin's lights";
    EXPECT_EQ(Differing(shut, closedAgain), 0) << "the doors shut for the pushback";
    engine::Object::DestroyImmediate(root);
    engine::Object::DestroyImmediate(camera);
}

// A fuel truck at work shows its beacon and hose, a pushback tug its beacon and tow bar; idle,
// neither.
TEST_F(ServedAircraft, AFuelTruckRefuellingAndATugPushingLookOtherwiseThanIdle) {
    std::string why;
    auto backend = OpenBackend(why);
    if (!backend) GTEST_SKIP() << "no window: " << why;
    engine::GameObject* camera = SideCamera({9, 10, -9}, {35, -45, 0});
    struct Kind {
        VehicleType type;
        void (*parts)(engine::GameObject&);
    };
    for (const Kind kind : {Kind{VehicleType::FuelTruck, &VehicleParts::AddFuelTruckParts}, Kind{VehicleType::PushBackTruck, &VehicleParts::AddPushbackTruckParts}}) {
        engine::GameObject* vehicle = engine::GameObject::Create("Vehicle");
        kind.parts(*vehicle);
        StandInModels::ForVehicle(*vehicle, kind.type);
        auto* manager = vehicle->GetComponent<VehicleAnimatorManager>();
        ASSERT_NE(manager, nullptr);
        manager->SetVehicleAnimation(VehicleStatus::Available, aircraft.get());
        const Shot idle = Draw(*backend);
        manager->SetVehicleAnimation(VehicleStatus::ActionAtRamp, aircraft.get());
        const Shot working = Draw(*backend);
        manager->SetVehicleAnimation(VehicleStatus::BackToParkingPosition, aircraft.get());
        const Shot back = Draw(*backend);
        EXPECT_GT(Differing(idle, working), 150) << static_cast<int>(kind.type);
        EXPECT_LT(Differing(idle, back), 30) << static_cast<int>(kind.type) << ": its work's look gone on its way back";
        engine::Object::DestroyImmediate(vehicle);
    }
    engine::Object::DestroyImmediate(camera);
}

// A passenger is drawn as a small figure: its outfit's colour round its head's.
TEST(PassengerFigureScreenshot, APassengerShowsItsOutfitAndItsHead) {
    std::string why;
    auto backend = OpenBackend(why);
    if (!backend) GTEST_SKIP() << "no window: " << why;
    engine::GameObject* camera = SideCamera({0, 5, -4}, {50, 0, 0});
    engine::GameObject* passenger = engine::Instantiate(PassengerTemplates::Models().front());
    const Shot shot = Draw(*backend);
    int outfit = 0, head = 0;
    const auto near = [](const unsigned char* p, engine::Color c, float shade) {
        return std::abs(p[0] - c.r * 255 * shade) < 30 && std::abs(p[1] - c.g * 255 * shade) < 30 && std::abs(p[2] - c.b * 255 * shade) < 30;
    };
    for (size_t i = 0; i + 3 < shot.rgba.size(); i += 4) {
        outfit += near(&shot.rgba[i], StandInModels::kPassenger, 1.0f) ? 1 : 0;
        head += near(&shot.rgba[i], StandInModels::kPassengerHead, 1.0f) ? 1 : 0;
    }
    EXPECT_GT(outfit, 100);
    EXPECT_GT(head, 100);
    engine::Object::DestroyImmediate(passenger);
    engine::Object::DestroyImmediate(camera);
}

}  // namespace aircraft_model_screenshot_tests
}  // namespace airport
