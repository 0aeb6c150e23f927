// Cost of one frame of N departing passengers walking and queuing in a terminal of 40 queued desks
// (30 check-in desks, 10 security gates, each with an entry, a waiting point, service positions
// and an exit), over the straight-line navigation surface with the shared path store.
//
// Passengers of successive flights (72 seats each) come in through three entrances. Each frame the
// game clock moves one game second, every passenger's agent walks it along its cached path (or
// straight to its destination) by speed × dt, and its twin runs InGameSimulation. A passenger leaving security is handed to the gate area, which is not part of
// this measure: it leaves the world and a new one comes in, so that the population stays N. The
// desks' service positions grow with N (the service takes 60 s at the default speed) so that the
// passengers are spread over every step rather than all standing before full queues; the counters
// say how many were in each step at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "game/simulation/scoring/GamePaxSatisfaction.h"
#include "base/RuntimeRegistry.h"
#include "engine/NavMesh.h"
#include "engine/NavMeshSurface.h"
#include "engine/Object.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/BuildableWaitingTimesRankingInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/DateInfo.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/data/config/GameEngineInfo.h"
#include "game/data/config/PassengerInfo.h"
#include "game/data/config/PaxSatisfactionConfig.h"
#include "game/data/config/QueueInfo.h"
#include "game/data/config/SimulationEngineInfo.h"
#include "rx/Clock.h"
#include "game/simulation/core/GameDate.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineCheckInDesk.h"
#include "game/simulation/equipment/EngineEntry.h"
#include "game/simulation/equipment/EngineSecurityGate.h"
#include "game/simulation/equipment/QueueEstimateSettings.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/scene/host/GameEngineScene.h"
#include "support/PassengerAgent.h"

