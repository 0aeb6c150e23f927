// A general-aviation ramp makes its flights one at a time from the seeded generator, writes them to
// the save (or queues them during the offline replay) and restores the unflown ones at load.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/TempFolder.h"
#include "game/data/config/GeneralAviationInfo.h"
#include "game/data/config/support/TestPack.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/simulation/core/FlightTable.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/simulation/aircraft/EngineGeneralAviationRamp.h"
#include "game/simulation/support/SimulationTestSupport.h"

namespace airport {
namespace {

using json = nlohmann::json;

// Gives each test a fresh save database in its own temporary folder, installed as the one
// UserSaveManager hands out. The save, the replay flag and the replay result are static state, so
// TearDown resets them, or one test's flights would be counted in the next.
class GeneralAviationRampTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto save = std::make_unique<DatabaseUserSave>(folder_ / "UserSave.db");
        save->Initialize(NewSaveValues{});
        UserSaveManager::SetUserSave(std::move(save));
    }
    void TearDown() override {
        LightSimulation::SimulationIsRunning().SetValue(false);
        LightSimulation::ClearSimulationResult();
        // Fixture members live until after TearDown, so the save is unset while the folder holding
        // its database still exists.
        UserSaveManager::SetUserSave(nullptr);
    }
    // The default pack, or one with the delay bounds given.
    void UsePack(int minDelta = -1, int maxDelta = -1) {
        // Only minDelta is tested, so the two bounds go together: UsePack(600) alone would write
        // -1 as maxDelta.
        if (minDelta >= 0)
            pack_.Edit("aircraft_models/settings/general_aviation_info.json", [&](json& j) {
                j["minDelta"] = minDelta;
                j["maxDelta"] = maxDelta;
            });
        // Comes after the edit because the current pack is built from the files under the root.
        current_ = std::make_unique<testing::CurrentPack>(pack_.Root());
    }
    // The ramp gets nothing but a UID: no geometry, no registration. The UID is the key its saved
    // flights are counted by.
    std::unique_ptr<EngineGeneralAviationRamp> Ramp(const std::string& uid) {
        auto ramp = std::make_unique<EngineGeneralAviationRamp>();
        ramp->SetUID(uid);
        return ramp;
    }

    engine::testing::TempFolder folder_;
    testing::TestPack pack_;
    // Declared after pack_ so that it is destroyed first, while the pack's files are still there.
    std::unique_ptr<testing::CurrentPack> current_;
};

TEST_F(GeneralAviationRampTest, TheSameRampWithTheSameSavedCountMakesTheSameFlight) {
    UsePack();
    UserSaveManager::SetUserSave(nullptr);  // nothing saved: both draws see a count of 0
    auto first = Ramp("ga_1");
    auto again = Ramp("ga_1");
    GeneralAviationFlight* a = first->CreateGeneralAviationFlight(1000);
    GeneralAviationFlight* b = again->CreateGeneralAviationFlight(1000);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->TheoreticalLandingStartTime(), b->TheoreticalLandingStartTime());
    EXPECT_EQ(a->FlightId(), b->FlightId());
    EXPECT_EQ(a->ParkingDuration(), b->ParkingDuration());
    // The default bounds are 3600, which can be drawn, and 10800, which cannot: asked at 1000, the
    // landing falls between 4600 and 11799.
    const int64_t delay = a->TheoreticalLandingStartTime() - 1000;
    EXPECT_GE(delay, 3600);
    EXPECT_LT(delay, 10800);
    EXPECT_EQ(a->Index(), 0);
    EXPECT_EQ(a->RampUID(), "ga_1");
    // A real time of 0 means the event has not happened yet.
    EXPECT_EQ(a->RealLandingStartTime(), 0);
    EXPECT_EQ(a->RealTakeOffEndTime(), 0);
    EXPECT_TRUE(first->HasFlights);
    EXPECT_EQ(first->Flights.Count(), 1);
}

