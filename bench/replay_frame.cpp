// The offline replay of a large airport (300 passenger flights a day) over one day, one week and
// four weeks: planning its chunks, and running the whole replay frame by frame to its end. Each
// aircraft runs its offline steps from landing to take-off, booking a stair truck and the pushback
// truck by their reservations; the passenger steps are not replayed yet, so this measures the
// aircraft chain and the replay's own frame (set-up, ordering, bookkeeping, daily costs, chunk
// turnover). The replay must grow linearly: the time per flight ("per_flight", in seconds) stays
// the same whatever the length.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "foundation/config/AircraftModel.h"
#include "foundation/config/ContentPack.h"
#include "rx/Clock.h"
#include "simulation/GameDate.h"
#include "simulation/GameEngine.h"
#include "simulation/LightSimulation.h"
#include "simulation/PAXFlight.h"
#include "simulation/SimulationEngine.h"
#include "simulation/SimulationResult.h"
#include "simulation/airside/EngineRunway.h"
#include "simulation/airside/EngineTaxiway.h"
#include "simulation/equipment/EngineVehicleDepot.h"
#include "simulation/vehicles/EnginePushbackTruck.h"
#include "simulation/vehicles/EngineStairTruck.h"
#include "airlines/ContractInfo.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/config/BuildableTemplate.h"
#include "foundation/config/BuilderConfigInfo.h"
#include "foundation/config/DefaultBuildables.h"
#include "foundation/config/VehicleInfo.h"
#include "simulation/aircraft/AircraftStatus.h"
#include "simulation/aircraft/EngineAircraft.h"
#include "simulation/aircraft/EngineRamp.h"
#include "simulation/airside/StartingAirside.h"
#include "simulation/equipment/EngineBoardingDesk.h"
#include "simulation/passengers/EnginePoint.h"
#include "simulation/vehicles/EngineCateringBuilding.h"
#include "simulation/vehicles/EngineCateringTruck.h"
#include "simulation/vehicles/EngineFuelStation.h"
#include "simulation/vehicles/EngineFuelTruck.h"
#include "simulation/vehicles/EngineInspectionBuilding.h"
#include "simulation/vehicles/EngineInspectionCar.h"
#include "simulation/vehicles/GlobalUpgradesManager.h"
#include "simulation/vehicles/IRefillingAtServiceEngineVehicle.h"
#include "simulation/vehicles/ServiceFlow.h"
#include "scene/StartingVehicles.h"
#include "views/PassengerGenerator.h"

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

