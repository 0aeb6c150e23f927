// Cost of one frame of the desktop window over the starting airport with 1,000 passengers: what
// engine::Window does after each frame of the game (collect the scene's shapes and the UI tree, then
// draw them with SDL's 2D renderer and show them), on SDL's screenless "dummy" video driver, whose
// renderer is SDL's software one (a desktop's accelerated renderer draws faster; the collection
// costs the same).
//
// The scene is the default pack's starting airport as the game shows it: each default buildable's
// stand-in shapes at its place, the terminal floor's navigation mesh, one aircraft standing on the
// passenger ramp, the HUD's top bar, and the passengers spread over the terminal floor, each moved a
// little every frame. "Collect" measures the engine's side alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/NavMesh.h"
#include "engine/Transform.h"
#include "engine/render/SceneDrawCollector.h"
#include "engine/render/UiDrawCollector.h"
#include "engine/render/Window.h"
#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/data/config/GridInfo.h"
#include "game/simulation/passengers/TerminalFloor.h"
#include "game/screens/hud/GameHud.h"
#include "game/scene/views/StandInModels.h"
#include "engine/render/DeveloperView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/IconTable.h"
#include "game/scene/views/aircraft/AircraftModelTemplates.h"

extern "C" airport::engine::IWindowBackend* airport_create_window_backend();

namespace airport {
namespace {

constexpr int kPassengers = 1000;

std::string ContentRoot() { return AIRPORT_SOURCE_CONTENT_DIR; }

class StartingAirportScene {
public:
    StartingAirportScene() {
        // Each run of a benchmark starts from a fresh process state (the previous run's scene goes).
        RuntimeRegistry::ResetAll();
        engine::Debug::SetStandardErrorEnabled(false);
        engine::Debug::SetMinimumLevel(engine::LogType::Error);
        if (const ContentPackLoadResult loaded = LoadContentPackIntoGameData(ContentRoot()); !loaded.ok)
            throw std::runtime_error("content pack: " + loaded.error);
        ContentPack& content = *ContentPack::Current();
        const DefaultBuildables& defaults = *content.Get<BuilderConfigInfo>()->DefaultBuildables();
        engine::Vector3 ramp, floorCentre;
        for (const DefaultBuildable& item : defaults.Items()) {
            if (!item.Configuration()) continue;
            engine::GameObject* object = engine::GameObject::Create(item.Configuration()->Id());
            object->transform()->SetPosition(item.DefaultPosition());
            object->transform()->SetRotation(item.WorldRotation());
            StandInModels::ForBuildable(*object, *item.Configuration());
            if (item.Kind() == BuildableTemplateKind::Ramp) ramp = item.DefaultPosition();
        }
        auto floor = TerminalFloor::BuildStartingTerminal(defaults, *content.Get<GridInfo>());
        if (!floor.mesh) throw std::runtime_error("terminal floor: " + floor.error);
        for (const auto& source : floor.mesh->Sources())
            if (source.shape == engine::NavMeshBuildSourceShape::Floor) {
                floorCentre = source.center;
                floorHalf_ = {source.size.x * 0.45f, 0, source.size.y * 0.45f};
                break;
            }
        engine::NavMesh::SetSurface(std::move(floor.mesh));
        engine::GameObject* aircraft = engine::GameObject::Create("Aircraft default_contract");
        aircraft->transform()->SetPosition(ramp);
        StandInModels::ForAircraft(*aircraft);
        GameHud::CreateInScene(nullptr);
        for (int i = 0; i < kPassengers; ++i) {
            engine::GameObject* passenger = engine::GameObject::Create("Passenger " + std::to_string(i));
            StandInModels::ForPassenger(*passenger);
            passengers_.push_back(passenger->transform());
        }
        centre_ = floorCentre;
        Move(0);
    }
    ~StartingAirportScene() { RuntimeRegistry::ResetAll(); }

