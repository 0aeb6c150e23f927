// Cost of one frame of 2,000 departing passengers (their scene objects and twins, a few leaving and
// coming in each frame) with the debug panel's passenger list closed, and the same frame with the
// list open: its feed following the game's passengers and rebuilding the sorted rows once a
// frame, the thought feed of the selected passenger and the scoring lists of its flight. Goal: open costs at most 1.3 times closed
// (compare Closed and Open at the same population). Development builds only.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/NavMesh.h"
#include "engine/NavMeshSurface.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/PaxSatisfactionConfig.h"
#include "game/scene/host/GameEngineScene.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/views/Passenger.h"
#include "game/scene/views/PassengerGenerator.h"
#include "game/screens/debug/PaxDebugLists.h"
#include "game/screens/debug/PaxScoringDebugLists.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/scoring/GamePaxSatisfaction.h"
#include "rx/Clock.h"

namespace airport {
namespace {

constexpr int kPassengers = 2000;
constexpr int kChurn = 10;  // passengers leaving and coming in each frame
constexpr int kFlights = 20;

std::string ContentRoot() { return AIRPORT_SOURCE_CONTENT_DIR; }

struct World {
    World() {
        RuntimeRegistry::ResetAll();
        rx::Clock::UseManual();
        engine::Debug::SetStandardErrorEnabled(false);
        engine::Debug::SetMinimumLevel(engine::LogType::Error);
        if (const ContentPackLoadResult loaded = LoadContentPackIntoGameData(ContentRoot()); !loaded.ok)
            throw std::runtime_error("content pack: " + loaded.error);
        engine::NavMesh::SetSurface(std::make_shared<engine::StraightLineNavMesh>());
        GameEngineScene::Create();
        PassengerGenerator::CreateInScene();
        GamePaxSatisfaction::CreateInScene(ContentPack::Current()->Get<PaxSatisfactionConfig>());
        auto* model = dynamic_cast<AircraftModel*>(ContentPack::Current()->Find("aircraft_model_regional_72"));
        if (!model) throw std::runtime_error("no regional model");
        contract = std::make_unique<ContractInfo>("bench", model, "bench", 800, 3.0, 100'000, ContentPack::Current()->Get<Airline>());
        const int64_t now = GameEngine::GetTime();
        for (int i = 0; i < kFlights; ++i)
            flights.push_back(std::make_unique<PAXFlight>("F" + std::to_string(i), "ramp", contract.get(), now + 3600 + 600 * (kFlights - i), 0, 0));
        for (int i = 0; i < kPassengers; ++i) Enter(i);
        engine::EngineLoop::Step(1, 1.0 / 60.0);
    }
    void Enter(int i) {
        EnginePassenger* twin = PassengerGenerator::CreateEnginePassenger(flights[i % kFlights].get(), GameEngine::GetTime(), true, i, {0, 0, 0});
        SimulationEngine::AddPassenger(twin);
    }
    // One frame: a few passengers leave, as many come in, and the engine loop runs.
    void Frame() {
        const std::vector<EnginePassenger*> live = SimulationEngine::EnginePassengers();
        for (int i = 0; i < kChurn && i < static_cast<int>(live.size()); ++i) live[i]->DestroyPassenger(false);
        for (int i = 0; i < kChurn; ++i) Enter(next++);
        engine::EngineLoop::Step(1, 1.0 / 60.0);
    }

    std::unique_ptr<ContractInfo> contract;
    std::vector<std::unique_ptr<PAXFlight>> flights;
    int next = kPassengers;
};

void Closed(benchmark::State& state) {
    World world;
    for (auto _ : state) world.Frame();
    state.counters["passengers"] = static_cast<double>(GameEngine::Instance()->Passengers().Count());
}

void Open(benchmark::State& state) {
    World world;
    PaxListListenerDebug list;
    PaxSatisfactionEventListenerDebug thoughts;
    PaxSatisfactionScoringListenerDebug scoring;
    list.Start(GameEngine::Instance()->Passengers());
    scoring.Start(*GameEngine::Instance());
    Passenger* selected = GameEngine::Instance()->Passengers().Get(kPassengers - 1);
    SelectPaxItemDebugButton::OnClick(selected);
    thoughts.SetObservePassengerThought(selected);
    for (auto _ : state) {
        world.Frame();
        list.Update();
        scoring.PollRolls();
    }
    state.counters["passengers"] = static_cast<double>(GameEngine::Instance()->Passengers().Count());
    state.counters["rows"] = static_cast<double>(PaxListListenerDebug::Passengers().size());
    state.counters["scored"] = static_cast<double>(PaxSatisfactionScoringListenerDebug::ServiceScoringInfos().size());
    list.Stop();
    thoughts.Stop();
    scoring.Stop();
}

BENCHMARK(Closed)->Unit(benchmark::kMicrosecond);
BENCHMARK(Open)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace airport
