// What the self-check reads of the live game: the starting airport's scene beside its twins (a
// whole run over it passes; a link the taxiway's twin lost and a desk moved behind its twin's back
// are found), the aircraft's passengers aboard, still to board and their boarding start, and the
// density records' totals.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/data/config/AircraftModel.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/buildables/terminal/CheckInDesk.h"
#include "game/scene/selfcheck/UnitTests.h"
#include "game/scene/views/aircraft/AircraftGeneratorProxy.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LiveAircraftTwins.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/PaxDensityManager.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/support/SimulationTestSupport.h"

namespace airport {
namespace selfcheck_world_tests {

// Each test puts the running game into some state, has SelfCheckWorld::FromGame read it into a
// snapshot, and checks that snapshot's fields or the texts UnitTests logs for it. A snapshot is
// taken again after a change, so the tests always compare the state they have just set up. Lines
// catches the log for as long as it lives; it works through the static sink, assertion switch and
// timer of UnitTests and puts them back when destroyed. One fixture works on the starting
// airport's scene, the other on a single flight in an engine rig, with an aircraft twin or a
// density record made from it.
struct Lines {
    Lines() {
        // A failed check logs its text, a newline and then details; only the part before the
        // newline is kept. A line without a newline is kept whole, because find then gives npos
        // and substr runs to the end.
        UnitTests::SetSink([this](bool, const std::string& line) { texts.push_back(line.substr(0, line.find('\n'))); });
        UnitTests::SetAssertionsEnabled(true);
    }
    // Runs even when an ASSERT leaves the test early. The sink goes first because its lambda holds
    // this object's address and must not be called once the object is gone.
    ~Lines() {
        UnitTests::SetSink({});
        UnitTests::SetAssertionsEnabled(false);
        UnitTests::ResetTimer();
    }
    std::vector<std::string> texts;
};

class SelfCheckOnTheStartingAirport : public testing::StartingAirfield {};

TEST_F(SelfCheckOnTheStartingAirport, TheSceneAgreesWithItsTwinsUntilATwinLosesALinkOrADeskMovesAlone) {
    Lines lines;
    const SelfCheckWorld world = SelfCheckWorld::FromGame();
    // The taxiway's built links, each under its constructor, all routed over.
    ASSERT_TRUE(world.hasTaxiway);
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(world.taxiwayLinks.empty());
    for (const SelfCheckWorld::TaxiwayLink& link : world.taxiwayLinks) {
        EXPECT_TRUE(link.contained) << link.name;
        // rfind with start 0 can match only at the very beginning, so a result of 0 means the name
        // starts with "Default_".
        EXPECT_EQ(link.name.rfind("Default_", 0), 0u) << link.name;
        EXPECT_FALSE(link.parent.empty());
    }
    // The seats and entrances are listed at their twins' places, as markers.
    ASSERT_FALSE(world.placed[9].empty()) << "the starting terminal has an entrance";
    for (size_t kind : {size_t{8}, size_t{9}})
        for (const SelfCheckWorld::Placed& marker : world.placed[kind]) {
            EXPECT_FALSE(marker.isEquipment) << marker.name;
            EXPECT_LT((marker.position - marker.enginePosition).Magnitude(), 0.01f) << marker.name;
        }
    ASSERT_FALSE(world.placed[0].empty()) << "the starting terminal has check-in desks";
    UnitTests::RunUnitTests(world);
    // The whole list is compared: a single failed check would add its own line and a count line,
    // and would take away the success line.
    EXPECT_EQ(lines.texts, (std::vector<std::string>{"__________Beginning Unit Testing__________",
                                                     "Unit Testing ended successfully without any error!",
                                                     "__________Ending Unit Testing__________"}));

    // The twin forgets a link; a desk is carried off while its twin stays.
    std::vector<TaxiwayLink*> routed = taxiway_->Twin().TaxiwayLinks();
    // Kept so that its id can be looked up in the next snapshot and the link can be put back at
    // the end.
    TaxiwayLink* forgotten = routed.back();
    routed.pop_back();
    taxiway_->Twin().SetTaxiwayLinks(routed);
    CheckInDesk* desk = *Registry().CheckInDesks().begin();
    // Only the scene's transform moves, by 8 along x, far beyond the 0.01 allowed for the markers
    // above. The rotation stays, so the desk fails one check and not two.
    desk->transform()->SetPosition(desk->transform()->Position() + engine::Vector3(8, 0, 0));
    // Drops the three lines of the passing run, so that the searches below see only the second
    // run.
    lines.texts.clear();
    UnitTests::RunUnitTests();
    const SelfCheckWorld after = SelfCheckWorld::FromGame();
    // The link is still listed although the twin no longer routes over it. Its entry supplies the
    // parent name that the expected text needs.
    const SelfCheckWorld::TaxiwayLink* lost = nullptr;
    for (const SelfCheckWorld::TaxiwayLink& link : after.taxiwayLinks)
        if (link.name == forgotten->TaxiwayLinkId()) lost = &link;
    ASSERT_NE(lost, nullptr);
    const std::string linkText = "Taxiway Link does not contain \"" + lost->name + "\" link (in " + lost->parent + ")";
    const std::string deskText = "Infrastructure " + desk->gameObject()->Name() + " does not have the same position as its Engine Equivalent";
    EXPECT_NE(std::find(lines.texts.begin(), lines.texts.end(), linkText), lines.texts.end());
    EXPECT_NE(std::find(lines.texts.begin(), lines.texts.end(), deskText), lines.texts.end());
    // One for the forgotten link and one for the moved desk: both are counted in the equipment
    // group.
    EXPECT_NE(std::find(lines.texts.begin(), lines.texts.end(), "Equipments Error Count: 2"), lines.texts.end());
    // The link was taken from the back, so pushing it there restores the original order before the
    // fixture is torn down.
    routed.push_back(forgotten);
    taxiway_->Twin().SetTaxiwayLinks(routed);
}

// Members are built from top to bottom, so the pack and the rig exist before the constructor body
// asks the pack for a model. The flight gets a raw pointer to the contract; as the contract is
// declared first, it is destroyed after the flight.
struct SelfCheckOfAircraftAndDensity : ::testing::Test {
    testing::CurrentPack pack;
    testing::EngineRig rig{1};
    AircraftGeneratorProxy* generator = AircraftGeneratorProxy::CreateInScene();
    std::unique_ptr<ContractInfo> contract;
    std::unique_ptr<PAXFlight> flight;

