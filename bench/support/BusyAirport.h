#pragma once
// The busy airport of the frame benchmarks: the starting airport grown to 10,000 passengers and up to
// 100 aircraft with their vehicles, at the top game speed (see busy_airport_frame.cpp for the
// whole description). Included by one benchmark program each, so its names stay file-local.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/airlines/ContractInfo.h"
#include "game/simulation/scoring/GamePaxSatisfaction.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/NavMesh.h"
#include "engine/NavMeshSurface.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/data/config/GameEngineSpeedValues.h"
#include "game/data/config/GridInfo.h"
#include "game/data/config/PassengerInfo.h"
#include "game/data/config/VehicleInfo.h"
#include "rx/Clock.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/core/GameEngine.h"
#include "game/scene/buildables/registry/GameEngineGlobalVehiclesManager.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/AircraftStatus.h"
#include "PassengerAgent.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/airside/StartingAirside.h"
#include "game/simulation/equipment/EngineEntry.h"
#include "game/simulation/equipment/EngineVehicleDepot.h"
#include "game/simulation/equipment/QueueEstimateSettings.h"
#include "game/simulation/equipment/StartingTerminal.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/passengers/TerminalFloor.h"
#include "game/simulation/vehicles/EngineCateringBuilding.h"
#include "game/simulation/vehicles/EngineFuelStation.h"
#include "game/simulation/vehicles/EngineInspectionBuilding.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/vehicles/EngineStairTruck.h"
#include "game/simulation/vehicles/EngineVehicle.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "game/simulation/vehicles/IEngineServiceEquipment.h"
#include "game/scene/host/StartingVehicles.h"
#include "game/scene/views/PassengerGenerator.h"
#include "game/scene/views/aircraft/AircraftGeneratorProxy.h"
#include "game/scene/views/vehicles/CateringTruck.h"
#include "game/scene/views/vehicles/FuelTruck.h"
#include "game/scene/views/vehicles/InspectionCar.h"
#include "game/scene/views/vehicles/PushbackTruck.h"
#include "game/scene/views/vehicles/StairTruck.h"
#include "game/simulation/vehicles/EngineCateringTruck.h"
#include "game/simulation/vehicles/EngineFuelTruck.h"
#include "game/simulation/vehicles/EngineInspectionCar.h"
#include "game/scene/host/GameEngineScene.h"

namespace airport {
namespace {

using nlohmann::json;

constexpr int64_t kPassengers = 10'000;
constexpr size_t kAircraft = 100;
constexpr double kFrameRealSeconds = 1.0 / 60.0;
constexpr int64_t kLandingInterval = 30;
// Taxilane links 45 units apart (a ramp is 40 wide), a ramp north and south of each: as many
// as the terminal floor holds (its hall spans every ramp's inside warp point).
constexpr int kTaxilaneLinks = 21;
constexpr float kTaxilaneSpacing = 45.0f;
constexpr float kTaxilaneZ = 400.0f;
constexpr int kCheckInDesks = 150;
constexpr int kSecurityGates = 120;
constexpr int kEntries = 3;
constexpr int kShops = 8;
constexpr int kSeatPackages = 12;
constexpr int kPaxServices = 4;
constexpr int kPushbackTrucks = 20;
constexpr int kStairTrucks = 40;
// Passengers of a flight arrive between these many seconds before its boarding.
constexpr int64_t kArrivalWindowStart = 90 * 60;
constexpr int64_t kArrivalWindowEnd = 20 * 60;
constexpr int64_t kMissedAfter = 10 * 60;

// The default pack of the source tree (the benchmarks are built with its path).
std::filesystem::path SourceContent() { return std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR); }

json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}
void Write(const std::filesystem::path& file, const json& value) {
    std::ofstream out(file);
    out << value.dump(1);
}
json Placed(const std::string& configuration, float x, float z, float yaw = 0.0f) {
    json item = {{"buildableConfiguration", configuration}, {"defaultPosition", {x, 0, z}}};
    if (yaw != 0.0f) item["defaultRotation"] = {0, yaw, 0};
    return item;
}