// The world of one replay: the engine, the pack, a contract and the period's flights.
struct World {
    explicit World(int days) {
        RuntimeRegistry::ResetAll();
        rx::Clock::UseManual();
        Quiet();
        if (!LoadContentPackIntoGameData(ContentRoot()).ok) throw std::runtime_error("content pack");
        engine = GameEngine::CreateInScene();
        GameEngine::GetGameDate()->Init(NowAfter(days));
        auto* model = dynamic_cast<AircraftModel*>(ContentPack::Current()->Find("aircraft_model_narrowbody_180"));
        contract = std::make_unique<ContractInfo>("C1", model, "Blue", 800, 3.0, 100'000);
        // The airside the aircraft fly through (without it they stay approaching).
        SimulationEngine::AddNewEngineBuildable(&runway);
        SimulationEngine::AddNewEngineBuildable(&taxiway);
        // The trucks the aircraft book (without stairs the model's flights are cancelled, without
        // a pushback truck no aircraft leaves its ramp).
        for (EngineStairTruck& truck : stairTrucks) depot.StairTrucks.Add(&truck);
        for (EnginePushbackTruck& truck : pushbackTrucks) depot.PushbackTrucks.Add(&truck);
        SimulationEngine::AddNewEngineBuildable(&depot);
        pushback.SetIsDefaultPushback(true);
        SimulationEngine::SetDefaultPushbackTruck(&pushback);
        for (int64_t landing : Landings(days)) {
            flights.push_back(std::make_unique<PAXFlight>("", "R" + std::to_string(flights.size() % 40), contract.get(), landing, 0, 0));
            SimulationEngine::FlightList().push_back(flights.back().get());
        }
    }
    ~World() {
        SimulationEngine::FlightList().clear();
        RuntimeRegistry::ResetAll();
    }
    GameEngine* engine = nullptr;
    EngineRunway runway;
    EngineTaxiway taxiway;
    EngineVehicleDepot depot;
    EngineStairTruck stairTrucks[4];
    EnginePushbackTruck pushbackTrucks[3];
    EnginePushbackTruck pushback;
    std::unique_ptr<ContractInfo> contract;
    std::vector<std::unique_ptr<PAXFlight>> flights;
};

// A whole replay of state.range(0) days, from the first chunk to the hand-over.
void BM_Replay(benchmark::State& state) {
    const int days = static_cast<int>(state.range(0));
    int64_t frames = 0;
    int64_t replays = 0;
    int64_t flown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>(days);
        LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
        state.ResumeTiming();
        LightSimulation::RunSimulations(kSaved, NowAfter(days), nullptr);
        while (LightSimulation::SimulationIsRunning().Value()) {
            engine::EngineLoop::RunFrame(1.0 / 60.0);
            ++frames;
        }
        ++replays;
        state.PauseTiming();
        flown = 0;
        for (const auto& flight : world->flights) flown += flight->IsFlown();
        world.reset();
        state.ResumeTiming();
    }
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
// passenger ramp repeated kServedRamps times on the same spot, each with its boarding desk, so
// that 300 flights a day of the regional model fit (a ramp turns a flight round every
// kServedRamps × 288 s), and enough trucks and service vehicles for them. Each flight's contract
// asks for fuel, catering and inspection, so every aircraft books its stair truck twice, a
// pushback truck and the three service vehicles through the offline service computers.
//
// Passengers: the flights carry the model's passengers, whose offline journey the replay runs
// once it has one; their steps then count as events below (PassengerEvents).
//
// Reported: "per_flight" (seconds of one replay divided by its flights), "events_per_second" (an
// event is one offline step of an aircraft (the ten steps of a stay from landing to take-off, each
// counted once reached in a chunk, so an aircraft replayed again by the next chunk counts again),
// of a truck or service vehicle (one booking in its reservation list) or of a passenger), and
// "ratio_to_1_day": this length's cost per flight over the 1-day run's (the cost must grow with
// the flights only: within 1.2).
constexpr int kServedRamps = 40;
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

// The passengers' offline steps of a chunk: none yet (the replay does not run the passengers'
// journey). Count each replayed passenger's stages here once it does.
int64_t PassengerEvents() { return 0; }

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
        RuntimeRegistry::ResetAll();
        rx::Clock::UseManual();
        Quiet();
        if (!LoadContentPackIntoGameData(ContentRoot()).ok) throw std::runtime_error("content pack");
        ContentPack& content = *ContentPack::Current();
        const DefaultBuildables& defaults = *content.Get<BuilderConfigInfo>()->DefaultBuildables();
        engine = GameEngine::CreateInScene();
        GameEngine::GetGameDate()->Init(kSaved - 3600);
        engine::GameObject::Create("GlobalUpgradesManager")->AddComponent<GlobalUpgradesManager>()->SetLevelInfosFrom(content);
        GlobalUpgradesManager::Initialize();
        // The game's maker of passenger twins: the arriving passengers leave their aircraft through it.
        PassengerGenerator::CreateInScene();
        airside = StartingAirside::Build(defaults);
        vehicles = StartingVehicles::Build(defaults);
        if (airside->Ramps().empty() || airside->VehicleDepots().empty()) throw std::runtime_error("the starting airport lacks a ramp or a depot");
        AddRamps(defaults);
        AddVehicles(defaults);
        GameEngine::GetGameDate()->Init(NowAfter(days));
        auto* model = dynamic_cast<AircraftModel*>(content.Find("aircraft_model_regional_72"));
        if (!model) throw std::runtime_error("no regional model");
        contract = std::make_unique<ContractInfo>("served", model, "Served", 800, 3.0, 100'000);
        contract->SetNecessaryServicesIds({"fuel", "catering", "inspection"});
        for (int64_t landing : Landings(days)) {
            const std::string& ramp = rampUids[flights.size() % rampUids.size()];
            flights.push_back(std::make_unique<PAXFlight>("S" + std::to_string(flights.size()), ramp, contract.get(), landing, 0, 0));
            SimulationEngine::FlightList().push_back(flights.back().get());
        }
    }
    ~ServedAirport() {
        SimulationEngine::FlightList().clear();
        for (auto& desk : extraDesks) SimulationEngine::RemoveEquipment(desk.get());
        for (auto& ramp : extraRamps) SimulationEngine::RemoveEquipment(ramp.get());
        airside.reset();
        vehicles.reset();
        RuntimeRegistry::ResetAll();
    }

    // The starting ramp and its desk again, under new uids, on the same spot and links.
    void AddRamps(const DefaultBuildables& defaults) {
        const DefaultBuildable* rampPlaced = defaults.OfKind(BuildableTemplateKind::Ramp).front();
        const DefaultBuildable* deskPlaced = defaults.OfKind(BuildableTemplateKind::BoardingDesk).front();
        const StartingAirside::LinkLookup links = [this](std::string_view id) { return airside->FindLink(id); };
        rampUids.push_back(airside->Ramps().front()->UID());
        for (int i = 1; i < kServedRamps; ++i) {
            auto ramp = std::make_unique<EngineRamp>();
            StartingAirside::SetUpRamp(*ramp, *rampPlaced, "bench_ramp_" + std::to_string(i), links, points);
            auto desk = std::make_unique<EngineBoardingDesk>();
            StartingAirside::SetUpBoardingDesk(*desk, *deskPlaced, "bench_desk_" + std::to_string(i), points);
            SimulationEngine::AddNewEngineBuildable(desk.get());
            ramp->AddBoardingDesk(desk.get());
            SimulationEngine::AddNewEngineBuildable(ramp.get());
            rampUids.push_back(ramp->UID());
            extraRamps.push_back(std::move(ramp));
            extraDesks.push_back(std::move(desk));
        }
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
    std::vector<std::unique_ptr<EnginePoint>> points;
    std::vector<std::unique_ptr<EngineRamp>> extraRamps;
    std::vector<std::unique_ptr<EngineBoardingDesk>> extraDesks;
    std::vector<std::string> rampUids;
    std::vector<std::unique_ptr<IEngineVehicle>> owned_;
    std::unique_ptr<ContractInfo> contract;
    std::vector<std::unique_ptr<PAXFlight>> flights;
};

// The 1-day cost per flight, for the ratios of the longer runs (registered first, so run first).
std::map<std::string, double>& OneDayCostPerFlight() {
    static std::map<std::string, double> costs;
    return costs;
}

void BM_ReplayServedAirport(benchmark::State& state) {
    const int days = static_cast<int>(state.range(0));
    int64_t events = 0;
    double seconds = 0;
    int64_t replays = 0;
    int64_t flown = 0;
    int64_t cancelled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<ServedAirport>(days);
        LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
        int32_t countedChunk = 0;
        state.ResumeTiming();
        // Process CPU time, as the benchmark's own figures (the shared machine's load stretches the wall time).
        const std::clock_t start = std::clock();
        LightSimulation::RunSimulations(kSaved, NowAfter(days), nullptr);
        while (LightSimulation::SimulationIsRunning().Value()) {
            engine::EngineLoop::RunFrame(1.0 / 60.0);
            // Once a chunk's aircraft are all replayed (its later steps book no truck, the chunk's
            // end clears the bookings), its aircraft steps and vehicle bookings are counted.
            const int32_t chunk = LightSimulation::SimulationsCount();
            if (chunk != countedChunk && LightSimulation::AircraftToSimulateCount() > 0 &&
                LightSimulation::AircraftSimulatedCount().Value() >= LightSimulation::AircraftToSimulateCount()) {
                state.PauseTiming();
                countedChunk = chunk;
                for (const EngineAircraft* aircraft : LightSimulation::PaxAircraftToSimulateList())
                    events += AircraftStepsReached(aircraft->Status().Value());
                events += world->VehicleBookings() + PassengerEvents();
                state.ResumeTiming();
            }
        }
        seconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        ++replays;
        state.PauseTiming();
        flown = 0;
        cancelled = 0;
        for (const auto& flight : world->flights) {
            flown += flight->IsFlown();
            cancelled += flight->IsCancelled();
        }
        world.reset();
        state.ResumeTiming();
    }
    const double perFlight = seconds / static_cast<double>(std::max<int64_t>(replays, 1)) / FlightsOf(days);
    if (days == 1) OneDayCostPerFlight()["served"] = perFlight;
    state.counters["flights"] = FlightsOf(days);
    state.counters["flown"] = static_cast<double>(flown);
    state.counters["cancelled"] = static_cast<double>(cancelled);
    state.counters["per_flight"] = PerFlight(FlightsOf(days));
    state.counters["events_per_replay"] = static_cast<double>(events) / static_cast<double>(std::max<int64_t>(replays, 1));
    state.counters["events_per_second"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
    if (const auto one = OneDayCostPerFlight().find("served"); one != OneDayCostPerFlight().end() && one->second > 0)
        state.counters["ratio_to_1_day"] = perFlight / one->second;
}
BENCHMARK(BM_ReplayServedAirport)->Arg(1)->Arg(7)->Arg(28)->Unit(benchmark::kMillisecond);

}  // namespace
