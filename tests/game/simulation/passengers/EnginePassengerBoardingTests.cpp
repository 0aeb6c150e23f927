// The ends of a passenger's journey in play on the fixture terminal with a ramp, its boarding desk
// and a police control: the boarding waves of the aircraft (34/34/32), the call for boarding of a
// passenger still in the gate area or done with it, "PAX Boarded" when it leaves the desk, the
// warp and door tolerances, the arrival through police control to the exit, the passengers left
// without an aircraft or a ramp, the clean-up of the passengers who missed their flight, and the
// replayed walk to the desk of a passenger straight from security.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/data/core/BroadcastEvents.h"
#include "platform/messenger/Messenger.h"
#include "game/simulation/core/FlightExtensions.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/equipment/EngineBoardingDesk.h"
#include "game/simulation/equipment/EnginePoliceControl.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/passengers/support/EnginePassengerTestAccess.h"
#include "game/simulation/support/FixtureTerminal.h"

namespace airport {
namespace {

using engine::Vector3;
using testing::FixtureTerminal;
using testing::TestPack;

// The expected positions below are compared with these same constants, so moving a point here
// moves the ramp and the assertions together. The door lies 20 units along x from the outside warp
// point, which leaves a real walk between the two.
constexpr Vector3 kInsideWarp{60, 0, 10};
constexpr Vector3 kOutsideWarp{60, 0, 40};
constexpr Vector3 kDoor{80, 0, 40};

// The fixture terminal with the ramp "ramp" (warp points inside (60,0,10) and outside (60,0,40)),
// its boarding desk (entry (50,0,0), waiting (54,0,0), action (57,0,0), exit (59,0,0)) and a police
// control (entry (50,0,20), waiting (54,0,20), action (57,0,20), exit (59,0,20)); the aircraft of
// one flight with its door at (80,0,40).
struct Gate {
    // The edit is handed to the terminal, so changed data is in place before the flight and the
    // aircraft are built from it. The simulation is given plain pointers to the members of this
    // struct, so a Gate has to stay at one address for its whole life.
    explicit Gate(const std::function<void(TestPack&)>& edit = {}) : terminal(edit) {
        ramp.SetUID("ramp");
        ramp.SetWarpPoints(EnginePoint(kOutsideWarp), EnginePoint(kInsideWarp));
        ramp.InitEngineBoardingDesks({&desk});
        SimulationEngine::AddNewEngineBuildable(&ramp);
        SetUpDesk(desk, "boarding", 0);
        SetUpDesk(police, "police", 20);
        flight = &terminal.NewFlight("G1");
        // The aircraft's own position is 20 units behind its door (z 60 against 40), so a test
        // that measures to the aircraft instead of the door gives a different answer.
        aircraft = std::make_unique<EngineAircraft>(*flight, nullptr, Vector3(80, 0, 60));
        aircraft->SetDoorPosition(kDoor);
        SimulationEngine::AddAircraft(aircraft.get());
    }
    // Everything registered is taken out of the simulation before the members die, because the
    // simulation holds plain pointers to them. The passenger loop runs over a copy, since each
    // removal changes the list being read. A test that registers further aircraft must remove
    // those itself.
    ~Gate() {
        for (EnginePassenger* p : std::vector<EnginePassenger*>(SimulationEngine::EnginePassengers())) SimulationEngine::RemovePassenger(p);
        SimulationEngine::RemoveAircraft(aircraft.get());
        for (IEngineBuildable* b : std::vector<IEngineBuildable*>{&ramp, &desk, &police}) SimulationEngine::RemoveEquipment(b);
    }
    // Both kinds of desk get the same row of points along x, and z sets the rows apart: 0 for
    // boarding, 20 for police control.
    template <class Desk>
    void SetUpDesk(Desk& d, const std::string& uid, float z) {
        d.SetUID(uid);
        d.SetInfo(&terminal.DeskInfo());
        d.SetPosition({57, 0, z});
        d.SetQueueInfo(&terminal.Queue());
        std::vector<EnginePassengerActionPoint> points;
        points.emplace_back(Vector3(57, 0, z), engine::Quaternion());
        d.SetPoints(EnginePoint(Vector3(54, 0, z)), std::move(points), EnginePoint(Vector3(59, 0, z)), false);
        // The desk keeps the address of its entry point. Each point therefore has its own heap
        // allocation: adding the second desk's point may move the vector's storage, but not the
        // first point.
        entries.push_back(std::make_unique<EnginePoint>(Vector3(50, 0, z)));
        d.SetEntryPoint(entries.back().get());
        // An activation time 3600 before the fixture's start lies in the past from the first
        // frame, so no test has to wait for the desk.
        d.SetActivationDate(FixtureTerminal::Start() - 3600);
        SimulationEngine::AddNewEngineBuildable(&d);
    }
    // A passenger in the world, not sent anywhere yet.
    EnginePassenger& Passenger(int32_t index, bool departing = true) {
        // The last argument is 1000 + index, so use each index once per Gate to keep these numbers
        // distinct. The returned reference stays valid while more passengers are added, because
        // the vector holds owning pointers and not the passengers themselves.
        owned.push_back(std::make_unique<EnginePassenger>(terminal.Info(), flight, GameEngine::GetTime(), departing, Vector3(0, 0, 0), index,
                                                          1000 + index));
        SimulationEngine::AddPassenger(owned.back().get());
        return *owned.back();
    }
    // Frames of one game second until the condition holds (false after `frames`).
    template <class Condition>
    bool StepUntil(Condition done, int frames = 600) {
        // The condition is tested before each frame, so one that already holds costs no game time.
        // The test after the loop covers the last frame; without it, a condition met in frame 600
        // would be reported as failed.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            terminal.StepFrame(1.0f);
        }
        return done();
    }