// The default pack copied into a temporary folder and grown into a busy airport; removed with it.
class BusyPack {
public:
    BusyPack() {
        char pattern[] = "/tmp/airport-busy-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder");
        root_ = pattern;
        std::filesystem::copy(SourceContent() / "config", root_ / "config", std::filesystem::copy_options::recursive);
        Grow();
    }
    ~BusyPack() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    BusyPack(const BusyPack&) = delete;
    BusyPack& operator=(const BusyPack&) = delete;

    std::string Root() const { return root_.string(); }

private:
    static float TaxilaneX(int i) { return 450.0f - kTaxilaneSpacing * static_cast<float>(i); }

    void Grow() {
        const std::filesystem::path buildables = root_ / "config" / "buildables";
        // The taxilane: the default chain of four blocks becomes kTaxilaneLinks blocks eastward of
        // the default exit, each one In and Out. A block's link id is its place in the Default
        // constructor, so the four default blocks keep theirs (the runway, the ramps and the
        // expansions name them) and the others follow the default blocks.
        json taxiway = Read(buildables / "taxiway.json");
        json& blocks = taxiway["template"]["constructors"][0]["blocks"];
        const json hauls = {"ShortHaul", "MediumHaul", "LongHaul", "GeneralAviation"};
        const std::map<int, int> kept = {{9, 3}, {12, 4}, {15, 5}, {18, 6}};
        std::vector<int> index(kTaxilaneLinks);
        int next = static_cast<int>(blocks.size());
        for (int i = 0; i < kTaxilaneLinks; ++i) index[static_cast<size_t>(i)] = kept.count(i) ? kept.at(i) : next++;
        auto idOf = [&](int i) { return "Default_" + std::to_string(index[static_cast<size_t>(i)]); };
        blocks.insert(blocks.end(), static_cast<size_t>(next) - blocks.size(), json::object());
        for (int i = 0; i < kTaxilaneLinks; ++i) {
            const bool last = i + 1 == kTaxilaneLinks;
            blocks[static_cast<size_t>(index[static_cast<size_t>(i)])] = {
                {"blockType", "Square"},
                {"localPosition", {TaxilaneX(i), 0, kTaxilaneZ}},
                {"taxiwayLinkType", "InAndOut"},
                {"nextLinksIn", {last ? std::string("Default_11") : idOf(i + 1)}},
                {"nextLinksOut", {last ? std::string("Default_7") : idOf(i + 1)}},
                {"isTaxilaneBlock", true},
                {"allowedAircraftHauls", hauls}};
        }
        blocks[2]["nextLinksIn"] = {idOf(0)};

        // A ramp north (facing south) and south (facing north) of every link, each its own
        // catalogue entry naming its taxilane link and its own centre link.
        const json ramp = Read(buildables / "ramp_short_haul.json");
        json defaults = Read(root_ / "config" / "builder" / "default_buildables.json");
        json items = json::array();
        for (const json& item : defaults["defaultBuildables"]) {
            const std::string configuration = item["buildableConfiguration"];
            if (configuration == "ramp_short_haul" || configuration == "boarding_desk_simple" || configuration == "checkin_desk" ||
                configuration == "security_gate" || configuration == "entry")
                continue;
            items.push_back(item);
        }
        for (int i = 0; i < kTaxilaneLinks; ++i) {
            for (const bool north : {true, false}) {
                const std::string id = std::string("busy_ramp_") + (north ? "n" : "s") + std::to_string(i);
                const float x = TaxilaneX(i);
                const float z = north ? kTaxilaneZ + 70.0f : kTaxilaneZ - 70.0f;
                const std::string centre = "Default_" + std::to_string(blocks.size());
                blocks.push_back({{"blockType", "ApronConnector"},
                                  {"localPosition", {x, 0, z}},
                                  {"taxiwayLinkType", "Out"},
                                  {"nextLinksOut", {idOf(i)}},
                                  {"allowedAircraftHauls", hauls}});
                json config = ramp;
                config["id"] = id;
                config["template"]["entryPoint"]["taxiwayLink"] = idOf(i);
                config["template"]["centerTaxiwayLink"] = centre;
                Write(buildables / (id + ".json"), config);
                items.push_back(Placed(id, x, z, north ? 180.0f : 0.0f));
                // The ramp's boarding-desk zone, 80 behind its centre.
                items.push_back(Placed("boarding_desk_simple", x, north ? z + 80.0f : z - 80.0f));
            }
        }
        Write(buildables / "taxiway.json", taxiway);

        // The terminal: rows of desks and gates across the hall, the entries along its front,
        // the gate area's shops, seats and services between security and the boarding desks.
        for (int i = 0; i < kEntries; ++i) items.push_back(Placed("entry", 50.0f + 200.0f * static_cast<float>(i - 1), 712));
        // Three rows of each, 16 apart and 8 along a row: a desk is 4 wide, its entry 6 in front
        // and its exit 4 behind.
        auto rows = [&](const std::string& configuration, int count, float z) {
            const int perRow = (count + 2) / 3;
            for (int i = 0; i < count; ++i)
                items.push_back(Placed(configuration, 50.0f + 8.0f * static_cast<float>(i % perRow - perRow / 2),
                                       z - 16.0f * static_cast<float>(i / perRow)));
        };
        rows("checkin_desk", kCheckInDesks, 690);
        rows("security_gate", kSecurityGates, 638);
        for (int i = 1; i < kShops; ++i) items.push_back(Placed("shop", -60.0f - 30.0f * static_cast<float>(i), 560));
        for (int i = 1; i < kSeatPackages; ++i) items.push_back(Placed("seat_package", 50.0f + 20.0f * static_cast<float>(i - kSeatPackages / 2), 580));
        for (int i = 1; i < kPaxServices; ++i) items.push_back(Placed("pax_service", 160.0f + 30.0f * static_cast<float>(i), 560));
        defaults["defaultBuildables"] = items;
        Write(root_ / "config" / "builder" / "default_buildables.json", defaults);
    }

    std::filesystem::path root_;
};