namespace airport {
namespace {

std::string ContentRoot() { return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data").string(); }

constexpr float kFrameGameSeconds = 1.0f;
constexpr int kCheckInDesks = 30;
constexpr int kSecurityGates = 10;
constexpr int kEntrances = 3;
constexpr int kSeatsPerFlight = 72;

using Agent = bench::PassengerAgent;

struct Record {
    std::unique_ptr<EnginePassenger> passenger;
    Agent agent;
};

class Terminal {
public:
    explicit Terminal(int64_t population) : population_(population) {
        rx::Clock::UseManual();
        engine::NavMesh::SetSurface(std::make_shared<engine::StraightLineNavMesh>());
        pack_ = ContentPack::Load(ContentRoot());
        QueueEstimateSettings::LoadConfiguration(*pack_);
        info_ = pack_->Get<PassengerInfo>();
        airline_ = pack_->Get<Airline>();
        model_ = dynamic_cast<AircraftModel*>(pack_->Find("aircraft_model_regional_72"));
        contract_ = std::make_unique<ContractInfo>("contract", model_, "Airline", 100, 5.0, 10, airline_);
        engine_ = GameEngineScene::Create(pack_->Get<GameEngineInfo>(), pack_->Get<SimulationEngineInfo>(), pack_->Get<DateInfo>());
        GameEngine::InitGameDate(kStart);
        holder_ = GamePaxSatisfaction::CreateInScene(pack_->Get<PaxSatisfactionConfig>());

        deskInfo_ = engine::ScriptableObject::CreateInstance<EquipmentInfo>();
        deskInfo_->SetId("desk");
        deskInfo_->SetAuthorizedHauls({HaulType::ShortHaul, HaulType::MediumHaul, HaulType::LongHaul, HaulType::GeneralAviation});
        deskInfo_->SetRatingSystem(true, BuildableWaitingTimesRankingInfo());
        queue_ = engine::ScriptableObject::CreateInstance<QueueInfo>();
        queue_->SetQueue(12, 2.0f);

        for (int i = 0; i < kEntrances; ++i) {
            entries_.push_back(std::make_unique<EngineEntry>(engine::Vector3(0, 0, static_cast<float>(i - 1) * 30.0f), engine::Quaternion()));
            SimulationEngine::EngineEntries().push_back(entries_.back().get());
        }
        // Service positions: enough for a passenger to spend about 10 game minutes at the desks.
        checkInPositions_ = std::max<int>(2, static_cast<int>(population / 200));
        const int securityPositions = checkInPositions_ * kCheckInDesks / kSecurityGates;
        for (int i = 0; i < kCheckInDesks; ++i) {
            checkIns_.push_back(std::make_unique<EngineCheckInDesk>());
            SetUpDesk(*checkIns_.back(), "checkin_" + std::to_string(i), static_cast<float>(i - kCheckInDesks / 2) * 5.0f, checkInPositions_, 30);
        }
        for (int i = 0; i < kSecurityGates; ++i) {
            gates_.push_back(std::make_unique<EngineSecurityGate>());
            SetUpDesk(*gates_.back(), "security_" + std::to_string(i), static_cast<float>(i - kSecurityGates / 2) * 15.0f, securityPositions, 80);
        }
        // Arrivals at half as much again as the check-in positions serve (60 s each), until N are in.
        spawnPerFrame_ = std::max(1.0, 1.5 * static_cast<double>(kCheckInDesks * checkInPositions_) / 60.0 * kFrameGameSeconds);
    }
    ~Terminal() {
        for (Record& r : records_)
            if (!r.passenger->NeedsDestroy()) SimulationEngine::RemovePassenger(r.passenger.get());
        records_.clear();
        for (auto& d : checkIns_) SimulationEngine::RemoveEquipment(d.get());
        for (auto& g : gates_) SimulationEngine::RemoveEquipment(g.get());
        SimulationEngine::EngineEntries().clear();
        engine::Object::DestroyImmediate(holder_->gameObject());
        engine::Object::DestroyImmediate(engine_->gameObject());
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    void Frame() {
        GameEngine::GetGameDate()->AddSeconds(kFrameGameSeconds);
        Spawn();
        bool anyLeft = false;
        for (Record& r : records_) {
            EnginePassenger& p = *r.passenger;
            if (p.NeedsDestroy()) continue;
            p.InGameSimulation(r.agent.Step(p, kFrameGameSeconds));
            // Through security: handed to the gate area, out of this measure.
            if (p.PassedSecurityGate() && !p.NeedsDestroy()) p.DestroyPassenger(false);
            anyLeft = anyLeft || p.NeedsDestroy();
        }
        live_ = static_cast<int64_t>(SimulationEngine::EnginePassengers().size());
        if (anyLeft && ++sinceCompaction_ >= 64) Compact();
    }

    int64_t Live() const { return live_; }
    int CheckInPositions() const { return checkInPositions_; }
    // Passengers per step: walking to a desk, stopped short of a full queue, queued, walking to or
    // at a service position, walking to the exit or to security.
    void CountSteps(benchmark::State& state) const {
        double toDesk = 0, stopped = 0, queued = 0, action = 0, afterDesk = 0;
        for (const Record& r : records_) {
            const EnginePassenger& p = *r.passenger;
            if (p.NeedsDestroy()) continue;
            const EquipmentProcessStatus s = p.CheckInIsInprogress() ? p.CheckInProcessStatus() : p.SecurityGateProcessStatus();
            switch (s) {
                case EquipmentProcessStatus::GoingToEntryPoint: (p.IsWalking() ? toDesk : stopped) += 1; break;
                case EquipmentProcessStatus::GoingToWaitingPoint: queued += 1; break;
                case EquipmentProcessStatus::GoingToActionPoint:
                case EquipmentProcessStatus::InProgress: action += 1; break;
                default: afterDesk += 1; break;
            }
        }
        state.counters["to_desk"] = toDesk;
        state.counters["stopped"] = stopped;
        state.counters["queued"] = queued;
        state.counters["at_position"] = action;
        state.counters["to_exit"] = afterDesk;
    }

private:
    static constexpr int64_t kStart = 1748851200;  // 2 June 2025, 08:00 UTC

    template <class Desk>
    void SetUpDesk(Desk& desk, const std::string& uid, float z, int positions, float x) {
        desk.SetUID(uid);
        desk.SetInfo(deskInfo_.get());
        desk.SetPosition({x + 7, 0, z});
        desk.SetQueueInfo(queue_.get());
        std::vector<EnginePassengerActionPoint> points;
        // Rows of ten positions, half a metre apart, behind the waiting point.
        for (int k = 0; k < positions; ++k)
            points.emplace_back(engine::Vector3(x + 7 + static_cast<float>(k / 10) * 0.5f, 0, z + static_cast<float>(k % 10 - 5) * 0.4f),
                                engine::Quaternion());
        const float exitX = x + 9 + static_cast<float>(positions / 10) * 0.5f;
        desk.SetPoints(EnginePoint(engine::Vector3(x + 4, 0, z)), std::move(points), EnginePoint(engine::Vector3(exitX, 0, z)), false);
        entryPoints_.push_back(std::make_unique<EnginePoint>(engine::Vector3(x, 0, z)));
        desk.SetEntryPoint(entryPoints_.back().get());
        desk.SetActivationDate(kStart - 3600);
        SimulationEngine::AddNewEngineBuildable(&desk);
        desk.SetAverageValues();
    }

    void Spawn() {
        spawnCredit_ += spawnPerFrame_;
        while (spawnCredit_ >= 1.0 && live_ < population_) {
            spawnCredit_ -= 1.0;
            if (!flight_ || seat_ == kSeatsPerFlight) {
                flights_.push_back(std::make_unique<PAXFlight>("BF" + std::to_string(flights_.size()), "ramp", contract_.get(),
                                                               GameEngine::GetTime() + 6 * 3600, 0, 0));
                flight_ = flights_.back().get();
                seat_ = 0;
            }
            const engine::Vector3 at = entries_[static_cast<size_t>(nextId_ % kEntrances)]->Position();
            auto passenger = std::make_unique<EnginePassenger>(*info_, flight_, GameEngine::GetTime(), true, at, seat_++, nextId_++);
            if (passenger->NeedsDestroy()) continue;
            SimulationEngine::AddPassenger(passenger.get());
            passenger->GoToCheckInDesk();
            records_.push_back({std::move(passenger), Agent{}});
            ++live_;
        }
        spawnCredit_ = std::min(spawnCredit_, spawnPerFrame_);
    }

    // Passengers gone from the world are freed now and then (flights keep their boarding lists,
    // which only compare addresses, so the flights of freed passengers stay).
    void Compact() {
        sinceCompaction_ = 0;
        std::erase_if(records_, [](const Record& r) { return r.passenger->NeedsDestroy(); });
    }

    int64_t population_;
    std::unique_ptr<ContentPack> pack_;
    const PassengerInfo* info_ = nullptr;
    Airline* airline_ = nullptr;
    AircraftModel* model_ = nullptr;
    std::unique_ptr<ContractInfo> contract_;
    GameEngine* engine_ = nullptr;
    GamePaxSatisfaction* holder_ = nullptr;
    std::unique_ptr<EquipmentInfo> deskInfo_;
    std::unique_ptr<QueueInfo> queue_;
    std::vector<std::unique_ptr<EngineEntry>> entries_;
    std::vector<std::unique_ptr<EnginePoint>> entryPoints_;
    std::vector<std::unique_ptr<EngineCheckInDesk>> checkIns_;
    std::vector<std::unique_ptr<EngineSecurityGate>> gates_;
    std::vector<std::unique_ptr<PAXFlight>> flights_;
    PAXFlight* flight_ = nullptr;
    int32_t seat_ = 0;
    int32_t nextId_ = 0;
    int checkInPositions_ = 0;
    double spawnPerFrame_ = 1.0;
    double spawnCredit_ = 0.0;
    int64_t live_ = 0;
    int sinceCompaction_ = 0;
    std::vector<Record> records_;
};

void BM_PassengerFrame(benchmark::State& state) {
    RuntimeRegistry::ResetAll();
    const int64_t population = state.range(0);
    {
        Terminal terminal(population);
        // Warm-up: fill the terminal, then 15 game minutes for the queues to settle. The timed frames are
        // a fixed count: each run of this function warms up again.
        int frames = 0;
        while (terminal.Live() < population * 98 / 100 && frames < 3000) {
            terminal.Frame();
            ++frames;
        }
        for (int i = 0; i < 900; ++i) terminal.Frame();
        for (auto _ : state) terminal.Frame();
        state.counters["live"] = static_cast<double>(terminal.Live());
        state.counters["positions_per_checkin"] = terminal.CheckInPositions();
        terminal.CountSteps(state);
        // Time per passenger per frame (shown in seconds, e.g. "400n" = 0.4 µs).
        state.counters["per_passenger"] = benchmark::Counter(static_cast<double>(population), benchmark::Counter::kIsIterationInvariantRate |
                                                                                                  benchmark::Counter::kInvert);
    }
    RuntimeRegistry::ResetAll();
}
BENCHMARK(BM_PassengerFrame)->Arg(1'000)->Arg(10'000)->Arg(50'000)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace airport
