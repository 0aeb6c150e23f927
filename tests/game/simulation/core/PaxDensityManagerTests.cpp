/*
 * Runs passenger spawning through real engine frames and checks who entered the world, at what
 * time and with which index. A test builds a terminal, registers arrival entries made of a flow
 * and a total, moves the clock, then compares the world's passengers with what is left in the
 * flow. The entries, the passengers and the clock sit behind static accessors, so the terminal
 * object must live for the whole test and clear up after itself. Frames advance by whole game
 * seconds, which lets the expectations be exact times rather than ranges.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/data/config/AircraftModel.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameEngineActionsManager.h"
#include "game/simulation/core/PaxDensityManager.h"
#include "game/simulation/core/PellumbraFlight.h"
#include "game/simulation/core/PellumbraPassenger.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationUtils.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/support/FixtureTerminal.h"
#include "game/scene/views/PassengerGenerator.h"

namespace airport {
namespace {

using testing::FixtureTerminal;

// The small terminal with a passenger generator; the passengers the spawner made leave the world
// before the terminal goes.
class DensityTerminal : public FixtureTerminal {
public:
    // The clock is set last, once the generator exists, so a test that reads GameEngine::GetTime()
    // afterwards gets the fixture's start as its t0.
    explicit DensityTerminal(const std::function<void(testing::TestPack&)>& edit = {}) : FixtureTerminal(edit) {
        generator_ = PassengerGenerator::CreateInScene(&Info());
        SetTime(Start());
    }
    ~DensityTerminal() {
        // A copy, not a reference: the loop must not walk the live list while passengers are being
        // destroyed. This body runs before the base class destructor, so the terminal is still
        // there for them.
        const std::vector<EnginePassenger*> live = SimulationEngine::EnginePassengers();
        for (EnginePassenger* passenger : live) passenger->DestroyPassenger(false);
        engine::Object::DestroyImmediate(generator_->gameObject());
    }

    static PaxDensityManager& Manager() { return GameEngine::Instance()->DensityManager(); }
    // A departure flow of one passenger at each of the times (indices in order).
    static Pellumbra::PassengerFlow Flow(const std::vector<int64_t>& times) {
        // The index given to the flow's passengers starts at 0 and is not what the spawned
        // passenger ends up with: that one counts on from PaxAlreadyInTerminal.
        Pellumbra::PassengerFlow flow;
        const Pellumbra::Flight model;
        for (size_t i = 0; i < times.size(); ++i)
            flow.AddPassenger(times[i], Pellumbra::Passenger(model, times[i], true, static_cast<int>(i), Pellumbra::PassengerArrivingStatus::Normal));
        return flow;
    }
    // Every(t0 + 5, 10, 70) gives t0 + 5, t0 + 15 and so on up to t0 + 695; a count of 0 gives an
    // empty list.
    static std::vector<int64_t> Every(int64_t from, int64_t step, int count) {
        std::vector<int64_t> times;
        for (int i = 0; i < count; ++i) times.push_back(from + step * i);
        return times;
    }
    // One frame of the engine loop that moves game time by gameSeconds (an exact binary fraction of
    // a real second at this speed, so the step lands on whole seconds).
    static void Frame(int64_t gameSeconds) {
        // Being a power of two, it divides any small whole number exactly: 600 / 2048 is
        // 0.29296875 real seconds, and times 2048 that is 600 again. With a speed of 1000, 5 /
        // 1000 would already be rounded and the clock could miss the second.
        constexpr int kSpeed = 2048;
        GameEngine::SetSpeed(kSpeed);
        engine::EngineLoop::Step(1, static_cast<double>(gameSeconds) / kSpeed);
    }
    // The passengers of the flight in the world, in the order they entered it.
    static std::vector<EnginePassenger*> InWorld(const PAXFlight& flight) {
        // Flights are matched by address, so the flight passed in must be the very object the
        // entry was created with, not an equal copy.
        std::vector<EnginePassenger*> found;
        for (EnginePassenger* p : SimulationEngine::EnginePassengers())
            if (p->Flight() == &flight) found.push_back(p);
        return found;
    }

private:
    // Not owned through this pointer; the destructor destroys the generator along with its game
    // object.
    PassengerGenerator* generator_ = nullptr;
};

TEST(PaxDensityManagerTest, EveryPassengerDueInAFrameSpawnsWithTheCurrentTimeAndConsecutiveIndices) {
    struct Case {
        int64_t frameSeconds;
        size_t expected;  // arrivals every 10 s from 5 s on
    };
    // Arrivals fall at 5, 15, 25 and so on. After 1 s none is due; after 5 s one is, since a
    // passenger due exactly now counts; after 60 s those at 5 to 55 make 6; after 600 s those at 5
    // to 595 make 60.
    for (const Case c : {Case{1, 0}, Case{5, 1}, Case{60, 6}, Case{600, 60}}) {
        SCOPED_TRACE(c.frameSeconds);
        // A new terminal per case, so that passengers and entries of the previous case are not
        // counted again.
        DensityTerminal terminal;
        PAXFlight& flight = terminal.NewFlight("F1");
        const int64_t t0 = GameEngine::GetTime();
        // The 70 arrivals outlast the longest frame: after 600 s ten are still waiting, which
        // keeps the look at the flow's head below valid.
        PaxDensityProgress* progress = GameEngine::CreatePaxDensityProgress(flight, DensityTerminal::Flow(DensityTerminal::Every(t0 + 5, 10, 70)));
        ASSERT_NE(progress, nullptr);
        // Replaces the default total, the aircraft's seat count, so the case does not hang on the
        // model's size.
        progress->TotalPax = 70;

        DensityTerminal::Frame(c.frameSeconds);
        const int64_t now = GameEngine::GetTime();
        ASSERT_EQ(now, t0 + c.frameSeconds);
        const std::vector<EnginePassenger*> spawned = DensityTerminal::InWorld(flight);
        ASSERT_EQ(spawned.size(), c.expected);
        for (size_t i = 0; i < spawned.size(); ++i) {
            // Passengers carry the frame's time, not their due time: in the 600 s case the one due
            // at t0 + 5 also gets t0 + 600.
            EXPECT_EQ(spawned[i]->SpawnTime(), now);
            EXPECT_EQ(spawned[i]->PassengerIndex(), static_cast<int32_t>(i));
            EXPECT_TRUE(spawned[i]->OnDeparture().Value());
            EXPECT_EQ(spawned[i]->Position(), engine::Vector3(0, 0, 0));
            // Sent on through the desk steps: a check-in desk given and the walk to it begun.
            EXPECT_NE(spawned[i]->EngineCheckInDesk(), nullptr);
            EXPECT_NE(spawned[i]->CheckInProcessStatus(), EquipmentProcessStatus::None);
        }
        EXPECT_EQ(progress->PaxAlreadyInTerminal, static_cast<int32_t>(c.expected));
        EXPECT_EQ(progress->PassengerFlow.N(), 70 - static_cast<int>(c.expected));
        // Stops the test before Get(0) would be asked of an empty flow.
        ASSERT_GT(progress->PassengerFlow.N(), 0);
        // Strictly later: a passenger due at the present second must have left the flow already.
        EXPECT_GT(progress->PassengerFlow.Get(0).Time, now);
    }
}

TEST(PaxDensityManagerTest, NextIndexFollowsThePassengersAlreadyInTheTerminal) {
    DensityTerminal terminal;
    PAXFlight& flight = terminal.NewFlight("F1");
    const int64_t t0 = GameEngine::GetTime();
    // Two passengers with the same due time, equal to the current one: both must come, and no
    // frame is needed to make them due.
    PaxDensityProgress& progress = *GameEngine::CreatePaxDensityProgress(flight, DensityTerminal::Flow({t0, t0}));
    EXPECT_EQ(progress.TotalPax, flight.AircraftModel()->Pax());
    EXPECT_EQ(progress.PaxAlreadyInTerminal, 0);
    progress.PaxAlreadyInTerminal = 40;  // as the offline replay hands it over
    // Called directly, so the clock stays at t0 and just this one pass can have spawned the
    // passengers.
    DensityTerminal::Manager().PaxDensityManagement();
    const std::vector<EnginePassenger*> spawned = DensityTerminal::InWorld(flight);
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(spawned[0]->PassengerIndex(), 40);
    EXPECT_EQ(spawned[1]->PassengerIndex(), 41);
    EXPECT_EQ(spawned[1]->UniqueId(), spawned[0]->UniqueId() + 1);
}

TEST(PaxDensityManagerTest, EntriesSpawnInCreationOrderAndLeaveTheFrameAfterTheirLastPassenger) {
    DensityTerminal terminal;
    PAXFlight& first = terminal.NewFlight("F1");
    PAXFlight& second = terminal.NewFlight("F2");
    const int64_t t0 = GameEngine::GetTime();
    // The second flight's first passenger is due at t0 + 1, before two of the first flight's. It
    // still enters the world fourth, because an entry spawns all its due passengers before the
    // next entry gets its turn.
    GameEngine::CreatePaxDensityProgress(first, DensityTerminal::Flow({t0 + 1, t0 + 2, t0 + 3}))->TotalPax = 3;
    GameEngine::CreatePaxDensityProgress(second, DensityTerminal::Flow({t0 + 1, t0 + 50}))->TotalPax = 2;

    DensityTerminal::Frame(3);
    const std::vector<EnginePassenger*>& world = SimulationEngine::EnginePassengers();
    ASSERT_EQ(world.size(), 4u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(world[i]->Flight(), &first);
    EXPECT_EQ(world[3]->Flight(), &second);
    // The first entry is complete but leaves only in the next frame.
    ASSERT_EQ(DensityTerminal::Manager().PaxDensityProgressList().size(), 2u);
    DensityTerminal::Frame(1);
    ASSERT_EQ(DensityTerminal::Manager().PaxDensityProgressList().size(), 1u);
    EXPECT_EQ(DensityTerminal::Manager().PaxDensityProgressList()[0]->Flight, &second);
    // The clock goes from t0 + 4 to t0 + 54, past the second flight's last passenger at t0 + 50.
    DensityTerminal::Frame(50);
    EXPECT_EQ(DensityTerminal::InWorld(second).size(), 2u);
    DensityTerminal::Frame(1);
    EXPECT_TRUE(DensityTerminal::Manager().PaxDensityProgressList().empty());
}

TEST(PaxDensityManagerTest, AnEntryWhoseFlowRunsOutBeforeItsTotalIsRetiredToo) {
    DensityTerminal terminal;
    PAXFlight& flight = terminal.NewFlight("F1");
    const int64_t t0 = GameEngine::GetTime();
    // Two passengers against a total of 5: the total can never be reached, so only the empty flow
    // can end this entry.
    GameEngine::CreatePaxDensityProgress(flight, DensityTerminal::Flow({t0 + 1, t0 + 2}))->TotalPax = 5;
    GameEngine::CreatePaxDensityProgress(terminal.NewFlight("F2"), Pellumbra::PassengerFlow())->TotalPax = 5;
    DensityTerminal::Frame(2);
    EXPECT_EQ(DensityTerminal::InWorld(flight).size(), 2u);
    // The empty one went at once; the spent one goes in the next frame.
    ASSERT_EQ(DensityTerminal::Manager().PaxDensityProgressList().size(), 1u);
    DensityTerminal::Frame(1);
    EXPECT_TRUE(DensityTerminal::Manager().PaxDensityProgressList().empty());
}

TEST(PaxDensityManagerTest, WithoutATerminalEntranceNothingSpawnsAndOneIssueIsReported) {
    DensityTerminal terminal;
    PAXFlight& flight = terminal.NewFlight("F1");
    std::vector<EngineEntry*> entries;
    // Empties the engine's own list and keeps the entrances here; the same swap further down puts
    // them back.
    std::swap(entries, SimulationEngine::EngineEntries());
    const int64_t t0 = GameEngine::GetTime();
    PaxDensityProgress& progress = *GameEngine::CreatePaxDensityProgress(flight, DensityTerminal::Flow({t0 + 1, t0 + 2}));
    // Reports pile up across tests, so the count is compared with this starting value.
    const size_t before = platform::CrashReporter::Reports().size();
    DensityTerminal::Frame(5);
    DensityTerminal::Frame(5);
    // A third attempt, past the due-time check of the frames; together with the two frames it must
    // still yield a single report.
    DensityTerminal::Manager().SpawnNewPassenger(progress);
    EXPECT_TRUE(DensityTerminal::InWorld(flight).empty());
    EXPECT_EQ(progress.PaxAlreadyInTerminal, 0);
    // A failed spawn must not use up the passenger, or the flight would lose it for good.
    EXPECT_EQ(progress.PassengerFlow.N(), 2);
    EXPECT_EQ(platform::CrashReporter::Reports().size(), before + 1);

    // Once an entrance exists the held passengers arrive, with the time of that frame.
    std::swap(entries, SimulationEngine::EngineEntries());
    DensityTerminal::Frame(1);
    const std::vector<EnginePassenger*> spawned = DensityTerminal::InWorld(flight);
    ASSERT_EQ(spawned.size(), 2u);
    // 5 + 5 + 1 seconds have passed, although the passengers were due at t0 + 1 and t0 + 2.
    EXPECT_EQ(spawned[0]->SpawnTime(), t0 + 11);
}

TEST(PaxDensityManagerTest, RemovingAFlightsArrivalsTakesOnlyItsFirstEntry) {
    DensityTerminal terminal;
    PAXFlight& first = terminal.NewFlight("F1");
    PAXFlight& second = terminal.NewFlight("F2");
    PAXFlight& unknown = terminal.NewFlight("F3");
    // The times 1 and 2 serve as marks to tell the first flight's two entries apart. No frame is
    // run, so nothing spawns from them.
    GameEngine::CreatePaxDensityProgress(first, DensityTerminal::Flow({1}));
    GameEngine::CreatePaxDensityProgress(second, DensityTerminal::Flow({1}));
    GameEngine::CreatePaxDensityProgress(first, DensityTerminal::Flow({2}));
    // A flight without an entry: the call must leave the list as it is.
    GameEngine::RemovePaxDensity(unknown);
    ASSERT_EQ(DensityTerminal::Manager().PaxDensityProgressList().size(), 3u);
    GameEngine::RemovePaxDensity(first);
    // A reference to the manager's own list, so the checks below see each later removal and the
    // reset without fetching it again.
    const auto& list = DensityTerminal::Manager().PaxDensityProgressList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Flight, &second);
    EXPECT_EQ(list[1]->Flight, &first);
    EXPECT_EQ(list[1]->PassengerFlow.Get(0).Time, 2);
    // Its one entry left, then none: the others stay.
    GameEngine::RemovePaxDensity(first);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->Flight, &second);
    GameEngine::RemovePaxDensity(first);
    EXPECT_EQ(list.size(), 1u);
    GameEngine::Instance()->ResetGame();
    EXPECT_TRUE(list.empty());
    // After the reset a flight's new entry is found again.
    GameEngine::CreatePaxDensityProgress(second, DensityTerminal::Flow({3}));
    GameEngine::RemovePaxDensity(second);
    EXPECT_TRUE(list.empty());
}

TEST(PaxDensityManagerTest, TheScheduledStartOfArrivalsHandsTheFlightsDepartureFlowToTheSpawner) {
    DensityTerminal terminal;
    PAXFlight& flight = terminal.NewFlight("F1", GameEngine::GetTime() + 3600);
    GameEngineActionsManager& actions = GameEngine::Instance()->ActionsManager();
    // Must come before the clock moves: the action is run by the change of game date.
    actions.SubscribeToGameDate();
    actions.AddStartPassengersArrivalAction(flight);
    const int64_t start = SimulationUtils::GetPassengerFlowComputerOnDeparture(flight).SpawnStartTime();
    // Only the clock is set and no engine frame is stepped, so the new entry still holds its full
    // flow when it is checked.
    terminal.SetTime(start);
    const auto& list = DensityTerminal::Manager().PaxDensityProgressList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->Flight, &flight);
    EXPECT_EQ(list[0]->TotalPax, flight.AircraftModel()->Pax());
    // From the spawn start to the take-off: every seat, the first one due after the start.
    EXPECT_EQ(list[0]->PassengerFlow.N(), flight.AircraftModel()->Pax());
    EXPECT_GT(list[0]->PassengerFlow.Get(0).Time, start);
}

}  // namespace
}  // namespace airport