using Agent = bench::PassengerAgent;

// Bare: the bench steps the twins itself (its own agent walks each passenger), as the frame did
// before the twins had scene objects. SceneObjects: the game's own road, every twin with its scene
// object: the aircraft generator's aircraft (model, animators, lights, colliders), the passenger
// generator's pooled passengers stepped by PassengersEngine (navigation agent, looks, clips), the
// trucks and service vehicles (animators, lines, the pushback curve), each stepping its twin.
enum class FrameMode { Bare, SceneObjects };

// The bench's own bookkeeping stays in the record, so that passing over one that has left does
// not read the passenger.
struct PassengerRecord {
    std::unique_ptr<EnginePassenger> passenger;
    Agent agent;
    int64_t missedAfter = 0;
    bool gone = false;
};

struct PlannedFlight {
    std::unique_ptr<PAXFlight> flight;
    int32_t arrived = 0;  // passengers come in so far
    bool landed = false;
};

class BusyAirport {
public:
    explicit BusyAirport(FrameMode mode = FrameMode::Bare) : mode_(mode) {
        rx::Clock::UseManual();
        engine::Debug::SetStandardErrorEnabled(false);
        engine::Debug::SetMinimumLevel(engine::LogType::Error);
        if (const ContentPackLoadResult loaded = LoadContentPackIntoGameData(pack_.Root()); !loaded.ok)
            throw std::runtime_error("content pack: " + loaded.error);
        ContentPack& content = *ContentPack::Current();
        QueueEstimateSettings::LoadConfiguration(content);
        info_ = content.Get<PassengerInfo>();
        const DefaultBuildables& defaults = *content.Get<BuilderConfigInfo>()->DefaultBuildables();

        engine_ = GameEngineScene::Create();
        if (Scene()) PassengerGenerator::CreateInScene(info_);
        GamePaxSatisfaction::CreateInScene();
        GameEngine::InitGameDate(kStart);
        const std::vector<int32_t>& speeds = content.Get<GameEngineSpeedValues>()->SpeedValues();
        speed_ = *std::max_element(speeds.begin(), speeds.end());
        GameEngine::SetSpeed(speed_);
        engine::GameObject::Create("GlobalUpgradesManager")->AddComponent<GlobalUpgradesManager>()->SetLevelInfosFrom(content);
        GlobalUpgradesManager::Initialize();

        airside_ = StartingAirside::Build(defaults);
        terminal_ = StartingTerminal::Build(defaults, kStart - 3600);
        vehicles_ = StartingVehicles::Build(defaults);
        BuildTrucks();
        for (const auto& ramp : airside_->Ramps()) rampUids_.push_back(ramp->UID());
        auto floor = TerminalFloor::BuildStartingTerminal(defaults, *content.Get<GridInfo>());
        if (!floor.mesh) throw std::runtime_error("terminal floor: " + floor.error);
        polygons_ = floor.mesh->PolygonCount();
        engine::NavMesh::SetSurface(std::move(floor.mesh));

        // Where the scene's aircraft generator makes arriving aircraft appear and departing ones go.
        for (const DefaultBuildable* runway : defaults.OfKind(BuildableTemplateKind::Runway)) {
            if (const AuthoredRunwayPoints* points = runway->Template().Runway()) {
                AircraftGenerator::SetAircraftStartPosition(runway->LocalToWorld(points->AircraftStartPosition));
                AircraftGenerator::SetAircraftEndPosition(runway->LocalToWorld(points->AircraftEndPosition));
            }
        }
        // With scene objects the generator's own landing lists the twin and the aircraft generator
        // makes its object.
        if (Scene())
            AircraftGeneratorProxy::CreateInScene();
        else
            AircraftGenerator::SetLandingHandler([this](IFlight& flight) { Land(flight); });
        model_ = dynamic_cast<AircraftModel*>(content.Find("aircraft_model_regional_72"));
        contract_ = std::make_unique<ContractInfo>("busy", model_, "Busy", 800, 3.0, 100'000, content.Get<Airline>());
        contract_->SetNecessaryServicesIds({"fuel", "catering", "inspection"});
        GameInitializationStatus::TagGameAsReady();
        engine::EngineLoop::RunFrame(kFrameRealSeconds);  // the Start phase, once
    }
    ~BusyAirport() {
        AircraftGenerator::SetLandingHandler({});
        if (Scene()) {
            const std::vector<EnginePassenger*> passengers = SimulationEngine::EnginePassengers();
            for (EnginePassenger* p : passengers) SimulationEngine::RemovePassenger(p);
            const std::vector<IEngineAircraft*> aircraft = SimulationEngine::EngineAircraftList();
            for (IEngineAircraft* a : aircraft) SimulationEngine::RemoveAircraft(a);
        }
        for (PassengerRecord& r : passengers_)
            if (!r.gone && !r.passenger->NeedsDestroy()) SimulationEngine::RemovePassenger(r.passenger.get());
        passengers_.clear();
        for (auto& aircraft : aircraft_) SimulationEngine::RemoveAircraft(aircraft.get());
        aircraft_.clear();
        SimulationEngine::FlightList().clear();
        engine::NavMesh::RemoveAllNavMeshData();
    }
    BusyAirport(const BusyAirport&) = delete;
    BusyAirport& operator=(const BusyAirport&) = delete;

    void Frame() {
        engine::EngineLoop::RunFrame(kFrameRealSeconds);
        const int64_t now = GameEngine::GetTime();
        const float gameSeconds = static_cast<float>(kFrameRealSeconds * speed_);
        PlanAndLand(now);
        Spawn(now);
        if (Scene()) {
            // The scene objects stepped their twins in the engine loop; the service buildings'
            // new vehicles get theirs.
            AttachServiceVehicleObjects();
            return;
        }
        for (PassengerRecord& r : passengers_) {
            if (r.gone) continue;
            EnginePassenger& p = *r.passenger;
            if (!p.NeedsDestroy()) {
                p.InGameSimulation(r.agent.Step(p, gameSeconds));
                // Still in the world ten minutes after its aircraft should have left the ramp: it
                // has missed its flight and leaves (the gate area's own clean-up normally acts first).
                if (!p.NeedsDestroy() && now > r.missedAfter) p.DestroyPassenger(true);
            }
            r.gone = p.NeedsDestroy();
        }
        for (auto& aircraft : aircraft_)
            if (!aircraft->IsGone()) aircraft->InGameSimulation(GameEngine::GetTime());
        for (auto& truck : pushbackTrucks_) truck->InGameSimulation();
        for (auto& truck : stairTrucks_) truck->InGameSimulation();
        if (EnginePushbackTruck* truck = vehicles_->DefaultPushbackTruck()) truck->InGameSimulation();
        DriveServiceVehicles();
        Compact(now);
    }

    int64_t LivePassengers() const { return static_cast<int64_t>(SimulationEngine::Passengers().size()); }
    size_t LiveAircraft() const {
        if (Scene()) return SimulationEngine::EngineAircraftList().size();
        return static_cast<size_t>(std::count_if(aircraft_.begin(), aircraft_.end(), [](const auto& a) { return !a->IsGone(); }));
    }
    bool Scene() const { return mode_ == FrameMode::SceneObjects; }
    int Speed() const { return speed_; }
    const std::vector<std::unique_ptr<IEngineAircraft>>& Aircraft() const { return aircraft_; }

    void Count(benchmark::State& state) const {
        state.counters["speed"] = speed_;
        state.counters["navmesh_polygons"] = static_cast<double>(polygons_);
        state.counters["ramps"] = static_cast<double>(rampUids_.size());
        state.counters["pax"] = static_cast<double>(LivePassengers());
        double checkIn = 0, security = 0, gate = 0, boarding = 0, other = 0;
        std::vector<const EnginePassenger*> live;
        if (Scene())
            live.assign(SimulationEngine::Passengers().begin(), SimulationEngine::Passengers().end());
        else
            for (const PassengerRecord& r : passengers_)
                if (!r.gone) live.push_back(r.passenger.get());
        for (const EnginePassenger* passenger : live) {
            const EnginePassenger& p = *passenger;
            if (p.NeedsDestroy()) continue;
            if (p.CheckInIsInprogress()) checkIn += 1;
            else if (p.SecurityGateProcessIsInProgress()) security += 1;
            else if (p.BoardingProcessIsInProgress() || p.BoardingDeskProcessIsDone()) boarding += 1;
            else if (p.PassedSecurityGate()) gate += 1;
            else other += 1;
        }
        state.counters["pax_checkin"] = checkIn;
        state.counters["pax_security"] = security;
        state.counters["pax_gate"] = gate;
        state.counters["pax_boarding"] = boarding;
        state.counters["pax_other"] = other;
        state.counters["aircraft"] = static_cast<double>(LiveAircraft());
        double landing = 0, taxiIn = 0, parked = 0, pushback = 0, taxiOut = 0, takeOff = 0;
        std::vector<IEngineAircraft*> aircraft;
        if (Scene())
            aircraft = SimulationEngine::EngineAircraftList();
        else
            for (const auto& a : aircraft_) aircraft.push_back(a.get());
        for (IEngineAircraft* a : aircraft) {
            const AircraftStatus s = a->Status().Value();
            if (s == AircraftStatus::Gone) continue;
            if (s <= AircraftStatus::LandingOnRunway) landing += 1;
            else if (s == AircraftStatus::TaxiwayIn) taxiIn += 1;
            else if (s <= AircraftStatus::Boarding) parked += 1;
            else if (s <= AircraftStatus::Pushback) pushback += 1;
            else if (s == AircraftStatus::TaxiwayOut) taxiOut += 1;
            else takeOff += 1;
        }
        state.counters["ac_landing"] = landing;
        state.counters["ac_taxi_in"] = taxiIn;
        state.counters["ac_at_ramp"] = parked;
        state.counters["ac_pushback"] = pushback;
        state.counters["ac_taxi_out"] = taxiOut;
        state.counters["ac_take_off"] = takeOff;
        state.counters["vehicles"] =
            static_cast<double>(pushbackTrucks_.size() + stairTrucks_.size() + 1 + (Scene() ? serviceVehicleObjects_.size() : serviceVehicles_));
    }

private:
    static constexpr int64_t kStart = 1'748'851'200;  // 2 June 2025, 08:00 UTC

    // Pushback and stair trucks of the airport-wide level in force, with their agents, listed with
    // the global vehicles manager as the vehicle depot lists what it receives; parked in a row by
    // the depot.
    void BuildTrucks() {
        GameEngineGlobalVehiclesManager* manager = engine_->GlobalVehiclesManager();
        const engine::Vector3 depot = airside_->VehicleDepots().empty() ? engine::Vector3() : airside_->VehicleDepots().front()->Position();
        auto spot = [&](int i) {
            engine::GameObject* object = engine::GameObject::Create("TruckParking");
            object->transform()->SetPosition({depot.x + 6.0f * static_cast<float>(i % 20), 0, depot.z + 10.0f * static_cast<float>(i / 20)});
            return object->transform();
        };
        int n = 0;
        for (int i = 0; i < kPushbackTrucks; ++i, ++n) {
            pushbackTrucks_.push_back(std::make_unique<EnginePushbackTruck>());
            EnginePushbackTruck* twin = pushbackTrucks_.back().get();
            twin->Init(spot(n), kStart - 3600);
            twin->AssignAgents(twin->RequiredAgentsCount());
            auto* truck = engine::GameObject::Create("PushbackTruck")->AddComponent<PushbackTruck>();
            truck->SetEngineVehicle(twin);
            if (manager) manager->PushbackTrucks().emplace_back(truck);
        }
        for (int i = 0; i < kStairTrucks; ++i, ++n) {
            stairTrucks_.push_back(std::make_unique<EngineStairTruck>());
            EngineStairTruck* twin = stairTrucks_.back().get();
            twin->Init(spot(n), kStart - 3600);
            twin->AssignAgents(twin->RequiredAgentsCount());
            auto* truck = engine::GameObject::Create("StairTruck")->AddComponent<StairTruck>();
            truck->SetEngineVehicle(twin);
            if (manager) manager->StairTrucks().emplace_back(truck);
        }
    }

    // The refilling vehicles belong to their service buildings; each runs its frame step. (The
    // buildings of a new airport start without vehicles: the vehicle model assigns them.)
    void DriveServiceVehicles() {
        serviceVehicles_ = 0;
        auto drive = [this](const IEngineServiceEquipment& building) {
            for (IEngineVehicle* vehicle : building.GetEngineVehicles()) {
                if (auto* fuel = dynamic_cast<EngineVehicle<FuelTruckInfo>*>(vehicle)) fuel->InGameSimulation();
                else if (auto* catering = dynamic_cast<EngineVehicle<CateringTruckInfo>*>(vehicle)) catering->InGameSimulation();
                else if (auto* inspection = dynamic_cast<EngineVehicle<InspectionCarInfo>*>(vehicle)) inspection->InGameSimulation();
                else continue;
                ++serviceVehicles_;
            }
        };
        for (const auto& b : airside_->FuelStations()) drive(*b);
        for (const auto& b : airside_->CateringBuildings()) drive(*b);
        for (const auto& b : airside_->InspectionBuildings()) drive(*b);
    }

    // Each service building's vehicle gets its scene object once (the buildings' vehicles come as
    // the vehicle model assigns them).
    void AttachServiceVehicleObjects() {
        auto attach = [this](const IEngineServiceEquipment& building) {
            for (IEngineVehicle* vehicle : building.GetEngineVehicles()) {
                if (serviceVehicleObjects_.count(vehicle)) continue;
                if (auto* fuel = dynamic_cast<EngineFuelTruck*>(vehicle)) MakeVehicleObject<FuelTruck>("FuelTruck", fuel);
                else if (auto* catering = dynamic_cast<EngineCateringTruck*>(vehicle)) MakeVehicleObject<CateringTruck>("CateringTruck", catering);
                else if (auto* inspection = dynamic_cast<EngineInspectionCar*>(vehicle)) MakeVehicleObject<InspectionCar>("InspectionCar", inspection);
                else continue;
                serviceVehicleObjects_.insert(vehicle);
            }
        };
        for (const auto& b : airside_->FuelStations()) attach(*b);
        for (const auto& b : airside_->CateringBuildings()) attach(*b);
        for (const auto& b : airside_->InspectionBuildings()) attach(*b);
    }
    template <class View, class Twin>
    static void MakeVehicleObject(const char* name, Twin* twin) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(twin->Position());
        object->AddComponent<View>()->SetEngineVehicle(twin);
    }