TEST_F(GeneralAviationRampTest, EachFlightIsWrittenAtOnceAndTheNextOneCountsIt) {
    UsePack();
    auto ramp = Ramp("ga_1");
    GeneralAviationFlight* first = ramp->CreateGeneralAviationFlight(1000);
    ASSERT_NE(first, nullptr);
    // This count comes from the save, not from the ramp's own list, and takes in only rows with
    // the given UID, hence 0 for ga_2.
    EXPECT_EQ(FlightTable::CountRampFlights("ga_1"), 1);
    EXPECT_EQ(FlightTable::CountRampFlights("ga_2"), 0);
    // Once it has landed, the next one is made with the index (and seed) of the saved count.
    GeneralAviationFlight* second = ramp->CreateGeneralAviationFlight(first->TheoreticalLandingStartTime() + 1);
    ASSERT_NE(second, first);
    EXPECT_EQ(second->Index(), 1);
    EXPECT_EQ(FlightTable::CountRampFlights("ga_1"), 2);
    // Making the second flight does not drop the first from the list, although its landing time
    // has passed.
    EXPECT_EQ(ramp->Flights.Count(), 2);
}

TEST_F(GeneralAviationRampTest, AFlightStillToLandIsReportedAndGivenInsteadOfASecondOne) {
    UsePack();
    auto ramp = Ramp("ga_1");
    GeneralAviationFlight* first = ramp->CreateGeneralAviationFlight(1000);
    // Reports are kept globally and may already hold some from earlier tests, so the check is on
    // the difference.
    const size_t reports = platform::CrashReporter::Reports().size();
    // A date equal to the landing time still counts as before the landing, so the same pointer
    // comes back. One second later, as in the previous test, a new flight is made.
    EXPECT_EQ(ramp->CreateGeneralAviationFlight(first->TheoreticalLandingStartTime()), first);
    ASSERT_EQ(platform::CrashReporter::Reports().size(), reports + 1);
    EXPECT_NE(platform::CrashReporter::Reports().back().message.find(std::string(EngineGeneralAviationRamp::kDuplicateFlightMessage) + "ga_1"),
              std::string::npos);
    EXPECT_EQ(ramp->Flights.Count(), 1);
    EXPECT_EQ(FlightTable::CountRampFlights("ga_1"), 1);
}

TEST_F(GeneralAviationRampTest, TheInstantFlagGivesOneFlightWithNoDelay) {
    UsePack();
    auto ramp = Ramp("ga_1");
    // The flag holds for one creation only. The first flight lands at 1000 + 0, and asking again
    // at 1001, just past that landing, draws an ordinary delay of at least 3600.
    ramp->MakeNextGeneralAviationFlightInstant();
    GeneralAviationFlight* instant = ramp->CreateGeneralAviationFlight(1000);
    EXPECT_EQ(instant->TheoreticalLandingStartTime(), 1000);
    GeneralAviationFlight* next = ramp->CreateGeneralAviationFlight(1001);
    EXPECT_GE(next->TheoreticalLandingStartTime(), 1001 + 3600) << "the flag was cleared";
}

TEST_F(GeneralAviationRampTest, EqualDelayBoundsGiveExactlyThatDelay) {
    // The upper bound is normally excluded, which would leave nothing to draw between 600 and 600.
    // Equal bounds must give the bound itself: 1000 + 600 = 1600.
    UsePack(600, 600);
    auto ramp = Ramp("ga_1");
    EXPECT_EQ(ramp->CreateGeneralAviationFlight(1000)->TheoreticalLandingStartTime(), 1600);
}

TEST_F(GeneralAviationRampTest, DuringTheOfflineReplayTheFlightIsQueuedNotWritten) {
    UsePack();
    // The result is put in place before the flag goes up, because a flight made while the replay
    // runs is added to it.
    LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
    LightSimulation::SimulationIsRunning().SetValue(true);
    auto ramp = Ramp("ga_1");
    GeneralAviationFlight* flight = ramp->CreateGeneralAviationFlight(1000);
    ASSERT_EQ(LightSimulation::GetSimulationResult()->FlightsToAdd.size(), 1u);
    // The queue holds the very flight the ramp returned, not a copy.
    EXPECT_EQ(LightSimulation::GetSimulationResult()->FlightsToAdd[0], flight);
    // The fixture's database is installed here, so it is the running replay, not a lack of save,
    // that keeps the row out.
    EXPECT_EQ(FlightTable::CountRampFlights("ga_1"), 0);
}

