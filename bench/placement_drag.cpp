// Cost of one drag frame of the builder: a check-in desk held in the starting terminal of a new game
// (the default pack's airport), with 1,000 more buildables placed on the terminal's grid (plants,
// each with its footprint box on the "Equipment" layer) and 10,000 passenger colliders (spheres of
// radius 0.5 on the selectable layer, spread over the terminal floor), as a busy airport has them.
//
// BM_PlacementDragFrame: the placer's drag step (the ground ray, the step towards the finger, the
// snap and clamps, the corner rays, the validation with its footprint colour) for a finger moving
// back and forth across the check-in hall. BM_PlacementDragGridCalls: the same frame's grid calls
// alone (nearest cell, placeable test, clamp to the grid) at the positions the drag reaches.
// BM_PlacementTapAllHits: a tap's all-hits cast into the placer's buffer of 100 against the
// selectable layer. Each reports its allocations a frame; the drag frame also the ratio to the grid
// calls (run in this order for the ratio).
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Physics.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/GameAssetCache.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/core/BuildableTemplateObjects.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/placement/BuildablePlacer.h"
#include "game/scene/builder/GridManager.h"
#include "game/scene/builder/TerminalGrid.h"
#include "game/scene/ui/UIManager.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/equipment/QueueEstimateSettings.h"
#include "game/scene/host/GameEngineScene.h"
#include "platform/messenger/Messenger.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

// Every allocation of the program is counted: the frames are to make none. GCC takes the replaced
// operators' malloc and free for a mismatch once they are inlined; they are a matching pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<int64_t> gAllocations{0};
}  // namespace

namespace {
void* Counted(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* CountedAligned(std::size_t size, std::align_val_t align) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t alignment = static_cast<std::size_t>(align);
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}
}  // namespace

