// Fuel estimates over the planned flights: the fuel of a window (its start included, its end
// excluded) and the date at which a stock runs out (the sum must exceed the stock).
#include <gtest/gtest.h>

#include <memory>

#include "game/data/config/ContractGeneration.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/data/core/Utils.h"
#include "game/data/config/Airline.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/simulation/core/GameDate.h"
#include "game/simulation/core/GameEstimation.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/support/SimulationTestSupport.h"

namespace airport {
namespace {

using testing::Utc;

// Every passenger flight of the regional model (5000 fuel) takes on 1000 fuel at relationship 0.
class FuelEstimates : public ::testing::Test {
protected:
    // The numbers behind every expectation here: 5000 fuel x the minimum factor 0.2 is 1000 per
    // passenger flight. The factor stays at its minimum because the airline's row is created with
    // relationship 0.
    void SetUp() override {
        rig_ = std::make_unique<testing::EngineRig>(60);
        rig_->Date().Init(t0_);
        config_._shortHaulMinimumRefuelFactor = 0.2;
        config_._shortHaulMaximumRefuelFactor = 0.6;
        ContractGeneration::SetConfig(&config_);
        Airline* airline = dynamic_cast<Airline*>(pack_.pack->Find("airline_horizon"));
        PlayerAirlinesData::Airlines().push_back(std::make_shared<PlayerAirlineRow>("airline_horizon", true, 0));
        contract_ = std::make_unique<ContractInfo>("C1", pack_.Model("aircraft_model_regional_72"), "Horizon Air", 100, 2.0, 4, airline);
    }
    // FlightList is static and holds raw pointers to flights owned by this fixture, so it is
    // emptied before the members are destroyed.
    void TearDown() override { SimulationEngine::FlightList().clear(); }
    void Pax(int64_t landing) {
        pax_.push_back(std::make_unique<PAXFlight>("", "ramp", contract_.get(), landing, 0, 0));
        SimulationEngine::FlightList().push_back(pax_.back().get());
    }
    void Ga(int64_t landing) {
        ga_.push_back(std::make_unique<GeneralAviationFlight>("", "ga", 0, pack_.GaModel(), landing, 0, 0));
        SimulationEngine::FlightList().push_back(ga_.back().get());
    }

    // Declaration order matters: the flights below hold a raw pointer to contract_, so they are
    // declared after it and destroyed before it.
    testing::CurrentPack pack_;
    std::unique_ptr<testing::EngineRig> rig_;
    ContractGenerationConfig config_;
    std::unique_ptr<ContractInfo> contract_;
    std::vector<std::unique_ptr<PAXFlight>> pax_;
    std::vector<std::unique_ptr<GeneralAviationFlight>> ga_;
    const int64_t t0_ = Utc(2025, 6, 2, 8);
};

TEST_F(FuelEstimates, AWindowIncludesItsStartAndExcludesItsEnd) {
    Pax(t0_ + 100);
    Pax(t0_ + 200);
    Ga(t0_ + 150);
    Pax(t0_ + 300);
    // The landings at +100 and +200 count, the general-aviation one at +150 adds 0 and +300 is the
    // excluded end: 2 x 1000.
    EXPECT_EQ(GameEstimation::GetRequiredFuel(t0_ + 100, t0_ + 300), 2000);
    // One second later the window loses +100 and gains +300, so the sum is the same from a
    // different pair of flights.
    EXPECT_EQ(GameEstimation::GetRequiredFuel(t0_ + 101, t0_ + 301), 2000);
    EXPECT_EQ(GameEstimation::GetRequiredFuel(t0_, t0_ + 1000), 3000);
    // An empty window gives 0 even though a flight lands exactly at that time.
    EXPECT_EQ(GameEstimation::GetRequiredFuel(t0_ + 300, t0_ + 300), 0);
}

TEST_F(FuelEstimates, AStockRunsOutAtTheFlightThatTakesTheSumBeyondIt) {
    Pax(t0_ + 900);   // listed first, lands third
    Pax(t0_ + 300);
    Ga(t0_ + 100);    // needs nothing
    Pax(t0_ - 50);    // already landed: not counted
    Pax(t0_ + 600);
    struct Case {
        float stock;
        std::optional<int64_t> runsOutAt;
    };
    // In landing order the running sums are 1000 at +300, 2000 at +600 and 3000 at +900. A stock
    // of 1000 is only equalled at +300, so it runs out at +600; 3000 is equalled but not exceeded,
    // so there is no date.
    for (const Case& c : {Case{0.0f, t0_ + 300}, Case{999.0f, t0_ + 300}, Case{1000.0f, t0_ + 600}, Case{2500.0f, t0_ + 900},
                          Case{3000.0f, std::nullopt}, Case{50000.0f, std::nullopt}}) {
        const std::optional<DateTime> date = GameEstimation::GetDateForFuelConsumption(c.stock);
        ASSERT_EQ(date.has_value(), c.runsOutAt.has_value()) << c.stock;
        if (!date) continue;
        EXPECT_EQ(date->Kind(), DateTimeKind::Utc);
        EXPECT_EQ(Utils::ToLong(*date), *c.runsOutAt) << c.stock;
    }
}

}  // namespace
}  // namespace airport