    // Members are destroyed in reverse order, so the terminal, which supplies the flight, desk
    // info and queue, outlives the ramp, desks, aircraft and passengers that refer to them.
    FixtureTerminal terminal;
    EngineRamp ramp;
    EngineBoardingDesk desk;
    EnginePoliceControl police;
    std::vector<std::unique_ptr<EnginePoint>> entries;
    PAXFlight* flight = nullptr;
    std::unique_ptr<EngineAircraft> aircraft;
    // A slot may be null after a test frees its passenger early, so loops over this list must
    // check for that in such tests.
    std::vector<std::unique_ptr<EnginePassenger>> owned;
};

// A hundred seats do not divide evenly by three: 100 / 3 rounded up is 34, two waves take 68, and
// 32 remain for the last. Rounding down would call 33 a wave and leave one passenger over.
void EditHundredSeatsThreeWaves(TestPack& pack) {
    pack.Edit("aircraft_models/aircraft_model_regional_72.json", [](nlohmann::json& model) { model["pax"] = 100; });
    pack.Edit("aircraft_models/types/aircraft_type_short_haul.json", [](nlohmann::json& type) { type["boardingWavesCount"] = 3; });
}

TEST(PassengerBoardingWaves, AHundredSeatsInThreeWavesCall34Then34Then32AWaveDurationApart) {
    Gate gate(EditHundredSeatsThreeWaves);
    ASSERT_EQ(gate.aircraft->Pax(), 100);
    for (int32_t i = 0; i < 100; ++i) gate.Passenger(i);
    const int64_t start = GameEngine::GetTime();
    const int64_t wave = gate.aircraft->AircraftType()->BoardingWaveDuration();
    // Each called passenger is stamped with the time handed to the boarding call, so counting
    // equal stamps gives the size of one wave. No frames are stepped in this test; the times are
    // passed in directly.
    auto calledAt = [&](int64_t t) {
        return std::count_if(gate.owned.begin(), gate.owned.end(), [t](const auto& p) { return p->BoardingRealStartTime() == t; });
    };

    // Starting the boarding calls the first wave in the same step and schedules the next one a
    // wave duration later. Nobody is aboard yet, because being called is not being boarded.
    gate.aircraft->StartBoarding(start);
    EXPECT_EQ(gate.aircraft->Status().Value(), AircraftStatus::Boarding);
    EXPECT_EQ(gate.aircraft->CurrentPaxInAircraft(), 0);
    EXPECT_EQ(calledAt(start), 34);
    EXPECT_EQ(gate.aircraft->NextBoardingTriggeredTime(), start + wave);
    // One unit of time too early must change nothing: 100 - 34 = 66 are still listed. At exactly
    // start + wave the second wave goes, so the limit is inclusive.
    gate.aircraft->ManageInGameBoarding(start + wave - 1);
    EXPECT_EQ(gate.aircraft->DebugAccessPassengersToBoard().size(), 66u) << "not before the wave's time";
    gate.aircraft->ManageInGameBoarding(start + wave);
    EXPECT_EQ(calledAt(start + wave), 34);
    gate.aircraft->ManageInGameBoarding(start + 2 * wave);
    EXPECT_EQ(calledAt(start + 2 * wave), 32);
    EXPECT_TRUE(gate.aircraft->DebugAccessPassengersToBoard().empty());
    // Every called passenger was given the ramp's boarding desk.
    for (const auto& p : gate.owned) EXPECT_EQ(p->EngineBoardingDesk(), &gate.desk);
}

// A busy airport: more aircraft than ramps, so aircraft wait for theirs and board late, after
// some of their passengers have given up and left the world (their owner frees them then). A
// later wave calls only passengers still in the world, no desk keeps one that left, and the other
// aircraft on the same ramp keep their own lists.
TEST(PassengerBoardingWaves, ALateWaveCallsOnlyPassengersStillInTheWorldWithManyAircraftOnOneRamp) {
    Gate gate(EditHundredSeatsThreeWaves);
    // These aircraft belong to the test and not to the Gate, whose destructor removes just its
    // own.
    std::vector<std::unique_ptr<EngineAircraft>> others;
    std::vector<EnginePassenger*> othersPassengers;
    for (const char* id : {"G2", "G3", "G4"}) {
        PAXFlight& flight = gate.terminal.NewFlight(id);
        others.push_back(std::make_unique<EngineAircraft>(flight, nullptr, Vector3(80, 0, 60)));
        SimulationEngine::AddAircraft(others.back().get());
    }
    for (int32_t i = 0; i < 100; ++i) gate.Passenger(i);
    // The next aircraft on the ramp already has its passengers listed.
    PAXFlight* second = others.front()->Flight();
    for (int32_t i = 0; i < 5; ++i) {
        // Built by hand because Gate::Passenger ties a passenger to the Gate's flight. The numbers
        // from 2000 stay clear of the 1000 to 1099 used above, and the Gate still owns the
        // objects.
        gate.owned.push_back(std::make_unique<EnginePassenger>(gate.terminal.Info(), second, GameEngine::GetTime(), true, Vector3(0, 0, 0),
                                                               i, 2000 + i));
        SimulationEngine::AddPassenger(gate.owned.back().get());
        othersPassengers.push_back(gate.owned.back().get());
    }
    // The list is filled without starting the boarding, so these five are listed but not called.
    // Any change to it later must come from the first aircraft's waves.
    others.front()->InitPassengersToBoardList([&](const EnginePassenger& p) { return others.front()->PassengerOnDepartureForThisFlight(p); });
    ASSERT_EQ(others.front()->DebugAccessPassengersToBoard().size(), 5u);

    const int64_t start = GameEngine::GetTime();
    const int64_t wave = gate.aircraft->AircraftType()->BoardingWaveDuration();
    gate.aircraft->StartBoarding(start);
    ASSERT_EQ(gate.aircraft->DebugAccessPassengersToBoard().size(), 66u);
    // Ten passengers not called yet miss the flight and are freed.
    for (int32_t i = 40; i < 50; ++i) {
        // The passenger leaves the simulation first and is freed second, leaving a null slot in
        // the list. The aircraft's list must lose it as well, or the next wave would call through
        // a dangling pointer: 66 - 10 = 56.
        gate.owned[static_cast<size_t>(i)]->DestroyPassenger(true);
        gate.owned[static_cast<size_t>(i)].reset();
    }
    EXPECT_EQ(gate.aircraft->DebugAccessPassengersToBoard().size(), 56u);

    gate.aircraft->ManageInGameBoarding(start + wave);
    gate.aircraft->ManageInGameBoarding(start + 2 * wave);
    EXPECT_TRUE(gate.aircraft->DebugAccessPassengersToBoard().empty());
    int32_t called = 0;
    // Freed slots are null and the five of the other flight share this list, so both are filtered
    // out. The first wave called 34 and the later two the remaining 56, which makes 90.
    for (const auto& p : gate.owned)
        if (p && p->Flight() == gate.flight && p->BoardingRealStartTime() >= start) ++called;
    EXPECT_EQ(called, 90);
    // The desk holds only passengers in the world.
    const auto& live = SimulationEngine::EnginePassengers();
    // Just the addresses are compared, so a pointer to a freed passenger would fail the check
    // without being read.
    for (const EnginePassenger* p : gate.desk.CurrentPassengers()) EXPECT_NE(std::find(live.begin(), live.end(), p), live.end());
    EXPECT_EQ(others.front()->DebugAccessPassengersToBoard(), othersPassengers);
    // The simulation must drop these pointers before the vector frees the aircraft at the end of
    // the test.
    for (auto& aircraft : others) SimulationEngine::RemoveAircraft(aircraft.get());
}

// The replay's chunk end forgets many twins at once: the aircraft drops from its calls those
// listed, in order, and keeps the rest.
TEST(PassengerBoardingWaves, ForgettingManyAtOnceDropsOnlyThoseListedFromTheCalls) {
    Gate gate(EditHundredSeatsThreeWaves);
    for (int32_t i = 0; i < 100; ++i) gate.Passenger(i);
    gate.aircraft->StartBoarding(GameEngine::GetTime());
    // This is a copy, taken before anything is forgotten, from which the expected result is worked
    // out independently.
    std::vector<EnginePassenger*> expected = gate.aircraft->DebugAccessPassengersToBoard();
    ASSERT_GE(expected.size(), 10u);
    // With one already called (in no list) among them.
    std::vector<const EnginePassenger*> forgotten = {expected[0], expected[5], expected.back(), gate.owned[0].get()};
    // Confirms that passenger 0 really went with the first wave, so the forgotten set does contain
    // one that the list lacks.
    ASSERT_EQ(std::find(expected.begin(), expected.end(), gate.owned[0].get()), expected.end());
    // The binary search below needs sorted input. Sorting by address also mixes up the boarding
    // order, so the final comparison shows that the aircraft keeps its own order and does not take
    // over the one given.
    std::sort(forgotten.begin(), forgotten.end());
    SimulationEngine::ForgetPassengers(forgotten);
    std::erase_if(expected, [&](const EnginePassenger* p) { return std::binary_search(forgotten.begin(), forgotten.end(), p); });
    EXPECT_EQ(gate.aircraft->DebugAccessPassengersToBoard(), expected);
}

TEST(PassengerBoardingCall, APassengerInTheGateAreaGetsItsDeskAtOnceButLeavesOnlyWhenReleased) {
    Gate gate;
    EnginePassenger& shopping = gate.Passenger(0);
    EnginePassenger& done = gate.Passenger(1);
    ASSERT_NE(done.Satisfaction(), nullptr);
    // The two passengers differ in this status alone, and it decides whether the call sends them
    // off. Sitting keeps the passenger where it is, while Done lets it walk to the desk in the
    // same call.
    shopping.Satisfaction()->ChangeStatus(PAXSatisfaction::TerminalStatus::Sitting);
    done.Satisfaction()->ChangeStatus(PAXSatisfaction::TerminalStatus::Done);
    const int64_t now = GameEngine::GetTime();
    shopping.CallForBoarding(gate.aircraft.get(), now);
    done.CallForBoarding(gate.aircraft.get(), now);

    for (EnginePassenger* p : {&shopping, &done}) {
        EXPECT_EQ(p->EngineAircraft(), gate.aircraft.get());
        EXPECT_EQ(p->EngineBoardingDesk(), &gate.desk);
        EXPECT_EQ(p->BoardingRealStartTime(), now);
    }
    // The aircraft, desk and start time are set for both, but the desk process of the sitting
    // passenger has not begun. Reading the assigned desk is therefore not enough to tell that
    // someone is on the way.
    EXPECT_EQ(shopping.BoardingDeskProcessStatus(), EquipmentProcessStatus::None);
    EXPECT_EQ(done.BoardingDeskProcessStatus(), EquipmentProcessStatus::GoingToEntryPoint);
    EXPECT_TRUE(done.IsWalking());

    // Released by the gate area: it walks to the desk it was given.
    shopping.GoToBoardingDesk(gate.aircraft.get());
    EXPECT_EQ(shopping.BoardingDeskProcessStatus(), EquipmentProcessStatus::GoingToEntryPoint);
}

TEST(PassengerBoarding, CountsAsBoardedWhenItLeavesTheDeskThenWarpsAndDisappearsAtTheDoor) {
    Gate gate;
    EnginePassenger& p = gate.Passenger(0);
    // Done makes the boarding call send the passenger straight to the desk; while still busy in
    // the gate area it would wait to be released.
    p.Satisfaction()->ChangeStatus(PAXSatisfaction::TerminalStatus::Done);
    std::vector<std::string> messages;
    platform::Messenger::AddListener<EnginePassenger*>(BroadcastEvents::PAXBoarded, [&](EnginePassenger* boarded) {
        messages.push_back(boarded == &p ? "boarded" : "?");
        // Checked inside the listener, so it sees the position at the moment of the broadcast. The
        // desk's points lie at x 50 to 59 and the door at x 80.
        EXPECT_NE(boarded->Position().x, kDoor.x) << "broadcast at the desk, not at the aircraft";
    });
    platform::Messenger::AddListener<PaxStage, int32_t>(BroadcastEvents::PAXChangedStage, [&](PaxStage stage, int32_t count) {
        messages.push_back("stage " + std::to_string(static_cast<int>(stage)) + " " + std::to_string(count));
    });
    gate.aircraft->StartBoarding(GameEngine::GetTime());

    ASSERT_TRUE(gate.StepUntil([&] { return p.BoardingDeskProcessIsDone(); }));
    // The order matters: the passenger is announced as boarded first, and then the stage with
    // value 2 is reported with a count of 1.
    EXPECT_EQ(messages, (std::vector<std::string>{"boarded", "stage 2 1"}));
    EXPECT_TRUE(p.CountAsBoarded());
    EXPECT_TRUE(p.PassedBoardingDesk().Value());
    EXPECT_EQ(gate.flight->BoardedPassengersCount().Value(), 1);
    // The aircraft counts the passenger as soon as it leaves the desk, although it still has to
    // walk to the ramp, warp and reach the door.
    EXPECT_EQ(gate.aircraft->CurrentPaxInAircraft(), 1);

    ASSERT_TRUE(gate.StepUntil([&] { return p.NeedsWarp(); }));
    // When the flag is first seen, the passenger already stands at the outside point and the ramp
    // exit time is that same frame's time.
    EXPECT_EQ(p.Position(), kOutsideWarp);
    EXPECT_EQ(p.RampExitTime(), GameEngine::GetTime());
    ASSERT_TRUE(gate.StepUntil([&] { return p.NeedsDestroy(); }));
    EXPECT_FALSE(p.FlightMissed());
    EXPECT_LT(engine::Vector3::Distance(p.Position(), kDoor), 2.0f);
}

struct ToleranceCase {
    const char* name;
    float offset;
    bool expected;
};

class PassengerInsideWarpTolerance : public ::testing::TestWithParam<ToleranceCase> {};

TEST_P(PassengerInsideWarpTolerance, WarpsWithinHalfAUnitOnXAndZ) {
    Gate gate;
    EnginePassenger& p = gate.Passenger(0);
    // The height is off by 5 in both cases and must not matter, as the tolerance applies to x and
    // z alone. The limit itself is excluded: 0.49 warps, 0.5 does not.
    p.SetPosition(kInsideWarp + Vector3(GetParam().offset, 5, GetParam().offset));
    EXPECT_EQ(p.IsAtRampInsideWarpPoint(), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, PassengerInsideWarpTolerance,
                         ::testing::Values(ToleranceCase{"0.49 on x and z warps", 0.49f, true},
                                           ToleranceCase{"0.5 does not", 0.5f, false}));

class PassengerDoorTolerance : public ::testing::TestWithParam<ToleranceCase> {};

TEST_P(PassengerDoorTolerance, DisappearsWithinTwoUnitsOfTheDoor) {
    Gate gate;
    EnginePassenger& p = gate.Passenger(0);
    // Set by hand, because this passenger was never called and the distance is measured to its
    // aircraft's door.
    p.SetEngineAircraft(gate.aircraft.get());
    // The door is at z 40, so the cases stand at z 41.9 and 42; a distance of exactly 2 is still
    // too far.
    p.SetPosition(kDoor + Vector3(0, 0, GetParam().offset));
    p.CheckIfIsAtAircraft();
    EXPECT_EQ(p.NeedsDestroy(), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, PassengerDoorTolerance,
                         ::testing::Values(ToleranceCase{"1.9 from the door disappears", 1.9f, true},
                                           ToleranceCase{"2.0 keeps walking", 2.0f, false}));

TEST(PassengerBoarding, BoardingWithNoAircraftInTheWorldCountsTheFlightReportsAndLeavesNotMissed) {
    Gate gate;
    // The aircraft leaves the simulation but the object lives on in the Gate, so its passenger
    // count can still be read at the end and must have stayed 0.
    SimulationEngine::RemoveAircraft(gate.aircraft.get());
    EnginePassenger& p = gate.Passenger(0);
    p.CountPassengerAsBoarded();
    EXPECT_EQ(gate.flight->BoardedPassengersCount().Value(), 1);
    EXPECT_TRUE(p.CountAsBoarded());
    EXPECT_TRUE(p.NeedsDestroy());
    EXPECT_FALSE(p.FlightMissed());
    EXPECT_EQ(gate.aircraft->CurrentPaxInAircraft(), 0);
}

TEST(PassengerBoarding, TheAircraftIsFoundInTheWorldWhenTheCallDidNotSetIt) {
    Gate gate;
    EnginePassenger& p = gate.Passenger(0);
    // Started directly, without CallForBoarding, so the passenger has to look up the aircraft of
    // its flight and then take the desk from the ramp.
    p.InitBoardingDeskProcess(GameEngine::GetTime());
    EXPECT_EQ(p.EngineAircraft(), gate.aircraft.get());
    EXPECT_EQ(p.EngineBoardingDesk(), &gate.desk);
}

TEST(PassengerBoarding, AFlightWithoutItsRampLeavesItsPassengersNotMissed) {
    Gate gate;
    // The ramp goes before the passenger is created, so the passenger starts with none. Leaving
    // for this reason must not set the missed flag, which is kept apart from merely needing
    // removal.
    SimulationEngine::RemoveEquipment(&gate.ramp);
    EnginePassenger& p = gate.Passenger(0);
    ASSERT_EQ(p.EngineRamp(), nullptr);
    p.InitBoardingDeskProcess(GameEngine::GetTime());
    EXPECT_TRUE(p.NeedsDestroy());
    EXPECT_FALSE(p.FlightMissed());
    EXPECT_EQ(p.EngineBoardingDesk(), nullptr);
    // An arriving passenger of such a flight cannot leave by its ramp either.
    EnginePassenger& arriving = gate.Passenger(1, false);
    arriving.GoToRampFromAircraft();
    EXPECT_TRUE(arriving.NeedsDestroy());
    EXPECT_FALSE(arriving.FlightMissed());
}

TEST(PassengerArrival, StepsOutAtTheDoorWarpsInPassesPoliceControlAndLeavesAtAnEntry) {
    Gate gate;
    EnginePassenger& p = gate.Passenger(0, false);
    std::vector<std::string> stages;
    platform::Messenger::AddListener<PaxStage, int32_t>(BroadcastEvents::PAXChangedStage, [&](PaxStage stage, int32_t count) {
        stages.push_back(std::to_string(static_cast<int>(stage)) + " " + std::to_string(count));
    });
    // Gate::Passenger has already put it in the world. It is taken out again so that finding it in
    // the live list below proves that DisembarkPassenger adds it.
    SimulationEngine::RemovePassenger(&p);
    // One passenger aboard gives the count something to drop from: 1 before, 0 after.
    gate.aircraft->SetCurrentPaxInAircraft(1);
    gate.aircraft->DisembarkPassenger(p);
    EXPECT_EQ(p.Position(), kDoor);
    EXPECT_EQ(p.EngineAircraft(), gate.aircraft.get());
    EXPECT_EQ(p.EngineRamp(), &gate.ramp);
    EXPECT_EQ(gate.aircraft->CurrentPaxInAircraft(), 0);
    const auto& live = SimulationEngine::EnginePassengers();
    EXPECT_NE(std::find(live.begin(), live.end(), &p), live.end());

    ASSERT_TRUE(gate.StepUntil([&] { return p.NeedsWarp(); }));
    // An arrival warps the other way round from a boarding passenger and ends at the inside point,
    // with police control already assigned.
    EXPECT_EQ(p.Position(), kInsideWarp);
    EXPECT_EQ(p.EnginePoliceControl(), &gate.police);
    ASSERT_TRUE(gate.StepUntil([&] { return p.PassedPoliceControl(); }));
    EXPECT_EQ(stages, std::vector<std::string>{"1 1"});
    ASSERT_NE(p.EngineEntry(), nullptr);
    // The entry was chosen when police control was passed, and the walk there ends with removal,
    // not with a missed flight.
    ASSERT_TRUE(gate.StepUntil([&] { return p.NeedsDestroy(); }));
    EXPECT_FALSE(p.FlightMissed());
    EXPECT_LT(p.RemainingDistance(), 1.0f);
}

TEST(PassengerMissedFlight, PassengersLeftBehindAtPushbackLeaveTheirDesksAndAreMissed) {
    Gate gate;
    EnginePassenger& queued = gate.Passenger(0);
    queued.GoToCheckInDesk();
    ASSERT_NE(queued.EngineCheckInDesk(), nullptr);
    // No frames are stepped, so the passenger has not walked to the desk; it is placed in the
    // waiting list by hand to give the removal something to undo.
    queued.EngineCheckInDesk()->AddWaitingPassenger(&queued);
    EnginePassenger& arriving = gate.Passenger(1, false);

    gate.aircraft->RemovedMissedFlightsPassengers(GameEngine::GetTime());
    EXPECT_TRUE(queued.NeedsDestroy());
    EXPECT_TRUE(queued.FlightMissed());
    // The passenger still points to its desk after being marked, and that pointer is used to check
    // that the desk no longer lists it.
    const auto& waiting = queued.EngineCheckInDesk()->WaitingPassengers();
    EXPECT_EQ(std::find(waiting.begin(), waiting.end(), &queued), waiting.end());
    EXPECT_FALSE(arriving.NeedsDestroy()) << "arriving passengers have no flight to miss";
}

TEST(PassengerMissedFlight, CancellingTheFlightClearsTheDesksWaitingListsAndMarksItsPassengersMissed) {
    Gate gate;
    EnginePassenger& queued = gate.Passenger(0);
    queued.GoToCheckInDesk();
    queued.EngineCheckInDesk()->AddWaitingPassenger(&queued);
    EnginePassenger& boarding = gate.Passenger(1);
    boarding.InitBoardingDeskProcess(GameEngine::GetTime());
    // One passenger waits at check-in and one at boarding, so the cancellation has to reach both
    // kinds of desk. Each is queued by hand, as no frames run here.
    gate.desk.AddWaitingPassenger(&boarding);

    FlightExtensions::CancelAndRemoveAssociatedPassengers(*gate.flight, false);
    for (EnginePassenger* p : {&queued, &boarding}) {
        EXPECT_TRUE(p->NeedsDestroy());
        EXPECT_TRUE(p->FlightMissed());
    }
    EXPECT_TRUE(queued.EngineCheckInDesk()->WaitingPassengers().empty());
    EXPECT_TRUE(gate.desk.WaitingPassengers().empty());
}

TEST(PassengerMissedFlight, TheAircraftHasLeftTheRampFromTheFlightsPlannedTaxiOut) {
    Gate gate;
    EnginePassenger& p = gate.Passenger(0);
    const int64_t out = gate.flight->TheoreticalTaxiwayOutStartTime();
    // The planned time itself already counts as departed: out - 1 leaves the passenger alone, out
    // removes it. The time is an argument, so the game clock need not move.
    EXPECT_FALSE(p.DestroyPassengerIfAircraftLeft(out - 1));
    EXPECT_FALSE(p.NeedsDestroy());
    EXPECT_TRUE(p.DestroyPassengerIfAircraftLeft(out));
    EXPECT_TRUE(p.NeedsDestroy());
}

TEST(ReplayedBoarding, APassengerStraightFromSecurityWalksToTheDeskFromTheSecurityExit) {
    // As in play: from the security gate's exit (40,0,0) to the desk's entry (50,0,0), 10 units
    // at 1 a second, x1.05: 10 s; not from the gate area's middle.
    Gate gate;
    // The walk of 10 units takes 10 × 1.05 = 10.5, kept as 10 whole seconds. After 4 s the
    // passenger is still under way at x 40 + 4 = 44; after 30 s it has long reached the desk's
    // entry.
    for (const int64_t after : {4, 30}) {
        EnginePassenger& p = gate.Passenger(after == 4 ? 0 : 1);
        p.SetSpeed(1.0f);
        p.InitSecurityGateProcess();
        ASSERT_EQ(p.EngineSecurityGate(), &gate.terminal.security);
        const int64_t boarding = p.BoardingTheoreticalStartTime();
        // The security stay ends exactly when boarding starts, which is what makes the passenger
        // count as having left security for boarding and not for the gate area.
        EnginePassengerTestAccess::SetStay(p, Area::Security, boarding - 60, boarding);
        ASSERT_TRUE(p.LeftSecurityForBoarding());
        const bool walking = p.SimulateOnDepartureAfterSecurityGate(boarding + after);
        if (after == 4) {
            EXPECT_TRUE(walking);
            EXPECT_NEAR(p.Position().x, 44.0f, 1e-3f);
            EXPECT_NEAR(p.Position().z, 0.0f, 1e-3f);
        } else {
            EXPECT_FALSE(p.NeedsDestroy());
            // The entry time is when the walk ended, 10 s after boarding began, and not the later
            // moment at which the simulation was asked.
            EXPECT_EQ(p.BoardingDeskEntryTime(), boarding + 10);
        }
    }
}

}  // namespace
}  // namespace airport
