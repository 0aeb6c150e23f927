// The airport maintenance window over 500 placed exterior equipment (the starting airport grown by
// ramps, most of which wear, and fuel stations, which do not): BM_MaintenanceWindowOpen times its
// opening's work (fetching the exterior equipment and binding the pooled rows, the pool made
// once); BM_MaintenanceWindowFrame one frame of the rows' per-frame updates (wear gauges and
// repair prices, detail lines: a wear line is formatted again only when its wear or price moved, a
// fuel station's line when its flight capacity moved, that figure read from what the stations
// share, worked out once a frame); BM_MaintenanceWindowFrameAllWorn the same after every wear
// moved; BM_PlainMaintenanceLoop a plain loop over the same equipment that reads each wear and
// formats its condition and repair cost once. BM_MaintenanceFrameRatio times both in the same run
// and reports frame / loop as "ratio".
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/core/GameAssetCache.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/Utils.h"
#include "game/save/usersave/IEquipment.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/services/FuelStation.h"
#include "game/screens/buildables/BuildablePopupElements.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/screens/maintenance/MaintenanceItems.h"
#include "game/screens/maintenance/MaintenanceScreensUi.h"
#include "game/screens/maintenance/MaintenanceWindows.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/equipment/QueueEstimateSettings.h"
#include "game/scene/host/GameEngineScene.h"
#include "platform/localization/Localization.h"
#include "rx/Subject.h"

