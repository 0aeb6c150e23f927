// The scene's models drawn by the window library. An aircraft of the default pack drawn by the window library (SDL's screenless "dummy" driver)
// through a camera over its ramp, as the airfield shows it: its low-poly model covers more of the
// window than the grey box of its fuselage it replaced, and shows at least three colours (the
// livery's, the wings' and the engines' or the cockpit's, each in its lit shades). Each service's
// vehicle shows its own shape: two colours at least, and no two kinds drawn alike.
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
#include "game/scene/views/aircraft/AircraftModelTemplates.h"

extern "C" airport::engine::IWindowBackend* airport_create_window_backend();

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
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::unique_ptr<engine::IWindowBackend> backend(airport_create_window_backend());
    engine::WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    const std::string opened = backend->Open(settings);
    if (previous) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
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
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::unique_ptr<engine::IWindowBackend> backend(airport_create_window_backend());
    engine::WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    const std::string opened = backend->Open(settings);
    if (previous) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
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

}  // namespace aircraft_model_screenshot_tests
}  // namespace airport
