// Queued terminal equipment: its queue and assigned passengers, the service time of its speed,
// the averages of the offline simulation, the neighbour desks' weights, the queue and density
// estimates, the reset, the four desk kinds and the terminal entrance.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "game/simulation/core/EngineShop.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineBoardingDesk.h"
#include "game/simulation/equipment/EngineCheckInDesk.h"
#include "game/simulation/equipment/EngineEntry.h"
#include "game/simulation/equipment/EnginePoliceControl.h"
#include "game/simulation/equipment/EngineSecurityGate.h"
#include "game/simulation/equipment/QueueEstimateSettings.h"
#include "game/simulation/equipment/QueuedEquipmentMath.h"
#include "game/simulation/equipment/support/QueuedEquipmentTestSupport.h"

namespace airport {
namespace {

using engine::Vector3;
using testing::ActionPointAt;
using testing::Passengers;
using testing::Place;

// Passenger 1 queues twice. Removal erases the earlier of the two entries, so 0, 1, 2, 1 becomes
// 0, 2, 1 and passenger 2 moves up to place 1.
TEST(QueuedEquipmentQueue, KeepsArrivalOrderAndRemovesOnlyTheFirstOccurrence) {
    EngineCheckInDesk desk;
    Passengers p;
    desk.AddWaitingPassenger(p[0]);
    desk.AddWaitingPassenger(p[1]);
    desk.AddWaitingPassenger(p[2]);
    desk.AddWaitingPassenger(p[1]);
    desk.RemoveWaitingPassenger(p[1]);
    EXPECT_EQ(desk.WaitingPassengers(), (PassengerList{p[0], p[2], p[1]}));
    EXPECT_EQ(desk.GetPassengerIndexInWaitingPassengers(p[2]), 1);
    EXPECT_EQ(desk.GetPassengerIndexInWaitingPassengers(p[5]), -1);
    // Removing a passenger who is in neither list must leave both lists as they are and must not
    // fail.
    desk.RemoveWaitingPassenger(p[5]);
    desk.RemoveCurrentPassenger(p[5]);
    EXPECT_EQ(desk.WaitingPassengers().size(), 3u);

    desk.AddCurrentPassenger(p[3]);
    desk.AddCurrentPassenger(p[4]);
    desk.RemoveCurrentPassenger(p[3]);
    EXPECT_EQ(desk.CurrentPassengers(), (PassengerList{p[4]}));
}

// Places while passengers leave from the head, the middle and the back, join, and one joins
// twice: each place is the one a search of the queue from the front gives.
TEST(QueuedEquipmentQueue, PlacesFollowArrivalsAndDeparturesAnywhereInTheQueue) {
    EngineCheckInDesk desk;
    Passengers p;
    // A plain vector mirrors the queue. Every change goes through the helpers below to both the
    // desk and this vector, so each expected place comes from a fresh search and not from the
    // desk's own bookkeeping.
    PassengerList model;
    // Checks the order first, then the place of passengers 0 to 5, so those who are absent are
    // tested for -1 as well. A failed ASSERT here leaves the lambda and not the test, and the step
    // text tells which stage went wrong.
    auto expectPlaces = [&](const char* step) {
        ASSERT_EQ(desk.WaitingPassengers(), model) << step;
        for (int i = 0; i < 6; ++i) {
            auto found = std::find(model.begin(), model.end(), p[i]);
            const int32_t place = found == model.end() ? -1 : static_cast<int32_t>(found - model.begin());
            EXPECT_EQ(desk.GetPassengerIndexInWaitingPassengers(p[i]), place) << step << " passenger " << i;
        }
    };
    auto add = [&](int i) {
        desk.AddWaitingPassenger(p[i]);
        model.push_back(p[i]);
    };
    // Takes out the first occurrence on both sides. The check against end() matters because
    // erasing the end iterator is undefined.
    auto remove = [&](int i) {
        desk.RemoveWaitingPassenger(p[i]);
        if (auto found = std::find(model.begin(), model.end(), p[i]); found != model.end()) model.erase(found);
    };
    for (int i = 0; i < 5; ++i) add(i);
    expectPlaces("five in");
    remove(0);
    expectPlaces("head left");
    // Starting from 1, 2, 3, 4, this leaves 1, 3: the passenger behind a gap moves up, while
    // leaving from the back shifts nobody.
    remove(2);
    remove(4);
    expectPlaces("middle and back left");
    // The queue goes from 1, 3 to 1, 3, 5, 0 and then to 3, 5, 0. Passenger 0 left earlier, so the
    // old place must not survive the return.
    add(5);
    add(0);
    remove(1);
    expectPlaces("joined and left");
    add(3);  // a second time
    expectPlaces("one twice");
    // From 3, 5, 0, 3 the front entry goes, so passenger 3 is now found at place 2 instead of 0. A
    // lookup that forgot the second entry would answer -1.
    remove(3);
    expectPlaces("first of the two left");
    // Drains the queue strictly from its head, in the order 5, 0, 3. The emptiness test is
    // repeated inside the loop because a removal can empty the model halfway through a pass, and
    // front() of an empty vector is undefined.
    while (!model.empty())
        for (int i = 0; i < 6; ++i)
            if (!model.empty() && model.front() == p[i]) remove(i);
    expectPlaces("empty");
    // Numbering has to start from 0 again once the queue has run empty.
    add(2);
    add(1);
    expectPlaces("again");
    // Reset happens while two passengers still wait, so their places must be forgotten together
    // with the list.
    desk.Reset();
    model.clear();
    expectPlaces("reset");
}

struct StopCase {
    const char* name;
    int waiting;           // passengers in the queue (capacity 5)
    bool walkerInQueue;    // the walking passenger is one of them
    float remainingDistance;
    bool full;
    // Expected answer: true when the queue is full, the walker is not in it and the remaining
    // distance is strictly below the stop distance.
    bool stops;
};

class WaitingPassengerStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(WaitingPassengerStop, OnlyAWalkerOutsideAFullQueueAndCloseEnoughStops) {
    const StopCase& c = GetParam();
    // Capacity 5 and stop distance 2.0. The gate is handed a raw pointer, and declaring the
    // settings before the gate keeps them alive until the gate is destroyed.
    auto queue = testing::MakeQueueInfo(5, 2.0f);
    EngineSecurityGate gate;
    gate.SetQueueInfo(queue.get());
    Passengers p;
    for (int i = 0; i < c.waiting; ++i) gate.AddWaitingPassenger(p[static_cast<size_t>(i)]);
    // At most five passengers are queued, so p[7] is certain to be outside the queue, while p[0]
    // is its head whenever anyone waits.
    EnginePassenger* walker = c.walkerInQueue ? p[0] : p[7];
    EXPECT_EQ(gate.QueueIsAlreadyFull(), c.full);
    EXPECT_EQ(gate.WaitingPassengerShouldStop(walker, c.remainingDistance), c.stops);
}

INSTANTIATE_TEST_SUITE_P(Cases, WaitingPassengerStop,
                         ::testing::Values(StopCase{"FullAndJustInside", 5, false, 1.9f, true, true},
                                           StopCase{"FullAtTheStopDistance", 5, false, 2.0f, true, false},
                                           StopCase{"FullButAlreadyQueuing", 5, true, 0.5f, true, false},
                                           StopCase{"OneFree", 4, false, 0.5f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// No queue settings are given to this desk. It must then never report a full queue, and so a
// walker is not stopped even at distance 0.
TEST(QueuedEquipmentQueue, WithoutQueueSettingsTheQueueHasNoLimit) {
    EngineCheckInDesk desk;
    Passengers p;
    desk.AddWaitingPassenger(p[0]);
    EXPECT_FALSE(desk.QueueIsAlreadyFull());
    EXPECT_FALSE(desk.WaitingPassengerShouldStop(p[1], 0.0f));
}

struct ServiceTimeCase {
    const char* name;
    float passengersPerMinute;
    int32_t seconds;
};

class ServiceTime : public ::testing::TestWithParam<ServiceTimeCase> {};

// The fraction is dropped, not rounded: 60 / 7 = 8.57 gives 8 s, and 60 / 90 = 0.67 gives 0 s, so
// a service time of zero is a legal result.
TEST_P(ServiceTime, IsSixtyOverTheSpeedTruncated) {
    testing::DeskSpeed speed(GetParam().passengersPerMinute);
    EngineCheckInDesk desk;
    desk.SetInfo(speed.info.get());
    desk.SetUID("desk_1");
    // The speed comes from the upgrades, so the info must be set before they are initialized. A
    // desk that skips this step serves in 60 s instead.
    desk.InitializeUpgrades([](int32_t) {});
    EXPECT_EQ(desk.TimeAtActionPoint(GameEngine::GetTime()), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Cases, ServiceTime,
                         ::testing::Values(ServiceTimeCase{"Seven", 7.0f, 8}, ServiceTimeCase{"Half", 0.5f, 120},
                                           ServiceTimeCase{"Sixty", 60.0f, 1}, ServiceTimeCase{"AboveSixty", 90.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Zero and negative speeds have no meaningful quotient, and 60 / 1e-9 = 6e10 does not fit in 32
// bits. Converting such a float to int32_t is undefined in C++, so these inputs must yield the
// largest int32_t instead.
TEST(QueuedEquipmentSpeed, ServiceTimesOfSpeedsNoConfigurationAllowsStayDefined) {
    EXPECT_EQ(queued_equipment::ServiceSeconds(0.0f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(queued_equipment::ServiceSeconds(-3.0f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(queued_equipment::ServiceSeconds(1e-9f), std::numeric_limits<int32_t>::max());
    EngineBoardingDesk withoutUpgrade;  // one passenger a minute
    EXPECT_EQ(withoutUpgrade.TimeAtActionPoint(0), 60);
}

// 7 passengers a minute × 60 = 420 an hour. The icon is a tag inside the returned text, so the
// comparison covers the exact spelling of the tag too.
TEST(QueuedEquipmentSpeed, IsFormattedInPassengersPerHourWithThePassengerIcon) {
    testing::DeskSpeed speed(7.0f);
    EngineCheckInDesk desk;
    desk.SetInfo(speed.info.get());
    desk.InitializeUpgrades([](int32_t) {});
    EXPECT_EQ(desk.GetFormattedSpeed(), "420 <sprite=11 tint=1>/h");
}

// Waiting point at the origin; service positions 4 away on the ground (one raised, which the
// ground distance ignores); the exit 5 from each; the entry 9 away. Passengers walk at 2 and are
// served in 60 s (no speed upgrade) at one of two positions: 30 s each on average.
struct AverageCase {
    const char* name;
    bool exit;
    bool entry;
    bool positions;
    float toPosition;
    float toExit;
    // Walk to the position, shared service and walk to the exit, added up as fractions and
    // truncated once.
    int32_t withoutEntry;
    // The time above plus the walk from the entry, which is truncated on its own: 34 + 4 = 38,
    // whereas truncating one common sum, 34.5 + 4.5, would give 39.
    int32_t full;
};

class QueueAverages : public ::testing::TestWithParam<AverageCase> {};

TEST_P(QueueAverages, AreTheMeanWalksAndTheSharedServiceTime) {
    const AverageCase& c = GetParam();
    // The average of the range is what counts: (1 + 3) / 2 = 2.
    QueueEstimateSettings::SetPassengerSpeedRange(1.0f, 3.0f);
    EngineCheckInDesk desk;
    std::vector<EnginePassengerActionPoint> positions;
    // With its height of 1.5 included, the second position would be about 4.27 away and the mean
    // would no longer be 4.
    if (c.positions) positions = {ActionPointAt(4.0f, 0.0f, 0.0f), ActionPointAt(-4.0f, 1.5f, 0.0f)};
    std::optional<EnginePoint> exit;
    // Seen from either position this is a 3-4-5 triangle: 4 along x and 3 along z make 5.
    if (c.exit) exit = EnginePoint(Vector3(0.0f, 0.0f, 3.0f));
    desk.SetPoints(EnginePoint(Vector3()), positions, exit, false);
    EnginePoint entry(Vector3(0.0f, 0.0f, -9.0f));
    if (c.entry) desk.SetEntryPoint(&entry);
    // The averages are computed by this call from the points known at that moment, so the points
    // and the entry have to be set first.
    desk.SetAverageValues();
    EXPECT_FLOAT_EQ(desk.AverageDistanceFromWaitingPointToActionPoint(), c.toPosition);
    EXPECT_FLOAT_EQ(desk.AverageDistanceFromActionPointToExitPoint(), c.toExit);
    EXPECT_EQ(desk.AverageProcessWithoutEntryPointTime(), c.withoutEntry);
    EXPECT_EQ(desk.AverageFullProcessTime(), c.full);
}

// Without a service position there is neither a walk to it nor a walk from it to the exit, and the
// 60 s are not divided: 60 + 4 = 64 with the entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, QueueAverages,
    ::testing::Values(AverageCase{"ExitAndEntry", true, true, true, 4.0f, 5.0f, 34, 38},  // 2 + 30 + 2.5 = 34.5 -> 34; + 4.5 -> 4
                      AverageCase{"NoExitNoExitLeg", false, true, true, 4.0f, 0.0f, 32, 36},
                      AverageCase{"NoEntryFullIsWithoutEntry", true, false, true, 4.0f, 5.0f, 34, 34},
                      AverageCase{"NoServicePositionOneWholeService", true, true, false, 0.0f, 0.0f, 60, 64}),
    [](const auto& info) { return std::string(info.param.name); });

// Depends on the average speed still being 0, so no range may be left over from an earlier test.
// The walks of 4 and 9 then add nothing instead of dividing by zero, and the one position gives 60
// / 1 = 60 s for both times.
TEST(QueueAverages, WithoutAPassengerSpeedTheWalksCountNoTimeAndThatIsLogged) {
    engine::LogCapture log;
    EngineCheckInDesk desk;
    EnginePoint entry(Vector3(0.0f, 0.0f, -9.0f));
    desk.SetEntryPoint(&entry);
    desk.SetPoints(EnginePoint(Vector3()), {ActionPointAt(4.0f, 0.0f, 0.0f)}, std::nullopt, false);
    desk.SetAverageValues();
    EXPECT_EQ(desk.AverageProcessWithoutEntryPointTime(), 60);
    EXPECT_EQ(desk.AverageFullProcessTime(), 60);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, EngineCheckInDesk::kNoPassengerSpeedError));
}

// A small world around the desk "self" at the origin. The constructor registers pointers to its
// own members, so the object has to stay where it was built; a copy would not be the registered
// one.
struct Neighbourhood {
    Neighbourhood() {
        QueueEstimateSettings::SetPassengerSpeedRange(2.0f, 2.0f);
        Place(self, "self", Vector3());
        Place(near, "near", Vector3(2.0f, 0.0f, 0.0f));
        Place(far, "far", Vector3(8.0f, 0.0f, 0.0f));
        Place(twin, "self", Vector3(1.0f, 0.0f, 0.0f));  // the same UID
        Place(shop, "shop", Vector3(0.0f, 1.0f, 0.0f));
        for (IEngineBuildable* buildable : std::vector<IEngineBuildable*>{&self, &near, &far, &twin, &shop})
            SimulationEngine::AddNewEngineBuildable(buildable);
    }
    EngineCheckInDesk self;
    EngineSecurityGate near;
    EngineBoardingDesk far;
    EnginePoliceControl twin;
    EngineShop shop;
};

// The near desk is 2 away, so its weight is 6 / 4 = 1.5. The far one gets 6 / 64 = 0.094, which is
// under the limit of 0.1. The twin stands closest of all, yet is left out because its UID equals
// that of the desk itself.
TEST(QueueNeighbours, AreOtherDesksWithinReachWeightedSixOverTheSquaredDistance) {
    Neighbourhood world;
    // Null stands for "not set up yet", which differs from a list without neighbours.
    EXPECT_EQ(world.self.OtherEquipmentsDensityCoefficient(), nullptr);
    world.self.SetupForSimulation();
    world.self.SetupForSimulation();  // set up again: the same weights, once
    const DensityCoefficients* weights = world.self.OtherEquipmentsDensityCoefficient();
    ASSERT_NE(weights, nullptr);
    ASSERT_EQ(weights->size(), 1u) << "the far desk (d² = 64), the same UID and the shop are not neighbours";
    EXPECT_EQ((*weights)[0].first, static_cast<IEngineEquipmentWithQueue*>(&world.near));
    EXPECT_FLOAT_EQ((*weights)[0].second, 1.5f);

    // A shop's neighbours are desks too: self (d² = 1), near (d² = 5), twin (d² = 2); not the far one.
    world.shop.SetupForSimulation();
    // Height counts for this distance, unlike for the walks: the shop is directly above self, so
    // d² = 1 and the weight is 6. The far desk has d² = 65 and drops out. Both desks with the UID
    // "self" count, since neither shares the shop's.
    ASSERT_EQ(world.shop.OtherEquipmentsDensityCoefficient()->size(), 3u);
    EXPECT_FLOAT_EQ(world.shop.OtherEquipmentsDensityCoefficient()->at(0).second, 6.0f);
}

// The limit itself is excluded: 6 / 59.9 is about 0.1002 and stays, while 6 / 60 = 0.1 becomes 0.
// A weight of 0 means that the desk is no neighbour.
TEST(QueueNeighbours, WeightsKeepOnlyFiniteWeightsAboveATenth) {
    EXPECT_FLOAT_EQ(queued_equipment::NeighbourWeight(4.0f), 1.5f);
    EXPECT_GT(queued_equipment::NeighbourWeight(59.9f), 0.1f);
    EXPECT_EQ(queued_equipment::NeighbourWeight(60.0f), 0.0f);
    EXPECT_EQ(queued_equipment::NeighbourWeight(0.0f), 0.0f) << "two desks on one spot have no finite weight";
}

struct QueueCase {
    const char* name;
    int64_t lastFreedAfterT;  // lastFreedTime − t; no last freed time when lastFreedUnset
    bool lastFreedUnset;
    int32_t averageProcessTime;
    int32_t queue;
};

class QueueEstimate : public ::testing::TestWithParam<QueueCase> {};

// The last freed time is when the desk will have served its queue, so the seconds from t until
// then, divided by the process time, give the people waiting. Exact halves go to the even number:
// 100 / 40 = 2.5 gives 2, but 140 / 40 = 3.5 gives 4.
TEST_P(QueueEstimate, IsTheWaitLeftOverTheProcessTimeRoundedHalfToEven) {
    const QueueCase& c = GetParam();
    const int64_t t = 50'000;
    EXPECT_EQ(queued_equipment::QueueFromWaitingTime(c.lastFreedUnset ? 0 : t + c.lastFreedAfterT, t, c.averageProcessTime), c.queue);
}

// A time already past gives 0 and not a negative queue. The process time counts as at least 1 s,
// so 3 / 1 = 3. A wait of 2^50 s needs the 64-bit difference and is then held at the int32_t
// maximum.
INSTANTIATE_TEST_SUITE_P(Cases, QueueEstimate,
                         ::testing::Values(QueueCase{"NeverFreed", 100, true, 40, 0}, QueueCase{"TwoAndAHalfToTwo", 100, false, 40, 2},
                                           QueueCase{"ThreeAndAHalfToFour", 140, false, 40, 4},
                                           QueueCase{"FreedBeforeT", -400, false, 40, 0},
                                           QueueCase{"ZeroProcessTimeCountsOneSecond", 3, false, 0, 3},
                                           QueueCase{"HugeWaitSaturates", int64_t{1} << 50, false, 1, std::numeric_limits<int32_t>::max()}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every desk serves in 60 s at one position on its waiting point: a queue of n ends n minutes on.
TEST(QueueDensity, IsOwnQueuePlusWeightedNeighbourQueuesEachCappedTimesTheDelta) {
    Neighbourhood world;
    const int64_t t = 10'000;
    // The process time is the divisor of the queue estimate, so it must be known before any
    // density is asked for.
    for (IEngineEquipmentWithQueue* desk : std::vector<IEngineEquipmentWithQueue*>{&world.self, &world.near, &world.far}) desk->SetAverageValues();
    ASSERT_EQ(world.self.AverageProcessWithoutEntryPointTime(), 60);
    // The leading 1 of the formula remains even with no queue and no neighbours: (1 + 0) × the
    // default factor 1 = 1.
    EXPECT_EQ(world.self.GetDensityFromWaitingTime(t), 1) << "no neighbour map before the set-up";

    world.self.SetupForSimulation();
    world.self.SetLastFreedTime(t + 10 * 60);
    world.near.SetLastFreedTime(t + 2 * 60);
    // A queue of 20 at the far desk would change the result if that desk counted; the expected
    // values below show that it does not.
    world.far.SetLastFreedTime(t + 20 * 60);
    EXPECT_EQ(world.self.GetQueueFromWaitingTime(t), 10);
    EXPECT_EQ(world.self.GetDensityFromWaitingTime(t, 0.5f), 7);  // (1 + 10 + 1.5 × 2) × 0.5
    // Without a second argument the density takes the shared factor, so the same 7 must come out
    // as with an explicit 0.5.
    QueueEstimateSettings::SetDensitySimulationDelta(0.5f);
    EXPECT_EQ(world.self.GetDensityFromWaitingTime(t), 7);

    // Queues of 30 and 40 are both cut to 25. The cut comes before the weight: the neighbour adds
    // 1.5 × 25 = 37.5, not 25.
    world.self.SetLastFreedTime(t + 30 * 60);
    world.near.SetLastFreedTime(t + 40 * 60);
    EXPECT_EQ(world.self.GetDensityFromWaitingTime(t, 1.0f), 64);  // 1 + 25 + 1.5 × 25 = 63.5 -> 64
}

// The cap belongs to the density alone. The queue estimate still reports 1800 / 60 = 30, while the
// density uses 25 and adds its 1 before scaling and rounding.
TEST(QueueDensity, AQueueOfThirtyWithoutNeighboursCountsTwentyFive) {
    QueueEstimateSettings::SetPassengerSpeedRange(2.0f, 2.0f);
    EngineCheckInDesk desk;
    Place(desk, "alone", Vector3());
    SimulationEngine::AddNewEngineBuildable(&desk);
    desk.SetupForSimulation();
    desk.SetLastFreedTime(1000 + 30 * 60);
    EXPECT_EQ(desk.GetQueueFromWaitingTime(1000), 30);
    EXPECT_EQ(desk.GetDensityFromWaitingTime(1000, 1.3f), 34);  // 26 × 1.3 = 33.8
}

TEST(QueuedEquipmentReset, EmptiesTheQueueAndFreesEveryPosition) {
    EngineCheckInDesk desk;
    Place(desk, "desk", Vector3(), {ActionPointAt(1, 0, 0), ActionPointAt(2, 0, 0)});
    Passengers p;
    desk.AddCurrentPassenger(p[0]);
    desk.AddWaitingPassenger(p[0]);
    // The second position is the occupied one, so freeing just the first would be noticed.
    desk.ActionPoints()[1].SetIsOccupied(true);
    desk.SetIsCurrentlyUsed(true);
    desk.SetLastFreedTime(500);
    desk.Reset();
    EXPECT_TRUE(desk.CurrentPassengers().empty());
    EXPECT_TRUE(desk.WaitingPassengers().empty());
    EXPECT_FALSE(desk.ActionPoints()[1].IsOccupied());
    EXPECT_FALSE(desk.IsCurrentlyUsed().Value());
    // Zero is the value for "never freed", from which the queue estimate gives 0.
    EXPECT_EQ(desk.GetLastFreedTime(), 0);
}

// Runs the same checks for one desk class. The registry comparisons expect exactly this desk, so
// the list of its kind must be empty on entry.
template <class Desk>
void ExpectDeskKind(EngineBuildableKind kind, const char* typeName, FinancialOperationId costId,
                    std::vector<Desk*> (*registryList)()) {
    testing::DeskSpeed speed(6.0f);
    Desk desk;
    desk.SetInfo(speed.info.get());
    desk.SetUID(typeName);
    desk.InitializeUpgrades([](int32_t) {});
    SimulationEngine::AddNewEngineBuildable(&desk);
    EXPECT_EQ(desk.Kind(), kind);
    EXPECT_EQ(desk.TypeName(), typeName);
    EXPECT_EQ(desk.GetDailyCostId(), costId);
    EXPECT_EQ(desk.UpgradeDailyCosts(), 15) << "the bought speed level's additional daily cost";
    EXPECT_EQ(registryList(), std::vector<Desk*>{&desk});
    EXPECT_EQ(desk.GetListOfSameEngineEquipments(), std::vector<IEngineBuildable*>{&desk});
    // The registry holds a pointer to this local desk, so it has to be taken out before the
    // function returns. The checks above are EXPECT and not ASSERT, so a failed one still reaches
    // this line.
    SimulationEngine::RemoveEquipment(&desk);
}

TEST(DeskKinds, EachIsFiledInItsListAndPaysUnderItsLedgerId) {
    ExpectDeskKind<EngineCheckInDesk>(EngineBuildableKind::CheckInDesk, "EngineCheckInDesk", FinancialOperationId::CheckInDeskCosts,
                                      &SimulationEngine::EngineCheckInDesks);
    ExpectDeskKind<EngineSecurityGate>(EngineBuildableKind::SecurityGate, "EngineSecurityGate", FinancialOperationId::SecurityGateCosts,
                                       &SimulationEngine::EngineSecurityGates);
    ExpectDeskKind<EnginePoliceControl>(EngineBuildableKind::PoliceControl, "EnginePoliceControl",
                                        FinancialOperationId::PoliceControlCosts, &SimulationEngine::EnginePoliceControls);
    ExpectDeskKind<EngineBoardingDesk>(EngineBuildableKind::BoardingDesk, "EngineBoardingDesk", FinancialOperationId::BoardingDeskCosts,
                                       &SimulationEngine::EngineBoardingDesks);
}

// The entrance refuses the general registration with an exception, and the empty list afterwards
// shows that it was not added before the throw. It is put into the list of entrances directly
// instead.
TEST(TerminalEntry, IsListedAmongTheEntrancesOnlyAndCostsNothing) {
    EngineEntry entry(Vector3(3.0f, 0.0f, 4.0f), engine::Quaternion());
    EXPECT_THROW(SimulationEngine::AddNewEngineBuildable(&entry), std::logic_error);
    EXPECT_TRUE(SimulationEngine::EngineBuildables().empty());
    SimulationEngine::EngineEntries().push_back(&entry);
    EXPECT_EQ(entry.GetListOfSameEngineEquipments(), std::vector<IEngineBuildable*>{&entry});
    EXPECT_EQ(entry.Position(), Vector3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(entry.UpgradeDailyCosts(), 0);
    EXPECT_EQ(entry.TotalDailyCost(), 0);
    // An entrance has no ledger entry, so asking for its cost id throws, although its costs can be
    // read and are 0.
    EXPECT_THROW((void)entry.GetDailyCostId(), std::out_of_range);
}

// The first two checks read the defaults, speed 0 and factor 1, and therefore need settings
// untouched by other tests.
TEST(QueueEstimateSettingsTest, RefuseSpeedsAndFactorsThatCannotDivideOrScale) {
    EXPECT_EQ(QueueEstimateSettings::AveragePassengerSpeed(), 0.0f);
    EXPECT_EQ(QueueEstimateSettings::DensitySimulationDelta(), 1.0f);
    EXPECT_THROW(QueueEstimateSettings::SetPassengerSpeedRange(0.0f, 2.0f), std::invalid_argument);
    EXPECT_THROW(QueueEstimateSettings::SetPassengerSpeedRange(3.0f, 2.0f), std::invalid_argument);
    EXPECT_THROW(QueueEstimateSettings::SetPassengerSpeedRange(1.0f, std::numeric_limits<float>::infinity()), std::invalid_argument);
    EXPECT_THROW(QueueEstimateSettings::SetDensitySimulationDelta(-0.1f), std::invalid_argument);
    // NaN compares false with every number, so a plain test for "below zero" would let it through;
    // it has to be refused explicitly.
    EXPECT_THROW(QueueEstimateSettings::SetDensitySimulationDelta(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    // A valid range is still accepted after the refusals and replaces the default: (1 + 2) / 2 =
    // 1.5.
    QueueEstimateSettings::SetPassengerSpeedRange(1.0f, 2.0f);
    EXPECT_FLOAT_EQ(QueueEstimateSettings::AveragePassengerSpeed(), 1.5f);
}

}  // namespace
}  // namespace airport