TEST_F(GeneralAviationRampTest, RestoresOnlyTheUnflownRowsInOrderAndConsumesThem) {
    UsePack();
    auto ramp = Ramp("ga_1");
    // Flown means both an end time and a booked take-off charge; such a row is left out.
    FlightRow flown;
    flown._flightId = "general_flown";
    flown._rampId = "ga_1";
    flown._startTime = 100;
    flown._realEndTime = 900;
    flown._takeOffCharged = true;
    FlightRow waiting = flown;
    waiting._flightId = "general_waiting";
    waiting._startTime = 2000;
    waiting._realEndTime = 0;
    waiting._takeOffCharged = false;
    // Copied from the waiting row, so its end stays 0. It has landed but not taken off, and
    // therefore still has to be restored.
    FlightRow landed = waiting;
    landed._flightId = "general_landed";
    landed._realStartTime = 1900;
    ramp->SetFlightSavesList({flown, waiting, landed});
    ramp->RestoreFromSave();
    ASSERT_EQ(ramp->Flights.Count(), 2);
    EXPECT_EQ(ramp->Flights.Get(0)->FlightId(), "general_waiting");
    // Indexes are numbered over the restored flights, not the saved rows: the waiting flight is
    // second in the list given but gets 0.
    EXPECT_EQ(ramp->Flights.Get(0)->Index(), 0);
    EXPECT_EQ(ramp->Flights.Get(1)->FlightId(), "general_landed");
    EXPECT_EQ(ramp->Flights.Get(1)->Index(), 1);
    EXPECT_EQ(ramp->Flights.Get(1)->RealLandingStartTime(), 1900);
    EXPECT_NE(ramp->Flights.Get(0)->AircraftModel(), nullptr);
    // The rows are used up, so restoring again would not add the same flights twice.
    EXPECT_TRUE(ramp->FlightSaves.empty());
    EXPECT_TRUE(ramp->HasFlights);
}

// A take-off a replay left under way (its end set, its charge not booked) comes back, so that the
// next replay or play ends it and charges it once.
TEST_F(GeneralAviationRampTest, RestoresAFlightWhoseTakeOffIsNotCharged) {
    UsePack();
    auto ramp = Ramp("ga_1");
    FlightRow underWay;
    underWay._flightId = "general_under_way";
    underWay._rampId = "ga_1";
    underWay._startTime = 100;
    underWay._realStartTime = 100;
    underWay._realEndTime = 2100;
    ramp->SetFlightSavesList({underWay});
    ramp->RestoreFromSave();
    ASSERT_EQ(ramp->Flights.Count(), 1);
    EXPECT_EQ(ramp->Flights.Get(0)->RealTakeOffEndTime(), 2100);
    // The end time of 2100 alone does not make the flight flown; the charge flag, left at its
    // default here, decides.
    EXPECT_FALSE(ramp->Flights.Get(0)->TakeOffCharged());
}

TEST_F(GeneralAviationRampTest, NothingToRestoreLeavesItWithoutFlightsAndStoppingEndsThem) {
    UsePack();
    auto ramp = Ramp("ga_1");
    FlightRow flown;
    flown._flightId = "general_flown";
    flown._realEndTime = 900;
    flown._takeOffCharged = true;
    ramp->SetFlightSavesList({flown});
    ramp->RestoreFromSave();
    EXPECT_EQ(ramp->Flights.Count(), 0);
    EXPECT_FALSE(ramp->HasFlights);
    ramp->CreateGeneralAviationFlight(10);
    EXPECT_TRUE(ramp->HasFlights);
    // HasFlights follows the last thing done: creating a flight raises it, even after a restore
    // that found none, and stopping lowers it.
    ramp->StopGeneralAviationFlights();
    EXPECT_FALSE(ramp->HasFlights);
}

}  // namespace
}  // namespace airport
