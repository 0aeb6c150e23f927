// What the desks do to a passenger's satisfaction: live speed and density, the offline speed and
// density, hygiene, the counting of passengers around a point and the release of the record.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/data/config/PaxServiceConfig.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/simulation/equipment/EngineBoardingDesk.h"
#include "game/simulation/passengers/PassengerProcessInEquipmentWithQueue.h"
#include "game/simulation/passengers/support/EnginePassengerTestAccess.h"
#include "game/simulation/support/FixtureTerminal.h"

namespace airport {
namespace {

using engine::Vector3;
using testing::FixtureTerminal;
using ProcessStatus = EquipmentProcessStatus;
using Access = EnginePassengerTestAccess;

TEST(PassengersAround, CountsHorizontallyWithinTheRadiusIncludingTheAsker) {
    FixtureTerminal terminal;
    PAXFlight& flight = terminal.NewFlight("F");
    EnginePassenger& asker = terminal.Spawn(flight, 0, false);
    asker.SetPosition({0, 0, 0});
    // The last two points fall just outside: 3.01 along one axis, and (2.2, 2.2), which is within
    // 3 on each axis but 3.11 away on the diagonal. A square test instead of a circular one would
    // count it and give 5.
    const std::vector<Vector3> others = {{3, 0, 0}, {0, 50, -3}, {2, 0, 2}, {3.01f, 0, 0}, {2.2f, 0, 2.2f}};
    for (size_t i = 0; i < others.size(); ++i) terminal.Spawn(flight, static_cast<int32_t>(i + 1), false).SetPosition(others[i]);
    // Within 3: the asker, (3,0,0), (0,50,-3) whatever its height, (2,0,2) at 2.83.
    EXPECT_EQ(SimulationEngine::PassengersCountAroundPosition(asker.Position(), 3), 4);
    // The limit is inclusive, so a radius of 0 still finds a passenger standing exactly on the
    // point.
    EXPECT_EQ(SimulationEngine::PassengersCountAroundPosition(asker.Position(), 0), 1);
    EXPECT_EQ(SimulationEngine::PassengersCountAroundPosition({100, 0, 100}, 3), 0);
    // A negative radius has to be refused before it is squared: (-1) * (-1) is 1, and a bare
    // comparison of squares would find the asker.
    EXPECT_EQ(SimulationEngine::PassengersCountAroundPosition(asker.Position(), -1), 0);
}

// Several questions at one moment share an index of the positions: each gives what a scan of
// every passenger gives, also on cell borders, for positions off the grid, and after a move.
TEST(PassengersAround, RepeatedQuestionsAtOneMomentCountAsAScanDoes) {
    FixtureTerminal terminal;
    PAXFlight& flight = terminal.NewFlight("F");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Chosen for the edges of radius 3: -3.0001 is just out, 2.9999 just in, and (2.12132,
    // 2.12132) has a squared distance of about 8.999997, barely inside 9. The huge, NaN and
    // negative zero coordinates check that converting a position to a cell neither loses a
    // passenger nor invents one.
    const std::vector<Vector3> positions = {{0, 0, 0},     {3, 0, 0},      {-3, 0, 0},  {0, 0, 3},        {0, 0, -3.0001f}, {2.9999f, 0, 0},
                                            {6, 0, 6},     {-5.5f, 0, 2},  {1e12f, 0, 0}, {nan, 0, 0},    {-0.0f, 0, -0.0f}, {2.12132f, 0, 2.12132f},
                                            {9, 0, -2.5f}, {4.5f, 0, 4.5f}};
    std::vector<EnginePassenger*> spawned;
    for (size_t i = 0; i < positions.size(); ++i) {
        spawned.push_back(&terminal.Spawn(flight, static_cast<int32_t>(i), false));
        spawned.back()->SetPosition(positions[i]);
    }
    // The reference answer, kept free of any index. Each comparison with NaN is false, so a
    // passenger at NaN is never counted and a question asked from NaN gives 0. It has no guard for
    // negative radii, so only radii from 0 up may be passed to it.
    auto scan = [&](Vector3 at, int32_t radius) {
        int32_t count = 0;
        const float limit = static_cast<float>(radius) * static_cast<float>(radius);
        for (EnginePassenger* p : spawned) {
            const float dx = p->Position().x - at.x, dz = p->Position().z - at.z;
            if (dx * dx + dz * dz <= limit) ++count;
        }
        return count;
    };
    const std::vector<Vector3> questions = {{0, 0, 0}, {3, 0, 3}, {-3, 0, 0}, {6, 0, 3}, {1e12f, 0, 0}, {nan, 0, 0}, {4.5f, 0, 1.5f}};
    for (int32_t radius : {0, 1, 3, 4}) {
        // The second round repeats the questions with nothing moved, so answers taken from an
        // index that is already built are compared too, not just the first ones.
        for (int round = 0; round < 2; ++round)
            for (Vector3 at : questions)
                EXPECT_EQ(SimulationEngine::PassengersCountAroundPosition(at, radius), scan(at, radius)) << at.x << "," << at.z << " r" << radius;
        // A move between questions is seen by the next one.
        spawned[1]->SetPosition({0.5f, 0, 0.5f});
        // The passenger went from (3,0,0) to (0.5,0,0.5), about 0.71 from the origin. For radius 1
        // it therefore enters the count, and an index kept from before the move would be one
        // short.
        EXPECT_EQ(SimulationEngine::PassengersCountAroundPosition({0, 0, 0}, radius), scan({0, 0, 0}, radius));
        // Put back so that the next radius starts from the same layout.
        spawned[1]->SetPosition({3, 0, 0});
    }
    // So is a passenger leaving the world.
    EXPECT_EQ(SimulationEngine::PassengersCountAroundPosition({0, 0, 0}, 3), scan({0, 0, 0}, 3));
    SimulationEngine::RemovePassenger(spawned[0]);
    // The scan walks this vector, so the removed passenger has to leave it as well, or the
    // reference would count one too many.
    spawned.erase(spawned.begin());
    EXPECT_EQ(SimulationEngine::PassengersCountAroundPosition({0, 0, 0}, 3), scan({0, 0, 0}, 3));
    // Asked again with nothing changed in between, so that the repeated question is checked after
    // a removal as well as the first one.
    EXPECT_EQ(SimulationEngine::PassengersCountAroundPosition({0, 0, 0}, 3), scan({0, 0, 0}, 3));
}

TEST(LiveDensity, MeasuredSecondsToDensityCheckAfterJoiningTheQueueInTheDeskThenInProgress) {
    FixtureTerminal terminal;  // check after 30 s within 3 units; check-in expects 4 (best) to 12 (worst)
    // Closed before the passenger is spawned, so that desk B is out of the choice from the start
    // and the test deals with desk A alone.
    terminal.checkInB.Closed().SetValue(true);
    PAXFlight& flight = terminal.NewFlight("F");
    EnginePassenger& p = terminal.Spawn(flight, 0);
    // One step made by hand puts the passenger into the queue of desk A, and the 30 seconds to the
    // density check run from here.
    PassengerProcessInEquipmentWithQueue::EquipmentProcess(p, terminal.checkInA, p.CheckInProcessStatus(), 0.0f, {});
    // Placed after the queue step so that the crowd measured later is the one laid out here.
    p.SetPosition({14, 0, -3});
    // The neighbours stand 0.3 to 2.1 units away along z, all within the radius of 3. Seven of
    // them and the passenger itself make the 8 expected below.
    for (int i = 1; i <= 7; ++i) terminal.Spawn(flight, i, false).SetPosition({14, 0, -3.0f + static_cast<float>(i) * 0.3f});
    // One second short of the check, to pin down that it does not come early.
    terminal.Advance(29);
    EXPECT_EQ(p.Satisfaction()->AreaDensitySatisfaction().Count(), 0);
    terminal.Advance(1);
    ASSERT_TRUE(p.Satisfaction()->AreaDensitySatisfaction().ContainsKey(Area::CheckIn));
    const auto& [count, satisfaction] = p.Satisfaction()->AreaDensitySatisfaction()[Area::CheckIn];
    EXPECT_EQ(count, 8);
    // Half way between best and worst: (12 - 8) / (12 - 4) = 0.5.
    EXPECT_FLOAT_EQ(satisfaction, 0.5f);
    terminal.Advance(600);
    EXPECT_EQ(p.Satisfaction()->AreaDensitySatisfaction().Count(), 1) << "once";
}

TEST(LiveDensity, NothingAtPoliceControl) {
    FixtureTerminal terminal;
    EnginePassenger& p = terminal.Spawn(terminal.NewFlight("F"), 0, false);
    // A process under way at police control, so that the missing density record comes from the
    // area and not from an idle passenger.
    Access::SetPoliceControl(p, ProcessStatus::GoingToWaitingPoint);
    p.SetDensitySatisfaction();
    EXPECT_EQ(p.Satisfaction()->AreaDensitySatisfaction().Count(), 0);
    // Five minutes is the best value of the 5..20 range, hence 1.0. The speed record shows that
    // the area is rated, just not for density.
    Access::SetStay(p, Area::PoliceControl, 100, 100 + 5 * 60);
    p.UpdateSatisfaction();
    ASSERT_TRUE(p.Satisfaction()->AreaSpeedSatisfaction().ContainsKey(Area::PoliceControl));
    EXPECT_FLOAT_EQ(p.Satisfaction()->AreaSpeedSatisfaction()[Area::PoliceControl].second, 1.0f);
}

TEST(LiveSpeed, AreaTimeAndDeskStatisticsOfTheDeskInProgress) {
    // Speed expectations of the default airline: check-in 10..30, security 5..20, boarding 5..15,
    // police control 5..20 minutes.
    struct Case {
        // The satisfactions follow from the ranges above: check-in (30 - 20) / (30 - 10) = 0.5,
        // security 0 minutes is better than the best 5 and gives 1, boarding (15 - 10) / (15 - 5)
        // = 0.5, and police control at its worst of 20 gives 0.
        Area area;
        int64_t stay;
        float satisfaction;
        bool deskRecords;
    };
    for (const Case& c : {Case{Area::CheckIn, 20 * 60, 0.5f, true}, Case{Area::Security, 0, 1.0f, true},
                          Case{Area::Boarding, 10 * 60, 0.5f, false}, Case{Area::PoliceControl, 20 * 60, 0.0f, true}}) {
        SCOPED_TRACE(static_cast<int>(c.area));
        FixtureTerminal terminal;
        EngineBoardingDesk boarding;
        boarding.SetInfo(&terminal.DeskInfo());
        EnginePoliceControl police;
        police.SetInfo(&terminal.DeskInfo());
        EnginePassenger& p = terminal.Spawn(terminal.NewFlight("F"), 0, false);
        // All four desks are attached in every case, so a wait credited to the wrong desk shows up
        // in the list comparisons at the end.
        p.SetEngineCheckInDesk(&terminal.checkInA);
        p.SetEngineSecurityGate(&terminal.security);
        p.SetEngineBoardingDesk(&boarding);
        p.SetEnginePoliceControl(&police);
        // UpdateSatisfaction takes no area, so the process status set here is what tells it which
        // desk is being used. Only one is set in each case.
        switch (c.area) {
            case Area::CheckIn: Access::SetCheckIn(p, ProcessStatus::GoingToExitPoint); break;
            case Area::Security: Access::SetSecurity(p, ProcessStatus::InProgress); break;
            case Area::Boarding: Access::SetBoarding(p, ProcessStatus::GoingToExitPoint); break;
            default: Access::SetPoliceControl(p, ProcessStatus::GoingToExitPoint); break;
        }
        // Entry and exit times in seconds. Only their difference matters to the results below.
        Access::SetStay(p, c.area, 1000, 1000 + c.stay);
        p.UpdateSatisfaction();
        ASSERT_TRUE(p.Satisfaction()->AreaSpeedSatisfaction().ContainsKey(c.area));
        EXPECT_EQ(p.Satisfaction()->AreaSpeedSatisfaction()[c.area].first, c.stay);
        EXPECT_FLOAT_EQ(p.Satisfaction()->AreaSpeedSatisfaction()[c.area].second, c.satisfaction);
        // The passenger keeps a stay of 0; the desk rates only real waits.
        const std::vector<float> none;
        // Desks keep minutes as floats, so 1200 s becomes 20. The vectors are compared exactly,
        // which is why the division is done in double and narrowed once at the end.
        const std::vector<float> recorded = c.stay > 0 ? std::vector<float>{static_cast<float>(static_cast<double>(c.stay) / 60.0)} : none;
        EXPECT_EQ(terminal.checkInA.LowCostWaitingTimes(), c.area == Area::CheckIn ? recorded : none);
        EXPECT_EQ(terminal.security.LowCostWaitingTimes(), c.area == Area::Security ? recorded : none);
        EXPECT_EQ(police.LowCostWaitingTimes(), c.area == Area::PoliceControl ? recorded : none);
        EXPECT_TRUE(boarding.LowCostWaitingTimes().empty()) << "a live boarding exit leaves the desk's statistics alone";
    }
}

TEST(LiveSpeed, WaitsAreRecordedUnderTheAirlinesSubsidiaryAndAZeroOrNegativeOneIsRefused) {
    FixtureTerminal terminal([](testing::TestPack& pack) {
        // The edit belongs to building the terminal, so the airline already has the other
        // subsidiary type when the passenger is spawned.
        pack.Edit("airlines/airline_horizon.json", [](nlohmann::json& j) { j["subsidiaryType"] = "International"; });
    });
    EnginePassenger& p = terminal.Spawn(terminal.NewFlight("F"), 0, false);
    // 90 seconds, kept as 1.5 minutes. It is the only one of these four calls that may leave a
    // trace.
    p.UpdateEquipmentWaitingTime(&terminal.checkInA, 90);
    p.UpdateEquipmentWaitingTime(&terminal.checkInA, 0);
    p.UpdateEquipmentWaitingTime(&terminal.checkInA, -1);
    // Without a desk the call has to return quietly. The cast gives the null pointer the type of a
    // check-in desk.
    p.UpdateEquipmentWaitingTime(static_cast<EngineCheckInDesk*>(nullptr), 30);
    EXPECT_EQ(terminal.checkInA.InternationalWaitingTimes(), (std::vector<float>{1.5f}));
    // The other list stays empty, so the wait is filed under one subsidiary type and not under
    // both.
    EXPECT_TRUE(terminal.checkInA.LowCostWaitingTimes().empty());
}

TEST(OfflineSpeed, StayTimesTheDeltaRoundedHalfToEvenAndEveryDeskRecords) {
    struct Case {
        Area area;
        int64_t stay;
        int64_t waitingTime;
    };
    // With a delta of 1.5 the odd stays land on a half: 101 gives 151.5 and goes up to 152, 99
    // gives 148.5 and goes down to 148. Rounding halves away from zero would give 149 for the
    // second. 600 gives 900 with no rounding.
    for (const Case& c : {Case{Area::CheckIn, 101, 152}, Case{Area::CheckIn, 99, 148}, Case{Area::Boarding, 101, 152},
                          Case{Area::PoliceControl, 0, 0}, Case{Area::Security, 600, 900}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.area)) + " " + std::to_string(c.stay));
        FixtureTerminal terminal([](testing::TestPack& pack) {
            pack.Edit("PaxSatisfactionConfig.json", [](nlohmann::json& j) { j["speedSimulationDelta"] = 1.5; });
        });
        EngineBoardingDesk boarding;
        boarding.SetInfo(&terminal.DeskInfo());
        EnginePoliceControl police;
        police.SetInfo(&terminal.DeskInfo());
        EnginePassenger& p = terminal.Spawn(terminal.NewFlight("F"), 0, false);
        p.SetEngineCheckInDesk(&terminal.checkInA);
        p.SetEngineSecurityGate(&terminal.security);
        p.SetEngineBoardingDesk(&boarding);
        p.SetEnginePoliceControl(&police);
        Access::SetStay(p, c.area, 5000, 5000 + c.stay);
        // Unlike the live update, the area is passed in, so no process status has to be set first.
        p.SimulationSetSpeedSatisfaction(c.area);
        ASSERT_TRUE(p.Satisfaction()->AreaSpeedSatisfaction().ContainsKey(c.area));
        EXPECT_EQ(p.Satisfaction()->AreaSpeedSatisfaction()[c.area].first, c.waitingTime);
        // The lists of all four desks are joined, so one expected entry also means that no second
        // desk recorded the same wait. Boarding is among them: offline it does record.
        std::vector<float> all;
        for (const auto* list : {&terminal.checkInA.LowCostWaitingTimes(), &terminal.security.LowCostWaitingTimes(),
                                 &boarding.LowCostWaitingTimes(), &police.LowCostWaitingTimes()})
            all.insert(all.end(), list->begin(), list->end());
        if (c.waitingTime > 0)
            EXPECT_EQ(all, std::vector<float>{static_cast<float>(static_cast<double>(c.waitingTime) / 60.0)});
        else
            EXPECT_TRUE(all.empty()) << "the passenger keeps its wait of 0, the desk does not rate it";
    }
}

TEST(OfflineSpeed, OtherAreasCountNoWaitAndTouchNoDesk) {
    FixtureTerminal terminal([](testing::TestPack& pack) {
        pack.Edit("airlines/pax_satisfaction/pax_satisfaction_default.json", [](nlohmann::json& j) {
            // Gives the gate a speed range, so that there is something to rate its wait against.
            j["terminalRequestedSpeedPerArea"].push_back({{"area", "Gate"}, {"best", 5}, {"worst", 15}});
        });
    });
    EnginePassenger& p = terminal.Spawn(terminal.NewFlight("F"), 0, false);
    p.SimulationSetSpeedSatisfaction(Area::Gate);
    ASSERT_TRUE(p.Satisfaction()->AreaSpeedSatisfaction().ContainsKey(Area::Gate));
    // No stay and no desk were set. The wait is taken as 0, which is better than the best of 5
    // minutes and so rates 1.0.
    EXPECT_EQ(p.Satisfaction()->AreaSpeedSatisfaction()[Area::Gate].first, 0);
    EXPECT_FLOAT_EQ(p.Satisfaction()->AreaSpeedSatisfaction()[Area::Gate].second, 1.0f);
}

TEST(OfflineDensity, TheDesksEstimateAtTheEntryTime) {
    FixtureTerminal terminal;
    EnginePassenger& p = terminal.Spawn(terminal.NewFlight("F"), 0, false);
    // Only the check-in desk is attached. The police control is left out on purpose for the last
    // step of the test.
    p.SetEngineCheckInDesk(&terminal.checkInA);
    // Without neighbour weights the estimate is 1 (only the passenger).
    p.SimulationSetDensitySatisfaction(Area::CheckIn);
    ASSERT_TRUE(p.Satisfaction()->AreaDensitySatisfaction().ContainsKey(Area::CheckIn));
    EXPECT_EQ(p.Satisfaction()->AreaDensitySatisfaction()[Area::CheckIn].first, 1);
    // A density of 1 is below the best value of 4, so the rating is capped at 1.
    EXPECT_FLOAT_EQ(p.Satisfaction()->AreaDensitySatisfaction()[Area::CheckIn].second, 1.0f);
    // No police control given: reported, nothing recorded.
    p.SimulationSetDensitySatisfaction(Area::PoliceControl);
    EXPECT_FALSE(p.Satisfaction()->AreaDensitySatisfaction().ContainsKey(Area::PoliceControl));
}

TEST(Hygiene, TheTerminalsOverallHygieneTimesTheConfiguredShareOfServicePoints) {
    // The default airline: hygiene ratio 0.2 of 40 service points.
    struct Case {
        int32_t total;
        int32_t solved;
        float hygiene;
        int32_t score;
    };
    // The score is hygiene times 8 (0.2 of 40), with halves rounded to even: 5/16 gives 2.5 and
    // goes to 2, 7/16 gives 3.5 and goes to 4. With no dirtiness at all the ratio counts as 1
    // instead of dividing by zero.
    for (const Case& c : {Case{0, 0, 1.0f, 8}, Case{4, 1, 0.25f, 2}, Case{16, 5, 0.3125f, 2}, Case{16, 7, 0.4375f, 4}, Case{10, 0, 0.0f, 0}}) {
        SCOPED_TRACE(std::to_string(c.solved) + "/" + std::to_string(c.total));
        FixtureTerminal terminal;
        terminal.Holder().SetDirtiness(c.total, c.solved);
        EXPECT_FLOAT_EQ(terminal.Holder().GetOverallHygiene(), c.hygiene);
        EnginePassenger& p = terminal.Spawn(terminal.NewFlight("F"), 0, false);
        // Taken after the spawn, so events already in the history do not matter. The same number
        // is then the index of the event added next.
        const int before = p.Satisfaction()->EventsHistory().Count();
        p.SetHygieneSatisfaction();
        ASSERT_EQ(p.Satisfaction()->EventsHistory().Count(), before + 1);
        // The cast is to a reference, so an event of another type throws and fails the test
        // instead of being read wrongly.
        const auto& event = dynamic_cast<const PAXSatisfactionEventService&>(*p.Satisfaction()->EventsHistory()[before]);
        EXPECT_EQ(event.Event, PAXSatisfactionEvent::SatisfactionEvent::HygieneResult);
        EXPECT_EQ(event.PaxService->Id(), PaxServiceConfig::kHygieneServiceId);
        EXPECT_TRUE(event.BuildableId.empty());
        EXPECT_FLOAT_EQ(event.Value, c.hygiene);
        EXPECT_EQ(p.Satisfaction()->HygieneScore(), c.score);
    }
}

TEST(Hygiene, NoEventWithoutAHygieneExpectationOrWithARatioOfZero) {
    // Both ways of having no hygiene share are run: the expectation is missing, or it is there
    // with a ratio of 0.
    for (bool removed : {true, false}) {
        FixtureTerminal terminal([removed](testing::TestPack& pack) {
            pack.Edit("airlines/pax_satisfaction/pax_satisfaction_default.json", [removed](nlohmann::json& j) {
                auto& list = j["expectations"];
                for (auto it = list.begin(); it != list.end(); ++it)
                    if ((*it)["paxService"] == "hygiene_pax_service") {
                        if (removed)
                            list.erase(it);
                        else
                            (*it)["ratio"] = 0;
                        // Needed after the erase, which invalidates the iterator the loop would go
                        // on with.
                        break;
                    }
            });
        });
        EnginePassenger& p = terminal.Spawn(terminal.NewFlight("F"), 0, false);
        const int before = p.Satisfaction()->EventsHistory().Count();
        p.SetHygieneSatisfaction();
        EXPECT_EQ(p.Satisfaction()->EventsHistory().Count(), before);
        // The score is absent, which is not the same as a score of 0 for a filthy terminal.
        EXPECT_FALSE(p.Satisfaction()->HygieneScore().has_value());
    }
}

TEST(Hygiene, DirtinessPairsOutsideTheInvariantAreRefused) {
    FixtureTerminal terminal;
    // A valid pair first, so that the refused calls have something they could damage.
    terminal.Holder().SetDirtiness(5, 2);
    EXPECT_THROW(terminal.Holder().SetDirtiness(5, 6), std::invalid_argument);
    EXPECT_THROW(terminal.Holder().SetDirtiness(5, -1), std::invalid_argument);
    // The total is still 5, so a refused call does not lose the pair set before it.
    EXPECT_EQ(terminal.Holder().TotalDirtiness().Value(), 5);
    terminal.Holder().ResetDirtiness();
    EXPECT_FLOAT_EQ(terminal.Holder().GetOverallHygiene(), 1.0f);
}

TEST(Release, TheOfflineRunDropsTheRecordAndItsPendingDensityCheck) {
    FixtureTerminal terminal;
    terminal.checkInB.Closed().SetValue(true);
    EnginePassenger& p = terminal.Spawn(terminal.NewFlight("F"), 0);
    // Joining the queue is what leaves a density check pending when the record is dropped.
    PassengerProcessInEquipmentWithQueue::EquipmentProcess(p, terminal.checkInA, p.CheckInProcessStatus(), 0.0f, {});
    p.SimulationFlightProcessed();
    EXPECT_EQ(p.Satisfaction(), nullptr);
    terminal.Advance(3600);  // neither the density check nor the delay warning finds a record
    // These calls may still arrive after the release, so each has to cope with a passenger whose
    // satisfaction is null.
    p.UpdateSatisfaction();
    p.SetHygieneSatisfaction();
    p.SimulationSetSpeedSatisfaction(Area::CheckIn);
}

}  // namespace
}  // namespace airport
