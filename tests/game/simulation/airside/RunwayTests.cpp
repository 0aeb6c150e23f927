// The runway: start and exit choices by haul type, upgrade and taxiway expansion, occupation, the
// offline run's reservations, reset and the runway's upgrades.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ScriptableObject.h"
#include "game/data/core/Utils.h"
#include "game/data/config/EngineRunwayInfo.h"
#include "game/save/rows/EquipmentUpgradeRow.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/airside/support/AirsideTestSupport.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"

namespace airport {
namespace {

using engine::Vector3;
using testing::Expansions;
using testing::Now;
using testing::ReportsOf;
using Expansion = TaxiwayExpansionType;

// A registered runway and taxiway with the six points, each carrying its own link; the haul-type
// upgrade bought `haulTypePurchases` times (the first purchase is the base level).
struct RunwayAirfield {
    // Builds the airfield in dependency order: the upgrade infos, the runway info that points at
    // them, the runway's own setup, its points, and registration last. `haulTypePurchases` is
    // meant to run from 1 to 3, since only three haul levels are defined; 0 would add no haul row
    // at all. The runway and taxiway hold addresses of this object's own fields, so an airfield
    // must stay where it was built and not be copied or moved.
    explicit RunwayAirfield(int haulTypePurchases = 1) {
        using Level = HaulTypeCompatibilityUpgradeLevel;
        // The last number of each level is its daily cost. The amounts 1, 20 and 300 share no
        // decimal digit with each other or with the asphalt and wear costs, so a wrong total shows
        // which level was missed or counted twice.
        haulTypes = testing::MakeInfo<HaulTypeCompatibilityInfo>(
            "runway_hauls", {testing::Priced(Level({HaulType::ShortHaul}), money.dollar.get(), 0, 1),
                             testing::Priced(Level({HaulType::ShortHaul, HaulType::MediumHaul}), money.dollar.get(), 10, 20),
                             testing::Priced(Level({HaulType::MediumHaul, HaulType::LongHaul}), money.dollar.get(), 20, 300)});
        // The second level adds 7 to the wear resistance and the first adds 0. The constructor
        // buys only the first, so a fresh airfield keeps the base resistance.
        asphalt = testing::MakeInfo<AsphaltInfo>("runway_asphalt", {testing::Priced(AsphaltUpgradeLevel(0.0f, 0), money.dollar.get(), 0, 4000),
                                                                    testing::Priced(AsphaltUpgradeLevel(1.0f, 7), money.dollar.get(), 0, 50000)});
        wearReduction = testing::MakeInfo<WearReductionInfo>(
            "runway_wear_reduction", {testing::Priced(WearReductionUpgradeLevel(0.5f), money.dollar.get(), 0, 600000)});
        info = engine::ScriptableObject::CreateInstance<EngineRunwayInfo>();
        info->SetId("runway");
        // The 3 is the base wear resistance that GetMaxWearResistance starts from, before any
        // asphalt is added.
        info->SetWear(true, true, 3, {});
        info->SetUpgrades(haulTypes.get(), asphalt.get(), wearReduction.get());
        runway.SetInfo(info.get());
        runway.SetUID("runway_1");
        // The upgrades are set up before their purchases are restored, and after the runway has
        // its info and UID. The rows below find their place by those two ids, such as
        // "runway_hauls" on "runway_1". The callback does nothing, because no test here looks at
        // it.
        runway.InitializeUpgrades([](int32_t) {});
        std::vector<EquipmentUpgradeRow> rows;
        // One row for each level, counted from 1, with a rising purchase time: 3 purchases give
        // levels 1, 2 and 3 at times 10, 20 and 30.
        for (int level = 1; level <= haulTypePurchases; ++level) rows.emplace_back("runway_hauls", "runway_1", level, 10 * level);
        rows.emplace_back("runway_asphalt", "runway_1", 1, 10);
        rows.emplace_back("runway_wear_reduction", "runway_1", 1, 10);
        runway.RestoreUpgrades(rows);

        // Each point has the same position as its link below. The starts differ only in z (0, 100,
        // 300), so the start cases can be worked out as plain differences along one axis.
        RunwayPoints points;
        points.DefaultStart = {{0, 0, 0}, &defaultStart};
        points.StartForMediumHaul = {{0, 0, 100}, &mediumStart};
        points.StartForHoldingGeneralAviation = {{0, 0, 300}, &holdingStart};
        points.DefaultEnd = {{1000, 0, 0}, &defaultEnd};
        points.EndForRapidExit = {{600, 0, 300}, &rapidExit};
        points.EndForRapidExit2 = {{400, 0, 200}, &rapidExit2};
        runway.SetPoints(points);
        runway.UpdateCurrentEntryAndExitPoints();
        taxiway.InitExpansions(expansions.All());
        // The runway is never handed the taxiway directly. The two are registered with the
        // SimulationEngine, so that expansions unlocked on the taxiway can count in the runway's
        // choices.
        SimulationEngine::AddNewEngineBuildable(&runway);
        SimulationEngine::AddNewEngineBuildable(&taxiway);
    }
    // An expansion of the taxiway unlocked at `at`.
    void Unlock(Expansion type, int64_t at) {
        // Records the unlock first and then gives the taxiway the whole list again. Earlier
        // unlocks stay in `expansions`, so repeated calls add up, as the exit cases with both
        // rapid exits need.
        expansions.Unlocked(type, at);
        taxiway.InitExpansions(expansions.All());
    }

    // The order of the fields matters for teardown. C++ destroys them from last to first, so the
    // runway and taxiway go while the links, infos and currency they point to still exist. Keep
    // those two at the end.
    testing::Money money;
    std::unique_ptr<HaulTypeCompatibilityInfo> haulTypes;
    std::unique_ptr<AsphaltInfo> asphalt;
    std::unique_ptr<WearReductionInfo> wearReduction;
    std::unique_ptr<EngineRunwayInfo> info;
    TaxiwayLink defaultStart{"default_start", {0, 0, 0}};
    TaxiwayLink mediumStart{"medium_start", {0, 0, 100}};
    TaxiwayLink holdingStart{"holding_start", {0, 0, 300}};
    TaxiwayLink defaultEnd{"default_end", {1000, 0, 0}};
    TaxiwayLink rapidExit{"rapid_exit", {600, 0, 300}};
    TaxiwayLink rapidExit2{"rapid_exit_2", {400, 0, 200}};
    Expansions expansions;
    EngineTaxiway taxiway;
    EngineRunway runway;
};

// With one haul purchase and no expansion, the current ends are the default pair. The holding
// start's position can still be read while its expansion is locked.
TEST(RunwayPoints, TheCurrentEntryAndExitAreTheDefaultOnes) {
    RunwayAirfield airfield;
    EXPECT_EQ(airfield.runway.RunwayStartLink(), &airfield.defaultStart);
    EXPECT_EQ(airfield.runway.RunwayEndLink(), &airfield.defaultEnd);
    EXPECT_EQ(airfield.runway.RunwayEndPosition(), (Vector3{1000, 0, 0}));
    EXPECT_EQ(airfield.runway.Start().Link, &airfield.defaultStart);
    EXPECT_EQ(airfield.runway.End().Position, (Vector3{1000, 0, 0}));
    EXPECT_EQ(airfield.runway.StartForHoldingGeneralAviationPosition(), (Vector3{0, 0, 300}));
}

// ---- Starts ----

struct StartCase {
    const char* name;
    // Passed to the airfield's constructor; this is the "index" in the case names.
    int haulTypePurchases;
    HaulType haul;
    // A position, not a link: the place the aircraft comes from, against which the distances to
    // the starts are measured.
    Vector3 finalLink;
    bool holdingUnlocked;
    // Only z is compared, because the starts all lie at x 0 and y 0. It is not read for long haul.
    float touchDownZ;         // RunwayStartPosition
    const char* entryLinkId;  // ClosestRunwayStartLink
};

// Empty on purpose: it only gives TEST_P its parameter type. The instantiated suite is named
// "Cases/RunwayStart", so the plain TESTs under RunwayStart below do not clash with it.
class RunwayStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(RunwayStart, DependsOnTheHaulTheUpgradeIndexAndTheHoldingExpansion) {
    const StartCase& c = GetParam();
    RunwayAirfield airfield(c.haulTypePurchases);
    // Unlocked 60 before the time of the query, so the expansion is already in force when the
    // runway is asked.
    if (c.holdingUnlocked) airfield.Unlock(Expansion::HoldingPositionGeneralAviation, Now() - 60);
    // Long haul is left out because asking for its start position files a report. The test that
    // counts that report is further down.
    if (c.haul != HaulType::LongHaul) {
        EXPECT_EQ(airfield.runway.RunwayStartPosition(c.haul).z, c.touchDownZ);
    }
    EXPECT_EQ(airfield.runway.ClosestRunwayStartLink(c.finalLink, Now(), c.haul)->TaxiwayLinkId(), c.entryLinkId);
}

// Medium haul goes by purchases, not distance: from z -50 the default start is nearer (50 against
// 150), yet two purchases give the medium start. General aviation goes by distance once the
// holding start is unlocked. From z 250 the holding start is 50 away and the default 250, so
// holding wins; from z 100 it is 200 against 100, so the default wins. From z 180 holding (120)
// beats the default (180) but loses to the medium start (80), and the answer is then the default,
// not the medium start.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunwayStart,
    ::testing::Values(StartCase{"ShortHaul", 3, HaulType::ShortHaul, {0, 0, 90}, true, 0, "default_start"},
                      StartCase{"MediumHaulAtIndexOneLandsAtTheMediumStartButEntersAtTheDefault", 1, HaulType::MediumHaul, {0, 0, 90},
                                false, 100, "default_start"},
                      StartCase{"MediumHaulAtIndexTwoUsesTheMediumStartBothWays", 2, HaulType::MediumHaul, {0, 0, -50}, false, 100,
                                "medium_start"},
                      StartCase{"GeneralAviationHoldingNearer", 1, HaulType::GeneralAviation, {0, 0, 250}, true, 0, "holding_start"},
                      StartCase{"GeneralAviationHoldingFartherThanTheDefault", 1, HaulType::GeneralAviation, {0, 0, 100}, true, 0,
                                "default_start"},
                      StartCase{"GeneralAviationHoldingNearerThanTheDefaultButNotTheMediumStart", 2, HaulType::GeneralAviation,
                                {0, 0, 180}, true, 0, "default_start"},
                      StartCase{"GeneralAviationHoldingLocked", 1, HaulType::GeneralAviation, {0, 0, 290}, false, 0, "default_start"},
                      StartCase{"LongHaulEntersAtTheDefault", 3, HaulType::LongHaul, {0, 0, 90}, false, 0, "default_start"}),
    [](const auto& info) { return std::string(info.param.name); });

// This runway has no info, so it gets no haul-type upgrade. The medium start is moved to z 100 so
// that choosing it by mistake would show against the expected origin.
TEST(RunwayStart, WithoutAHaulTypeUpgradeMediumHaulUsesTheDefaultStart) {
    EngineRunway runway;
    RunwayPoints points;
    points.StartForMediumHaul.Position = {0, 0, 100};
    runway.SetPoints(points);
    runway.InitializeUpgrades([](int32_t) {});
    EXPECT_EQ(runway.RunwayStartPosition(HaulType::MediumHaul), (Vector3{0, 0, 0}));
    EXPECT_FALSE(runway.HasMediumHaulUpgrade());
}

// Two kinds of unsupported input are kept apart: long haul gets a usable position and exactly one
// report, even with all three levels bought, while a value outside the enum throws.
TEST(RunwayStart, LongHaulGetsTheDefaultStartWithOneReportAndUnknownHaulsAreRefused) {
    RunwayAirfield airfield(3);
    EXPECT_EQ(airfield.runway.RunwayStartPosition(HaulType::LongHaul), (Vector3{0, 0, 0}));
    EXPECT_EQ(ReportsOf("RunwayCustomException"), 1u);
    try {
        // FAIL is reached only if the call returns. The message has to name the argument, so that
        // a bad value can be traced from the error alone.
        airfield.runway.RunwayStartPosition(static_cast<HaulType>(9));
        FAIL() << "accepted";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("aircraftHaulType"), std::string::npos);
    }
}

// ---- Exits ----

struct ExitCase {
    const char* name;
    HaulType haul;
    // Every expansion in the list gets the same unlock time.
    std::vector<Expansion> unlocked;  // at kUnlock
    float targetZ;
    // An offset, not a time: -10 means the landing began 10 before the unlock, 0 at the same
    // moment.
    int64_t landingStart;  // from kUnlock
    const char* exitLinkId;
};

// Carries the parameter type only; each case builds its own airfield in the test body.
class RunwayExit : public ::testing::TestWithParam<ExitCase> {};

// Rapid exit at z 300, second rapid exit at z 200: each serves targets up to 160 beyond it.
TEST_P(RunwayExit, ARapidExitServesNearbyRampsOfLandingsStartedAfterItsUnlock) {
    const ExitCase& c = GetParam();
    RunwayAirfield airfield;
    // Far enough back that every landing start in the table, from -10 to 60 around the unlock,
    // still lies before the query time.
    const int64_t unlock = Now() - 600;
    for (const Expansion type : c.unlocked) airfield.Unlock(type, unlock);
    TaxiwayLink* exit = airfield.runway.ClosestRunwayEndLink({0, 0, c.targetZ}, Now(), c.haul, unlock + c.landingStart);
    // A null link must stop the test here, because the next line dereferences it.
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->TaxiwayLinkId(), c.exitLinkId);
}

