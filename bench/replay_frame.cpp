// The offline replay of a large airport (300 passenger flights a day) over one day, one week and
// four weeks: planning its chunks, and running the whole replay frame by frame to its end. Each
// aircraft runs its offline steps from landing to take-off, booking a stair truck and the pushback
// truck by their reservations; BM_ReplayServedAirport adds the services and the passengers'
// journey through the starting terminal. The replay must grow linearly: the time per flight
// ("per_flight", in seconds) stays the same whatever the length.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "support/ListeningMissions.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContentPack.h"
#include "rx/Clock.h"
#include "game/simulation/core/GameDate.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/equipment/EngineVehicleDepot.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/vehicles/EngineStairTruck.h"
#include "game/services/airlines/ContractInfo.h"
#include "engine/GameObject.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/simulation/scoring/ScoreComputers.h"
#include "engine/Application.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/usersave/PlayerContractData.h"
#include "engine/NavMesh.h"
#include "engine/NavMeshSurface.h"
#include "game/data/config/PaxSatisfactionConfig.h"
#include "game/simulation/scoring/GamePaxSatisfaction.h"
#include "game/data/lingwell/LocalizedString.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "engine/Transform.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/data/config/VehicleInfo.h"
#include "game/simulation/aircraft/AircraftStatus.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/airside/StartingAirside.h"
#include "game/simulation/equipment/EngineBoardingDesk.h"
#include "game/simulation/equipment/StartingTerminal.h"
#include "game/simulation/passengers/EnginePoint.h"
#include "game/simulation/vehicles/EngineCateringBuilding.h"
#include "game/simulation/vehicles/EngineCateringTruck.h"
#include "game/simulation/vehicles/EngineFuelStation.h"
#include "game/simulation/vehicles/EngineFuelTruck.h"
#include "game/simulation/vehicles/EngineInspectionBuilding.h"
#include "game/simulation/vehicles/EngineInspectionCar.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "game/simulation/vehicles/IRefillingAtServiceEngineVehicle.h"
#include "game/simulation/vehicles/ServiceFlow.h"
#include "game/scene/host/StartingVehicles.h"
#include "game/scene/views/PassengerGenerator.h"
#include "game/scene/host/GameEngineScene.h"