    // Flights are planned far enough ahead for their passengers to come in; a due one lands.
    void PlanAndLand(int64_t now) {
        const int64_t horizon = now + kArrivalWindowStart + 3600;
        while (nextLanding_ <= horizon) {
            const std::string ramp = rampUids_[flights_.size() % rampUids_.size()];
            PlannedFlight planned;
            planned.flight = std::make_unique<PAXFlight>("BZ" + std::to_string(flights_.size()), ramp, contract_.get(), nextLanding_, 0, 0);
            SimulationEngine::FlightList().push_back(planned.flight.get());
            flights_.push_back(std::move(planned));
            nextLanding_ += kLandingInterval;
        }
        for (; nextToLand_ < flights_.size(); ++nextToLand_) {
            PlannedFlight& planned = flights_[nextToLand_];
            if (planned.flight->TheoreticalLandingStartTime() > now) break;
            if (LiveAircraft() < kAircraft) AircraftGenerator::CreateAircraftAndStartLanding(*planned.flight);
        }
    }

    // What the aircraft generator's landing does: the aircraft of the flight, in the world, landing now.
    void Land(IFlight& flight) {
        std::unique_ptr<IEngineAircraft> aircraft = AircraftGenerator::CreateEngineAircraft(flight);
        if (!aircraft) return;
        SimulationEngine::AddAircraft(aircraft.get());
        aircraft->StartLanding(GameEngine::GetTime());
        aircraft_.push_back(std::move(aircraft));
    }