// Shared lists for the table below; each ExitCase takes its own copy.
const std::vector<Expansion> kRapid{Expansion::RapidExit};
const std::vector<Expansion> kRapid2{Expansion::RapidExit2};
const std::vector<Expansion> kBoth{Expansion::RapidExit, Expansion::RapidExit2};

// Both limits are strict. The first rapid exit reaches to 300 + 160 = 460, so a target at 459 gets
// it and one at 460 does not; a landing at offset 0 also keeps the default. General aviation tries
// the second rapid exit first, which reaches to 200 + 160 = 360: target 100 gets it, 400 falls
// back to the first, and 460 is out of reach of both. Short haul considers only the first, and
// medium and long haul neither.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunwayExit,
    ::testing::Values(ExitCase{"ShortHaulNoExpansion", HaulType::ShortHaul, {}, 100, 60, "default_end"},
                      ExitCase{"ShortHaulRapidExit", HaulType::ShortHaul, kRapid, 100, 60, "rapid_exit"},
                      ExitCase{"ShortHaulLandingInTheUnlockSecondKeepsTheDefault", HaulType::ShortHaul, kRapid, 100, 0, "default_end"},
                      ExitCase{"ShortHaulLandingBeforeTheUnlock", HaulType::ShortHaul, kRapid, 100, -10, "default_end"},
                      ExitCase{"ShortHaulTargetJustWithinTheMargin", HaulType::ShortHaul, kRapid, 459, 60, "rapid_exit"},
                      ExitCase{"ShortHaulTargetAtTheMargin", HaulType::ShortHaul, kRapid, 460, 60, "default_end"},
                      ExitCase{"ShortHaulIgnoresTheSecondRapidExit", HaulType::ShortHaul, kRapid2, 100, 60, "default_end"},
                      ExitCase{"MediumHaulAlwaysDefault", HaulType::MediumHaul, kBoth, 100, 60, "default_end"},
                      ExitCase{"LongHaulAlwaysDefault", HaulType::LongHaul, kBoth, 100, 60, "default_end"},
                      ExitCase{"GeneralAviationSecondRapidExit", HaulType::GeneralAviation, kBoth, 100, 60, "rapid_exit_2"},
                      ExitCase{"GeneralAviationBeyondTheSecondFallsBackToTheFirst", HaulType::GeneralAviation, kBoth, 400, 60,
                               "rapid_exit"},
                      ExitCase{"GeneralAviationFirstRapidExitOnly", HaulType::GeneralAviation, kRapid, 100, 60, "rapid_exit"},
                      ExitCase{"GeneralAviationTargetBeyondBoth", HaulType::GeneralAviation, kBoth, 460, 60, "default_end"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Occupation and reservations ----

TEST(RunwayOccupation, TaggingPutsTheRunwayInUseUntilNowPlusTheDuration) {
    // The second argument is a duration, not an end time: 1000 + 90 gives 1090.
    RunwayAirfield airfield;
    airfield.runway.TagAsUsed(1000, 90);
    EXPECT_TRUE(airfield.runway.IsCurrentlyUsed().Value());
    EXPECT_EQ(airfield.runway.NextTimeItIsAvailable(), 1090);
}

// The list is static and so shared by all runways; the exact comparison below holds only if it
// starts empty. The reservations cover a 100 to 110, b 50 to 55, c 100 to 120 and d 10 to 15. The
// free time is the latest end so far, so it reaches 120 with c and d cannot pull it back.
TEST(RunwayReservations, KeepStartOrderWithTiesInInsertionOrderAndNeverMoveTheFreeTimeBack) {
    RunwayAirfield airfield;
    airfield.runway.AddRunwayReservation(100, 10, "a");
    airfield.runway.AddRunwayReservation(50, 5, "b");
    airfield.runway.AddRunwayReservation(100, 20, "c");
    EXPECT_EQ(airfield.runway.NextTimeItIsAvailable(), 120);
    airfield.runway.AddRunwayReservation(10, 5, "d");
    EXPECT_EQ(airfield.runway.NextTimeItIsAvailable(), 120) << "ends earlier: the free time stays";
    std::vector<std::string> order;
    for (const SimulationReservation& r : EngineRunway::SimulationReservations()) {
        order.push_back(r.FlightId);
        EXPECT_EQ(r.Reason, ReservationReason::Runway);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"d", "b", "a", "c"}));
    // Index 3 is "c", which starts with "a" but was added later: 100 + 20 = 120.
    EXPECT_EQ(EngineRunway::SimulationReservations()[3].ToTime, 120);
    // What the offline landing reads: the first free slot after the booked ones.
    EXPECT_EQ(Utils::FindFirstAvailabilityInReservations(EngineRunway::SimulationReservations(), 100, 10), 120);
}

