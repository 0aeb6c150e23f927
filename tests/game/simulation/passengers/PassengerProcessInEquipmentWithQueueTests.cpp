// Desk processing: the desk choice, the step machine at one desk (distances, queue spacing,
// service, exit), the delay warning, the hand-overs after check-in and security, and fifty
// passengers of one flight through a small terminal, twice, with the same result.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/data/core/BroadcastEvents.h"
#include "platform/crashreport/CrashReporter.h"
#include "platform/messenger/Messenger.h"
#include "game/simulation/core/SimulationUtils.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/equipment/EngineBoardingDesk.h"
#include "game/simulation/passengers/PassengerProcessInEquipmentWithQueue.h"
#include "game/simulation/passengers/support/EnginePassengerTestAccess.h"
#include "game/simulation/support/FixtureTerminal.h"

namespace airport {
namespace {

using engine::Vector3;
using Process = PassengerProcessInEquipmentWithQueue;
using testing::FixtureTerminal;
using ProcessStatus = EquipmentProcessStatus;

// Counts over all reports held at the moment of the call, not just new ones, and matches any part
// of the message. Tests can thus pass the fixed part of a text and leave out the passenger it
// names.
size_t ReportsMentioning(const std::string& text) {
    size_t count = 0;
    for (const auto& report : platform::CrashReporter::Reports())
        if (report.message.find(text) != std::string::npos) ++count;
    return count;
}

// Walks the whole event history, so it also sees warnings raised earlier in the test. The
// passenger must have a satisfaction record, as the pointer is used without a check.
size_t DelayWarnings(const EnginePassenger& p) {
    size_t count = 0;
    for (const auto& event : p.Satisfaction()->EventsHistory())
        if (event->Event == PAXSatisfactionEvent::SatisfactionEvent::DelayWarning) ++count;
    return count;
}

// Distinct addresses standing for passengers in a desk's lists; the desk never looks inside.
EnginePassenger* Fake(int i) {
    // Static storage keeps the addresses valid for the whole run, and max_align_t makes them
    // suitably aligned. The index must stay below 64; the largest case below uses 15 (4 + 2 + 3
    // assigned, and 2 waiting at each of three desks).
    static std::max_align_t slots[64];
    return reinterpret_cast<EnginePassenger*>(&slots[i]);
}

// --- Desk choice -------------------------------------------------------------------------------

struct ChoiceDesk {
    int current;         // passengers assigned
    bool full;           // queue at capacity
    bool closed;
    int64_t activation;  // relative to the date compared
};

struct QueueChoiceCase {
    const char* name;
    std::vector<ChoiceDesk> desks;
    int chosen;  // index, -1: none
};

// The instantiated suite runs under the name Cases/DeskChoice, which keeps it apart from the plain
// TEST(DeskChoice, ...) tests that follow.
class DeskChoice : public ::testing::TestWithParam<QueueChoiceCase> {};

TEST_P(DeskChoice, PicksTheLeastBusyUsableDeskWithRoomFirst) {
    // The desks outlive the terminal's passengers, who hold the one chosen.
    std::vector<std::unique_ptr<EngineCheckInDesk>> owned;
    auto queue = engine::ScriptableObject::CreateInstance<QueueInfo>();
    FixtureTerminal terminal;
    const QueueChoiceCase& c = GetParam();
    const int64_t date = FixtureTerminal::Start();
    // A capacity of 2, matched by the two waiting passengers that a full desk receives below.
    // Changing one without the other would leave those desks with room.
    queue->SetQueue(2, 1.0f);
    std::vector<EngineCheckInDesk*> desks;
    int fake = 0;
    for (const ChoiceDesk& d : c.desks) {
        owned.push_back(std::make_unique<EngineCheckInDesk>());
        EngineCheckInDesk& desk = *owned.back();
        desk.SetQueueInfo(queue.get());
        for (int i = 0; i < d.current; ++i) desk.AddCurrentPassenger(Fake(fake++));
        // Waiting passengers go into a list of their own and do not raise the assigned count, so a
        // desk can be full and still be the least busy.
        if (d.full)
            for (int i = 0; i < 2; ++i) desk.AddWaitingPassenger(Fake(fake++));
        desk.Closed().SetValue(d.closed);
        desk.SetActivationDate(date + d.activation);
        desks.push_back(&desk);
    }
    // The false keeps the passenger from starting its way through the terminal, so no desk is
    // chosen before the call under test.
    EnginePassenger& p = terminal.Spawn(terminal.NewFlight("F"), 0, false);
    EngineCheckInDesk* chosen = p.AffectEquipmentWithQueue(desks, date, EnginePassenger::CheckinDeskSeedKey);

    // The choice reseeds with its key and draws nothing.
    const engine::Random::State after = engine::Random::state();
    // Repeats only the reseed and compares generator states. They match only if the choice left
    // the generator exactly where its seed put it, with no number taken.
    SimulationUtils::UpdateRandomSeed(p.RandomSeedBaseString(), EnginePassenger::CheckinDeskSeedKey);
    EXPECT_EQ(after, engine::Random::state());
    // With no desk to choose, the passenger must stay unassigned, and the checks below cannot run
    // because -1 is no index.
    if (c.chosen < 0) {
        EXPECT_EQ(chosen, nullptr);
        EXPECT_EQ(p.CurrentEquipmentUsed(), nullptr);
        return;
    }
    ASSERT_EQ(chosen, desks[c.chosen]);
    EXPECT_EQ(p.CurrentEquipmentUsed(), chosen);
    // Choosing also registers the passenger: it is appended to the desk's assigned list, which
    // grows by one. The next passenger's choice therefore sees the desk as busier.
    EXPECT_EQ(chosen->CurrentPassengers().back(), &p);
    EXPECT_EQ(chosen->CurrentPassengers().size(), static_cast<size_t>(c.desks[c.chosen].current + 1));
}

// A desk is usable when it is open and was activated strictly before the date. Among usable desks,
// those with room win, then the fewest assigned: 5 with room beats 3 when full. If all usable ones
// are full, the fewest assigned still wins. If none is usable, the first open desk is taken even
// when full or busier, so 7 at index 1 beats 0 at index 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeskChoice,
    ::testing::Values(
        QueueChoiceCase{"RoomBeatsFewerPassengers", {{3, true, false, -10}, {5, false, false, -10}}, 1},
        QueueChoiceCase{"TieGoesToTheFirstListed", {{2, false, false, -10}, {2, false, false, -10}}, 0},
        QueueChoiceCase{"FewestPassengersAmongThoseWithRoom", {{4, false, false, -10}, {1, false, false, -10}, {1, false, false, -5}}, 1},
        QueueChoiceCase{"ActivatedExactlyAtTheDateIsNotUsable", {{0, false, false, 0}, {6, false, false, -1}}, 1},
        QueueChoiceCase{"AllUsableFullTakesTheLeastBusyAnyway", {{4, true, false, -10}, {2, true, false, -10}, {3, true, false, -10}}, 1},
        QueueChoiceCase{"ClosedDesksAreNeverUsable", {{0, false, true, -10}, {9, true, false, -10}}, 1},
        QueueChoiceCase{"NoneUsableTakesTheFirstOpenOne", {{0, false, true, 5}, {7, true, false, 5}, {0, false, false, 9}}, 1},
        QueueChoiceCase{"NoneOpenGivesNone", {{0, false, true, -10}, {0, false, true, 5}}, -1},
        QueueChoiceCase{"EmptyListGivesNone", {}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeskChoice, OnlyDesksAcceptingTheFlightsHaulAreAuthorized) {
    FixtureTerminal terminal;
    // Restricts the extra desk to long-haul flights. The fixture's flight is expected to get its
    // two own desks and not this one.
    auto longHaulOnly = engine::ScriptableObject::CreateInstance<EquipmentInfo>();
    longHaulOnly->SetAuthorizedHauls({HaulType::LongHaul});
    EngineCheckInDesk other;
    other.SetUID("long_haul_desk");
    other.SetInfo(longHaulOnly.get());
    // Registering makes the desk visible to the passenger's search, so its absence from the result
    // is due to the haul and not to being unknown.
    SimulationEngine::AddNewEngineBuildable(&other);
    EnginePoliceControl police;
    police.SetUID("police");
    police.SetInfo(&terminal.DeskInfo());
    SimulationEngine::AddNewEngineBuildable(&police);
    EnginePassenger& p = terminal.Spawn(terminal.NewFlight("F"), 0, false);
    // The order matters in the comparison as well: desks come back as registered, and the choice
    // gives a tie to the first.
    EXPECT_EQ(p.AuthorizedCheckInDesks(), (std::vector<EngineCheckInDesk*>{&terminal.checkInA, &terminal.checkInB}));
    EXPECT_EQ(p.AuthorizedPoliceControls(), std::vector<EnginePoliceControl*>{&police});
    // The registry holds plain pointers to these local objects, which are destroyed before the
    // terminal, so they are taken out first.
    SimulationEngine::RemoveEquipment(&other);
    SimulationEngine::RemoveEquipment(&police);
}

TEST(DeskChoice, APassengerWithNoOpenDeskOfAKindIsReportedAndLeavesNotMissed) {
    FixtureTerminal terminal;
    // Both check-in desks must be closed; one left open would take the passenger whatever its
    // load.
    terminal.checkInA.Closed().SetValue(true);
    terminal.checkInB.Closed().SetValue(true);
    // Spawned with the default start, so the search for a desk happens inside this call and the
    // passenger is already leaving when it returns.
    EnginePassenger& p = terminal.Spawn(terminal.NewFlight("F"), 0);
    EXPECT_TRUE(p.NeedsDestroy());
    EXPECT_FALSE(p.FlightMissed());
    EXPECT_EQ(p.EngineCheckInDesk(), nullptr);
    EXPECT_EQ(ReportsMentioning("finds no open check-in desk"), 1u);
    EXPECT_EQ(p.CheckInProcessStatus(), ProcessStatus::None);

    // The same at security: the check-in desk lets the passenger go.
    terminal.checkInA.Closed().SetValue(false);
    // Check-in is open again for the second passenger and security is closed, which moves the
    // failure one step further on.
    terminal.security.Closed().SetValue(true);
    EnginePassenger& q = terminal.Spawn(*p.Flight(), 1);
    ASSERT_FALSE(q.NeedsDestroy());
    // Called directly to skip the walk and the service at the desk; the search for a security gate
    // follows from it at once.
    q.OnCheckInCompleted();
    EXPECT_TRUE(q.NeedsDestroy());
    EXPECT_FALSE(q.FlightMissed());
    EXPECT_EQ(ReportsMentioning("finds no open security gate"), 1u);
    // Both passengers have left the engine's list, the first after failing at check-in and the
    // second at security.
    EXPECT_TRUE(SimulationEngine::EnginePassengers().empty());
}

TEST(DeskChoice, ADepartingPassengerDrawsItsEntranceAfterTheEntryReseed) {
    FixtureTerminal terminal;
    // Two more entries beside the fixture's own give three to draw from, which is why the range
    // below is 0 to 3 with the upper end excluded.
    EngineEntry second(Vector3(0, 0, 20), engine::Quaternion());
    EngineEntry third(Vector3(0, 0, 40), engine::Quaternion());
    SimulationEngine::EngineEntries().push_back(&second);
    SimulationEngine::EngineEntries().push_back(&third);
    PAXFlight& flight = terminal.NewFlight("F");
    std::vector<EngineEntry*> drawn;
    for (int i = 0; i < 6; ++i) {
        EnginePassenger& p = terminal.Spawn(flight, i);
        // Replays the draw: the same base string and key give the same seed, so the first number
        // after it must be the entrance the passenger took. It fails if something draws between
        // the reseed and the entrance in the passenger's own code.
        SimulationUtils::UpdateRandomSeed(p.RandomSeedBaseString(), EnginePassenger::EntrySeedKey);
        EXPECT_EQ(p.EngineEntry(), SimulationEngine::EngineEntries()[engine::Random::Range(0, 3)]) << i;
        // The entrance does not influence the desk. Loads run 0-0, 1-0, 1-1, 2-1 and so on, so
        // even passengers meet a tie and go to A, and odd ones find B less busy.
        EXPECT_EQ(p.EngineCheckInDesk(), i % 2 == 0 ? &terminal.checkInA : &terminal.checkInB) << "least busy, first on a tie";
    }
}

TEST(DeskChoice, ADepartingPassengerKnowsTheRampOfItsFlightOrNone) {
    FixtureTerminal terminal;
    EngineRamp other;
    other.SetUID("other");
    EngineRamp ramp;
    ramp.SetUID("ramp");  // the fixture's flights stand at "ramp"
    // The other ramp is registered first, so taking the first ramp instead of matching the UID
    // would fail.
    SimulationEngine::AddNewEngineBuildable(&other);
    SimulationEngine::AddNewEngineBuildable(&ramp);
    PAXFlight& flight = terminal.NewFlight("F");
    EXPECT_EQ(terminal.Spawn(flight, 0).EngineRamp(), &ramp);
    // Only the second ramp goes; with "other" still registered, the next passenger must get no
    // ramp rather than a wrong one.
    SimulationEngine::RemoveEquipment(&ramp);
    EXPECT_EQ(terminal.Spawn(flight, 1).EngineRamp(), nullptr) << "no registered ramp of that UID";
    SimulationEngine::RemoveEquipment(&other);
}

// --- One desk, step by step ---------------------------------------------------------------------

// A passenger given check-in desk A and walking to it.
struct AtDesk {
    FixtureTerminal terminal;
    // Initialised from the terminal, so it has to stay declared after it: members are built in
    // declaration order.
    PAXFlight& flight = terminal.NewFlight("F");
    // Closes desk B before spawning, because the desk is chosen during the spawn and a second
    // passenger would otherwise go to the emptier B. The check is an EXPECT since ASSERT cannot be
    // used in a function that returns a value.
    EnginePassenger& Passenger(int index) {
        terminal.checkInB.Closed().SetValue(true);
        EnginePassenger& p = terminal.Spawn(flight, index);
        EXPECT_EQ(p.EngineCheckInDesk(), &terminal.checkInA);
        return p;
    }
};

TEST(DeskSteps, TheEntryPointIsReachedBelowFourTenths) {
    // The limit is strict: 0.39 enters and 0.4 does not. Each pair gets a new terminal, so an
    // earlier entry cannot leave somebody in the queue.
    for (auto [distance, entered] : std::vector<std::pair<float, bool>>{{0.39f, true}, {0.4f, false}, {0.0f, true}, {3.0f, false}}) {
        SCOPED_TRACE(distance);
        AtDesk at;
        EnginePassenger& p = at.Passenger(0);
        ASSERT_EQ(p.CheckInProcessStatus(), ProcessStatus::GoingToEntryPoint);
        EXPECT_EQ(p.DestinationQuery().Destination(), Vector3(10, 0, -3));
        // The distance is handed in, not measured, so the passenger's real position plays no part
        // in these step tests. The empty braces mean that nothing is to be called when the process
        // completes.
        Process::EquipmentProcess(p, at.terminal.checkInA, p.CheckInProcessStatus(), distance, {});
        EXPECT_EQ(p.CheckInProcessStatus(), entered ? ProcessStatus::GoingToWaitingPoint : ProcessStatus::GoingToEntryPoint);
        // Reaching the entry point does three things in one step: it joins the queue, stamps the
        // entry time and turns the destination from x = 10 to the waiting point at x = 14. If not
        // reached, the index is -1 and the stamp 0.
        EXPECT_EQ(at.terminal.checkInA.GetPassengerIndexInWaitingPassengers(&p), entered ? 0 : -1);
        EXPECT_EQ(p.CheckinDeskEntryTime(), entered ? FixtureTerminal::Start() : 0);
        EXPECT_EQ(p.DestinationQuery().Destination(), entered ? Vector3(14, 0, -3) : Vector3(10, 0, -3));
        EXPECT_TRUE(p.IsWalking());
    }
}

TEST(DeskSteps, AFullQueueHaltsThePassengerShortOfTheEntryPoint) {
    AtDesk at;
    // Room for one passenger with a spacing of 2 units. The first fills the queue, and the second
    // must then stop within about 2 units of the entry point.
    at.terminal.Queue().SetQueue(1, 2.0f);
    EnginePassenger& first = at.Passenger(0);
    Process::EquipmentProcess(first, at.terminal.checkInA, first.CheckInProcessStatus(), 0.1f, {});
    EnginePassenger& second = at.Passenger(1);
    Process::EquipmentProcess(second, at.terminal.checkInA, second.CheckInProcessStatus(), 1.9f, {});
    EXPECT_EQ(second.State(), PassengerState::Idle);
    // The halt is judged again on each call: the same passenger that stood at 1.9 walks on when
    // told it is 2.1 away, so being idle is not a final state.
    Process::EquipmentProcess(second, at.terminal.checkInA, second.CheckInProcessStatus(), 2.1f, {});
    EXPECT_EQ(second.State(), PassengerState::Walking);
}

TEST(DeskSteps, TheQueueFormsOneUnitPerRank) {
    struct Case {
        int rank;
        float distance;
        PassengerState state;
    };
    // A rank stops at its number times the spacing of 1, plus the 0.4 reach: 2.4 for rank 2, 1.4
    // for rank 1 and 0.4 for the head. The cases sit 0.01 on either side.
    for (const Case& c : {Case{2, 2.41f, PassengerState::Walking}, Case{2, 2.39f, PassengerState::Idle}, Case{1, 1.39f, PassengerState::Idle},
                          Case{1, 1.41f, PassengerState::Walking}, Case{0, 0.39f, PassengerState::Idle}}) {
        SCOPED_TRACE(std::to_string(c.rank) + " at " + std::to_string(c.distance));
        AtDesk at;
        // With all action points taken, the head cannot leave the queue, which keeps the ranks
        // fixed while the distances are tried.
        for (EnginePassengerActionPoint& point : at.terminal.checkInA.ActionPoints()) point.SetIsOccupied(true);
        std::vector<EnginePassenger*> queue;
        for (int i = 0; i <= c.rank; ++i) {
            queue.push_back(&at.Passenger(i));
            // One step at distance 0 takes each passenger past the entry point and into the queue,
            // so the order of spawning becomes the rank.
            Process::EquipmentProcess(*queue.back(), at.terminal.checkInA, queue.back()->CheckInProcessStatus(), 0.0f, {});
        }
        EnginePassenger& p = *queue.back();
        ASSERT_EQ(at.terminal.checkInA.GetPassengerIndexInWaitingPassengers(&p), c.rank);
        Process::EquipmentProcess(p, at.terminal.checkInA, p.CheckInProcessStatus(), c.distance, {});
        EXPECT_EQ(p.State(), c.state);
        // Standing in the queue has no status of its own: the passenger stays GoingToWaitingPoint,
        // and only its state switches between walking and idle.
        EXPECT_EQ(p.CheckInProcessStatus(), ProcessStatus::GoingToWaitingPoint);
    }
}

TEST(DeskSteps, TheHeadOfTheQueueTakesTheFirstFreeActionPointAndIsServedThere) {
    AtDesk at;
    EngineCheckInDesk& desk = at.terminal.checkInA;
    // Blocks the first point, so that taking the second proves the search looks for a free one.
    desk.ActionPoints()[0].SetIsOccupied(true);
    EnginePassenger& p = at.Passenger(0);
    Process::EquipmentProcess(p, desk, p.CheckInProcessStatus(), 0.0f, {});
    // Time is moved between the steps so that each stamp gets its own value (5, 8 and 68 seconds)
    // and a mix-up of two stamps would show.
    at.terminal.Advance(5);
    Process::EquipmentProcess(p, desk, p.CheckInProcessStatus(), 0.39f, {});
    EXPECT_EQ(p.CheckInProcessStatus(), ProcessStatus::GoingToActionPoint);
    EXPECT_EQ(p.CurrentActionPoint(), &desk.ActionPoints()[1]);
    EXPECT_TRUE(desk.ActionPoints()[1].IsOccupied());
    // The passenger leaves the queue as soon as it claims the point, before it gets there. The
    // point is marked occupied in the same step, so the next in line cannot claim it.
    EXPECT_TRUE(desk.WaitingPassengers().empty());
    EXPECT_EQ(p.CheckInDeskGoToActionPointStartTime(), FixtureTerminal::Start() + 5);
    EXPECT_EQ(p.DestinationQuery().Destination(), desk.ActionPoints()[1].Position());

    at.terminal.Advance(3);
    // Exactly 0.4 does not count as arrived here either; the service begins with the next call, at
    // 0.2.
    Process::EquipmentProcess(p, desk, p.CheckInProcessStatus(), 0.4f, {});
    EXPECT_EQ(p.CheckInProcessStatus(), ProcessStatus::GoingToActionPoint);
    Process::EquipmentProcess(p, desk, p.CheckInProcessStatus(), 0.2f, {});
    EXPECT_EQ(p.CheckInProcessStatus(), ProcessStatus::InProgress);
    EXPECT_EQ(p.State(), PassengerState::Action);
    EXPECT_EQ(p.CheckInActionProcessStartTime(), FixtureTerminal::Start() + 8);
    // The general getter must return the check-in start, as check-in is the desk in progress.
    EXPECT_EQ(p.GetCurrentEquipmentActionStartTime(), FixtureTerminal::Start() + 8);

    // One passenger a minute: 60 s of service.
    at.terminal.Advance(59);
    // One second short of the service time nothing changes, although the distance is 0; during
    // service the clock decides.
    Process::EquipmentProcess(p, desk, p.CheckInProcessStatus(), 0.0f, {});
    EXPECT_EQ(p.CheckInProcessStatus(), ProcessStatus::InProgress);
    at.terminal.Advance(1);
    Process::EquipmentProcess(p, desk, p.CheckInProcessStatus(), 0.0f, {});
    EXPECT_EQ(p.CheckInProcessStatus(), ProcessStatus::GoingToExitPoint);
    EXPECT_EQ(p.CurrentActionPoint(), nullptr);
    // Leaving frees the point in the same step. If the flag stayed set, nobody could be served
    // there again.
    EXPECT_FALSE(desk.ActionPoints()[1].IsOccupied());
    // 5 + 3 + 59 + 1 = 68 seconds after the start. The passenger now heads for the exit point at x
    // = 19 and is not yet done with the desk.
    EXPECT_EQ(p.CheckInDeskLeaveActionPointTime(), FixtureTerminal::Start() + 68);
    EXPECT_EQ(p.DestinationQuery().Destination(), Vector3(19, 0, -3));
}

TEST(DeskSteps, ADeskWithoutExitPointCompletesInTheFrameTheServiceEnds) {
    AtDesk at;
    EngineCheckInDesk& desk = at.terminal.checkInA;
    // Keeps the waiting and action points and only drops the exit point, so the difference in
    // behaviour comes from that alone.
    desk.SetPoints(desk.WaitingPoint(), desk.ActionPoints(), std::nullopt, false);
    EnginePassenger& p = at.Passenger(0);
    int after = 0;
    // Counts the completions, to show that the follow-up runs once and not again on later calls.
    const Process::AfterProcess count = [&] { ++after; };
    // Three steps at distance 0: through the entry point into the queue, from the queue to an
    // action point, and from there into service.
    Process::EquipmentProcess(p, desk, p.CheckInProcessStatus(), 0.0f, count);
    Process::EquipmentProcess(p, desk, p.CheckInProcessStatus(), 0.0f, count);
    Process::EquipmentProcess(p, desk, p.CheckInProcessStatus(), 0.0f, count);
    ASSERT_EQ(p.CheckInProcessStatus(), ProcessStatus::InProgress);
    at.terminal.Advance(60);
    // A distance of 5 would be too far for a walking step, but service ends on time alone.
    Process::EquipmentProcess(p, desk, p.CheckInProcessStatus(), 5.0f, count);
    EXPECT_EQ(p.CheckInProcessStatus(), ProcessStatus::Done);
    EXPECT_EQ(after, 1);
    // Without a walk to the exit, leaving the action point and leaving the desk carry the same
    // time.
    EXPECT_EQ(p.CheckInDeskLeaveActionPointTime(), FixtureTerminal::Start() + 60);
    EXPECT_EQ(p.CheckinDeskExitTime(), FixtureTerminal::Start() + 60);
    EXPECT_TRUE(desk.CurrentPassengers().empty());
    // A further step with Done has no effect, so a caller that keeps stepping a finished passenger
    // does not trigger the hand-over twice.
    Process::EquipmentProcess(p, desk, ProcessStatus::Done, 0.0f, count);
    EXPECT_EQ(after, 1);
}

TEST(DeskSteps, ADeskWithoutEntryPointQueuesThePassengerWhenItReachesTheBackOfTheQueue) {
    AtDesk at;
    EngineCheckInDesk& desk = at.terminal.checkInA;
    // Removed before the passenger is spawned, since the first status and destination are set when
    // the desk is assigned.
    desk.SetEntryPoint(nullptr);
    for (EnginePassengerActionPoint& point : desk.ActionPoints()) point.SetIsOccupied(true);
    EnginePassenger& first = at.Passenger(0);
    ASSERT_EQ(first.CheckInProcessStatus(), ProcessStatus::GoingToWaitingPoint);
    EXPECT_EQ(first.DestinationQuery().Destination(), Vector3(14, 0, -3));
    // Without an entry point, the passenger joins the queue only on arrival at its back: 0.5 is
    // outside the 0.4 reach of the empty queue, 0.3 is inside. Until then it has no rank and keeps
    // walking.
    Process::EquipmentProcess(first, desk, first.CheckInProcessStatus(), 0.5f, {});
    EXPECT_EQ(desk.GetPassengerIndexInWaitingPassengers(&first), -1);
    EXPECT_TRUE(first.IsWalking());
    Process::EquipmentProcess(first, desk, first.CheckInProcessStatus(), 0.3f, {});
    EXPECT_EQ(desk.GetPassengerIndexInWaitingPassengers(&first), 0);
    EXPECT_EQ(first.CheckinDeskEntryTime(), FixtureTerminal::Start());
    EXPECT_EQ(first.State(), PassengerState::Idle);

    // The second joins one unit further back.
    EnginePassenger& second = at.Passenger(1);
    // With one passenger waiting, the back of the queue lies one unit further out and the reach
    // becomes 1.4, so 1.45 is too far and 1.35 joins.
    Process::EquipmentProcess(second, desk, second.CheckInProcessStatus(), 1.45f, {});
    EXPECT_EQ(desk.GetPassengerIndexInWaitingPassengers(&second), -1);
    at.terminal.Advance(2);
    Process::EquipmentProcess(second, desk, second.CheckInProcessStatus(), 1.35f, {});
    EXPECT_EQ(desk.GetPassengerIndexInWaitingPassengers(&second), 1);
    // The stamp is the moment of joining, 2 seconds after the first passenger, and not the moment
    // the desk was assigned.
    EXPECT_EQ(second.CheckinDeskEntryTime(), FixtureTerminal::Start() + 2);
    EXPECT_EQ(second.State(), PassengerState::Idle);

    // Its stay is timed from the queue, and it gets the delay warning.
    at.terminal.Advance(20 * 60);
    // The 20 minutes count from joining the queue and the clock stands exactly at that limit, so
    // the warning is due in this very second.
    EXPECT_EQ(DelayWarnings(second), 1u);
}

TEST(DeskSteps, ANoneStatusIsReportedAndAnUnknownOneRefused) {
    AtDesk at;
    EnginePassenger& p = at.Passenger(0);
    // The status is an argument separate from the passenger's own. None only leaves a report, and
    // the passenger keeps its GoingToEntryPoint.
    Process::EquipmentProcess(p, at.terminal.checkInA, ProcessStatus::None, 0.0f, {});
    EXPECT_EQ(ReportsMentioning(Process::kNoneStatusError), 1u);
    EXPECT_EQ(p.CheckInProcessStatus(), ProcessStatus::GoingToEntryPoint);
    // A value outside the enum throws, since no step can be chosen for it.
    EXPECT_THROW(Process::EquipmentProcess(p, at.terminal.checkInA, static_cast<ProcessStatus>(7), 0.0f, {}), std::out_of_range);
}

TEST(DeskSteps, StampsWithoutADeskInProgressDoNothingAndTheActionStartIsUnknown) {
    AtDesk at;
    // Spawned without starting, so the passenger is at no desk and all three statuses are still
    // unset.
    EnginePassenger& p = at.terminal.Spawn(at.flight, 0, false);
    p.SetCurrentEquipmentEntryTime();
    p.SetCurrentEquipmentProcessExitTime();
    p.SetCurrentEquipmentProcessStatus(ProcessStatus::Done);
    EXPECT_EQ(p.PoliceControlProcessStatus(), ProcessStatus::None);
    // Returns 0 and leaves a report. The count of exactly one below also shows that the three
    // setters above stayed silent.
    EXPECT_EQ(p.GetCurrentEquipmentActionStartTime(), 0);
    EXPECT_EQ(ReportsMentioning("Unknown equipment process!!"), 1u);
}

// --- Delay warning --------------------------------------------------------------------------------

TEST(DelayWarning, CheckInWarnsAtBestPlusHalfTheSpanUnlessThePassengerLeft) {
    // The default airline expects check-in within 10 to 30 minutes; the threshold is 0.5.
    AtDesk at;
    // Guards the numbers that follow: 10 + 0.5 × (30 - 10) = 20 minutes holds only for this
    // threshold.
    ASSERT_FLOAT_EQ(at.terminal.Config().DelaySatisfactionWarningThreshold(), 0.5f);
    EnginePassenger& stays = at.Passenger(0);
    EnginePassenger& leaves = at.Passenger(1);
    // Both enter the queue at the same second, so their warnings would fall due together and the
    // exit stamp is the only difference.
    for (EnginePassenger* p : {&stays, &leaves}) Process::EquipmentProcess(*p, at.terminal.checkInA, p->CheckInProcessStatus(), 0.0f, {});
    at.terminal.Advance(10 * 60);
    // Stamps the exit at 10 minutes without walking the passenger out; the stamp alone must be
    // enough to cancel its warning.
    leaves.SetCurrentEquipmentProcessExitTime();
    // Stops at 1199 seconds, one before the warning. The next advance reaches 1200, which shows
    // that it comes at the limit and not before or after.
    at.terminal.Advance(10 * 60 - 1);
    EXPECT_EQ(DelayWarnings(stays), 0u);
    at.terminal.Advance(1);
    ASSERT_EQ(DelayWarnings(stays), 1u);
    // The warning was just added, so it is the last event. The cast to a reference throws if the
    // event is of another class, which fails the test instead of reading a wrong object.
    const auto& event = dynamic_cast<const PAXSatisfactionEventTerminal&>(*stays.Satisfaction()->EventsHistory()[stays.Satisfaction()->EventsHistory().Count() - 1]);
    EXPECT_EQ(event.Area, Area::CheckIn);
    EXPECT_EQ(event.Value, 0.0f);
    // An hour more gives a repeating check plenty of chances to warn the first passenger again, or
    // to warn the one who left.
    at.terminal.Advance(3600);
    EXPECT_EQ(DelayWarnings(stays), 1u) << "once";
    EXPECT_EQ(DelayWarnings(leaves), 0u);
}

TEST(DelayWarning, PoliceControlNeverWarns) {
    EnginePoliceControl police;  // outlives the passengers that hold it
    AtDesk at;
    police.SetUID("police");
    police.SetInfo(&at.terminal.DeskInfo());
    // One waiting point, one action point, and neither an entry nor an exit point, which is why
    // the process starts at GoingToWaitingPoint.
    police.SetPoints(EnginePoint(Vector3(5, 0, 5)), {EnginePassengerActionPoint(Vector3(6, 0, 5), engine::Quaternion())}, std::nullopt, false);
    SimulationEngine::AddNewEngineBuildable(&police);
    EnginePassenger& p = at.terminal.Spawn(at.flight, 0, false);
    p.GoToPoliceControl();
    ASSERT_EQ(p.EnginePoliceControl(), &police);
    ASSERT_EQ(p.PoliceControlProcessStatus(), ProcessStatus::GoingToWaitingPoint);
    // Puts the passenger in the queue and stamps its entry, the moment from which a delay would be
    // timed. Without that stamp the silence checked below would prove nothing.
    Process::EquipmentProcess(p, police, p.PoliceControlProcessStatus(), 0.0f, {});
    EXPECT_EQ(p.PoliceControlEntryTime(), FixtureTerminal::Start());
    // A whole day in the queue, far beyond the 20 minutes at which check-in warns.
    at.terminal.Advance(24 * 3600);
    EXPECT_EQ(DelayWarnings(p), 0u);
    SimulationEngine::RemoveEquipment(&police);
}

TEST(DelayWarning, AMissingSpeedExpectationIsReportedOncePerAirlineAndArea) {
    // The edit is passed to the fixture's constructor, so the terminal comes up with data that
    // already lacks the check-in entry.
    FixtureTerminal terminal([](testing::TestPack& pack) {
        pack.Edit("airlines/pax_satisfaction/pax_satisfaction_default.json", [](nlohmann::json& j) {
            auto& list = j["terminalRequestedSpeedPerArea"];
            // remove_if only moves the kept entries forward; the erase cuts off the rest. The list
            // is a reference into the JSON, so the change reaches the pack.
            list.erase(std::remove_if(list.begin(), list.end(), [](const nlohmann::json& e) { return e["area"] == "CheckIn"; }), list.end());
        });
    });
    terminal.checkInB.Closed().SetValue(true);
    PAXFlight& flight = terminal.NewFlight("F");
    std::vector<EnginePassenger*> queue;
    for (int i = 0; i < 3; ++i) {
        queue.push_back(&terminal.Spawn(flight, i));
        // Each passenger enters the queue, so each of the three would have a warning to time and
        // each meets the missing expectation.
        Process::EquipmentProcess(*queue.back(), terminal.checkInA, queue.back()->CheckInProcessStatus(), 0.0f, {});
    }
    terminal.Advance(24 * 3600);
    for (EnginePassenger* p : queue) {
        EXPECT_EQ(DelayWarnings(*p), 0u);
        // Updating the satisfaction needs the same expectation. It must get by without it and
        // record no speed result for the area.
        p->UpdateSatisfaction();
        EXPECT_EQ(p->Satisfaction()->AreaSpeedSatisfaction().Count(), 0);
    }
    // One report in all, though three passengers ran into the gap, both over the delay and in the
    // update.
    EXPECT_EQ(ReportsMentioning("no speed expectation for area 0"), 1u);
}

// --- Hand-overs -----------------------------------------------------------------------------------

TEST(HandOver, CheckInDoneSendsThePassengerToSecurityAndTellsTheBus) {
    AtDesk at;
    EnginePassenger& p = at.Passenger(0);
    std::vector<EnginePassenger*> heard;
    // The listener collects passengers rather than counting, so a second message or one for
    // somebody else would both show.
    platform::Messenger::AddListener<EnginePassenger*>(BroadcastEvents::PAXCheckedIn, [&](EnginePassenger* q) { heard.push_back(q); });
    EngineCheckInDesk& desk = at.terminal.checkInA;
    // The distance is given as 0 three times, which takes the passenger through entry point and
    // queue into service.
    for (float d : {0.0f, 0.0f, 0.0f}) Process::EquipmentProcess(p, desk, p.CheckInProcessStatus(), d, {});
    at.terminal.Advance(60);
    // From here on the passenger steps itself and works out its distance from the position it is
    // given, instead of receiving one.
    p.InGameSimulation(p.Position());  // the service ends: to the exit point
    ASSERT_EQ(p.CheckInProcessStatus(), ProcessStatus::GoingToExitPoint);
    at.terminal.Advance(4);
    // The position is off the exit point (19, 0, -3) by 0.2 on two axes, a distance of about 0.28,
    // which is within the 0.4 reach.
    p.InGameSimulation(Vector3(19.2f, 0, -3.2f));
    EXPECT_EQ(p.CheckInProcessStatus(), ProcessStatus::Done);
    // 60 seconds of service and 4 to the exit. The same step completes check-in, sends the message
    // and assigns security, so the checks below need no further frame.
    EXPECT_EQ(p.CheckinDeskExitTime(), FixtureTerminal::Start() + 64);
    EXPECT_EQ(heard, std::vector<EnginePassenger*>{&p});
    EXPECT_EQ(p.EngineSecurityGate(), &at.terminal.security);
    EXPECT_EQ(p.SecurityGateProcessStatus(), ProcessStatus::GoingToEntryPoint);
    EXPECT_EQ(p.CurrentEquipmentUsed(), &at.terminal.security);
    // The passenger changes lists: it must be gone from the old desk and registered at the new
    // one, or the old desk would look busier than it is to later passengers.
    EXPECT_TRUE(desk.CurrentPassengers().empty());
    EXPECT_EQ(at.terminal.security.CurrentPassengers(), PassengerList{&p});
    EXPECT_EQ(p.DestinationQuery().Destination(), Vector3(30, 0, 0));
    // The speed result of check-in, and its waiting time with the desk, in minutes.
    ASSERT_TRUE(p.Satisfaction()->AreaSpeedSatisfaction().ContainsKey(Area::CheckIn));
    // The result holds the whole stay in seconds, while the desk keeps the same 64 seconds as
    // minutes. The expected value uses a double division cast to float, because the lists are
    // compared exactly.
    EXPECT_EQ(p.Satisfaction()->AreaSpeedSatisfaction()[Area::CheckIn].first, 64);
    EXPECT_EQ(desk.LowCostWaitingTimes(), std::vector<float>{static_cast<float>(64 / 60.0)});
}

TEST(HandOver, SecurityLeadsToTheGateAreaBeforeTheBoardingStartAndToTheBoardingDeskFromIt) {
    // The offset is the boarding start relative to the end of service: one second later, the same
    // second, and 30 seconds earlier. Only the first still leaves time for the gate area.
    for (int64_t boardingOffset : {1, 0, -30}) {
        SCOPED_TRACE(boardingOffset);
        AtDesk at;
        EngineSecurityGate& gate = at.terminal.security;
        // Without an exit point, security completes in the frame its service ends, so the decision
        // is taken at a time the test knows exactly.
        gate.SetPoints(gate.WaitingPoint(), gate.ActionPoints(), std::nullopt, false);
        EnginePassenger& p = at.Passenger(0);
        // Marks check-in as finished without playing it through, so that security is the process
        // the following steps act on.
        EnginePassengerTestAccess::SetCheckIn(p, ProcessStatus::Done);
        p.GoToSecurityGate();
        ASSERT_EQ(p.SecurityGateProcessStatus(), ProcessStatus::GoingToEntryPoint);
        // Placing the passenger on its own destination makes the distance 0. Three times covers
        // the entry point, the queue and the action point.
        for (int i = 0; i < 3; ++i) p.InGameSimulation(p.DestinationQuery().Destination());
        ASSERT_EQ(p.SecurityGateProcessStatus(), ProcessStatus::InProgress);
        at.terminal.Advance(60);
        const int64_t serviceEnd = GameEngine::GetTime();
        // Has to be set before the next step, because that step ends the service and compares the
        // time with the boarding start.
        p.SetBoardingTheoreticalStartTime(serviceEnd + boardingOffset);
        p.InGameSimulation(p.Position());
        EXPECT_EQ(p.SecurityGateProcessStatus(), ProcessStatus::Done);
        EXPECT_EQ(p.SecurityGateExitTime(), serviceEnd);
        // Exactly one of the two times is set and the other stays 0, so the passenger cannot have
        // taken both ways.
        EXPECT_EQ(p.BeginGateProcessTime(), boardingOffset > 0 ? serviceEnd : 0);
        EXPECT_EQ(p.DirectlyGoToBoardingDeskTime(), boardingOffset > 0 ? 0 : serviceEnd);
    }
}

// --- Fifty passengers through the terminal --------------------------------------------------------

struct ScenarioResult {
    std::vector<std::string> lines;  // one per passenger
    int frames = 0;
};

// Builds its own terminal and returns only text and a frame count, so nothing in the result points
// into a terminal that is gone.
ScenarioResult RunScenario() {
    FixtureTerminal terminal;
    PAXFlight& flight = terminal.NewFlight("AB123");
    constexpr int kPassengers = 50;
    constexpr float kFrame = 0.25f;  // game seconds
    std::vector<EnginePassenger*> spawned;
    // The queues as they stood after the previous frame, needed to tell who left and who joined.
    std::map<const IEngineEquipmentWithQueue*, PassengerList> previousQueues;
    const std::vector<IEngineEquipmentWithQueue*> desks = {&terminal.checkInA, &terminal.checkInB, &terminal.security};
    ScenarioResult result;
    auto allThrough = [&] {
        // Comes first because all_of is true for an empty list: without it the loop would end
        // before the first passenger is spawned.
        if (static_cast<int>(spawned.size()) < kPassengers) return false;
        return std::all_of(spawned.begin(), spawned.end(), [](EnginePassenger* p) { return p->PassedSecurityGate(); });
    };
    // The cap of 40000 frames, 10000 game seconds at 0.25 each, turns a stuck passenger into a
    // failed check after the loop instead of an endless run.
    for (int frame = 0; frame < 40000 && !allThrough(); ++frame) {
        // One passenger every 4 game seconds: 200 s for the flight.
        if (frame % 16 == 0 && static_cast<int>(spawned.size()) < kPassengers) {
            spawned.push_back(&terminal.Spawn(flight, static_cast<int32_t>(spawned.size())));
            // A passenger that found no open desk would already be leaving here, so the cause
            // shows at the spawn and not only at the end.
            EXPECT_FALSE(spawned.back()->NeedsDestroy());
        }
        terminal.StepFrame(kFrame);
        ++result.frames;
        for (const IEngineEquipmentWithQueue* desk : desks) {
            // Queues are first in, first out: who left was at the head, who joined is at the back.
            const auto& now = desk->WaitingPassengers();
            // On the first frame the map creates an empty list, so nothing is compared. This is a
            // reference into the map, so the new queue may be stored only after the comparison
            // below.
            const auto& before = previousQueues[desk];
            size_t left = 0;
            while (left < before.size() && std::find(now.begin(), now.end(), before[left]) == now.end()) ++left;
            // What remains of the old queue must open the new one in the same order. From P1 P2 P3
            // to P2 P3 P4, one left, and P2 and P3 must be at 0 and 1. If P2 vanished from the
            // middle, none left at the head and index 1 would hold P3 instead.
            for (size_t i = left; i < before.size(); ++i) {
                EXPECT_TRUE(i - left < now.size() && now[i - left] == before[i]) << "queue order broken at frame " << frame;
            }
            previousQueues[desk] = now;
            for (const EnginePassengerActionPoint& point : desk->ActionPoints()) {
                // Counts who holds this very point, by address. The flag must agree both ways: set
                // with one holder, and cleared with none, or the point would stay blocked for
                // good.
                const auto holders = std::count_if(spawned.begin(), spawned.end(), [&](EnginePassenger* p) { return p->CurrentActionPoint() == &point; });
                EXPECT_LE(holders, 1) << "action point double-occupied at frame " << frame;
                EXPECT_EQ(point.IsOccupied(), holders == 1) << "frame " << frame;
            }
        }
    }
    // An EXPECT, so the lines are still written after a failure and show where the passengers got
    // stuck.
    EXPECT_TRUE(allThrough()) << "not everyone left security";
    for (EnginePassenger* p : spawned) {
        std::ostringstream line;
        // Accepts a null desk, so a passenger without one yields "none" in its line rather than a
        // crash.
        auto uid = [](const IEngineBuildable* desk) { return desk ? desk->UID() : std::string("none"); };
        line << p->PassengerIndex() << " " << uid(p->EngineCheckInDesk()) << " " << uid(p->EngineSecurityGate()) << " | "
             << p->CheckinDeskEntryTime() << " " << p->CheckInDeskGoToActionPointStartTime() << " " << p->CheckInActionProcessStartTime()
             << " " << p->CheckInDeskLeaveActionPointTime() << " " << p->CheckinDeskExitTime() << " | " << p->SecurityGateEntryTime()
             << " " << p->SecurityGateGoToActionPointStartTime() << " " << p->SecurityGateActionProcessStartTime() << " "
             << p->SecurityGateLeaveActionPointTime() << " " << p->SecurityGateExitTime() << " | gate " << p->BeginGateProcessTime();
        for (Area area : {Area::CheckIn, Area::Security}) {
            const auto& speed = p->Satisfaction()->AreaSpeedSatisfaction();
            const auto& density = p->Satisfaction()->AreaDensitySatisfaction();
            // The table throws for an area without a result, so ContainsKey is asked first and a
            // dash stands for the missing value.
            line << " | speed " << (speed.ContainsKey(area) ? std::to_string(speed[area].first) + "/" + std::to_string(speed[area].second) : "-")
                 << " density "
                 << (density.ContainsKey(area) ? std::to_string(density[area].first) + "/" + std::to_string(density[area].second) : "-");
        }
        line << " | warnings " << DelayWarnings(*p);
        result.lines.push_back(line.str());

        // The five stamps of each desk are in order and set.
        const std::vector<int64_t> stamps = {p->CheckinDeskEntryTime(), p->CheckInDeskGoToActionPointStartTime(),
                                             p->CheckInActionProcessStartTime(), p->CheckInDeskLeaveActionPointTime(),
                                             p->CheckinDeskExitTime(), p->SecurityGateEntryTime(), p->SecurityGateGoToActionPointStartTime(),
                                             p->SecurityGateActionProcessStartTime(), p->SecurityGateLeaveActionPointTime(),
                                             p->SecurityGateExitTime(), p->BeginGateProcessTime()};
        // The list is checked to be ascending next, so a first stamp above 0 means that none of
        // the others is unset. Equal neighbours are allowed, since two steps can fall in the same
        // second.
        EXPECT_GT(stamps.front(), 0);
        EXPECT_TRUE(std::is_sorted(stamps.begin(), stamps.end())) << result.lines.back();
        // At least 60 and not exactly 60, because the end of service is noticed only when a frame
        // comes round to check it.
        EXPECT_GE(p->CheckInDeskLeaveActionPointTime() - p->CheckInActionProcessStartTime(), 60);
        EXPECT_TRUE(p->Satisfaction()->AreaSpeedSatisfaction().ContainsKey(Area::CheckIn));
        EXPECT_TRUE(p->Satisfaction()->AreaSpeedSatisfaction().ContainsKey(Area::Security));
    }
    // Every desk is left empty, and each check-in desk recorded its passengers' waits.
    for (const IEngineEquipmentWithQueue* desk : desks) {
        EXPECT_TRUE(desk->WaitingPassengers().empty());
        EXPECT_TRUE(desk->CurrentPassengers().empty());
    }
    // The sum over both desks accounts for each of the fifty once; the two checks further down
    // make sure that the load was really split between them.
    EXPECT_EQ(terminal.checkInA.LowCostWaitingTimes().size() + terminal.checkInB.LowCostWaitingTimes().size(), 50u);
    EXPECT_EQ(terminal.security.LowCostWaitingTimes().size(), 50u);
    EXPECT_FALSE(terminal.checkInA.LowCostWaitingTimes().empty());
    EXPECT_FALSE(terminal.checkInB.LowCostWaitingTimes().empty());
    return result;
}

TEST(DeskScenario, FiftyPassengersOfOneFlightPassCheckInAndSecurityTheSameWayTwice) {
    const ScenarioResult first = RunScenario();
    // Clears the global state the first run left behind. The second run must start from the same
    // point, or the comparison would measure leftovers instead of repeatability.
    RuntimeRegistry::ResetAll();
    const ScenarioResult second = RunScenario();
    EXPECT_EQ(first.frames, second.frames);
    // Checked before the comparison, because two runs that both produced nothing would also be
    // equal.
    ASSERT_EQ(first.lines.size(), 50u);
    EXPECT_EQ(first.lines, second.lines);
}

}  // namespace
}  // namespace airport