    // Each planned flight's passengers come in evenly over their arrival window.
    void Spawn(int64_t now) {
        const int32_t seats = model_ ? model_->Pax() : 72;
        for (size_t i = firstArriving_; i < flights_.size(); ++i) {
            PlannedFlight& planned = flights_[i];
            const int64_t boarding = planned.flight->TheoreticalBoardingTime();
            const int64_t from = boarding - kArrivalWindowStart, to = boarding - kArrivalWindowEnd;
            if (now < from) break;
            const int64_t due = now >= to ? seats : static_cast<int64_t>(seats) * (now - from) / (to - from);
            while (planned.arrived < due && LivePassengers() < kPassengers) {
                const auto* entry = terminal_->Entries()[static_cast<size_t>(nextId_) % terminal_->Entries().size()].get();
                if (Scene()) {
                    // The generator's twin: it keeps it, and gives it a pooled scene object once
                    // it is in the world.
                    ++nextId_;
                    EnginePassenger* passenger =
                        PassengerGenerator::CreateEnginePassenger(planned.flight.get(), now, true, planned.arrived++, entry->Position());
                    if (!passenger || passenger->NeedsDestroy()) continue;
                    SimulationEngine::AddPassenger(passenger);
                    passenger->GoToCheckInDesk();
                    continue;
                }
                auto passenger = std::make_unique<EnginePassenger>(*info_, planned.flight.get(), now, true, entry->Position(),
                                                                   planned.arrived++, nextId_++);
                if (passenger->NeedsDestroy()) continue;
                SimulationEngine::AddPassenger(passenger.get());
                passenger->GoToCheckInDesk();
                passengers_.push_back({std::move(passenger), Agent{}, planned.flight->TheoreticalTaxiwayOutStartTime() + kMissedAfter});
            }
            // Past the window, a flight's missing passengers never come.
            if (now >= to && i == firstArriving_) ++firstArriving_;
        }
    }

