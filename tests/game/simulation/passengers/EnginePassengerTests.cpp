// The passenger record: construction (position, seeded speed, boarding wave, the departing set-up's
// reseeds), reproducible draws, the per-frame dispatch with its exit tolerance, walk times and
// destruction.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "engine/Random.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePaxSatisfaction.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/data/config/PassengerInfo.h"
#include "game/data/config/support/TestPack.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationUtils.h"
#include "game/simulation/equipment/EngineCheckInDesk.h"
#include "game/simulation/equipment/EnginePassengerActionPoint.h"
#include "game/simulation/equipment/IEngineEquipmentWithQueue.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/passengers/support/EnginePassengerTestAccess.h"

namespace airport {

namespace {

using engine::Vector3;
using nlohmann::json;

// A pack with one aircraft model of `seats` seats whose type boards in `waves` waves of 60 s.
class PassengerWorld {
public:
    // The pack's files are edited first and loaded afterwards, since the model, passenger info and
    // airline are read from the loaded pack and a later edit would not reach them. The contract
    // comes last because it needs the model and the airline.
    PassengerWorld(int32_t seats, int32_t waves) {
        pack_.Edit("aircraft_models/types/aircraft_type_short_haul.json", [&](json& j) {
            j["boardingWavesCount"] = waves;
            j["boardingWaveDuration"] = 60;
        });
        pack_.Edit("aircraft_models/aircraft_model_regional_72.json", [&](json& j) { j["pax"] = seats; });
        loaded_ = ContentPack::Load(pack_.Root());
        model_ = dynamic_cast<AircraftModel*>(loaded_->Find("aircraft_model_regional_72"));
        info_ = loaded_->Get<PassengerInfo>();
        airline_ = loaded_->Get<Airline>();
        contract_ = std::make_unique<ContractInfo>("contract", model_, "Airline", 100, 5.0, 10, airline_);
    }