    SelfCheckOfAircraftAndDensity() {
        contract = std::make_unique<ContractInfo>("C1", pack.Model("aircraft_model_regional_72"), "airline_horizon", 500, 2.0, 10);
        flight = std::make_unique<PAXFlight>("F1", "R1", contract.get(), 10'000, 0, 0);
    }
    // Makes a twin from the fixture's flight, hands it to LiveAircraftTwins and adds it to the
    // simulation. The status is set before AddAircraft, so the aircraft is already in the asked
    // state when it is listed. The cast is not checked at run time and relies on the generator
    // having made an EngineAircraft.
    EngineAircraft* List(AircraftStatus status) {
        auto* twin = static_cast<EngineAircraft*>(LiveAircraftTwins::Adopt(AircraftGenerator::CreateEngineAircraft(*flight)));
        twin->Status().SetValue(status);
        SimulationEngine::AddAircraft(twin);
        return twin;
    }
    // EXPECT_EQ does not stop the test, so at(0) is used: on an empty list it throws instead of
    // reading past the end.
    static const SelfCheckWorld::Aircraft& Only(const SelfCheckWorld& world) {
        EXPECT_EQ(world.aircraft.size(), 1u);
        return world.aircraft.at(0);
    }
};

TEST_F(SelfCheckOfAircraftAndDensity, PassengersAboardStillToBoardAndTheBoardingStartComeFromTheTwin) {
    EngineAircraft* twin = List(AircraftStatus::Waiting);
    ASSERT_GT(twin->Pax(), 0);
    const int64_t boardingTime = flight->TheoreticalBoardingTime();
    // Exactly the theoretical time is the limit case: boarding that starts then is not too soon,
    // while 60 earlier, further down, is.
    twin->SetBoardingStartTime(boardingTime);
    {
        const SelfCheckWorld::Aircraft& a = Only(SelfCheckWorld::FromGame());
        EXPECT_TRUE(a.passengerAircraft);
        EXPECT_EQ(a.statusName, "Waiting");
        EXPECT_EQ(a.passengersInside, 0);
        EXPECT_TRUE(a.toBoardCountRight);
        EXPECT_FALSE(a.boardedTooSoon);
    }
    // One left aboard after disembarking; then boarding with more aboard than seats, begun early.
    twin->SetCurrentPaxInAircraft(1);
    EXPECT_EQ(Only(SelfCheckWorld::FromGame()).passengersInside, 1);
    twin->Status().SetValue(AircraftStatus::Boarding);
    // One above Pax() is the smallest count that overfills the aircraft.
    twin->SetCurrentPaxInAircraft(twin->Pax() + 1);
    twin->SetBoardingStartTime(boardingTime - 60);
    const SelfCheckWorld world = SelfCheckWorld::FromGame();
    EXPECT_FALSE(Only(world).toBoardCountRight);
    EXPECT_TRUE(Only(world).boardedTooSoon);
    // Created before the checks run, since its constructor also switches the assertions on; with
    // them off no failure would be logged.
    Lines lines;
    // At least two, not exactly two: this setup places the aircraft at no ramp, so other checks
    // may fail as well.
    EXPECT_GE(UnitTests::TestAircraft(world), 2);
    const std::string name = Only(world).name;
    for (const std::string& text : {"Aircraft " + name + " passengers to board count is wrong", "Aircraft " + name + " boarded too soon!!"})
        EXPECT_NE(std::find(lines.texts.begin(), lines.texts.end(), text), lines.texts.end()) << text;
}

TEST_F(SelfCheckOfAircraftAndDensity, ADensityRecordsTotalIsItsFlightsSeatsAndItsCountNeverPassesIt) {
    // Held by reference: the cases below write straight into the engine's own record, and the next
    // snapshot reads the new numbers.
    PaxDensityProgress& progress = rig.engine->DensityManager().CreatePaxDensityProgress(*flight, {});
    const int32_t seats = flight->AircraftModel()->Pax();
    ASSERT_EQ(progress.TotalPax, seats);
    struct Case {
        int32_t total, inTerminal;
        bool totalRight, notAboveTotal;
    };
    // The two flags are independent. For 50 seats the cases are 50 of 50 (both right), 49 of 49
    // (wrong total, yet the count does not pass it) and 51 of 50 (right total, count above it). A
    // count equal to the total is still allowed.
    for (const Case& c : {Case{seats, seats, true, true}, Case{seats - 1, seats - 1, false, true}, Case{seats, seats + 1, true, false}}) {
        progress.TotalPax = c.total;
        progress.PaxAlreadyInTerminal = c.inTerminal;
        const SelfCheckWorld world = SelfCheckWorld::FromGame();
        ASSERT_EQ(world.densities.size(), 1u);
        EXPECT_EQ(world.densities[0].flight, "F1");
        EXPECT_EQ(world.densities[0].totalRight, c.totalRight) << c.total;
        EXPECT_EQ(world.densities[0].notAboveTotal, c.notAboveTotal) << c.inTerminal;
    }
}

}  // namespace selfcheck_world_tests
}  // namespace airport