namespace {

using namespace airport;

constexpr int kFlightsPerDay = 300;
constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kSaved = 1'748'822'400;  // 2025-06-02 00:00 UTC
constexpr int kWeek = 7;

int64_t NowAfter(int days) { return kSaved + days * kSecondsPerDay; }
int FlightsOf(int days) { return kFlightsPerDay * days; }

std::string ContentRoot() { return AIRPORT_SOURCE_CONTENT_DIR; }

std::vector<int64_t> Landings(int days) {
    std::vector<int64_t> times;
    for (int i = 0; i < FlightsOf(days); ++i) times.push_back(kSaved + 120 + int64_t{i} * (kSecondsPerDay / kFlightsPerDay));
    return times;
}

void Quiet() {
    engine::Debug::SetStandardErrorEnabled(false);
    engine::Debug::SetMinimumLevel(engine::LogType::Error);
}

// The time of one iteration divided by the flights it replayed.
benchmark::Counter PerFlight(int flights) {
    return benchmark::Counter(flights, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ReplayPlanning(benchmark::State& state) {
    const int days = static_cast<int>(state.range(0));
    const std::vector<int64_t> landings = Landings(days);
    for (auto _ : state) benchmark::DoNotOptimize(LightSimulation::PlanChunkEndDates(kSaved, NowAfter(days), landings, 4096));
    state.counters["chunks"] = static_cast<double>(LightSimulation::PlanChunkEndDates(kSaved, NowAfter(days), landings, 4096).size());
    state.counters["per_flight"] = PerFlight(FlightsOf(days));
}
BENCHMARK(BM_ReplayPlanning)->Arg(1)->Arg(7)->Arg(28)->Unit(benchmark::kMicrosecond);

// The starting airport's one passenger ramp repeated on the same spot and links, each copy with
// its boarding desk, under new uids, so that 300 flights a day fit (a ramp turns a flight round
// every kRamps x 288 s).
constexpr int kRamps = 40;

struct RampCopies {
    void Add(StartingAirside& airside, const DefaultBuildables& defaults) {
        const DefaultBuildable* rampPlaced = defaults.OfKind(BuildableTemplateKind::Ramp).front();
        const DefaultBuildable* deskPlaced = defaults.OfKind(BuildableTemplateKind::BoardingDesk).front();
        const StartingAirside::LinkLookup links = [&airside](std::string_view id) { return airside.FindLink(id); };
        uids.push_back(airside.Ramps().front()->UID());
        for (int i = 1; i < kRamps; ++i) {
            auto ramp = std::make_unique<EngineRamp>();
            StartingAirside::SetUpRamp(*ramp, *rampPlaced, "bench_ramp_" + std::to_string(i), links, points);
            auto desk = std::make_unique<EngineBoardingDesk>();
            StartingAirside::SetUpBoardingDesk(*desk, *deskPlaced, "bench_desk_" + std::to_string(i), points);
            SimulationEngine::AddNewEngineBuildable(desk.get());
            ramp->AddBoardingDesk(desk.get());
            SimulationEngine::AddNewEngineBuildable(ramp.get());
            uids.push_back(ramp->UID());
            ramps.push_back(std::move(ramp));
            desks.push_back(std::move(desk));
        }
    }
    void Remove() {
        for (auto& desk : desks) SimulationEngine::RemoveEquipment(desk.get());
        for (auto& ramp : ramps) SimulationEngine::RemoveEquipment(ramp.get());
    }
    std::vector<std::unique_ptr<EnginePoint>> points;
    std::vector<std::unique_ptr<EngineRamp>> ramps;
    std::vector<std::unique_ptr<EngineBoardingDesk>> desks;
    std::vector<std::string> uids;
};

// What every replay here starts from, as the game has it: a fresh runtime with the default pack,
// the engine, the maker of passenger twins, the holder of the passengers' satisfaction settings
// (the passengers walk straight lines: the game's floor mesh is built by the scene), and the
// contract signed, so that its flights' performances are recorded.
GameEngine* StartGame() {
    RuntimeRegistry::ResetAll();
    rx::Clock::UseManual();
    Quiet();
    if (!LoadContentPackIntoGameData(ContentRoot()).ok) throw std::runtime_error("content pack");
    // A new save of its own, which the replay's batch save writes.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("bench_replay_frame_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    UserSaveManager::OpenUserSave();
    PlayerAirlinesData::CreateRecords();
    GameEngine* engine = GameEngineScene::Create();
    ScoreComputers::CreateInScene();
    PassengerGenerator::CreateInScene();
    GamePaxSatisfaction::CreateInScene(ContentPack::Current()->Get<PaxSatisfactionConfig>());
    engine::NavMesh::SetSurface(std::make_shared<engine::StraightLineNavMesh>());
    return engine;
}

std::unique_ptr<ContractInfo> SignedContract(const std::string& id) {
    auto* model = dynamic_cast<AircraftModel*>(ContentPack::Current()->Find("aircraft_model_regional_72"));
    if (!model) throw std::runtime_error("no regional model");
    auto contract = std::make_unique<ContractInfo>(id, model, id, 800, 3.0, 100'000, ContentPack::Current()->Get<Airline>());
    ContractManager::Register(contract.get());
    if (!PlayerContractData::AddSignedContract(*contract)) throw std::runtime_error("contract not signed");
    return contract;
}

// The world of one replay: the engine, the pack, the starting airside (runway, taxiway and its
// links, depot) with its ramp repeated, the starting terminal, stair and pushback trucks, a
// contract of the regional model and the period's flights; no services.
struct World {
    explicit World(int days) {
        engine = StartGame();
        const DefaultBuildables& defaults = *ContentPack::Current()->Get<BuilderConfigInfo>()->DefaultBuildables();
        GameEngine::GetGameDate()->Init(kSaved - 3600);
        airside = StartingAirside::Build(defaults);
        terminal = StartingTerminal::Build(defaults, kSaved - 3600);
        GameEngine::GetGameDate()->Init(NowAfter(days));
        if (airside->Ramps().empty() || airside->VehicleDepots().empty()) throw std::runtime_error("the starting airport lacks a ramp or a depot");
        ramps.Add(*airside, defaults);
        // The trucks the aircraft book (without stairs the model's flights are cancelled, without
        // a pushback truck no aircraft leaves its ramp).
        EngineVehicleDepot& depot = *airside->VehicleDepots().front();
        for (EngineStairTruck& truck : stairTrucks) depot.StairTrucks.Add(&truck);
        for (EnginePushbackTruck& truck : pushbackTrucks) depot.PushbackTrucks.Add(&truck);
        pushback.SetIsDefaultPushback(true);
        SimulationEngine::SetDefaultPushbackTruck(&pushback);
        contract = SignedContract("C1");
        for (int64_t landing : Landings(days)) {
            flights.push_back(std::make_unique<PAXFlight>("B" + std::to_string(flights.size()), ramps.uids[flights.size() % ramps.uids.size()],
                                                          contract.get(), landing, 0, 0));
            SimulationEngine::FlightList().push_back(flights.back().get());
        }
    }
    ~World() {
        SimulationEngine::FlightList().clear();
        SimulationEngine::SetDefaultPushbackTruck(nullptr);
        ramps.Remove();
        terminal.reset();
        airside.reset();
        RuntimeRegistry::ResetAll();
    }
    GameEngine* engine = nullptr;
    std::unique_ptr<StartingAirside> airside;
    std::unique_ptr<StartingTerminal> terminal;
    RampCopies ramps;
    EngineStairTruck stairTrucks[12];
    EnginePushbackTruck pushbackTrucks[8];
    EnginePushbackTruck pushback;
    std::unique_ptr<ContractInfo> contract;
    std::vector<std::unique_ptr<PAXFlight>> flights;
};

// The issues reported since `from` (a sound fixture reports none: each one costs a stack trace).
// With AIRPORT_BENCH_ISSUES set, the most frequent ones are printed, to find their cause.
int64_t IssuesSince(size_t from) {
    const auto& reports = platform::CrashReporter::Reports();
    if (std::getenv("AIRPORT_BENCH_ISSUES")) {
        std::map<std::string, int64_t> byText;
        for (size_t i = from; i < reports.size(); ++i) {
            // Grouped without their numbers (passenger indices, flight ids) and the trace.
            std::string text;
            for (const char c : reports[i].message.substr(0, reports[i].message.find("\n  at "))) text += (c >= '0' && c <= '9') ? '#' : c;
            ++byText[text];
        }
        std::vector<std::pair<int64_t, std::string>> sorted;
        for (const auto& [text, count] : byText) sorted.emplace_back(count, text);
        std::sort(sorted.rbegin(), sorted.rend());
        for (size_t i = 0; i < std::min<size_t>(sorted.size(), 12); ++i) std::fprintf(stderr, "%8lld  %s\n", static_cast<long long>(sorted[i].first), sorted[i].second.c_str());
    }
    return static_cast<int64_t>(reports.size()) - static_cast<int64_t>(from);
}

int AircraftStepsReached(AircraftStatus status);
int64_t PassengerEvents();

// Counts a replay's events frame by frame (see BM_ReplayServedAirport for what an event is): once
// a chunk's aircraft are all replayed, their steps and the vehicles' bookings; once its passenger
// steps have run (its daily costs come next), its passengers' steps. Called with the timing paused.
struct EventCounter {
    template <class Bookings>
    void AfterFrame(const Bookings& vehicleBookings) {
        const int32_t chunk = LightSimulation::SimulationsCount();
        if (chunk != aircraftChunk && LightSimulation::AircraftToSimulateCount() > 0 &&
            LightSimulation::AircraftSimulatedCount().Value() >= LightSimulation::AircraftToSimulateCount()) {
            aircraftChunk = chunk;
            for (const EngineAircraft* aircraft : LightSimulation::PaxAircraftToSimulateList())
                events += AircraftStepsReached(aircraft->Status().Value());
            events += vehicleBookings();
        }
        if (chunk != passengerChunk && LightSimulation::SimulationState().Value().rfind(dailyCosts, 0) == 0) {
            passengerChunk = chunk;
            events += PassengerEvents();
        }
    }
    std::string dailyCosts = Lingwell::LocalizedString::FromKey("Loading/Simulation/DailyCosts").ToString();
    int32_t aircraftChunk = 0;
    int32_t passengerChunk = 0;
    int64_t events = 0;
};

// One booking per reservation (each list keeps one leading entry for the work taken before).
template <class Vehicle>
int64_t BookingsOf(const Vehicle& vehicle) {
    return std::max<int64_t>(0, static_cast<int64_t>(vehicle.SimulationReservations().size()) - 1);
}

// A whole replay of state.range(0) days, from the first chunk to the hand-over.
void BM_Replay(benchmark::State& state) {
    const int days = static_cast<int>(state.range(0));
    int64_t frames = 0;
    int64_t replays = 0;
    int64_t flown = 0;
    int64_t issues = 0;
    int64_t events = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>(days);
        LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
        const size_t reports = platform::CrashReporter::Reports().size();
        EventCounter counter;
        const auto bookings = [&world] {
            int64_t count = 0;
            for (const EngineStairTruck& truck : world->stairTrucks) count += BookingsOf(truck);
            for (const EnginePushbackTruck& truck : world->pushbackTrucks) count += BookingsOf(truck);
            return count + BookingsOf(world->pushback);
        };
        state.ResumeTiming();
        LightSimulation::RunSimulations(kSaved, NowAfter(days), nullptr);
        while (LightSimulation::SimulationIsRunning().Value()) {
            engine::EngineLoop::RunFrame(1.0 / 60.0);
            ++frames;
            state.PauseTiming();
            counter.AfterFrame(bookings);
            state.ResumeTiming();
        }
        events += counter.events;
        ++replays;
        state.PauseTiming();
        issues = IssuesSince(reports);
        flown = 0;
        for (const auto& flight : world->flights) flown += flight->IsFlown();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["issues_reported"] = static_cast<double>(issues);
    state.counters["events_per_replay"] = static_cast<double>(events) / static_cast<double>(std::max<int64_t>(replays, 1));
    state.counters["events_per_second"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
    state.counters["flown"] = static_cast<double>(flown);
    state.counters["frames_per_replay"] = static_cast<double>(frames) / static_cast<double>(std::max<int64_t>(replays, 1));
    state.counters["flights"] = FlightsOf(days);
    state.counters["per_flight"] = PerFlight(FlightsOf(days));
}
BENCHMARK(BM_Replay)->Arg(1)->Arg(7)->Arg(28)->Unit(benchmark::kMillisecond);

// One frame of the aircraft step in the middle of a week's replay (the hot loop of a chunk).
void BM_ReplayFrame(benchmark::State& state) {
    World world(kWeek);
    int64_t frames = 0;
    for (auto _ : state) {
        if (!LightSimulation::SimulationIsRunning().Value()) {
            state.PauseTiming();
            LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
            for (auto& flight : world.flights) {
                flight->SetRealLandingStartTime(0);
                flight->SetRealTakeOffEndTime(0);
            }
            LightSimulation::RunSimulations(kSaved, NowAfter(kWeek), nullptr);
            state.ResumeTiming();
        }
        engine::EngineLoop::RunFrame(1.0 / 60.0);
        ++frames;
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_ReplayFrame)->Unit(benchmark::kMicrosecond);

// ---- the starting airport served, over 1, 7 and 28 days ----
//
// The default pack's starting airport (its runway, taxiway, vehicle depot, fuel depot and station,
// catering and inspection buildings, as StartingAirside builds them for a new game) with its one
// passenger ramp repeated kRamps times on the same spot, each with its boarding desk, so
// that 300 flights a day of the regional model fit (a ramp turns a flight round every
// kRamps × 288 s), and enough trucks and service vehicles for them. Each flight's contract
// asks for fuel, catering and inspection, so every aircraft books its stair truck twice, a
// pushback truck and the three service vehicles through the offline service computers.
//
// Passengers: the flights carry the model's passengers, whose offline journey through the
// starting terminal the replay runs; their stages count as events (PassengerEvents). The terminal
// is small for 300 flights a day: thousands of passengers are still inside it at the end, as in
// play. "twins_left" is the passenger twins the maker still holds after
// the replay (those handed to play); it must not grow with the span.
//
// Reported: "per_flight" (seconds of one replay divided by its flights), "events_per_second" (an
// event is one offline step of an aircraft (the ten steps of a stay from landing to take-off, each
// counted once reached in a chunk, so an aircraft replayed again by the next chunk counts again),
// of a truck or service vehicle (one booking in its reservation list) or of a passenger), and
// "ratio_to_1_day": this length's cost per flight over the 1-day run's (the cost must grow with
// the flights only: within 1.2).
constexpr int kServedStairTrucks = 12;
constexpr int kServedPushbackTrucks = 8;
constexpr int kServedFuelTrucks = 8;
constexpr int kServedCateringTrucks = 8;
constexpr int kServedInspectionCars = 6;

// Offline steps an aircraft has gone through by its status: landing, taxi in, parking,
// disembarking, inspection, waiting, boarding, pushback, taxi out, take-off.
int AircraftStepsReached(AircraftStatus status) {
    switch (status) {
        case AircraftStatus::None:
        case AircraftStatus::Approaching:
        case AircraftStatus::FinalApproaching: return 0;
        case AircraftStatus::Landing:
        case AircraftStatus::LandingOnRunway: return 1;
        case AircraftStatus::TaxiwayIn: return 2;
        case AircraftStatus::Parking: return 3;
        case AircraftStatus::WaitingForDisembarkation:
        case AircraftStatus::Disembarking: return 4;
        case AircraftStatus::BeingInspected: return 5;
        case AircraftStatus::Waiting: return 6;
        case AircraftStatus::WaitingForBoarding:
        case AircraftStatus::Boarding: return 7;
        case AircraftStatus::WaitingForPushback:
        case AircraftStatus::Pushback: return 8;
        case AircraftStatus::TaxiwayOut: return 9;
        default: return 10;
    }
}

// The passengers' offline steps of a chunk, read once its passenger steps have run: each stage a
// replayed passenger entered (a departing one: the walk to check-in, the desk, the walk to
// security, the gate, the gate area, the boarding desk; an arriving one: the walk to the police
// control, the control, the walk to the exit).
int64_t PassengerEvents() {
    int64_t count = 0;
    for (const EnginePassenger* p : LightSimulation::OnDeparturePassengersToSimulate())
        count += 1 + (p->CheckinDeskEntryTime() != 0) + (p->CheckinDeskExitTime() != 0) + (p->SecurityGateEntryTime() != 0) +
                 (p->SecurityGateExitTime() != 0) + (p->BoardingDeskEntryTime() != 0);
    for (const EnginePassenger* p : LightSimulation::OnArrivalPassengersToSimulate())
        count += 1 + (p->PoliceControlEntryTime() != 0) + (p->PoliceControlExitTime() != 0);
    return count;
}

VehicleInfo* CatalogueVehicle(const DefaultBuildables& defaults, VehicleType type) {
    for (const DefaultBuildable* placed : defaults.OfKind(BuildableTemplateKind::VehicleDepot))
        if (const VehicleDepotPoints* points = placed->Template().VehicleDepot())
            for (VehicleInfo* info : points->DefaultVehicles)
                if (info && info->GetVehicleType() == type) return info;
    for (const BuildableTemplateKind kind :
         {BuildableTemplateKind::FuelStation, BuildableTemplateKind::CateringBuilding, BuildableTemplateKind::InspectionBuilding})
        for (const DefaultBuildable* placed : defaults.OfKind(kind))
            if (const ServiceBuildingPoints* points = placed->Template().ServiceBuilding())
                for (VehicleInfo* info : points->DefaultVehicles)
                    if (info && info->GetVehicleType() == type) return info;
    throw std::runtime_error("the content has no vehicle of a needed type");
}

struct ServedAirport {
    explicit ServedAirport(int days) {
        engine = StartGame();
        ContentPack& content = *ContentPack::Current();
        const DefaultBuildables& defaults = *content.Get<BuilderConfigInfo>()->DefaultBuildables();
        GameEngine::GetGameDate()->Init(kSaved - 3600);
        engine::GameObject::Create("GlobalUpgradesManager")->AddComponent<GlobalUpgradesManager>()->SetLevelInfosFrom(content);
        GlobalUpgradesManager::Initialize();
        airside = StartingAirside::Build(defaults);
        vehicles = StartingVehicles::Build(defaults);
        // The terminal the passengers go through: entries, check-in desks, security gates, police
        // controls, services, shops and seats.
        terminal = StartingTerminal::Build(defaults, kSaved - 3600);
        if (airside->Ramps().empty() || airside->VehicleDepots().empty()) throw std::runtime_error("the starting airport lacks a ramp or a depot");
        ramps.Add(*airside, defaults);
        AddVehicles(defaults);
        GameEngine::GetGameDate()->Init(NowAfter(days));
        contract = SignedContract("served");
        contract->SetNecessaryServicesIds({"fuel", "catering", "inspection"});
        for (int64_t landing : Landings(days)) {
            const std::string& ramp = ramps.uids[flights.size() % ramps.uids.size()];
            flights.push_back(std::make_unique<PAXFlight>("S" + std::to_string(flights.size()), ramp, contract.get(), landing, 0, 0));
            SimulationEngine::FlightList().push_back(flights.back().get());
        }
    }
    ~ServedAirport() {
        SimulationEngine::FlightList().clear();
        ramps.Remove();
        terminal.reset();
        airside.reset();
        vehicles.reset();
        RuntimeRegistry::ResetAll();
    }

    template <class Vehicle>
    Vehicle* Make(const DefaultBuildables& defaults, VehicleType type) {
        auto owned = std::make_unique<Vehicle>();
        Vehicle* vehicle = owned.get();
        const engine::Vector3 at = airside->VehicleDepots().front()->Position();
        engine::GameObject* spot = engine::GameObject::Create("BenchParking");
        const int n = static_cast<int>(owned_.size());
        spot->transform()->SetPosition({at.x + 6.0f * static_cast<float>(n % 20), 0, at.z + 10.0f * static_cast<float>(n / 20)});
        vehicle->Init(spot->transform(), kSaved - 3600);
        if (!vehicle->GetVehicleInfo()) vehicle->UpdateVehicleInfo(CatalogueVehicle(defaults, type));
        vehicle->AssignAgents(vehicle->RequiredAgentsCount());
        owned_.push_back(std::move(owned));
        return vehicle;
    }

    // As the placed building assigns a vehicle: its building, the building's flow, and for a
    // refilling truck the building's stock to draw from.
    template <class Building, class Vehicle>
    static void Assign(Building& building, Vehicle* vehicle) {
        vehicle->AssociatedServiceEquipment().SetValue(&building);
        vehicle->SetBuildingFlow(ServiceFlow::FromUpgrade(building.Flow()));
        if constexpr (std::is_base_of_v<IRefillingAtServiceEngineVehicle, Vehicle>) {
            vehicle->SetVehicleRefillFromSupplyBuildingsFunction([&building](float quantity) { return building.RemoveFromCapacity(quantity); });
            vehicle->SetSupplyBuildingsAreEmptyFunction([&building] { return building.SupplyBuildingsAreEmpty(); });
            vehicle->SetSupplyBuildingsValueFunction([&building] { return building.SupplyBuildingsValue(); });
        }
        building.AddVehicle(vehicle);
    }

    void AddVehicles(const DefaultBuildables& defaults) {
        EngineVehicleDepot& depot = *airside->VehicleDepots().front();
        for (int i = 0; i < kServedStairTrucks; ++i) depot.StairTrucks.Add(Make<EngineStairTruck>(defaults, VehicleType::StairTruck));
        for (int i = 0; i < kServedPushbackTrucks; ++i)
            depot.PushbackTrucks.Add(Make<EnginePushbackTruck>(defaults, VehicleType::PushBackTruck));
        if (!airside->FuelStations().empty())
            for (int i = 0; i < kServedFuelTrucks; ++i) {
                auto* truck = Make<EngineFuelTruck>(defaults, VehicleType::FuelTruck);
                depot.FuelTrucks.Add(truck);
                Assign(*airside->FuelStations().front(), truck);
            }
        if (!airside->CateringBuildings().empty())
            for (int i = 0; i < kServedCateringTrucks; ++i) {
                auto* truck = Make<EngineCateringTruck>(defaults, VehicleType::CateringTruck);
                depot.CateringTrucks.Add(truck);
                Assign(*airside->CateringBuildings().front(), truck);
            }
        if (!airside->InspectionBuildings().empty())
            for (int i = 0; i < kServedInspectionCars; ++i) {
                auto* car = Make<EngineInspectionCar>(defaults, VehicleType::InspectionCar);
                depot.InspectionCars.Add(car);
                Assign(*airside->InspectionBuildings().front(), car);
            }
    }

    // One booking per reservation (each list keeps one leading entry for the work taken before).
    int64_t VehicleBookings() const {
        int64_t count = 0;
        for (const auto& vehicle : owned_) count += std::max<int64_t>(0, static_cast<int64_t>(vehicle->SimulationReservations().size()) - 1);
        return count;
    }

    GameEngine* engine = nullptr;
    std::unique_ptr<StartingAirside> airside;
    std::unique_ptr<StartingVehicles> vehicles;
    std::unique_ptr<StartingTerminal> terminal;
    RampCopies ramps;
    std::vector<std::unique_ptr<IEngineVehicle>> owned_;
    std::unique_ptr<ContractInfo> contract;
    std::vector<std::unique_ptr<PAXFlight>> flights;
};

// The 1-day cost per flight, for the ratios of the longer runs (registered first, so run first).
std::map<std::string, double>& OneDayCostPerFlight() {
    static std::map<std::string, double> costs;
    return costs;
}

// The plain served replay's cost per flight by length, for the ratio of the run with missions.
std::map<int, double>& ServedCostPerFlight() {
    static std::map<int, double> costs;
    return costs;
}

void RunReplayServedAirport(benchmark::State& state, bool missions) {
    const int days = static_cast<int>(state.range(0));
    int64_t events = 0;
    double seconds = 0;
    int64_t replays = 0;
    int64_t flown = 0;
    int64_t cancelled = 0;
    int64_t issues = 0;
    int64_t twinsLeft = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<ServedAirport>(days);
        std::unique_ptr<ListeningMissions> listening;
        if (missions) {
            listening = std::make_unique<ListeningMissions>(true);
            listening->Register();
        }
        LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
        EventCounter counter;
        const size_t reports = platform::CrashReporter::Reports().size();
        state.ResumeTiming();
        // Process CPU time, as the benchmark's own figures (the shared machine's load stretches the wall time).
        const std::clock_t start = std::clock();
        LightSimulation::RunSimulations(kSaved, NowAfter(days), nullptr);
        while (LightSimulation::SimulationIsRunning().Value()) {
            engine::EngineLoop::RunFrame(1.0 / 60.0);
            state.PauseTiming();
            counter.AfterFrame([&world] { return world->VehicleBookings(); });
            state.ResumeTiming();
        }
        events += counter.events;
        seconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        ++replays;
        state.PauseTiming();
        issues = IssuesSince(reports);
        twinsLeft = static_cast<int64_t>(PassengerGenerator::LiveTwinCount());
        flown = 0;
        cancelled = 0;
        for (const auto& flight : world->flights) {
            flown += flight->IsFlown();
            cancelled += flight->IsCancelled();
        }
        if (listening) state.counters["mission_progress"] = listening->TotalProgress();
        listening.reset();
        world.reset();
        state.ResumeTiming();
    }
    const double perFlight = seconds / static_cast<double>(std::max<int64_t>(replays, 1)) / FlightsOf(days);
    if (missions) {
        if (const auto plain = ServedCostPerFlight().find(days); plain != ServedCostPerFlight().end() && plain->second > 0)
            state.counters["ratio_to_without"] = perFlight / plain->second;
    } else {
        ServedCostPerFlight()[days] = perFlight;
    }
    if (days == 1 && !missions) OneDayCostPerFlight()["served"] = perFlight;
    state.counters["flights"] = FlightsOf(days);
    state.counters["flown"] = static_cast<double>(flown);
    state.counters["cancelled"] = static_cast<double>(cancelled);
    state.counters["issues_reported"] = static_cast<double>(issues);
    state.counters["twins_left"] = static_cast<double>(twinsLeft);
    state.counters["per_flight"] = PerFlight(FlightsOf(days));
    state.counters["events_per_replay"] = static_cast<double>(events) / static_cast<double>(std::max<int64_t>(replays, 1));
    state.counters["events_per_second"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
    if (const auto one = OneDayCostPerFlight().find("served"); one != OneDayCostPerFlight().end() && one->second > 0)
        state.counters["ratio_to_1_day"] = perFlight / one->second;
}
void BM_ReplayServedAirport(benchmark::State& state) { RunReplayServedAirport(state, false); }
BENCHMARK(BM_ReplayServedAirport)->Arg(1)->Arg(7)->Arg(28)->Unit(benchmark::kMillisecond);
// The same 7-day replay with the flight and passenger mission kinds listening (ratio_to_without:
// against the plain 7-day run above).
void BM_ReplayServedAirportWithMissions(benchmark::State& state) { RunReplayServedAirport(state, true); }
BENCHMARK(BM_ReplayServedAirportWithMissions)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace
