#pragma once
// A small airfield for the landing and taxiing tests: the default content pack, a runway whose
// touch-down point is the origin and whose exit lies 600 units east, a taxiway from the exit
// towards a ramp (the runway's exit link X, then A and a taxilane holding position H), the ramp
// "R1" with its entry point, entry link E and a boarding desk, and passenger flights to it. The aircraft's approach starts
// 6000 units west of the touch-down point (100 s at the pack's landing speed of 60).
#include <memory>
#include <string>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "game/data/config/AircraftSpeedInfo.h"
#include "game/simulation/core/AircraftConfigData.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/GeneralAviationEngineAircraft.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/equipment/EngineBoardingDesk.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/airside/support/AirsideTestSupport.h"
#include "game/simulation/passengers/EnginePoint.h"
#include "game/simulation/support/SimulationTestSupport.h"

namespace airport::testing {

// A passenger aircraft whose steps can be called from a test.
class TestAircraft : public EngineAircraft {
public:
    using EngineAircraft::EngineAircraft;
    using EngineAircraft::CheckIfAuthorizationIsNowGranted;
    using EngineAircraft::InitRequestTakeOffAuthorizationIfNeeded;
    using EngineAircraft::LightSimulateLanding;
    using EngineAircraft::RampIsUsedAndTooClose;
    using EngineAircraft::TryToGoToNextLinkOut;

    std::vector<std::string> hooks;

protected:
    void StartParking(int64_t date) override { hooks.push_back("StartParking@" + std::to_string(date)); }
    void AskForServices(int64_t date) override { hooks.push_back("AskForServices@" + std::to_string(date)); }
    void StartTakeOffOnRunway(int64_t date) override { hooks.push_back("StartTakeOffOnRunway@" + std::to_string(date)); }
};

class TestGeneralAviationAircraft : public GeneralAviationEngineAircraft {
public:
    using GeneralAviationEngineAircraft::GeneralAviationEngineAircraft;
    using GeneralAviationEngineAircraft::LightSimulateLanding;
};

struct Airfield {
    static constexpr int64_t kLanding = 1'748'851'200;  // 2025-06-02 08:00 UTC

    Airfield() {
        AircraftGenerator::SetAircraftStartPosition({-6000, 0, 0});
        TaxiwayLink& x = graph.Add("X", {600, 0, 0});
        TaxiwayLink& a = graph.Add("A", {600, 0, 40});
        TaxiwayLink& h = graph.Add<TaxiwayHoldingPositionForTaxilane>("H", {600, 0, 80});
        TaxiwayLink& e = graph.Add("E", {640, 0, 80});
        a.SetNextLinksIn({&h});
        exit = &x;
        holding = &h;
        entryLink = &e;
        // The exit link belongs to the runway and the entry link to the ramp.
        taxiway.SetTaxiwayLinks({&a, &h});
        RunwayPoints points;
        points.DefaultStart = {{0, 0, 0}, nullptr};
        points.DefaultEnd = {{600, 0, 0}, &x};
        runway.SetPoints(points);
        runway.UpdateCurrentEntryAndExitPoints();
        ramp.SetUID("R1");
        ramp.SetPosition({680, 0, 80});
        rampEntry.SetPosition({640, 0, 80});
        ramp.SetEntryPoint(&rampEntry, &e);
        ramp.InitTaxiwayLink(nullptr);
        // A passenger flight lands only at a ramp with a boarding desk.
        ramp.InitEngineBoardingDesks({&desk});
        SimulationEngine::AddNewEngineBuildable(&runway);
        SimulationEngine::AddNewEngineBuildable(&taxiway);
        SimulationEngine::AddNewEngineBuildable(&ramp);
        contract = std::make_unique<ContractInfo>("C1", pack.Model("aircraft_model_regional_72"), "Blue", 500, 2.0, 1000);
    }

    PAXFlight& Flight(const std::string& id, int64_t landing = kLanding) {
        flights.push_back(std::make_unique<PAXFlight>(id, "R1", contract.get(), landing, 0, 0));
        return *flights.back();
    }
    std::unique_ptr<TestAircraft> Aircraft(PAXFlight& flight, engine::Vector3 position = {-6000, 0, 0}) const {
        return std::make_unique<TestAircraft>(flight, AircraftConfigData::GetAircraftSpeedInfo(), position);
    }
    // The touch-down point moved so that the approach takes `seconds` and the roll none.
    void ApproachOnly(int64_t seconds) {
        RunwayPoints points = runway.Points();
        const float x = -6000.0f + 60.0f * static_cast<float>(seconds);
        points.DefaultStart.Position = {x, 0, 0};
        points.DefaultEnd.Position = {x, 0, 0};
        runway.SetPoints(points);
    }

    CurrentPack pack;
    Graph graph;
    EngineRunway runway;
    EngineTaxiway taxiway;
    EngineBoardingDesk desk;
    EngineRamp ramp;
    EnginePoint rampEntry;
    TaxiwayLink* exit = nullptr;
    TaxiwayLink* holding = nullptr;
    TaxiwayLink* entryLink = nullptr;
    std::unique_ptr<ContractInfo> contract;
    std::vector<std::unique_ptr<PAXFlight>> flights;
};

// The tests' landing time, short because most lines of a test name it.
inline constexpr int64_t L = Airfield::kLanding;

}  // namespace airport::testing