// Clearing drops "a" but keeps the occupation. The runway is busy until 200 + 50 = 250, so one
// block from 0 to 250 remains. It has no reason and no flight, which tells it apart from a booked
// one.
TEST(RunwayReservations, ClearingLeavesOneReservationUpToTheBusyTime) {
    RunwayAirfield airfield;
    airfield.runway.AddRunwayReservation(100, 10, "a");
    airfield.runway.TagAsUsed(200, 50);
    airfield.runway.ClearRunwayReservations();
    // Checked fatally because front() on an empty list is undefined.
    ASSERT_EQ(EngineRunway::SimulationReservations().size(), 1u);
    const SimulationReservation& blocking = EngineRunway::SimulationReservations().front();
    EXPECT_EQ(blocking.FromTime, 0);
    EXPECT_EQ(blocking.ToTime, 250);
    EXPECT_FALSE(blocking.Reason.has_value());
    EXPECT_TRUE(blocking.FlightId.empty());
}

// Every piece of state is first made non-zero, so each check after the reset proves that something
// was really cleared.
TEST(RunwayReset, FreesTheRunwayItsLinksAndLeavesTheSingleReservationZeroToZero) {
    RunwayAirfield airfield;
    airfield.runway.TagAsUsed(200, 50);
    airfield.runway.SetLastSimulationTakeOffTime(180);
    airfield.runway.AddRunwayReservation(100, 10, "a");
    // A counted aircraft makes a link occupied. The runway's reset has to clear its start and end
    // links as well as its own fields.
    airfield.defaultStart.IncrementAircraftCount();
    airfield.defaultEnd.IncrementAircraftCount();
    airfield.runway.Reset();
    EXPECT_FALSE(airfield.runway.IsCurrentlyUsed().Value());
    EXPECT_EQ(airfield.runway.NextTimeItIsAvailable(), 0);
    EXPECT_EQ(airfield.runway.LastSimulationTakeOffTime(), 0);
    EXPECT_FALSE(airfield.defaultStart.IsOccupied());
    EXPECT_FALSE(airfield.defaultEnd.IsOccupied());
    ASSERT_EQ(EngineRunway::SimulationReservations().size(), 1u);
    EXPECT_EQ(EngineRunway::SimulationReservations().front().FromTime, 0);
    EXPECT_EQ(EngineRunway::SimulationReservations().front().ToTime, 0);
}