// Every form the library and the game may use, so that each allocation is counted and freed alike.
void* operator new(std::size_t size) {
    if (void* p = Counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void* operator new(std::size_t size, std::align_val_t align) {
    if (void* p = CountedAligned(size, align)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
    if (void* p = CountedAligned(size, align)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept { return CountedAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept { return CountedAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace airport {
namespace {

constexpr int kPlacedBuildables = 1'000;
constexpr int kPassengerColliders = 10'000;
constexpr int64_t kStart = 1'750'000'000;
constexpr double kFrameSeconds = 1.0 / 60.0;
// The finger's two ends in the check-in hall, the desk moving between them.
const engine::Vector3 kFingerA{20, 0, 680};
const engine::Vector3 kFingerB{-20, 0, 620};

std::filesystem::path SourceContent() { return std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR); }

// Inside the hall around the fingers' way the floor stays free for the desk.
bool InDragArea(engine::Vector3 p) { return p.x > -40 && p.x < 60 && p.z > 600 && p.z < 700; }

class PlacementScene {
public:
    PlacementScene() {
        char pattern[] = "/tmp/airport-placement-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        engine::Debug::SetStandardErrorEnabled(false);
        engine::Debug::SetMinimumLevel(engine::LogType::Error);
        engine::Application::SetPersistentDataPath(folder_.string());
        engine::Application::SetContentPath(SourceContent().string());
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + kStart * 10'000'000LL);
        ContentPack::SetCurrent(ContentPack::Load(SourceContent().string()));
        GameData::LoadConfiguration(*ContentPack::Current());
        QueueEstimateSettings::LoadConfiguration(*ContentPack::Current());
        currencies_ = engine::ScriptableObject::CreateInstance<CurrencySettings>();
        currencies_->Set(ContentPack::Current()->All<CurrencyInfo>(), {});
        CurrencyManager::Initialize(currencies_.get());
        LoadAssetCache();
        engine_ = GameEngineScene::Create();
        GameEngine::InitGameDate(kStart);
        if (!UserSaveManager::OpenOrCreateAtStartup().ok) throw std::runtime_error("cannot open the save");
        engine_->BuildableManager()->AddDefaultBuildablesToGame();
        UIManager::IsExteriorView().SetValue(false);
        PlaceBuildables();
        MakePassengerColliders();
        placer_ = BuildablePlacer::CreateInScene();
        engine::EngineLoop::RunFrame(kFrameSeconds);
        GameInitializationStatus::SaveFileLoaded().Raise();
        engine::EngineLoop::RunFrame(kFrameSeconds);
        // The desk's card tapped: the placer holds a new desk.
        Buildable* model = BuildableTemplateObjects::Of(GameData::GetBuildableTemplate("checkin_desk"));
        platform::Messenger::Broadcast<Buildable*, BuildableSkin*>(BroadcastEvents::BuildableSelectedInBuilder, model, nullptr);
        held_ = BuildablePlacer::CurrentBuildable();
        if (!held_) throw std::runtime_error("no desk held");
        placer_->SpawnEquipmentAnimation(held_, kFingerA);
        engine::EngineLoop::RunFrame(kFrameSeconds);
    }
    ~PlacementScene() {
        UserSaveManager::SetUserSave(nullptr);
        RuntimeRegistry::ResetAll();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    PlacementScene(const PlacementScene&) = delete;
    PlacementScene& operator=(const PlacementScene&) = delete;

    BuildablePlacer& Placer() { return *placer_; }
    Buildable& Held() { return *held_; }
    int Placed() const { return placed_; }
    // The finger's ray this frame: straight down onto a point going back and forth between the ends.
    engine::Ray NextFingerRay() {
        const float t = static_cast<float>(frame_++ % 240) / 120.0f;
        const float along = t <= 1.0f ? t : 2.0f - t;
        const engine::Vector3 p = kFingerA + (kFingerB - kFingerA) * along;
        return engine::Ray{{p.x, 60, p.z - 30}, engine::Vector3(0, -2, 1).Normalized()};
    }
    // A tap's ray, as the camera casts it, onto a passenger in the middle of the crowd.
    static engine::Ray TapRay() {
        const engine::Vector3 direction = engine::Vector3(0, -1, 0.2f).Normalized();
        return engine::Ray{engine::Vector3(10, 0.9f, 568) - direction * 70.0f, direction};
    }

private:
    static void LoadAssetCache() {
        struct CacheLoader : engine::MonoBehaviour {};
        engine::GameObject* object = engine::GameObject::Create("AssetCacheLoader");
        rx::Subject<rx::Unit> loaded;
        bool done = false;
        rx::Disposable subscription = loaded.Subscribe([&done](const rx::Unit&) { done = true; });
        object->AddComponent<CacheLoader>()->StartCoroutine(GameAssetCache::LoadBuildables(loaded.AsObserver()));
        for (int frame = 0; frame < 10'000 && !done; ++frame) engine::EngineLoop::Step();
        subscription.Dispose();
        engine::Object::DestroyImmediate(object);
        if (!done) throw std::runtime_error("the asset cache did not load");
    }

    // Plants on a lattice of the terminal's free cells, outside the drag's way, each holding its cells.
    void PlaceBuildables() {
        TerminalGrid* grid = GridManager::TerminalGrid();
        BuildableConfiguration* plant = GameData::GetBuildableTemplate("decoration_plant");
        if (!grid || !plant) throw std::runtime_error("no terminal grid or plant");
        GameEngineBuildableManager& registry = *engine_->BuildableManager();
        const int cell = grid->CellSizeValue();
        for (int z = 0; z + 3 <= grid->GridHeight() && placed_ < kPlacedBuildables; z += 4)
            for (int x = 0; x + 2 <= grid->GridWidth() && placed_ < kPlacedBuildables; x += 3) {
                const engine::Vector3 at = grid->GetWorldPosition(x, z) + engine::Vector3(static_cast<float>(cell), 0, static_cast<float>(cell));
                if (InDragArea(at) || !grid->BuildableIsPlaceable(at, false, plant->Width(), plant->Depth())) continue;
                Buildable* buildable = registry.AddBuildableToGame(*plant, at, engine::Quaternion::identity(), BuilderStatus::Active);
                if (!buildable) continue;
                buildable->Initialize();
                buildable->SetGrid(grid);
                buildable->AddToBuilderGrid();
                ++placed_;
            }
    }

    // The passengers' selection spheres on the selectable layer, over the terminal floor.
    void MakePassengerColliders() {
        const int layer = 8;
        for (int i = 0; i < kPassengerColliders; ++i) {
            engine::GameObject* object = engine::GameObject::Create("PassengerCollider");
            object->SetLayer(layer);
            object->transform()->SetPosition({-100.0f + static_cast<float>(i % 100) * 2.5f, 0.9f, 480.0f + static_cast<float>(i / 100) * 2.2f});
            auto* sphere = object->AddComponent<engine::SphereCollider>();
            sphere->SetRadius(0.5f);
            sphere->SetIsTrigger(true);
        }
        placerMask_ = 1 << layer;
    }

public:
    int32_t SelectableMask() const { return placerMask_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<CurrencySettings> currencies_;
    GameEngine* engine_ = nullptr;
    BuildablePlacer* placer_ = nullptr;
    Buildable* held_ = nullptr;
    int placed_ = 0;
    int frame_ = 0;
    int32_t placerMask_ = 0;
};

double& GridCallsNanoseconds() {
    static double ns = 0;
    return ns;
}

// Runs the frames, reporting the mean time and allocations a frame; gives the mean in nanoseconds.
template <class Frame>
double Measure(benchmark::State& state, Frame&& frame) {
    for (int i = 0; i < 240; ++i) frame();  // the drag reaches both ends and every buffer its size
    const int64_t allocationsBefore = gAllocations.load();
    int64_t frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    const double mean = frames > 0 ? spent.count() / static_cast<double>(frames) : 0;
    state.counters["allocations_per_frame"] = frames > 0 ? static_cast<double>(gAllocations.load() - allocationsBefore) / static_cast<double>(frames) : 0;
    state.counters["frame_us"] = mean / 1000.0;
    return mean;
}

void BM_PlacementDragGridCalls(benchmark::State& state) {
    PlacementScene scene;
    Buildable& desk = scene.Held();
    IGrid* grid = GridManager::GetGrid(true);
    const double ns = Measure(state, [&] {
        const engine::Ray ray = scene.NextFingerRay();
        const float distance = -ray.origin.y / ray.direction.y;
        const engine::Vector3 finger = ray.GetPoint(distance);
        const engine::Vector3 cell = grid->GetNearestCellOnGrid(BuildablePlacer::MoveTowards(desk.transform()->Position(), finger, 1.5f));
        desk.transform()->SetPosition(cell);
        desk.transform()->SetPosition(grid->ClampBuildableToGrid(desk));
        benchmark::DoNotOptimize(
            grid->BuildableIsPlaceable(desk.transform()->Position(), desk.IsPerpendicular(), desk.BuildableWidth(), desk.BuildableDepth()));
    });
    GridCallsNanoseconds() = ns;
    state.counters["placed_buildables"] = scene.Placed();
}
BENCHMARK(BM_PlacementDragGridCalls)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_PlacementDragFrame(benchmark::State& state) {
    PlacementScene scene;
    BuildablePlacer& placer = scene.Placer();
    const double ns = Measure(state, [&] { placer.PlayerTouchMoveWithInfrastructure(scene.NextFingerRay()); });
    state.counters["placed_buildables"] = scene.Placed();
    state.counters["passenger_colliders"] = kPassengerColliders;
    if (GridCallsNanoseconds() > 0) state.counters["ratio_to_grid_calls"] = ns / GridCallsNanoseconds();
}
BENCHMARK(BM_PlacementDragFrame)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_PlacementTapAllHits(benchmark::State& state) {
    PlacementScene scene;
    std::array<engine::RaycastHit, BuildablePlacer::kBufferHits> hits{};
    const engine::Ray ray = PlacementScene::TapRay();
    int found = 0;
    Measure(state, [&] {
        found = engine::Physics::RaycastNonAlloc(ray, hits, static_cast<float>(BuildablePlacer::RaycastMaxDistance), scene.SelectableMask(),
                                                 engine::QueryTriggerInteraction::Collide);
        benchmark::DoNotOptimize(found);
    });
    state.counters["hits"] = found;
}
BENCHMARK(BM_PlacementTapAllHits)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace airport
