// Flight helpers: cancelling a passenger flight drops its passengers and both of its actions (the
// "Couldn't find" error only when it had neither), and the fuel and meals a flight takes on,
// rounded halves to even, at the relationships each uses.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "game/data/config/ContractGeneration.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/save/usersave/PlayerContractData.h"
#include "engine/Debug.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/support/TestPack.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/simulation/core/FlightExtensions.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameEngineActionsManager.h"
#include "game/simulation/core/PaxDensityManager.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/support/FixtureTerminal.h"
#include "game/simulation/support/SimulationTestSupport.h"

namespace airport {
namespace {

using testing::FixtureTerminal;
using nlohmann::json;

// Cancels flights in a fixture terminal and reads the outcome from the shared simulation state:
// the action queue, the passenger list, the landing queue and the density list. The second half
// works out fuel and meals from a small model and a factor configuration that the fixture lends to
// ContractGeneration by pointer. A player row gives the airline's relationship and a contract row
// the contract's own. Expected amounts are small enough to check by hand: a factor between minimum
// and maximum, times capacity or seats.
bool HasActionOf(const std::string& flightId) {
    for (const auto& action : GameEngineActionsManager::Current()->Actions())
        if (action->ActionTypeId == flightId) return true;
    return false;
}

// Compares flight addresses and not ids, so it counts the passengers that belong to this very
// object.
size_t PassengersOf(const PAXFlight& flight) {
    size_t count = 0;
    for (EnginePassenger* p : SimulationEngine::EnginePassengers())
        if (p->Flight() == &flight) ++count;
    return count;
}

TEST(FlightCancel, DropsItsPassengersItsArrivalAndItsLandingButNotAnotherFlights) {
    FixtureTerminal terminal;
    GameEngineActionsManager& actions = *GameEngineActionsManager::Current();
    PAXFlight& cancelled = terminal.NewFlight("F1");
    PAXFlight& kept = terminal.NewFlight("F2");
    EnginePassenger& first = terminal.Spawn(cancelled, 0);
    terminal.Spawn(cancelled, 1);
    terminal.Spawn(kept, 0);
    // Two actions for either flight make four in the queue. F2 gets the same set as F1, so a
    // cancel that reaches too far would show up in its counts.
    ASSERT_NE(actions.AddStartPassengersArrivalAction(cancelled), nullptr);
    ASSERT_NE(actions.AddTriggerLandingAction(cancelled), nullptr);
    actions.AddStartPassengersArrivalAction(kept);
    actions.AddTriggerLandingAction(kept);
    // The landing queue holds ids, not flights. Cancelling must take F1 out of it as well, or a
    // cancelled flight would still be waiting to land.
    SimulationEngine::AircraftWaitingForLanding().push_back("F1");
    ASSERT_NE(GameEngine::CreatePaxDensityProgress(cancelled, Pellumbra::PassengerFlow()), nullptr);
    ASSERT_NE(GameEngine::CreatePaxDensityProgress(kept, Pellumbra::PassengerFlow()), nullptr);

    // Opened after the setup, so the messages checked below come from the cancel.
    engine::LogCapture logs;
    FlightExtensions::CancelAndRemoveAssociatedPassengers(cancelled, false);
    EXPECT_TRUE(cancelled.IsCancelled());
    EXPECT_EQ(PassengersOf(cancelled), 0u);
    // The passenger can still be read through the reference after the cancel; it is marked for
    // destruction rather than freed on the spot.
    EXPECT_TRUE(first.NeedsDestroy());
    EXPECT_EQ(PassengersOf(kept), 1u);
    EXPECT_FALSE(HasActionOf("F1"));
    EXPECT_TRUE(HasActionOf("F2"));
    // Four actions less the arrival and the landing of F1 leave the two of F2.
    EXPECT_EQ(actions.Actions().size(), 2u);
    EXPECT_TRUE(SimulationEngine::AircraftWaitingForLanding().empty());
    const auto& densities = GameEngine::Instance()->DensityManager().PaxDensityProgressList();
    ASSERT_EQ(densities.size(), 1u);
    EXPECT_EQ(densities.front()->Flight, &kept);
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, std::string(GameEngineActionsManager::kRemoveArrivalLog) + "F1"));
    EXPECT_TRUE(logs.Messages(engine::LogType::Error).empty());
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, "<color=#CC2222>Flight F1 cancelled</color>"));
}

