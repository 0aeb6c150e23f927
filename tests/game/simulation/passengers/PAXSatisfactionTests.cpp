// The passenger's satisfaction record: its mode, its expectations and pre-rolled wanted services,
// its events and thoughts, and its points.
#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "engine/ScriptableObject.h"
#include "game/data/core/GameData.h"
#include "game/data/config/AirlinePaxSatisfaction.h"
#include "game/data/config/PaxServiceConfig.h"
#include "game/simulation/passengers/PAXSatisfaction.h"

namespace airport {

// Writes the configuration's fields directly, so a test can state exact ratios, roll counts and
// limits without going through JSON. It sits outside the unnamed namespace below, which makes it
// one named type, airport::AirlinePaxSatisfactionTestAccess.
struct AirlinePaxSatisfactionTestAccess {
    // Appends a copy of the expectation, so calls add up and keep their order. The service is
    // passed as a plain pointer and stays owned by Services, which therefore has to outlive the
    // configuration and the records made from it.
    static void AddExpectation(AirlinePaxSatisfaction& c, PaxServiceConfig* service, float ratio, int32_t rolls) {
        AirlinePaxSatisfactionServiceExpectation e;
        e._paxService = service;
        e._ratio = ratio;
        e._maximumRolls = rolls;
        c._expectations.push_back(e);
    }
    // Watch the argument order: the last three floats are pathfinding, speed and density. Swapping
    // two of them still compiles and shows up only as wrong ratios in the record.
    static void Set(AirlinePaxSatisfaction& c, int32_t pointsServices, int32_t pointsTerminal, float variance,
                    int32_t sameInARow, float pathfinding, float speed, float density) {
        c._pointsServices = pointsServices;
        c._pointsTerminal = pointsTerminal;
        c._expectationsVariance = variance;
        c._maximumSameRollsInARow = sameInARow;
        c._terminalPathfindingRatio = pathfinding;
        c._terminalSpeedRatio = speed;
        c._terminalDensityRatio = density;
    }
};

namespace {

using SatisfactionKind = PAXSatisfactionEvent::SatisfactionEvent;
using SatisfactionAccess = AirlinePaxSatisfactionTestAccess;
// The current date handed to each record here. Spawn times are written as an offset from it, so a
// case states how long ago the passenger spawned rather than a date.
constexpr int64_t kNow = 10'000'000;

// Owns the three services a test works with and puts them in the global service list. The
// assignment replaces the whole list, so a test starts with exactly these three whatever ran
// before. Tests declare it first, so that it is destroyed after the configuration and record that
// point into it.
struct Services {
    Services() {
        a = Make("service_a", "Food");
        b = Make("service_b", "Shopping");
        hygiene = Make(PaxServiceConfig::kHygieneServiceId, "Hygiene");
        GameData::AllPaxServices() = {a.get(), b.get(), hygiene.get()};
    }
    // Loads the service through FromJson, the same entry point the data uses, so the thought
    // target is given as text ("Food") and is read back as an enum value by the thought test at
    // the end.
    static std::shared_ptr<PaxServiceConfig> Make(const std::string& id, const std::string& target) {
        auto service = engine::ScriptableObject::CreateInstance<PaxServiceConfig>();
        service->FromJson(nlohmann::json{{"id", id}, {"thoughtTargetType", target}, {"diminishingReturnsPerSameBuildableUsed", {1}}});
        return service;
    }
    // These are the owning references; the global list, the expectations and the rolls are given
    // bare pointers taken from them.
    std::shared_ptr<PaxServiceConfig> a, b, hygiene;
};

std::shared_ptr<AirlinePaxSatisfaction> NewConfig() {
    return engine::ScriptableObject::CreateInstance<AirlinePaxSatisfaction>();
}

// Compares addresses, not ids, so the service must come from the same Services object that the
// record's configuration was filled from.
int CountOf(const PAXSatisfaction& record, const PaxServiceConfig* service) {
    int count = 0;
    for (const auto& roll : record.ServiceRolls()) count += roll->TargetPaxService == service ? 1 : 0;
    return count;
}

TEST(PAXSatisfaction, ModeIsFullOnlyForDeparturesSpawnedLessThanFifteenDaysAgo) {
    Services services;
    auto config = NewConfig();
    SatisfactionAccess::AddExpectation(*config, services.a.get(), 1.0f, 2);
    SatisfactionAccess::Set(*config, 100, 50, 0.0f, 2, 1.0f, 1.0f, 1.0f);
    struct Case {
        bool departing;
        int64_t spawnTime;
        bool full;
    };
    // The limit itself belongs to simplified mode: an age of exactly TimeForSimplePaxSatisfaction
    // is not full, one unit less is. The last case shows that an arriving passenger is not full
    // even when it spawns right now.
    for (const Case& c : {Case{true, kNow - PAXSatisfaction::TimeForSimplePaxSatisfaction, false},
                          Case{true, kNow - PAXSatisfaction::TimeForSimplePaxSatisfaction + 1, true},
                          Case{true, kNow, true}, Case{false, kNow, false}}) {
        // The arguments after the configuration are the unique id, the spawn time, the current
        // time and whether the passenger departs. The two times are both int64_t, so exchanging
        // them would compile.
        PAXSatisfaction record(*config, 7, c.spawnTime, kNow, c.departing);
        EXPECT_EQ(record.IsFullMode(), c.full) << c.departing << " " << c.spawnTime;
        // Both modes of a departing passenger want the two rolls; an arriving one wants none.
        EXPECT_EQ(record.ServiceRolls().size(), c.departing ? 2u : 0u);
        EXPECT_EQ(record.CurrentStatus, PAXSatisfaction::TerminalStatus::NotApplicable);
        EXPECT_EQ(record.UniqueId(), 7);
    }
}

TEST(PAXSatisfaction, FullModeNormalisesTheRatiosWhileSimplifiedKeepsThemAndLeavesTheSharedSequence) {
    Services services;
    auto config = NewConfig();
    // The service ratios already add up to 1 (0.6 + 0.2 + 0.2), and so do the terminal ones (0.2 +
    // 0.3 + 0.5). The sums checked below therefore say something about normalising only because
    // the variance is not zero.
    SatisfactionAccess::AddExpectation(*config, services.a.get(), 0.6f, 3);
    SatisfactionAccess::AddExpectation(*config, services.b.get(), 0.2f, 1);
    // Hygiene carries weight in the ratios but asks for no roll, so the expected number of rolls
    // is 3 + 1 + 0 = 4.
    SatisfactionAccess::AddExpectation(*config, services.hygiene.get(), 0.2f, 0);
    SatisfactionAccess::Set(*config, 100, 50, 0.5f, 2, 0.2f, 0.3f, 0.5f);

    // Seeded right before the record is built, because full mode draws from the shared generator
    // in its constructor. A draw slipped in between would give different rolls here than in the
    // repeat below.
    engine::Random::InitState(42);
    PAXSatisfaction full(*config, 1, kNow, kNow, true);
    float sum = 0.0f;
    for (const auto& [id, e] : full.Expectations()) sum += e.Ratio;
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
    EXPECT_NEAR(full.PathfindingRatio + full.SpeedRatio + full.DensityRatio, 1.0f, 1e-5f);
    EXPECT_EQ(full.ServiceRolls().size(), 4u);
    EXPECT_EQ(CountOf(full, services.a.get()), 3);
    EXPECT_EQ(CountOf(full, services.hygiene.get()), 0);

    // The same seed gives the same record, roll for roll.
    engine::Random::InitState(42);
    PAXSatisfaction again(*config, 1, kNow, kNow, true);
    // Has to stop the test on a mismatch, since the loop below indexes both lists with the length
    // of one of them.
    ASSERT_EQ(again.ServiceRolls().size(), full.ServiceRolls().size());
    for (size_t i = 0; i < full.ServiceRolls().size(); ++i)
        EXPECT_EQ(again.ServiceRolls()[i]->TargetPaxService, full.ServiceRolls()[i]->TargetPaxService) << i;
    EXPECT_FLOAT_EQ(again.SpeedRatio, full.SpeedRatio);

    // Simplified mode must not touch the shared generator: a single draw here would shift the
    // numbers of whatever draws next. Comparing the whole state catches a draw even if its result
    // went unused.
    const auto before = engine::Random::state();
    PAXSatisfaction simple(*config, 2, kNow - PAXSatisfaction::TimeForSimplePaxSatisfaction, kNow, true);
    EXPECT_EQ(engine::Random::state(), before);
    // Compared with the configured 0.6 despite the 0.5 variance, which shows that simplified mode
    // applies neither variance nor normalising.
    EXPECT_FLOAT_EQ(simple.FindExpectation("service_a")->Ratio, 0.6f);
    EXPECT_FLOAT_EQ(simple.PathfindingRatio, 0.2f);
    EXPECT_FLOAT_EQ(simple.DensityRatio, 0.5f);
    EXPECT_EQ(CountOf(simple, services.a.get()), 3);
    EXPECT_EQ(CountOf(simple, services.b.get()), 1);
}

TEST(PAXSatisfaction, RollsNeverRepeatOneServiceBeyondTheLimitWhileAnotherIsStillWanted) {
    Services services;
    struct Case {
        int32_t sameInARow;
        int32_t rollsA;
        int32_t rollsB;
    };
    // The counts are chosen around the limit. With limit 2, eight A's and three B's just fit as
    // AAB AAB AAB AA. With limit 3 and ten A's, two B's split off only six, so the last four A's
    // form a longer run, which is allowed once B is used up.
    for (const Case& c : {Case{2, 8, 3}, Case{1, 5, 5}, Case{3, 10, 2}, Case{0, 4, 4}}) {
        // Order depends on the draws, so the rule is tried on twenty fixed seeds; a failure names
        // its seed and can be repeated.
        for (int32_t seed = 1; seed <= 20; ++seed) {
            auto config = NewConfig();
            // A is all but certain to win every draw it is allowed into.
            SatisfactionAccess::AddExpectation(*config, services.a.get(), 1000.0f, c.rollsA);
            SatisfactionAccess::AddExpectation(*config, services.b.get(), 0.001f, c.rollsB);
            // A variance of 0 leaves the weights at 1000 against 0.001, so without the limit A
            // would be expected to take its rolls first.
            SatisfactionAccess::Set(*config, 100, 50, 0.0f, c.sameInARow, 1.0f, 1.0f, 1.0f);
            engine::Random::InitState(seed);
            PAXSatisfaction record(*config, 1, kNow, kNow, true);
            const auto& rolls = record.ServiceRolls();
            // The limit may only reorder rolls, not drop them, so the total stays the sum of both
            // wishes.
            ASSERT_EQ(rolls.size(), static_cast<size_t>(c.rollsA + c.rollsB));
            int bSoFar = 0;
            int aInARow = 0;
            for (size_t i = 0; i < rolls.size(); ++i) {
                const bool isA = rolls[i]->TargetPaxService == services.a.get();
                // Needed for limit 0, where the run test below reads 0 >= 0 before anything was
                // rolled and would forbid even the first A. With it, A may open the list or follow
                // a B, but not itself.
                const bool lastIsA = i > 0 && rolls[i - 1]->TargetPaxService == services.a.get();
                // While B is still wanted, A never follows a run of `limit` A's (limit 0: never
                // follows itself).
                if (bSoFar < c.rollsB && lastIsA && aInARow >= c.sameInARow) {
                    EXPECT_FALSE(isA) << "limit " << c.sameInARow << " seed " << seed << " roll " << i;
                }
                // Both counters are updated after the check, so during it they describe the rolls
                // before this one: the length of the A run ending there and the B's already
                // placed.
                aInARow = isA ? aInARow + 1 : 0;
                bSoFar += isA ? 0 : 1;
            }
            EXPECT_EQ(CountOf(record, services.a.get()), c.rollsA);
        }
    }
}

TEST(PAXSatisfaction, RollingEndsWhenNoCandidateIsLeftAndAServiceWithoutRollsIsDrawnOnce) {
    Services services;
    auto config = NewConfig();
    // A wants no roll yet weighs: it is drawn once and leaves. The hygiene rolls count in the
    // target but are never drawn, so the loop must stop with one roll.
    SatisfactionAccess::AddExpectation(*config, services.a.get(), 1.0f, 0);
    SatisfactionAccess::AddExpectation(*config, services.hygiene.get(), 0.5f, 3);
    SatisfactionAccess::Set(*config, 100, 50, 0.0f, 2, 1.0f, 1.0f, 1.0f);
    PAXSatisfaction record(*config, 1, kNow, kNow, true);
    // Stops here if the list is empty, because the next line reads its first element.
    ASSERT_EQ(record.ServiceRolls().size(), 1u);
    EXPECT_EQ(record.ServiceRolls()[0]->TargetPaxService, services.a.get());

    // Only hygiene: no candidate from the start, no draw at all.
    auto onlyHygiene = NewConfig();
    SatisfactionAccess::AddExpectation(*onlyHygiene, services.hygiene.get(), 1.0f, 2);
    SatisfactionAccess::Set(*onlyHygiene, 100, 50, 0.0f, 2, 1.0f, 1.0f, 1.0f);
    PAXSatisfaction none(*onlyHygiene, 1, kNow, kNow, true);
    EXPECT_TRUE(none.ServiceRolls().empty());
}

TEST(PAXSatisfaction, PointsFromServicesTerminalAndHygieneWithACachedTotal) {
    Services services;
    auto config = NewConfig();
    // A and B weigh the same, but B wants zero rolls. That makes B the case where dividing a score
    // by the wanted rolls would divide by zero.
    SatisfactionAccess::AddExpectation(*config, services.a.get(), 0.5f, 2);
    SatisfactionAccess::AddExpectation(*config, services.b.get(), 0.5f, 0);
    SatisfactionAccess::Set(*config, 100, 40, 0.0f, 2, 0.25f, 0.25f, 0.5f);
    // Simplified: the ratios stay as configured, so the sums below are exact.
    PAXSatisfaction record(*config, 1, kNow - PAXSatisfaction::TimeForSimplePaxSatisfaction, kNow, true);

    // The last argument is the score of the service. It counts as a share of the rolls wanted, so
    // a single event of 0.8 out of two rolls contributes 0.4.
    record.AddEvent(std::make_shared<PAXSatisfactionEventService>(SatisfactionKind::RollSatisfied, services.a.get(), "shop", 0.8f));
    record.AddEvent(std::make_shared<PAXSatisfactionEventService>(SatisfactionKind::RollSatisfied, services.b.get(), "shop", 1.0f));
    // (0.8 / 2) × 0.5 × 100; B wants no roll and scores nothing.
    EXPECT_FLOAT_EQ(record.GetSatisfactionForEvent(*services.a), 20.0f);
    EXPECT_FLOAT_EQ(record.GetSatisfactionForEvent(*services.b), 0.0f);
    // Hygiene has no expectation in this configuration; asking for its points gives 0 rather than
    // an error.
    EXPECT_FLOAT_EQ(record.GetSatisfactionForEvent(*services.hygiene), 0.0f);

    // With no area recorded there is nothing to average, and the result is 0.
    EXPECT_FLOAT_EQ(record.GetDensitySatisfaction(), 0.0f);
    // The arguments are the area, the number of passengers there and the satisfaction. The second
    // CheckIn call replaces the first result, so the table ends with two areas, 0.6 and 1.0.
    record.SetDensitySatisfaction(Area::CheckIn, 12, 0.2f);
    record.SetDensitySatisfaction(Area::CheckIn, 30, 0.6f);
    record.SetDensitySatisfaction(Area::Security, 4, 1.0f);
    EXPECT_EQ(record.AreaDensitySatisfaction().Count(), 2);
    // The history keeps what the table overwrites: two service events plus one event for each of
    // the three density calls.
    EXPECT_EQ(record.EventsHistory().Count(), 5);
    EXPECT_FLOAT_EQ(record.GetDensitySatisfaction(Area::CheckIn), 0.6f);
    EXPECT_EQ(record.GetDensityPax(Area::CheckIn), 30);
    // An area that was not set reads as 0, unlike the table's own operator[], which throws.
    EXPECT_FLOAT_EQ(record.GetDensitySatisfaction(Area::Boarding), 0.0f);
    // Density ratio 0.5 × the mean over the recorded areas, (0.6 + 1.0) / 2 = 0.8, × 40 terminal
    // points = 16.
    EXPECT_FLOAT_EQ(record.GetDensitySatisfaction(), 0.5f * 0.8f * 40.0f);
    record.SetSpeedSatisfaction(Area::Security, 600, 0.5f);
    EXPECT_FLOAT_EQ(record.GetSpeedSatisfaction(), 0.25f * 0.5f * 40.0f);
    // No pathfinding result was set, yet the full share is granted: 0.25 × 40 = 10.
    EXPECT_FLOAT_EQ(record.GetPathfindingSatisfaction(Area::Gate), 10.0f);

    // 20 + 16 + 5 + 10, then the hygiene score.
    EXPECT_FLOAT_EQ(record.GetTotalSatisfaction(true), 51.0f);
    // Changes two inputs after the total was computed. Passing false returns the stored 51, and
    // passing true recomputes: 7 for hygiene and (0.4 / 2) × 0.5 × 100 = 10 for the second service
    // event.
    record.SetHygieneScore(7);
    record.AddEvent(std::make_shared<PAXSatisfactionEventService>(SatisfactionKind::RollSatisfied, services.a.get(), "shop", 0.4f));
    EXPECT_FLOAT_EQ(record.GetTotalSatisfaction(false), 51.0f);
    EXPECT_FLOAT_EQ(record.GetTotalSatisfaction(true), 51.0f + 7.0f + 10.0f);
    // The reachable points are services plus terminal, 100 + 40; the hygiene score of 7 is not
    // part of them.
    EXPECT_EQ(record.TotalPoints(), 140);
}

TEST(PAXSatisfaction, RollUpdatesSetStateScoreAndBuildableAndCountUses) {
    Services services;
    auto config = NewConfig();
    SatisfactionAccess::AddExpectation(*config, services.a.get(), 1.0f, 2);
    SatisfactionAccess::Set(*config, 100, 50, 0.0f, 2, 1.0f, 1.0f, 1.0f);
    PAXSatisfaction record(*config, 1, kNow, kNow, true);
    ASSERT_EQ(record.ServiceRolls().size(), 2u);
    // A reference into the record's own roll, so the state set through UpdateRoll below is visible
    // here without fetching the roll again.
    PAXSatisfactionRoll& roll = *record.ServiceRolls()[0];
    EXPECT_EQ(roll.CurrentState(), PAXSatisfactionRoll::RollState::NotTriggered);
    EXPECT_EQ(roll.BuildableId(), "");
    // The second argument is how many uses are allowed. One recorded use blocks a limit of 1 and
    // still passes a limit of 2, as checked after the update.
    EXPECT_TRUE(record.CanUseBuildableId("cafe", 1));
    record.UpdateRoll(roll, PAXSatisfactionRoll::RollState::Success, 0.9f, "cafe");
    EXPECT_EQ(roll.CurrentState(), PAXSatisfactionRoll::RollState::Success);
    EXPECT_FLOAT_EQ(roll.Score(), 0.9f);
    EXPECT_EQ(roll.BuildableId(), "cafe");
    EXPECT_TRUE(record.HasAlreadyUsedBuildableId("cafe"));
    EXPECT_FALSE(record.CanUseBuildableId("cafe", 1));
    EXPECT_TRUE(record.CanUseBuildableId("cafe", 2));
    // A failed roll that names no buildable must not enter the uses.
    record.UpdateRoll(*record.ServiceRolls()[1], PAXSatisfactionRoll::RollState::Failed, 0.0f, "");
    EXPECT_FALSE(record.HasAlreadyUsedBuildableId(""));
}

TEST(PAXSatisfaction, ARollKeptByItsPassengerOutlivesTheRecordsOtherRolls) {
    // A record's rolls share one block: a passenger's current roll must stay whole after the
    // record let go of all of them (a finished replay, a record made again).
    Services services;
    auto config = NewConfig();
    SatisfactionAccess::AddExpectation(*config, services.a.get(), 0.5f, 2);
    SatisfactionAccess::AddExpectation(*config, services.b.get(), 0.5f, 1);
    SatisfactionAccess::Set(*config, 100, 50, 0.0f, 2, 1.0f, 1.0f, 1.0f);
    PAXSatisfaction::RollPtr kept;
    {
        PAXSatisfaction record(*config, 1, kNow, kNow, true);
        ASSERT_EQ(record.ServiceRolls().size(), 3u);
        // Takes a shared reference to the last of the three rolls, so this one roll has to keep
        // the common block alive by itself.
        kept = record.ServiceRolls()[2];
        record.UpdateRoll(*kept, PAXSatisfactionRoll::RollState::Success, 0.5f, "cafe");
        // Empties the record's list while the kept reference is still held. The roll was updated
        // before, so that the checks after the scope have a state and a buildable to find intact.
        record.SimulationFlightProcessed();
        EXPECT_TRUE(record.ServiceRolls().empty());
    }
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->CurrentState(), PAXSatisfactionRoll::RollState::Success);
    EXPECT_EQ(kept->BuildableId(), "cafe");
    // The draw order is not fixed by a seed here, so the third roll may be for either service;
    // what counts is that its pointer is still one of them.
    EXPECT_TRUE(kept->TargetPaxService == services.a.get() || kept->TargetPaxService == services.b.get());
}

TEST(PAXSatisfaction, AreaResultsKeepTheOrderTheirAreasWereFirstSetAndRefuseWhatIsNoArea) {
    PAXAreaTable<std::pair<int32_t, float>> table;
    table.Set(Area::Security, {3, 0.5f});
    table.Set(Area::CheckIn, {1, 0.25f});
    table.Set(Area::Security, {4, 0.75f});  // a new result keeps its area's place
    std::vector<Area> order;
    for (const auto& [area, record] : table) order.push_back(area);
    EXPECT_EQ(order, (std::vector<Area>{Area::Security, Area::CheckIn}));
    EXPECT_EQ(table[Area::Security], std::make_pair(4, 0.75f));
    std::pair<int32_t, float> record;
    // Two ways to ask for an area without a result: TryGetValue returns false, while operator[]
    // below throws.
    EXPECT_FALSE(table.TryGetValue(Area::Gate, record));
    EXPECT_THROW(table[Area::Gate], std::out_of_range);
    // A value outside the enum is refused with invalid_argument when set, a different error from
    // reading an area that is valid but empty.
    EXPECT_THROW(table.Set(static_cast<Area>(9), {0, 0.0f}), std::invalid_argument);
    // Fills the areas not set so far; with Security and CheckIn that makes five, the setting of
    // Security twice counting once.
    for (Area area : {Area::Gate, Area::Boarding, Area::PoliceControl}) table.Set(area, {0, 0.0f});
    EXPECT_EQ(table.Count(), 5);
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_FALSE(table.ContainsKey(Area::Security));
}

TEST(PAXSatisfaction, ThoughtsOfEachEventKind) {
    Services services;
    using Target = std::optional<PaxThoughtTarget>;
    const auto terminal = [](SatisfactionKind kind, Area area) {
        return std::make_shared<PAXSatisfactionEventTerminal>(kind, area, 0.0f);
    };
    const auto service = [&](SatisfactionKind kind) {
        return std::make_shared<PAXSatisfactionEventService>(kind, services.a.get(), "", 0.0f);
    };
    // The target is optional because a thought may have a state and no target, as with a delay at
    // police control.
    struct Case {
        std::shared_ptr<PAXSatisfactionEvent> event;
        PaxThoughtState state;
        Target target;
    };
    // Delay and speed thoughts take their target from the area, whereas pathfinding and density
    // have targets of their own whatever the area. Service thoughts use the service's Food target,
    // except a time-out and a hygiene result, which override it.
    const std::vector<Case> cases = {
        {terminal(SatisfactionKind::DelayWarning, Area::CheckIn), PaxThoughtState::Delay, PaxThoughtTarget::CheckIn},
        {terminal(SatisfactionKind::DelayWarning, Area::PoliceControl), PaxThoughtState::Delay, std::nullopt},
        {terminal(SatisfactionKind::SpeedResult, Area::Boarding), PaxThoughtState::EmotionResult, PaxThoughtTarget::Boarding},
        {terminal(SatisfactionKind::PathfindingResult, Area::Gate), PaxThoughtState::EmotionResult, PaxThoughtTarget::Pathfinding},
        {terminal(SatisfactionKind::DensityResult, Area::Security), PaxThoughtState::EmotionResult, PaxThoughtTarget::Density},
        {service(SatisfactionKind::LookingForServiceTag), PaxThoughtState::Searching, PaxThoughtTarget::Food},
        {service(SatisfactionKind::GoingToServiceBuildable), PaxThoughtState::Found, PaxThoughtTarget::Food},
        {service(SatisfactionKind::ServiceBuildableIsFull), PaxThoughtState::PaxLimit, PaxThoughtTarget::Food},
        {service(SatisfactionKind::RollFailed), PaxThoughtState::EmotionResult, PaxThoughtTarget::Food},
        {service(SatisfactionKind::TimeOutRoll), PaxThoughtState::Cancelled, PaxThoughtTarget::BoardingTimeOut},
        {service(SatisfactionKind::HygieneResult), PaxThoughtState::EmotionResult, PaxThoughtTarget::Hygiene},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].event->GetThoughtState(), cases[i].state) << i;
        EXPECT_EQ(cases[i].event->GetThoughtTarget(), cases[i].target) << i;
    }
    // The kind decides which event class is expected, so a terminal kind on a service event, or
    // the reverse, fails in the cast rather than returning a wrong target.
    EXPECT_THROW(service(SatisfactionKind::SpeedResult)->GetThoughtTarget(), std::bad_cast);
    EXPECT_THROW(terminal(SatisfactionKind::RollSatisfied, Area::Gate)->GetThoughtTarget(), std::bad_cast);
    // Built as the base class with a value that is no event kind, so that both getters must reject
    // the kind itself.
    const PAXSatisfactionEvent outOfRange(static_cast<SatisfactionKind>(11), 0.0f);
    EXPECT_THROW(outOfRange.GetThoughtState(), std::invalid_argument);
    EXPECT_THROW(outOfRange.GetThoughtTarget(), std::invalid_argument);
}

}  // namespace
}  // namespace airport
