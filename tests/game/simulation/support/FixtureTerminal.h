#pragma once
// A small terminal for the desk tests: the game clock (set by hand), the passenger-satisfaction
// holder, one entrance, two check-in desks and one security gate with their points, all open
// and accepting every haul, and one flight of the default airline. Passengers walk in a straight
// line towards their destination (StepFrame), as the navigation agent would on an open floor.
//
//   entrance (0,0,0)
//   check-in A: entry (10,0,-3), waiting (14,0,-3), action (17,0,-4) (17,0,-2), exit (19,0,-3)
//   check-in B: entry (10,0, 3), waiting (14,0, 3), action (17,0, 2) (17,0, 4), exit (19,0, 3)
//   security:   entry (30,0, 0), waiting (34,0, 0), action (37,0,-1) (37,0,0) (37,0,1), exit (40,0,0)
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/airlines/ContractInfo.h"
#include "game/simulation/scoring/GamePaxSatisfaction.h"
#include "engine/NavMesh.h"
#include "engine/NavMeshSurface.h"
#include "engine/Object.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/BuildableWaitingTimesRankingInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/data/config/PassengerInfo.h"
#include "game/data/config/PaxSatisfactionConfig.h"
#include "game/data/config/QueueInfo.h"
#include "game/data/config/support/TestPack.h"
#include "game/simulation/core/GameDate.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineCheckInDesk.h"
#include "game/simulation/equipment/EngineEntry.h"
#include "game/simulation/equipment/EnginePoliceControl.h"
#include "game/simulation/equipment/EngineSecurityGate.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/support/GameClockTestSupport.h"

namespace airport::testing {

class FixtureTerminal {
public:
    static int64_t Start() { return Utc(2025, 6, 2, 8); }

    // edit: changes to the copied default content pack before it loads.
    explicit FixtureTerminal(const std::function<void(TestPack&)>& edit = {}) {
        engine::NavMesh::SetSurface(std::make_shared<engine::StraightLineNavMesh>());
        if (edit) edit(pack_);
        loaded_ = ContentPack::Load(pack_.Root());
        info_ = loaded_->Get<PassengerInfo>();
        airline_ = loaded_->Get<Airline>();
        config_ = loaded_->Get<PaxSatisfactionConfig>();
        model_ = dynamic_cast<AircraftModel*>(loaded_->Find("aircraft_model_regional_72"));
        contract_ = std::make_unique<ContractInfo>("contract", model_, "Airline", 100, 5.0, 10, airline_);
        GameEngine::InitGameDate(Start());
        holder_ = GamePaxSatisfaction::CreateInScene(config_);

        deskInfo_ = engine::ScriptableObject::CreateInstance<EquipmentInfo>();
        deskInfo_->SetId("desk");
        deskInfo_->SetAuthorizedHauls({HaulType::ShortHaul, HaulType::MediumHaul, HaulType::LongHaul, HaulType::GeneralAviation});
        deskInfo_->SetRatingSystem(true, BuildableWaitingTimesRankingInfo());
        queue_ = engine::ScriptableObject::CreateInstance<QueueInfo>();
        queue_->SetQueue(30, 2.0f);

        entry_ = std::make_unique<EngineEntry>(engine::Vector3(0, 0, 0), engine::Quaternion());
        SimulationEngine::EngineEntries().push_back(entry_.get());
        SetUpDesk(checkInA, "checkin_A", -3, {-4, -2}, 10, 14, 17, 19);
        SetUpDesk(checkInB, "checkin_B", 3, {2, 4}, 10, 14, 17, 19);
        SetUpDesk(security, "security", 0, {-1, 0, 1}, 30, 34, 37, 40);
    }
    // Leaves the world as it found it, so that several terminals may follow in one test.
    ~FixtureTerminal() {
        for (auto& p : passengers_) SimulationEngine::RemovePassenger(p.get());
        for (IEngineBuildable* desk : std::vector<IEngineBuildable*>{&checkInA, &checkInB, &security}) SimulationEngine::RemoveEquipment(desk);
        SimulationEngine::EngineEntries().clear();
        passengers_.clear();
        engine::Object::DestroyImmediate(holder_->gameObject());
        engine::Object::DestroyImmediate(rig_.engine->gameObject());
    }
    FixtureTerminal(const FixtureTerminal&) = delete;
    FixtureTerminal& operator=(const FixtureTerminal&) = delete;