TEST(FlightCancel, EitherActionAloneIsRemovedQuietlyAndNeitherIsReported) {
    FixtureTerminal terminal;
    GameEngineActionsManager& actions = *GameEngineActionsManager::Current();
    const std::string missing = std::string(GameEngineActionsManager::kRemoveArrivalMissingError);
    struct Case {
        const char* id;
        bool arrival;
        bool landing;
        bool landingFirst;
    };
    // The four cases cover one action without the other, both with the landing queued first, and
    // none. They run in one terminal, so each flight has an id of its own, which also goes into
    // the messages looked for.
    for (const Case& c : {Case{"landing_only", false, true, false}, Case{"arrival_only", true, false, false},
                          Case{"landing_then_arrival", true, true, true}, Case{"neither", false, false, false}}) {
        SCOPED_TRACE(c.id);
        PAXFlight& flight = terminal.NewFlight(c.id);
        // The order of adding is varied, so that the removal cannot depend on the arrival standing
        // before the landing in the queue.
        if (c.landing && c.landingFirst) actions.AddTriggerLandingAction(flight);
        if (c.arrival) actions.AddStartPassengersArrivalAction(flight);
        if (c.landing && !c.landingFirst) actions.AddTriggerLandingAction(flight);
        engine::LogCapture logs;
        FlightExtensions::CancelAndRemoveAssociatedPassengers(flight, true);
        EXPECT_FALSE(HasActionOf(c.id));
        const bool hadNeither = !c.arrival && !c.landing;
        // The error needs both actions to be missing. With a landing alone the arrival is not
        // found either, yet this is not reported as an error.
        EXPECT_EQ(logs.Contains(engine::LogType::Error, missing + c.id), hadNeither);
        // The plain message belongs to the arrival: a flight that had just a landing action gives
        // neither this message nor the error.
        EXPECT_EQ(logs.Contains(engine::LogType::Log, std::string(GameEngineActionsManager::kRemoveArrivalLog) + c.id), c.arrival);
    }
}

// The default pack with the regional model seating 4 passengers, loaded into the game data, and
// the contract generation's factors set by each test.
class FlightNeeds : public ::testing::Test {
protected:
    // The edit has to come before CurrentPack reads the folder, or the model would keep its old
    // seat count. The contract needs the loaded model and airline, and the flight needs the
    // contract, which fixes the rest of the order.
    void SetUp() override {
        pack_.Edit("aircraft_models/aircraft_model_regional_72.json", [](json& j) { j["pax"] = 4; });
        current_ = std::make_unique<testing::CurrentPack>(pack_.Root());
        model_ = current_->Model("aircraft_model_regional_72");
        airline_ = dynamic_cast<Airline*>(current_->pack->Find("airline_horizon"));
        ASSERT_NE(model_, nullptr);
        ASSERT_NE(airline_, nullptr);
        // The fuel expected in the tests is worked out from this capacity, so a changed content
        // file stops here and not in a puzzling rounding mismatch.
        ASSERT_EQ(model_->FuelCapacity(), 5000);
        contract_ = std::make_unique<ContractInfo>("C1", model_, "Horizon Air", 100, 2.0, 4, airline_);
        flight_ = std::make_unique<PAXFlight>("F1", "ramp", contract_.get(), 1000, 0, 0);
        // Passed by address, so a test can change config_ later and the next calculation sees it
        // without another call.
        ContractGeneration::SetConfig(&config_);
        // The default rules run the relationship from 0 to 500.
        PlayerAirlinesData::Airlines().push_back(std::make_shared<PlayerAirlineRow>("airline_horizon", true, 0));
    }
    // Needs the row that SetUp added for this airline, as that is where the value is written.
    void SetRelationship(int32_t relationship) { PlayerAirlinesData::GetAirlinePlayerData(airline_)->SetRelationship(relationship); }

    testing::TestPack pack_;
    // Declared after pack_, so the loaded content is released before the folder it was read from.
    std::unique_ptr<testing::CurrentPack> current_;
    ContractGenerationConfig config_;
    AircraftModel* model_ = nullptr;
    Airline* airline_ = nullptr;
    std::unique_ptr<ContractInfo> contract_;
    std::unique_ptr<PAXFlight> flight_;
};