namespace {

using namespace airport;

constexpr int kEquipment = 500;

struct Airport {
    UIAirport* window = nullptr;
    std::vector<IEquipment*> equipment;
};

void LoadAssetCache() {
    struct CacheLoader : engine::MonoBehaviour {};
    engine::GameObject* object = engine::GameObject::Create("AssetCacheLoader");
    rx::Subject<rx::Unit> loaded;
    bool done = false;
    rx::Disposable subscription = loaded.Subscribe([&done](const rx::Unit&) { done = true; });
    object->AddComponent<CacheLoader>()->StartCoroutine(GameAssetCache::LoadBuildables(loaded.AsObserver()));
    for (int frame = 0; frame < 10'000 && !done; ++frame) engine::EngineLoop::Step();
    subscription.Dispose();
    engine::Object::DestroyImmediate(object);
}

Airport& Setup() {
    static Airport airport = [] {
        Airport a;
        RuntimeRegistry::ResetAll();
        engine::Debug::SetMinimumLevel(engine::LogType::Error);
        const auto folder = std::filesystem::temp_directory_path() / ("airport_bench_maintenance_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + 1'750'000'000LL * 10'000'000LL);
        ContentPack::SetCurrent(ContentPack::Load(AIRPORT_SOURCE_CONTENT_DIR));
        GameData::LoadConfiguration(*ContentPack::Current());
        QueueEstimateSettings::LoadConfiguration(*ContentPack::Current());
        LoadAssetCache();
        GameEngine* engine = GameEngineScene::Create();
        GameEngine::InitGameDate(1'750'000'000);
        UserSaveManager::OpenOrCreateAtStartup();
        GameEngineBuildableManager& registry = *engine->BuildableManager();
        registry.AddDefaultBuildablesToGame();
        BuildableConfiguration* ramp = GameData::GetBuildableTemplate("ramp_short_haul");
        BuildableConfiguration* station = GameData::GetBuildableTemplate("fuel_station");
        int placed = static_cast<int>(GetExteriorBuildables().size());
        for (int i = 0; placed < kEquipment; ++i, ++placed) {
            BuildableConfiguration* configuration = i % 5 == 4 ? station : ramp;
            Buildable* b = registry.AddBuildableToGame(*configuration, {static_cast<float>(1000 + 60 * (i % 40)), 0, static_cast<float>(1000 + 60 * (i / 40))},
                                                       engine::Quaternion(), BuilderStatus::Active);
            b->SetActivationDate(GameEngine::GetTime());
            b->Initialize();
            if (auto* e = dynamic_cast<IEquipment*>(b)) {
                e->InitIndex();
                if (e->CanWearOut()) e->SetWearPercentage(0.01f * static_cast<float>(i % 90), false);
            }
            b->AddToGameEngine();
        }
        std::ifstream file(std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR) / "localization" / "English.json");
        platform::Localization::LoadFromJson("English", std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
        static CurrencySettings currencies;
        currencies.Set(ContentPack::Current()->All<CurrencyInfo>(), {});
        CurrencyManager::Initialize(&currencies);
        GameInitializationStatus::TagGameAsReady();
        RunningGameUi* ui = RunningGameUi::CreateInScene();
        MaintenanceScreensUi::CreateInScene(ui->transform());
        engine::EngineLoop::Step(1, 0.0);
        a.window = MaintenanceScreensUi::Airport();
        // The pool made once, as by an earlier opening.
        a.window->FetchDataAndRefresh();
        for (Buildable* b : GetExteriorBuildables())
            if (auto* e = dynamic_cast<IEquipment*>(b)) a.equipment.push_back(e);
        // The scene lives to the end of the program: leave without tearing it down (the engine's
        // registries go before the objects that would leave them).
        std::atexit([] {
            std::cout.flush();
            std::fflush(nullptr);
            std::_Exit(0);
        });
        return a;
    }();
    return airport;
}

void Frame(Airport& a) {
    // What the fuel stations share is worked out again each frame (a new frame count): so here.
    FuelStation::ForgetFlightCapacities();
    for (UIAirportItem* row : a.window->ListItems()) row->UpdateFrame();
}

size_t PlainLoop(const Airport& a) {
    size_t characters = 0;
    for (IEquipment* e : a.equipment) {
        if (!e->CanWearOut()) continue;
        const float wear = e->WearPercentage();
        characters += (std::to_string(EquipmentRepairDisplay::Condition(wear)) + "%").size();
        characters += Utils::DisplayDollarValue(static_cast<int64_t>(e->RepairCost()), AbbreviationMode::None).size();
    }
    return characters;
}

void BM_MaintenanceWindowOpen(benchmark::State& state) {
    Airport& a = Setup();
    for (auto _ : state) a.window->FetchDataAndRefresh();
    state.counters["rows"] = static_cast<double>(a.window->ListItems().size());
}
BENCHMARK(BM_MaintenanceWindowOpen)->Unit(benchmark::kMillisecond);

void BM_MaintenanceWindowFrame(benchmark::State& state) {
    Airport& a = Setup();
    for (auto _ : state) Frame(a);
}
BENCHMARK(BM_MaintenanceWindowFrame)->Unit(benchmark::kMicrosecond);

// A frame after every wear moved: each wearable row formats its line again.
void BM_MaintenanceWindowFrameAllWorn(benchmark::State& state) {
    Airport& a = Setup();
    float step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        step = step > 0.4f ? 0.0f : step + 0.01f;
        for (IEquipment* e : a.equipment)
            if (e->CanWearOut()) e->SetWearPercentage(0.2f + step, false);
        state.ResumeTiming();
        Frame(a);
    }
}
BENCHMARK(BM_MaintenanceWindowFrameAllWorn)->Unit(benchmark::kMicrosecond);

void BM_PlainMaintenanceLoop(benchmark::State& state) {
    Airport& a = Setup();
    for (auto _ : state) benchmark::DoNotOptimize(PlainLoop(a));
}
BENCHMARK(BM_PlainMaintenanceLoop)->Unit(benchmark::kMicrosecond);

void BM_MaintenanceFrameRatio(benchmark::State& state) {
    Airport& a = Setup();
    using Clock = std::chrono::steady_clock;
    double frame = 0, loop = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        Frame(a);
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(PlainLoop(a));
        const auto t2 = Clock::now();
        frame += std::chrono::duration<double, std::micro>(t1 - t0).count();
        loop += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_us"] = frame / n;
    state.counters["loop_us"] = loop / n;
    state.counters["ratio"] = loop > 0 ? frame / loop : 0;
}
BENCHMARK(BM_MaintenanceFrameRatio)->Unit(benchmark::kMicrosecond);

}  // namespace