    // Flights are held through pointers, so the returned reference stays valid when the vector
    // grows.
    PAXFlight& NewFlight(const std::string& id) {
        flights_.push_back(std::make_unique<PAXFlight>(id, "ramp", contract_.get(), 100000, 0, 0));
        return *flights_.back();
    }
    // Creates the passenger without adding it to the simulation's list; tests that need it there
    // call AddPassenger. The index goes into the seed and is the caller's choice, so two
    // passengers may share one, while the last argument comes from a counter and differs for each.
    EnginePassenger& NewPassenger(PAXFlight& flight, int32_t index, bool departing, Vector3 position = {},
                                  int64_t spawnTime = 5000) {
        passengers_.push_back(std::make_unique<EnginePassenger>(*info_, &flight, spawnTime, departing, position, index, next_++));
        return *passengers_.back();
    }
    const PassengerInfo& Info() const { return *info_; }
    Airline* GetAirline() const { return airline_; }

private:
    // This and the other raw pointers borrow from the loaded pack and are valid only as long as it
    // is.
    Airline* airline_ = nullptr;
    testing::TestPack pack_;
    std::unique_ptr<ContentPack> loaded_;
    AircraftModel* model_ = nullptr;
    const PassengerInfo* info_ = nullptr;
    // Members are destroyed in reverse order, so from here on each owner comes after what its
    // objects point to: passengers go first, then flights, then the contract, then the pack.
    // Moving them around would leave pointers to dead objects during tear-down.
    std::unique_ptr<ContractInfo> contract_;
    std::vector<std::unique_ptr<PAXFlight>> flights_;
    std::vector<std::unique_ptr<EnginePassenger>> passengers_;
    int32_t next_ = 0;
};


// A wave is the number of boundaries at multiples of seats / waves that the list position has
// reached. With 10 seats in 3 waves they lie at 3.33, 6.67 and 10, so position 3 is in wave 0, 4
// in wave 1 and 7 in wave 2.
TEST(EnginePassenger, BoardingWaveByPositionInTheFlightsBoardingList) {
    struct Case {
        int32_t seats;
        int32_t waves;
        std::vector<std::pair<int, int64_t>> positionWave;
    };
    // Position 100 of 100 seats also reaches the last boundary and gets wave 4, one more than the
    // seated passengers can have. Positions past the seats are not clamped.
    const std::vector<Case> cases = {
        {100, 4, {{0, 0}, {24, 0}, {25, 1}, {49, 1}, {50, 2}, {74, 2}, {75, 3}, {99, 3}, {100, 4}}},
        {10, 3, {{0, 0}, {3, 0}, {4, 1}, {6, 1}, {7, 2}, {9, 2}}},
        {10, 1, {{0, 0}, {9, 0}}},
        {1, 2, {{0, 0}, {1, 2}}},  // beyond the seats: every wave boundary up to 1 is passed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seats) + " seats, " + std::to_string(c.waves) + " waves");
        PassengerWorld world(c.seats, c.waves);
        PAXFlight& flight = world.NewFlight("F");
        std::vector<EnginePassenger*> created;
        const int last = c.positionWave.back().first;
        // Everyone up to the last position is created, in order, because the wave depends on how
        // many are already in the flight's boarding list.
        for (int i = 0; i <= last; ++i) created.push_back(&world.NewPassenger(flight, i, true));
        ASSERT_EQ(flight.BoardingPassengers().size(), static_cast<size_t>(last + 1));
        for (auto [position, wave] : c.positionWave) {
            const EnginePassenger& p = *created[position];
            // Each wave lasts the 60 s set in the world, so wave 2 starts 120 s after the flight's
            // theoretical boarding time.
            EXPECT_EQ(p.BoardingWaveDelay(), wave * 60) << "position " << position;
            EXPECT_EQ(p.BoardingTheoreticalStartTime(), flight.TheoreticalBoardingTime() + wave * 60) << "position " << position;
        }
    }
}

TEST(EnginePassenger, ArrivingPassengersJoinNoBoardingListAndHaveNoWave) {
    PassengerWorld world(100, 4);
    PAXFlight& flight = world.NewFlight("F");
    // Thirty arrivals come first, enough to pass the first boundary at 25. If they joined the
    // list, the next passenger would be at position 30 and have a delay of 60.
    for (int i = 0; i < 30; ++i) world.NewPassenger(flight, i, false);
    EXPECT_TRUE(flight.BoardingPassengers().empty());
    EnginePassenger& p = world.NewPassenger(flight, 30, false);
    EXPECT_EQ(p.BoardingWaveDelay(), 0);
    EXPECT_EQ(p.BoardingTheoreticalStartTime(), 0);
    EXPECT_FALSE(p.OnDeparture().Value());
}

TEST(EnginePassenger, SpeedIsDrawnFromTheFlightAndIndexSeedWithinTheRange) {
    PassengerWorld world(100, 4);
    PAXFlight& flight = world.NewFlight("F1");
    EnginePassenger& p = world.NewPassenger(flight, 7, false);
    EXPECT_EQ(p.RandomSeedBaseString(), "F1_7");
    // Reseeding with the same base and key puts the generator where the constructor had it, so one
    // draw has to give the very same float. That allows an exact comparison.
    SimulationUtils::UpdateRandomSeed("F1_7", "Speed");
    const float expected = engine::Random::Range(world.Info().MinimumSpeed(), world.Info().MaximumSpeed());
    EXPECT_EQ(p.Speed(), expected);
    EXPECT_GE(p.Speed(), world.Info().MinimumSpeed());
    EXPECT_LE(p.Speed(), world.Info().MaximumSpeed());
    EXPECT_EQ(p.AngularSpeed(), world.Info().AngularSpeed());
    EXPECT_EQ(p.Acceleration(), world.Info().Acceleration());
    // Twins of flights made in turn, and of one whose id is not plain ASCII, draw from their own seeds.
    PAXFlight& other = world.NewFlight("G22");
    PAXFlight& accented = world.NewFlight("Caf\xC3\xA9");
    // Flights alternate, so a seed prefix remembered from the previous flight would give a wrong
    // speed here. The last pair repeats the first passenger's flight and index and must repeat its
    // draw.
    const std::pair<PAXFlight*, int> twins[] = {{&other, 3}, {&flight, 12}, {&accented, 5}, {&other, 4}, {&flight, 7}};
    for (const auto& [of, index] : twins) {
        EnginePassenger& twin = world.NewPassenger(*of, index, false);
        const std::string base = of->FlightId() + "_" + std::to_string(index);
        SCOPED_TRACE(base);
        EXPECT_EQ(twin.RandomSeedBaseString(), base);
        SimulationUtils::UpdateRandomSeed(base, "Speed");
        EXPECT_EQ(twin.Speed(), engine::Random::Range(world.Info().MinimumSpeed(), world.Info().MaximumSpeed()));
    }
}

TEST(EnginePassenger, TwoRunsOfTheSameFlightsGiveTheSamePassengersWhateverTheGeneratorBefore) {
    // Speeds of 20 passengers of two flights, created in another order and from another generator
    // state in the second run.
    auto run = [](bool reversed, int32_t seed) {
        PassengerWorld world(100, 4);
        PAXFlight& a = world.NewFlight("A");
        PAXFlight& b = world.NewFlight("B");
        // Set just before the passengers are made, so the two runs enter the constructors with
        // different generator states.
        engine::Random::InitState(seed);
        std::vector<std::pair<std::string, float>> speeds;
        std::vector<int> order(10);
        // The second run creates the passengers from index 9 down to 0.
        for (int i = 0; i < 10; ++i) order[i] = reversed ? 9 - i : i;
        for (int i : order) {
            // Departing and arriving passengers alternate, so each constructor starts from the
            // state another kind of set-up has left behind.
            speeds.emplace_back("A" + std::to_string(i), world.NewPassenger(a, i, true).Speed());
            speeds.emplace_back("B" + std::to_string(i), world.NewPassenger(b, i, false).Speed());
        }
        // Sorted by name, which makes the lists comparable although the order of creation differs.
        std::sort(speeds.begin(), speeds.end());
        return speeds;
    };
    const auto first = run(false, 1);
    const auto second = run(true, 987654);
    EXPECT_EQ(first, second);
    // Passengers are not all alike: the index is part of the seed.
    EXPECT_NE(first[0].second, first[2].second);
}

TEST(EnginePassenger, DepartingSetUpLeavesTheGeneratorAtTheCheckInReseedForTheDrawsThatFollow) {
    PassengerWorld world(100, 4);
    PAXFlight& flight = world.NewFlight("F");
    world.NewPassenger(flight, 3, true);
    // Saved at once, because the reseed that follows changes the same global generator.
    const engine::Random::State afterDeparting = engine::Random::state();
    SimulationUtils::UpdateRandomSeed("F_3", EnginePassenger::CheckinDeskSeedKey);
    // Equal to the state right after a bare reseed, so this constructor made no draw after its
    // check-in reseed. A draw added at that point would shift the ones that follow.
    EXPECT_EQ(afterDeparting, engine::Random::state());

    // An arriving passenger's last draw is its speed.
    world.NewPassenger(flight, 4, false);
    const engine::Random::State afterArriving = engine::Random::state();
    SimulationUtils::UpdateRandomSeed("F_4", EnginePassenger::SpeedSeedKey);
    // One draw, standing for the speed. A second draw in the arriving set-up would break the
    // equality.
    engine::Random::value();
    EXPECT_EQ(afterArriving, engine::Random::state());
}

TEST(EnginePassenger, ExactDestinationOnlyWhenCreatedAwayFromTheOrigin) {
    PassengerWorld world(100, 4);
    PAXFlight& flight = world.NewFlight("F");
    EXPECT_FALSE(world.NewPassenger(flight, 0, false).LastExactDestination().has_value());
    // An offset of 1e-6 still counts as the origin, so the comparison has a tolerance and tiny
    // errors do not create a destination.
    EXPECT_FALSE(world.NewPassenger(flight, 1, false, {0, 0, 1e-6f}).LastExactDestination().has_value());
    EnginePassenger& atDoor = world.NewPassenger(flight, 2, false, {3, 1, -4});
    ASSERT_TRUE(atDoor.LastExactDestination().has_value());
    EXPECT_EQ(*atDoor.LastExactDestination(), Vector3(3, 1, -4));
    EXPECT_EQ(atDoor.Position(), Vector3(3, 1, -4));
    // The destination can be taken away again; it is not tied to the position for good.
    atDoor.SetLastExactDestination(std::nullopt);
    EXPECT_FALSE(atDoor.LastExactDestination().has_value());
}

TEST(EnginePassenger, StoppedUnlessWalking) {
    PassengerWorld world(100, 4);
    EnginePassenger& p = world.NewPassenger(world.NewFlight("F"), 0, false);
    EXPECT_EQ(p.State(), PassengerState::Idle);
    for (auto [state, stopped] : std::vector<std::pair<PassengerState, bool>>{
             {PassengerState::Idle, true}, {PassengerState::Walking, false}, {PassengerState::Action, true}, {PassengerState::Sit, true}}) {
        p.SetPassengerState(state);
        EXPECT_EQ(p.IsStopped(), stopped) << static_cast<int>(state);
        EXPECT_EQ(p.IsWalking(), !stopped);
    }
    // Starts from sitting, so that Walk has a stopped state to change.
    p.SetState(PassengerState::Sit);
    p.Walk();
    EXPECT_TRUE(p.IsWalking());
}

// The distance must be strictly less than 1 and is measured on the floor: exactly 1.0 stays, (0.6,
// 0.7) at 0.92 leaves in spite of a height of 5, and (0.8, 0.8) at 1.13 stays although each axis
// is below 1.
TEST(EnginePassenger, ArrivingPassengerPastPoliceControlLeavesWithinOneUnitOfItsDestination) {
    struct Case {
        Vector3 position;
        bool destroyed;
    };
    // The destination is still the origin; heights do not count.
    for (const Case& c : {Case{{0.99f, 0, 0}, true}, Case{{1.0f, 0, 0}, false}, Case{{0.6f, 5, 0.7f}, true},
                          Case{{0.8f, 0, 0.8f}, false}, Case{{0, -3, 0}, true}}) {
        SCOPED_TRACE(c.position.ToString());
        PassengerWorld world(100, 4);
        EnginePassenger& p = world.NewPassenger(world.NewFlight("F"), 0, false, {10, 0, 10});
        // Creating a passenger does not list it, and the check of the world list below needs it
        // there.
        SimulationEngine::AddPassenger(&p);
        // The same position is tried before police control is done, so only the status can make
        // the difference in the second call.
        p.InGameSimulation(c.position);  // police control not done yet: nothing
        EXPECT_FALSE(p.NeedsDestroy());
        EnginePassengerTestAccess::SetPoliceControl(p, EquipmentProcessStatus::Done);
        p.InGameSimulation(c.position);
        EXPECT_EQ(p.Position(), c.position);
        EXPECT_EQ(p.NeedsDestroy(), c.destroyed);
        EXPECT_FALSE(p.FlightMissed());
        EXPECT_EQ(SimulationEngine::EnginePassengers().empty(), c.destroyed);
        // The list outlives this world, so a passenger that stayed must be taken out before it is
        // destroyed. For one that has already left, the call changes nothing.
        SimulationEngine::RemovePassenger(&p);
    }
}

TEST(EnginePassenger, ShoppingAndDeparturesNeverTakeTheArrivalExit) {
    PassengerWorld world(100, 4);
    PAXFlight& flight = world.NewFlight("F");
    EnginePassenger& shopping = world.NewPassenger(flight, 0, false, {5, 0, 5});
    EnginePassengerTestAccess::SetPoliceControl(shopping, EquipmentProcessStatus::Done);
    shopping.SetShopping(true);
    // Exactly on the destination with police control done: shopping is the one condition that
    // holds the exit back.
    shopping.InGameSimulation({0, 0, 0});
    EXPECT_FALSE(shopping.NeedsDestroy());

    // An open check-in desk for the departing passenger, who would leave without one.
    EquipmentInfo deskInfo;
    // The desk has to accept the flight's haul, or the passenger could not be given this desk.
    deskInfo.SetAuthorizedHauls({flight.GetHaulType()});
    EngineCheckInDesk desk;
    desk.SetUID("desk");
    desk.SetInfo(&deskInfo);
    // Registered before the passenger is created, because the desk is chosen during construction.
    SimulationEngine::AddNewEngineBuildable(&desk);
    EnginePassenger& departing = world.NewPassenger(flight, 1, true, {5, 0, 5});
    // Stops the test here if the desk was not chosen, since the checks below would then tell
    // nothing about a passenger who has checked in.
    ASSERT_EQ(departing.EngineCheckInDesk(), &desk);
    EnginePassengerTestAccess::SetCheckIn(departing, EquipmentProcessStatus::Done);
    departing.InGameSimulation({0, 0, 0});
    EXPECT_FALSE(departing.NeedsDestroy());
    EXPECT_TRUE(departing.PassedCheckInDesk());
    EXPECT_FALSE(departing.CheckInIsInprogress());
    // The desk is a local declared after the world and dies before the passengers, so the
    // passenger lets go of it and the engine drops it while it still exists.
    departing.RemoveFromCurrentEquipment();
    SimulationEngine::RemoveEquipment(&desk);
}

TEST(EnginePassenger, ProcessInProgressIsNeitherNoneNorDone) {
    // The statuses run from 0 to 6, and only the two ends count as not in progress.
    for (int s = 0; s <= 6; ++s) {
        const auto status = static_cast<EquipmentProcessStatus>(s);
        EXPECT_EQ(EnginePassenger::ProcessIsInProgress(status), s != 0 && s != 6) << s;
    }
}

TEST(EnginePassenger, WalkTimesRoundHalvesToEvenAndUnTimeableWalksGiveZero) {
    PassengerWorld world(100, 4);
    EnginePassenger& p = world.NewPassenger(world.NewFlight("F"), 0, false);
    struct Case {
        float speed;
        float distance;
        float factor;
        int64_t seconds;
    };
    // Distance / speed * factor, rounded: 5.25 goes to 5, 2.5 down to 2 and 3.5 up to 4, both to
    // the even side. A speed of 0 has no finite time, and 3e38 / 1e-30 overflows a float to
    // infinity. Both give 0 instead of being converted to an integer.
    for (const Case& c : {Case{2, 10, 1.05f, 5}, Case{2, 5, 1, 2}, Case{2, 7, 1, 4}, Case{1.5f, 0, 1.06f, 0},
                          Case{0, 10, 1, 0}, Case{1e-30f, 3e38f, 1, 0}}) {
        p.SetSpeed(c.speed);
        EXPECT_EQ(p.TimeToGoTo(c.distance, c.factor), c.seconds) << c.speed << " " << c.distance;
    }
    p.SetSpeed(2.0f);
    // Horizontal distance 5 (3, 4), the height of 100 ignored: 2.5 s goes to 2.
    EXPECT_EQ(p.TimeToGoTo(Vector3(0, 0, 0), Vector3(3, 100, 4), 1.0f), 2);
    // The same 2.5 s as above, but here the factor lifts it past the half and it rounds to 3. The
    // constant is therefore above 1.
    EXPECT_EQ(p.TimeToGoTo(Vector3(1, 0, 1), Vector3(4, 0, 5), EnginePassenger::GoToSecurityGateEntryDelta), 3);
}

TEST(EnginePassenger, DestroyLeavesTheWorldAndTheDeskAndFreesTheActionPoint) {
    for (bool missed : {true, false}) {
        PassengerWorld world(100, 4);
        EnginePassenger& p = world.NewPassenger(world.NewFlight("F"), 0, true);
        EnginePassenger& other = world.NewPassenger(p.Flight() ? *p.Flight() : world.NewFlight("G"), 1, true);
        // The second passenger is there to show that only the destroyed one is taken out of the
        // world and the desk.
        SimulationEngine::AddPassenger(&other);
        SimulationEngine::AddPassenger(&p);
        EngineCheckInDesk desk;
        desk.AddCurrentPassenger(&other);
        desk.AddCurrentPassenger(&p);
        // The link from the passenger to its desk. DestroyPassenger is given no desk and needs
        // this to leave the right one.
        p.SetCurrentEquipmentUsed(&desk);
        EnginePassengerActionPoint point;
        // Occupied beforehand, so that the release can be seen afterwards.
        point.SetIsOccupied(true);
        p.SetCurrentActionPoint(&point);

        p.DestroyPassenger(missed);
        EXPECT_TRUE(p.NeedsDestroy());
        EXPECT_EQ(p.FlightMissed(), missed);
        EXPECT_EQ(SimulationEngine::EnginePassengers(), std::vector<EnginePassenger*>{&other});
        EXPECT_EQ(desk.CurrentPassengers(), PassengerList{&other});
        EXPECT_FALSE(point.IsOccupied());
        EXPECT_EQ(p.CurrentActionPoint(), &point);  // kept, only freed
        // Still listed in the engine, which outlives the world of this round.
        SimulationEngine::RemovePassenger(&other);
    }
}

TEST(EnginePassenger, TheWorldListKeepsItsOrderThroughRemovalsAndReAdds) {
    PassengerWorld world(100, 4);
    PAXFlight& flight = world.NewFlight("F");
    std::vector<EnginePassenger*> p;
    // Each stands at its own index along x, so all are within the radius of 100 used for the crowd
    // counts.
    for (int32_t i = 0; i < 6; ++i) p.push_back(&world.NewPassenger(flight, i, true, Vector3(static_cast<float>(i), 0, 0)));
    std::vector<EnginePassenger*> removed;
    // The callback writes into a local vector, so the subscription is disposed of at the end of
    // the test, before that vector goes away.
    rx::Disposable told = SimulationEngine::EnginePassengerRemoved().Subscribe([&](EnginePassenger* gone) { removed.push_back(gone); });
    using List = std::vector<EnginePassenger*>;
    const auto listed = []() -> const List& { return SimulationEngine::Passengers(); };

    // The only one, then first, last and middle ones, with no read between removals.
    SimulationEngine::AddPassenger(p[0]);
    SimulationEngine::RemovePassenger(p[0]);
    EXPECT_EQ(listed(), List{});
    for (EnginePassenger* twin : p) SimulationEngine::AddPassenger(twin);
    SimulationEngine::RemovePassenger(p[0]);
    SimulationEngine::RemovePassenger(p[5]);
    // Three removals in a row with no read in between, so the list may still have gaps when the
    // crowd is counted next.
    SimulationEngine::RemovePassenger(p[2]);
    // The crowd count reads the list before it is closed up.
    EXPECT_EQ(SimulationEngine::PassengersCountAroundPosition(Vector3(0, 0, 0), 100), 3);
    EXPECT_EQ(SimulationEngine::PassengersCountAroundPosition(Vector3(0, 0, 0), 100), 3) << "by the index of that moment";
    EXPECT_EQ(listed(), (List{p[1], p[3], p[4]}));
    // Re-added ones go last; one not listed is not told and does not disturb the others.
    const uint64_t version = SimulationEngine::PassengersVersion();
    SimulationEngine::RemovePassenger(p[2]);
    // The version moves by one even though nobody was listed, so a changed version does not prove
    // that the list has changed.
    EXPECT_EQ(SimulationEngine::PassengersVersion(), version + 1);
    SimulationEngine::AddPassenger(p[0]);
    SimulationEngine::RemovePassenger(p[3]);
    SimulationEngine::AddPassenger(p[3]);
    EXPECT_EQ(listed(), (List{p[1], p[4], p[0], p[3]}));
    // Passenger 0 appears twice because it was listed and removed twice. Passenger 2 appears once:
    // its second removal found nothing and told no one.
    EXPECT_EQ(removed, (List{p[0], p[0], p[5], p[2], p[3]}));

    // A walk over a copy removing as it goes, reading the list between removals.
    for (EnginePassenger* twin : List(listed())) {
        // The loop runs over a copy because the removal changes the list itself. Walking the
        // original would skip entries or use invalid iterators.
        SimulationEngine::RemovePassenger(twin);
        EXPECT_EQ(std::count(listed().begin(), listed().end(), twin), 0);
    }
    EXPECT_EQ(listed(), List{});

    // Changes through the writable accessor, and a twin listed twice: the first listing goes first.
    for (EnginePassenger* twin : {p[0], p[1], p[2]}) SimulationEngine::AddPassenger(twin);
    // These edits bypass AddPassenger and RemovePassenger, so any position remembered for a
    // passenger is now out of date: 1 and 2 have moved up and 4 was never announced. The removals
    // that follow have to cope with that.
    std::vector<EnginePassenger*>& writable = SimulationEngine::EnginePassengers();
    writable.erase(writable.begin());
    writable.push_back(p[4]);
    SimulationEngine::RemovePassenger(p[4]);
    SimulationEngine::RemovePassenger(p[0]);  // no longer listed
    EXPECT_EQ(listed(), (List{p[1], p[2]}));
    // Passenger 1 is listed already, so the list becomes 1, 2, 1, 3. Removing it once takes the
    // first entry and leaves 2, 1, 3.
    SimulationEngine::AddPassenger(p[1]);
    SimulationEngine::AddPassenger(p[3]);
    SimulationEngine::RemovePassenger(p[1]);
    EXPECT_EQ(listed(), (List{p[2], p[1], p[3]}));
    SimulationEngine::RemovePassenger(p[3]);
    SimulationEngine::RemovePassenger(p[1]);
    EXPECT_EQ(listed(), (List{p[2]}));
    SimulationEngine::RemovePassenger(p[2]);
    // One more add and removal on an emptied list, to show that nothing is left over from the
    // double listing.
    SimulationEngine::AddPassenger(p[5]);
    SimulationEngine::RemovePassenger(p[5]);
    EXPECT_EQ(listed(), List{});
    told.Dispose();
}

TEST(EnginePassenger, TheCrowdCountIsEveryListedPassengerWithinTheRadius) {
    // A crowd on one floor (its index counts the passengers into cells), then the same with one
    // far away (the index sorts them) and one beyond any cell (always tested): each count, by the
    // scan of a lone question and by the index of later ones, is the plain count.
    PassengerWorld world(400, 4);
    PAXFlight& flight = world.NewFlight("F");
    std::vector<EnginePassenger*> crowd;
    uint32_t state = 12345;
    // A small generator with a fixed start, so every run gets the same crowd. It uses the upper 24
    // bits, which a float holds exactly, and gives values from 0 up to but not including 1. The
    // unsigned overflow wraps and is intended.
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    // Spread over x from -20 to 40 and z from -30 to 10, so cells on both sides of zero are used.
    for (int32_t i = 0; i < 300; ++i)
        crowd.push_back(&world.NewPassenger(flight, i, true, Vector3(next() * 60.0f - 20.0f, 0, next() * 40.0f - 30.0f)));
    for (EnginePassenger* twin : crowd) SimulationEngine::AddPassenger(twin);
    // Walks the engine's own list, so it follows additions and removals without being told.
    auto plain = [&](Vector3 at, int32_t radius) {
        int32_t count = 0;
        for (const EnginePassenger* twin : SimulationEngine::Passengers()) {
            const float dx = twin->Position().x - at.x, dz = twin->Position().z - at.z;
            if (dx * dx + dz * dz <= static_cast<float>(radius) * static_cast<float>(radius)) ++count;
        }
        return count;
    };
    auto checkAll = [&](const char* spread) {
        for (const int32_t radius : {0, 1, 3, 8}) {
            for (int q = 0; q < 40; ++q) {
                // The questions reach 5 units past the crowd on every side, so circles that lie
                // partly or wholly outside the occupied area are covered.
                const Vector3 at(next() * 70.0f - 25.0f, 0, next() * 50.0f - 35.0f);
                SCOPED_TRACE(std::string(spread) + " radius " + std::to_string(radius) + " query " + std::to_string(q));
                EXPECT_EQ(SimulationEngine::PassengersCountAroundPosition(at, radius), plain(at, radius));
            }
        }
    };
    checkAll("one floor");
    EnginePassenger& far = world.NewPassenger(flight, 300, true, Vector3(4.0e6f, 0, -3.0e6f));
    EnginePassenger& beyond = world.NewPassenger(flight, 301, true, Vector3(2.0e12f, 0, 0));
    SimulationEngine::AddPassenger(&far);
    SimulationEngine::AddPassenger(&beyond);
    // New questions over the same floor. The two distant passengers must not change any of these
    // counts, only the way they are found.
    checkAll("far apart");
    // Asked where the far passenger stands, so the answer is that passenger alone. The second call
    // puts the same question with nothing changed.
    EXPECT_EQ(SimulationEngine::PassengersCountAroundPosition(Vector3(4.0e6f, 0, -3.0e6f), 2), 1);
    EXPECT_EQ(SimulationEngine::PassengersCountAroundPosition(Vector3(4.0e6f, 0, -3.0e6f), 2), 1);
    // All of them are owned by this test's world, so none may stay in the engine's list when it
    // ends.
    for (EnginePassenger* twin : crowd) SimulationEngine::RemovePassenger(twin);
    SimulationEngine::RemovePassenger(&far);
    SimulationEngine::RemovePassenger(&beyond);
}

TEST(EnginePassenger, RemovingFromADeskThatDoesNotHoldThePassengerChangesNothing) {
    PassengerWorld world(100, 4);
    EnginePassenger& p = world.NewPassenger(world.NewFlight("F"), 0, false);
    // Without a current desk the call must simply return.
    p.RemoveFromCurrentEquipment();  // no desk yet
    EngineCheckInDesk desk;
    EnginePassenger& someoneElse = world.NewPassenger(*p.Flight(), 1, false);
    desk.AddCurrentPassenger(&someoneElse);
    // The passenger points to the desk, but the desk does not list it. Removal must search for
    // this passenger and not take whoever is there.
    p.SetCurrentEquipmentUsed(&desk);
    p.RemoveFromCurrentEquipment();
    EXPECT_EQ(desk.CurrentPassengers(), PassengerList{&someoneElse});
    p.DestroyPassenger(false);  // not in the world either
    // The mark for destruction is set even when there was no world entry and no place at the desk
    // to give up.
    EXPECT_TRUE(p.NeedsDestroy());
}

TEST(EnginePassenger, NeedsAFlight) {
    PassengerWorld world(100, 4);
    // The flight is required by construction, so a null one is refused with an exception before a
    // passenger exists.
    EXPECT_THROW(EnginePassenger(world.Info(), nullptr, 0, true, {}, 0, 0), std::invalid_argument);
}

TEST(EnginePassenger, SatisfactionRecordDrawsFromTheCheckInReseedAndRepeatsForTheSamePassenger) {
    PassengerWorld world(40, 2);
    ASSERT_NE(world.GetAirline(), nullptr);
    ASSERT_NE(world.GetAirline()->PaxSatisfaction(), nullptr);
    PAXFlight& flight = world.NewFlight("F");
    // Spawned now: the full record, with its draws.
    EnginePassenger& first = world.NewPassenger(flight, 3, true, {}, GameEngine::GetTime());
    ASSERT_NE(first.Satisfaction(), nullptr);
    EXPECT_TRUE(first.Satisfaction()->IsFullMode());
    EXPECT_FALSE(first.Satisfaction()->ServiceRolls().empty());

    // The same draws as a record made right after the passenger's check-in reseed.
    SimulationUtils::UpdateRandomSeed(first.RandomSeedBaseString(), EnginePassenger::CheckinDeskSeedKey);
    // Built directly after the reseed, because its constructor draws from the global generator.
    // Any draw in between would shift all the rolls.
    PAXSatisfaction expected(*world.GetAirline()->PaxSatisfaction(), first.UniqueId(), first.SpawnTime(),
                             GameEngine::GetTime(), true);
    const auto& rolls = first.Satisfaction()->ServiceRolls();
    // Checked first, and fatally, because the loop below indexes both lists by the same number.
    ASSERT_EQ(rolls.size(), expected.ServiceRolls().size());
    for (size_t i = 0; i < rolls.size(); ++i)
        EXPECT_EQ(rolls[i]->TargetPaxService, expected.ServiceRolls()[i]->TargetPaxService) << i;
    // The ratio is compared as well as the rolls, so the whole record is shown to repeat and not
    // just the list of services.
    EXPECT_FLOAT_EQ(first.Satisfaction()->SpeedRatio, expected.SpeedRatio);

    // An arriving passenger has a record too, but not a full one, and no services are rolled for
    // it.
    EnginePassenger& arriving = world.NewPassenger(flight, 4, false, {}, GameEngine::GetTime());
    ASSERT_NE(arriving.Satisfaction(), nullptr);
    EXPECT_FALSE(arriving.Satisfaction()->IsFullMode());
    EXPECT_TRUE(arriving.Satisfaction()->ServiceRolls().empty());
}

// The result is (worst - value) / (worst - best), held between 0 and 1. The signs cancel when
// higher is better: best 20, worst 5 and a value of 8 give (5 - 8) / (5 - 20) = 0.2.
TEST(EnginePassenger, ExpectationSatisfactionIsLinearBetweenBestAndWorstEitherWayRound) {
    struct Case {
        int32_t best;
        int32_t worst;
        float value;
        float expected;
    };
    // With best equal to worst the formula would divide by zero, so that case is a plain step: up
    // to and including the value gives 1, above it 0. NaN must come out as 0 and not spread into
    // the satisfaction.
    for (const Case& c : {
             Case{5, 15, 10.0f, 0.5f},   // lower is better: half way
             Case{5, 15, 4.0f, 1.0f},    // better than best
             Case{5, 15, 15.0f, 0.0f},   // at worst
             Case{5, 15, 7.5f, 0.75f},
             Case{20, 5, 20.0f, 1.0f},   // higher is better: at best
             Case{20, 5, 8.0f, 0.2f},
             Case{20, 5, 5.0f, 0.0f},
             Case{20, 5, 2.0f, 0.0f},
             Case{10, 10, 10.0f, 1.0f},  // best = worst: at best, then nothing
             Case{10, 10, 10.5f, 0.0f},
             Case{10, 10, 9.0f, 1.0f},
             Case{0, 0, 0.0f, 1.0f},
             Case{5, 15, std::numeric_limits<float>::quiet_NaN(), 0.0f},
         }) {
        EXPECT_FLOAT_EQ(EnginePassenger::GetExpectationSatisfaction(c.best, c.worst, c.value), c.expected)
            << c.best << " " << c.worst << " " << c.value;
    }
}

}  // namespace
}  // namespace airport