TEST_F(FlightNeeds, FuelInterpolatesAtTheAirlinesRelationshipAndRoundsHalvesToEven) {
    struct Case {
        double minFactor;
        double maxFactor;
        int32_t relationship;
        int32_t fuel;
    };
    // Equal factors take the relationship out of the sum and leave the rounding: 0.5001 × 5000 =
    // 2500.5 goes to the even 2500, 0.5003 × 5000 = 2501.5 to the even 2502. With 0.2 and 0.6, a
    // relationship of 250 out of 500 gives 0.4 × 5000 = 2000.
    for (const Case& c : {Case{0.5001, 0.5001, 0, 2500},      // 2500.5
                          Case{0.5003, 0.5003, 0, 2502},      // 2501.5
                          Case{0.2, 0.6, 0, 1000}, Case{0.2, 0.6, 250, 2000}, Case{0.2, 0.6, 500, 3000},
                          Case{0.2, 0.6, 900, 3000},          // above the maximum: the maximum
                          Case{0.2, 0.6, -40, 1000}}) {       // negative: the minimum
        config_._shortHaulMinimumRefuelFactor = c.minFactor;
        config_._shortHaulMaximumRefuelFactor = c.maxFactor;
        SetRelationship(c.relationship);
        EXPECT_EQ(FlightExtensions::FuelNeeded(*flight_), c.fuel) << c.minFactor << " " << c.relationship;
        // The overload for a general flight has to find out the kind and reach the same amount.
        EXPECT_EQ(FlightExtensions::FuelNeeded(static_cast<const IFlight&>(*flight_)), c.fuel);
    }
}

TEST_F(FlightNeeds, MealsUseTheContractsPreviousRelationshipAndRoundHalvesToEven) {
    auto record = std::make_shared<PlayerContractRow>();
    record->_contractId = "C1";
    record->_relationship = 300;
    record->_relationshipChange = 100;  // previous: 200, t = 0.4
    // Stored under "C1", the id of the fixture's contract, which is how the calculation gets from
    // the flight to this record.
    PlayerContractData::SignedContracts().Add(record->ContractId(), record);
    // Set to the maximum to tell the two sources apart: the airline's relationship would give a
    // factor of 2 and 8 meals, the contract's gives 6.
    SetRelationship(500);
    config_._minimumCateringFactor = 1.0;
    config_._maximumCateringFactor = 2.0;
    EXPECT_EQ(FlightExtensions::CateringNeeded(*flight_), 6);  // (1 + 0.4) × 4 = 5.6
    struct Case {
        double factor;
        int32_t meals;
    };
    // These factors have exact binary values, so 12.5 and 13.5 are true halves: the first goes
    // down to 12, the second up to 14, both even.
    for (const Case& c : {Case{3.125, 12}, Case{3.375, 14}, Case{3.0, 12}}) {  // 12.5, 13.5, 12
        config_._minimumCateringFactor = c.factor;
        config_._maximumCateringFactor = c.factor;
        EXPECT_EQ(FlightExtensions::CateringNeeded(*flight_), c.meals) << c.factor;
    }
}

TEST_F(FlightNeeds, GeneralAviationNeedsNothingAndOtherKindsFail) {
    GeneralAviationFlight ga("G1", "ramp", 0, current_->GaModel(), 1000, 0, 0);
    // Factors above zero make sure that the zeros below come from the kind of flight and not from
    // an empty configuration.
    config_._shortHaulMinimumRefuelFactor = 0.5;
    config_._minimumCateringFactor = 1.0;
    EXPECT_EQ(FlightExtensions::FuelNeeded(static_cast<const IFlight&>(ga)), 0);
    EXPECT_EQ(FlightExtensions::CateringNeeded(ga), 0);
    // A flight that is neither a passenger nor a general-aviation one is a programming error and
    // throws, instead of passing as a flight with no needs.
    testing::FakeFlight other(1000);
    EXPECT_THROW(FlightExtensions::FuelNeeded(static_cast<const IFlight&>(other)), std::logic_error);
    EXPECT_THROW(FlightExtensions::CateringNeeded(other), std::logic_error);
}

TEST_F(FlightNeeds, WithoutTheContractGenerationNothingIsNeeded) {
    // With no configuration there are no factors, and both calculations answer 0 rather than fail.
    ContractGeneration::SetConfig(nullptr);
    SetRelationship(250);
    EXPECT_EQ(FlightExtensions::FuelNeeded(*flight_), 0);
    EXPECT_EQ(FlightExtensions::CateringNeeded(*flight_), 0);
}

}  // namespace
}  // namespace airport