// Without points the start and end links are null, and Reset has to cope with that. It still
// leaves its single reservation in the shared list.
TEST(RunwayReset, ARunwayWithoutPointsResetsToo) {
    EngineRunway runway;
    runway.Reset();
    EXPECT_EQ(runway.RunwayEndLink(), nullptr);
    EXPECT_EQ(EngineRunway::SimulationReservations().size(), 1u);
}

// ---- Upgrades ----

TEST(RunwayUpgrades, DailyCostsSumTheBoughtLevelsAndAsphaltAddsResistance) {
    // One level of each upgrade is bought, so the costs are the three first-level amounts, 604001
    // in all. Resistance stays at 3 because the first asphalt level adds nothing.
    RunwayAirfield base(1);
    EXPECT_EQ(base.runway.UpgradeDailyCosts(), 1 + 4000 + 600000);
    EXPECT_EQ(base.runway.GetMaxWearResistance(), 3);
    EXPECT_FLOAT_EQ(base.runway.WearReductionValue(), 0.5f);
    EXPECT_FALSE(base.runway.HasMediumHaulUpgrade());
    // The runway is the only one registered, so its list of equal equipment holds just itself.
    EXPECT_EQ(base.runway.GetListOfSameEngineEquipments(), std::vector<IEngineBuildable*>{&base.runway});
}

// The constructor has already restored some of these rows. The total of 654321 counts each level
// once, so restoring again must replace the earlier levels and not add to them.
TEST(RunwayUpgrades, RestoredLevelsCountInCostsResistanceAndTheMediumHaulUpgrade) {
    RunwayAirfield upgraded(3);
    upgraded.runway.RestoreUpgrades({EquipmentUpgradeRow("runway_hauls", "runway_1", 1, 10), EquipmentUpgradeRow("runway_hauls", "runway_1", 2, 20),
                                     EquipmentUpgradeRow("runway_hauls", "runway_1", 3, 30), EquipmentUpgradeRow("runway_asphalt", "runway_1", 1, 10),
                                     EquipmentUpgradeRow("runway_asphalt", "runway_1", 2, 20),
                                     EquipmentUpgradeRow("runway_wear_reduction", "runway_1", 1, 10)});
    EXPECT_EQ(upgraded.runway.UpgradeDailyCosts(), 1 + 20 + 300 + 4000 + 50000 + 600000);
    // The base of 3 plus 7 from the second asphalt level; the first contributes 0.
    EXPECT_EQ(upgraded.runway.GetMaxWearResistance(), 3 + 7);
    EXPECT_TRUE(upgraded.runway.HasMediumHaulUpgrade());
    ASSERT_NE(upgraded.runway.Asphalt(), nullptr);
    EXPECT_EQ(upgraded.runway.Asphalt()->Level(), 2);
}

}  // namespace
}  // namespace airport