    // Every passenger on its own small circle over the floor, a step further each frame.
    void Move(int frame) {
        for (std::size_t i = 0; i < passengers_.size(); ++i) {
            const float u = static_cast<float>(i % 40) / 40.0f * 2.0f - 1.0f;
            const float v = static_cast<float>(i / 40) / 25.0f * 2.0f - 1.0f;
            const float a = 0.1f * static_cast<float>(frame) + static_cast<float>(i);
            passengers_[i]->SetPosition({centre_.x + u * floorHalf_.x + std::cos(a), 0, centre_.z + v * floorHalf_.z + std::sin(a)});
        }
    }

private:
    std::vector<engine::Transform*> passengers_;
    engine::Vector3 centre_, floorHalf_;
};

// Opens the window (on SDL's dummy driver) and times one frame of the moving scene an iteration;
// null, with the benchmark skipped, when no window opens.
std::unique_ptr<engine::Window> RunWindowFrames(benchmark::State& state, StartingAirportScene& scene) {
    std::string error;
    auto window = engine::Window::Open(std::unique_ptr<engine::IWindowBackend>(airport_create_window_backend()), engine::WindowSettings{}, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return nullptr;
    }
    int frame = 0;
    for (auto _ : state) {
        scene.Move(++frame);
        window->AfterFrame();
    }
    return window;
}

void BM_WindowFrame(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    StartingAirportScene scene;
    // The window goes before the scene it reads.
    const auto window = RunWindowFrames(state, scene);
    if (!window) return;
    state.counters["shapes"] = static_cast<double>(window->List().shapes.size());
    state.counters["ui_texts"] = static_cast<double>(window->List().uiTexts.size());
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

// A popup's worth of the look over the same scene: a centred panel of twenty icons (glyphs of the
// icon table) and ten texts with inline sprites, the HUD's status bar drawn (the debug overlay on),
// and the aircraft on the ramp as its model's low-poly template (range 1) or as the single stand-in
// box (range 0, models off): the ratio of the two is the models' cost.
void BM_WindowFrameLook(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    StartingAirportScene scene;
    engine::DeveloperView::Set(true);
    IconTable::InstallLooks(*ContentPack::Current());
    if (state.range(0) == 1)
        for (const AircraftModel* model : ContentPack::Current()->All<AircraftModel>()) {
            engine::GameObject* aircraft = engine::Instantiate(AircraftModelTemplates::For(*model));
            aircraft->transform()->SetPosition({100, 0, 470});
            break;
        }
    engine::GameObject* popup = engine::GameObject::Create("Popup");
    popup->AddComponent<engine::ui::Canvas>()->sortingOrder = 20;
    auto* panelRect = popup->AddComponent<engine::ui::RectTransform>();
    panelRect->anchorMin = panelRect->anchorMax = panelRect->pivot = {0.5f, 0.5f};
    panelRect->sizeDelta = {760, 520};
    popup->AddComponent<engine::ui::Image>()->color = {0.1f, 0.12f, 0.16f, 1};
    const char* icons[] = {"Icons/SP_Icon_Fuel", "Icons/SP_Icon_Catering", "Miniatures/SP_Miniature_shop", "SP_Logo_HZN", "Icons/SP_Icon_Lock"};
    for (int i = 0; i < 20; ++i) {
        engine::GameObject* icon = engine::GameObject::Create("Icon", popup->transform());
        auto* rect = icon->AddComponent<engine::ui::RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
        rect->anchoredPosition = {20.0f + 36.0f * static_cast<float>(i), -20};
        rect->sizeDelta = {32, 32};
        icon->AddComponent<engine::ui::Image>()->sprite = icons[i % 5];
    }
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* line = engine::GameObject::Create("Line", popup->transform());
        auto* rect = line->AddComponent<engine::ui::RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
        rect->anchoredPosition = {20, -70.0f - 30.0f * static_cast<float>(i)};
        rect->sizeDelta = {700, 28};
        auto* text = line->AddComponent<engine::ui::Text>();
        text->fontSize = 18;
        text->SetText("<sprite=0 tint=1> 1,234 a day <sprite=3> 200 / 600 <sprite=8> line " + std::to_string(i));
    }
    const auto window = RunWindowFrames(state, scene);
    if (!window) return;
    state.counters["shapes"] = static_cast<double>(window->List().shapes.size());
    state.counters["ui_rects"] = static_cast<double>(window->List().uiRects.size());
}
BENCHMARK(BM_WindowFrameLook)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WindowFrameCollect(benchmark::State& state) {
    StartingAirportScene scene;
    engine::DrawList list;
    int frame = 0;
    for (auto _ : state) {
        scene.Move(++frame);
        engine::SceneDrawCollector::Collect(list);
        engine::UiDrawCollector::Collect(list, 1280, 720);
        benchmark::DoNotOptimize(list.shapes.data());
    }
    state.counters["shapes"] = static_cast<double>(list.shapes.size());
}
BENCHMARK(BM_WindowFrameCollect)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace airport