    // A flight whose theoretical boarding is hours away.
    PAXFlight& NewFlight(const std::string& id, int64_t landing = Start() + 6 * 3600) {
        flights_.push_back(std::make_unique<PAXFlight>(id, "ramp", contract_.get(), landing, 0, 0));
        return *flights_.back();
    }
    // Created now at the entrance, listed in the engine world; a departing one is sent to check-in.
    EnginePassenger& Spawn(PAXFlight& flight, int32_t index, bool departing = true) {
        passengers_.push_back(std::make_unique<EnginePassenger>(*info_, &flight, GameEngine::GetTime(), departing,
                                                                entry_->Position(), index, nextId_++));
        EnginePassenger& p = *passengers_.back();
        if (p.NeedsDestroy()) return p;
        SimulationEngine::AddPassenger(&p);
        if (departing) p.GoToCheckInDesk();
        return p;
    }
    // Game time moves by gameSeconds; then every passenger still in the world walks towards its
    // destination at its speed and runs its step.
    void StepFrame(float gameSeconds) {
        GameEngine::GetGameDate()->AddSeconds(gameSeconds);
        const std::vector<EnginePassenger*> live = SimulationEngine::EnginePassengers();
        for (EnginePassenger* p : live) {
            if (p->NeedsDestroy()) continue;
            engine::Vector3 position = p->Position();
            if (p->IsWalking()) position = MoveTowards(position, p->DestinationQuery().Destination(), p->Speed() * gameSeconds);
            p->InGameSimulation(position);
        }
    }
    void SetTime(int64_t time) { GameEngine::GetGameDate()->Init(time); }
    void Advance(int64_t seconds) { SetTime(GameEngine::GetTime() + seconds); }

    static engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float step) {
        const engine::Vector3 delta = to - from;
        const float length = std::sqrt(delta.x * delta.x + delta.z * delta.z);
        if (length <= step || length == 0.0f) return {to.x, from.y, to.z};
        return {from.x + delta.x / length * step, from.y, from.z + delta.z / length * step};
    }

    const PassengerInfo& Info() const { return *info_; }
    Airline& GetAirline() const { return *airline_; }
    GamePaxSatisfaction& Holder() const { return *holder_; }
    const PaxSatisfactionConfig& Config() const { return *config_; }
    EquipmentInfo& DeskInfo() const { return *deskInfo_; }
    QueueInfo& Queue() const { return *queue_; }
    const std::vector<std::unique_ptr<EnginePassenger>>& Passengers() const { return passengers_; }

    EngineCheckInDesk checkInA;
    EngineCheckInDesk checkInB;
    EngineSecurityGate security;

private:
    template <class Desk>
    void SetUpDesk(Desk& desk, const std::string& uid, float z, const std::vector<float>& actionZ, float entryX, float waitingX,
                   float actionX, float exitX) {
        desk.SetUID(uid);
        desk.SetInfo(deskInfo_.get());
        desk.SetPosition({actionX, 0, z});
        desk.SetQueueInfo(queue_.get());
        std::vector<EnginePassengerActionPoint> points;
        for (float pz : actionZ) points.emplace_back(engine::Vector3(actionX, 0, pz), engine::Quaternion());
        desk.SetPoints(EnginePoint(engine::Vector3(waitingX, 0, z)), std::move(points), EnginePoint(engine::Vector3(exitX, 0, z)), false);
        entryPoints_.push_back(std::make_unique<EnginePoint>(engine::Vector3(entryX, 0, z)));
        desk.SetEntryPoint(entryPoints_.back().get());
        desk.SetActivationDate(Start() - 3600);
        SimulationEngine::AddNewEngineBuildable(&desk);
    }

    TestPack pack_;
    std::unique_ptr<ContentPack> loaded_;
    EngineRig rig_;
    const PassengerInfo* info_ = nullptr;
    Airline* airline_ = nullptr;
    const PaxSatisfactionConfig* config_ = nullptr;
    AircraftModel* model_ = nullptr;
    std::unique_ptr<ContractInfo> contract_;
    GamePaxSatisfaction* holder_ = nullptr;
    std::unique_ptr<EquipmentInfo> deskInfo_;
    std::unique_ptr<QueueInfo> queue_;
    std::unique_ptr<EngineEntry> entry_;
    std::vector<std::unique_ptr<EnginePoint>> entryPoints_;
    std::vector<std::unique_ptr<PAXFlight>> flights_;
    std::vector<std::unique_ptr<EnginePassenger>> passengers_;
    int32_t nextId_ = 0;
};

}  // namespace airport::testing
