#pragma once
// The small airfield of the forecast tests and benchmark: the default content pack, a runway from
// the origin to (600, 0, 0), a taxiway of six links north of its exit (X, A, the taxilane holding
// position H, T on the taxilane, the end of the taxilane out E, and Y before the runway start),
// the passenger ramps R1 (on the taxilane, entry by T) and R2 (entry by A) and the
// general-aviation ramp GA1 (entry by A). At the pack's taxi speed of 8 units a second, each leg
// between links takes one 10-second step.
//
// Routes: to R1 X, A, H, T (waits at H for the taxilane); to R2 and GA1 X, A; from R1 and GA1 T,
// E, Y (R1 waits for the taxilane first); from R2 E, Y.
#include <memory>
#include <string>
#include <vector>

#include "game/data/config/AircraftModel.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/simulation/aircraft/EngineGeneralAviationRamp.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/airside/support/AirsideTestSupport.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/passengers/EnginePoint.h"
#include "game/simulation/support/SimulationTestSupport.h"

namespace airport::testing {

struct ForecastAirfield {
    // 2025-06-02 00:00 UTC, a Monday.
    static constexpr int64_t kDay = 1'748'822'400;

    explicit ForecastAirfield(bool withGeneralAviationRamp = true) {
        TaxiwayLink& x = graph.Add("X", {600, 0, 40});
        TaxiwayLink& a = graph.Add("A", {600, 0, 120});
        TaxiwayLink& h = graph.Add<TaxiwayHoldingPositionForTaxilane>("H", {600, 0, 200});
        TaxiwayLink& t = graph.Add("T", {600, 0, 280}, TaxiwayLinkType::InAndOut);
        TaxiwayLink& e = graph.Add<TaxiwayEndOfTaxilaneOutLink>("E", {400, 0, 200}, TaxiwayLinkType::Out);
        TaxiwayLink& y = graph.Add("Y", {200, 0, 40}, TaxiwayLinkType::Out);
        t.SetIsOnTaxilane(true);
        x.SetNextLinksIn({&a});
        a.SetNextLinksIn({&h});
        h.SetNextLinksIn({&t});
        t.SetNextLinksOut({&e});
        e.SetNextLinksOut({&y});
        taxiway.SetUID("TW1");
        taxiway.SetTaxiwayLinks({&x, &a, &h, &t, &e, &y});
        RunwayPoints points;
        points.DefaultStart = {{0, 0, 0}, nullptr};
        points.DefaultEnd = {{600, 0, 0}, nullptr};
        runway.SetUID("RW1");
        runway.SetPoints(points);
        runway.UpdateCurrentEntryAndExitPoints();
        Place(r1, r1Entry, "R1", {640, 0, 280});
        r1.SetSnappedToTaxilane(true);
        Place(r2, r2Entry, "R2", {520, 0, 100});
        SimulationEngine::AddNewEngineBuildable(&runway);
        SimulationEngine::AddNewEngineBuildable(&taxiway);
        SimulationEngine::AddNewEngineBuildable(&r1);
        SimulationEngine::AddNewEngineBuildable(&r2);
        if (withGeneralAviationRamp) {
            ga.SetUID("GA1");
            gaEntry.SetPosition({680, 0, 100});
            ga.SetEntryPoint(&gaEntry, nullptr);
            SimulationEngine::AddNewEngineBuildable(&ga);
        }
        contract = std::make_unique<ContractInfo>("C1", pack.Model("aircraft_model_regional_72"), "Blue", 500, 2.0, 1000);
    }

    // A planned flight to the ramp at that many seconds after the day's start.
    PAXFlight& Flight(const std::string& id, const std::string& ramp, int64_t secondsIntoDay) {
        flights.push_back(std::make_unique<PAXFlight>(id, ramp, contract.get(), kDay + secondsIntoDay, 0, 0));
        return *flights.back();
    }
    std::vector<PAXFlight*> Schedule() const {
        std::vector<PAXFlight*> out;
        for (const auto& flight : flights) out.push_back(flight.get());
        return out;
    }
    // About ten flights over the day on both ramps, none overlapping on its ramp.
    void PlanDay() {
        const int64_t hour = 3600;
        Flight("F01", "R1", 6 * hour);
        Flight("F02", "R2", 6 * hour);
        Flight("F03", "R1", 8 * hour + 15 * 60);
        Flight("F04", "R2", 9 * hour);
        Flight("F05", "R1", 11 * hour + 5);
        Flight("F06", "R2", 11 * hour + 7);
        Flight("F07", "R1", 14 * hour);
        Flight("F08", "R2", 16 * hour + 30 * 60);
        Flight("F09", "R1", 18 * hour);
        Flight("F10", "R2", 21 * hour);
    }

    static void Place(EngineRamp& ramp, EnginePoint& entry, const std::string& uid, engine::Vector3 position) {
        ramp.SetUID(uid);
        ramp.SetPosition(position);
        entry.SetPosition(position);
        ramp.SetEntryPoint(&entry, nullptr);
    }

    CurrentPack pack;
    Graph graph;
    EngineRunway runway;
    EngineTaxiway taxiway;
    EngineRamp r1;
    EngineRamp r2;
    EnginePoint r1Entry;
    EnginePoint r2Entry;
    EngineGeneralAviationRamp ga;
    EnginePoint gaEntry;
    std::unique_ptr<ContractInfo> contract;
    std::vector<std::unique_ptr<PAXFlight>> flights;
};

}  // namespace airport::testing