    // Passengers gone from the world are freed once their flight is over: until then its boarding
    // list may still be read.
    void Compact(int64_t now) {
        std::erase_if(passengers_, [now](const PassengerRecord& r) { return r.gone && r.missedAfter < now; });
    }

    FrameMode mode_;
    BusyPack pack_;
    const PassengerInfo* info_ = nullptr;
    std::unordered_set<const IEngineVehicle*> serviceVehicleObjects_;
    GameEngine* engine_ = nullptr;
    int speed_ = 1;
    int64_t polygons_ = 0;
    std::unique_ptr<StartingAirside> airside_;
    std::unique_ptr<StartingTerminal> terminal_;
    std::unique_ptr<StartingVehicles> vehicles_;
    std::vector<std::unique_ptr<EnginePushbackTruck>> pushbackTrucks_;
    std::vector<std::unique_ptr<EngineStairTruck>> stairTrucks_;
    size_t serviceVehicles_ = 0;
    AircraftModel* model_ = nullptr;
    std::unique_ptr<ContractInfo> contract_;
    std::vector<std::string> rampUids_;
    std::vector<PlannedFlight> flights_;
    size_t nextToLand_ = 0;
    size_t firstArriving_ = 0;
    int64_t nextLanding_ = kStart + 60;
    std::vector<std::unique_ptr<IEngineAircraft>> aircraft_;
    std::vector<PassengerRecord> passengers_;
    int32_t nextId_ = 0;
};

}  // namespace
}  // namespace airport
