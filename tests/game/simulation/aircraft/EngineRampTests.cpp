// The ramp twins: geometry and points, links, boarding desks, paving upgrades and the registry.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Debug.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/AsphaltInfo.h"
#include "game/data/config/RampInfo.h"
#include "game/data/config/WearReductionInfo.h"
#include "game/save/rows/EquipmentUpgradeRow.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/EngineGeneralAviationRamp.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/airside/TaxiwayLink.h"
#include "game/simulation/equipment/EngineBoardingDesk.h"
#include "game/simulation/equipment/support/EquipmentTestSupport.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"
#include "game/simulation/support/GameClockTestSupport.h"

namespace airport {
namespace {

using engine::Vector3;

// A medium-haul ramp with a base wear resistance of 3 and two upgrades, each restored at level 1.
// Level 1 of either has no effect but still has a daily cost, so tests can tell the base values
// from those of level 2.
struct RampUnderTest {
    RampUnderTest() {
        info = engine::ScriptableObject::CreateInstance<RampInfo>();
        info->SetId("ramp_medium");
        info->SetWear(true, true, 3, {});
        info->SetHaulType(HaulType::MediumHaul);
        // Levels count from 1, in list order. The first adds 0 to the resistance and costs 1 a
        // day; the second adds 20 and costs 30.
        asphalt = testing::MakeInfo<AsphaltInfo>(
            "ramp_asphalt", {testing::Priced(AsphaltUpgradeLevel(0.0f, 0), money.dollar.get(), 0, 1),
                             testing::Priced(AsphaltUpgradeLevel(5.0f, 20), money.dollar.get(), 100, 30)});
        // The first level takes nothing off the wear and costs 2 a day; the second halves it and
        // costs 40.
        wearReduction = testing::MakeInfo<WearReductionInfo>(
            "ramp_wear_reduction", {testing::Priced(WearReductionUpgradeLevel(0.0f), money.dollar.get(), 0, 2),
                                    testing::Priced(WearReductionUpgradeLevel(0.5f), money.dollar.get(), 100, 40)});
        // The info must know its upgrades before the ramp receives it and initializes them; the
        // saved rows are restored last, onto upgrades that exist.
        info->SetUpgrades(asphalt.get(), wearReduction.get());
        ramp.SetInfo(info.get());
        ramp.SetUID("ramp_1");
        ramp.InitializeUpgrades([](int32_t) {});
        ramp.RestoreUpgrades({EquipmentUpgradeRow("ramp_asphalt", "ramp_1", 1, 10), EquipmentUpgradeRow("ramp_wear_reduction", "ramp_1", 1, 10)});
    }
    // Members are destroyed in reverse order: the ramp goes first, then the infos it points to,
    // and last the currency their prices point to.
    testing::Money money;
    std::unique_ptr<RampInfo> info;
    std::unique_ptr<AsphaltInfo> asphalt;
    std::unique_ptr<WearReductionInfo> wearReduction;
    EngineRamp ramp;
};

TEST(EngineRamp, GivesItsCurvesHookAndWarpPointsThroughEitherInterface) {
    EngineRamp ramp;
    // The parking curve runs from z = 70 in to 0 and the pushback curve runs back out, so the
    // start of one and the end of the other are both (0, 0, 70).
    ramp.SetGeometry(engine::BezierCurve({0, 0, 70}, {0, 0, 30}, {0, 0, 0}), engine::BezierCurve({0, 0, 0}, {0, 0, 30}, {0, 0, 70}),
                     {12, 0, -5});
    ramp.SetServicePoints({-12, 0, 6}, {14, 0, 14}, {0, 0, 18}, {-8, 0, -2});
    EnginePoint outside({-10, 0, -20});
    EnginePoint inside({-10, 0, -60});
    ramp.SetWarpPoints(outside, inside);
    // Reads through the const interface must give the same values as were set on the concrete
    // ramp.
    const IEngineRamp& held = ramp;
    EXPECT_EQ(held.AircraftPathCurve().GetPoint(0.0f), Vector3(0, 0, 70));
    EXPECT_EQ(held.PushbackCurve().GetPoint(1.0f), Vector3(0, 0, 70));
    EXPECT_EQ(held.FuelHookPoint(), Vector3(12, 0, -5));
    EXPECT_EQ(ramp.CateringHookPoint(), Vector3(-12, 0, 6));
    EXPECT_EQ(ramp.InspectionHookPoint(), Vector3(14, 0, 14));
    EXPECT_EQ(ramp.PushbackHookPoint(), Vector3(0, 0, 18));
    EXPECT_EQ(ramp.StairTruckHookPoint(), Vector3(-8, 0, -2));
    EXPECT_EQ(ramp.OutsideWarpPoint().Position(), Vector3(-10, 0, -20));
    EXPECT_EQ(ramp.InsideWarpPoint().Position(), Vector3(-10, 0, -60));
    EXPECT_FALSE(held.IsOnTaxilane());
    ramp.SetSnappedToTaxilane(true);
    EXPECT_TRUE(held.IsOnTaxilane());
}

TEST(EngineRamp, HoldsOneAircraftAtATimeAndRemembersWhenItWasFreed) {
    EngineRamp ramp;
    IEngineRamp& held = ramp;
    // Set through the interface and read on the ramp, then the other way round below: both views
    // share one state.
    held.SetIsCurrentlyUsed(true);
    EXPECT_TRUE(ramp.IsCurrentlyUsed().Value());
    // One call both frees the ramp and records the time, here 500.
    ramp.NotUsedAnymore(500);
    EXPECT_FALSE(held.IsCurrentlyUsed().Value());
    EXPECT_EQ(held.GetLastFreedTime(), 500);
}

TEST(EngineRamp, LinksItsEntryPointLinkAndItsOwnLinkAndResetsTheirCounts) {
    EngineRamp ramp;
    TaxiwayLink entry;
    TaxiwayLink center;
    EnginePoint entryPoint({0, 0, 70});
    // The ramp keeps pointers to links owned by the test. The entry link comes with the entry
    // point, the ramp's own link separately.
    ramp.SetEntryPoint(&entryPoint, &entry);
    ramp.InitTaxiwayLink(&center);
    EXPECT_EQ(ramp.EntryTaxiwayLink(), &entry);
    EXPECT_EQ(ramp.CenterTaxiwayLink(), &center);
    entry.AircraftCount().SetValue(2);
    center.AircraftCount().SetValue(1);
    ramp.SetIsCurrentlyUsed(true);
    ramp.SetLastFreedTime(40);
    // Reset reaches beyond the ramp's own fields: it also clears the aircraft counts on both
    // links. The last freed time returns to 0 and does not keep the 40.
    ramp.Reset();
    EXPECT_EQ(entry.AircraftCount().Value(), 0);
    EXPECT_EQ(center.AircraftCount().Value(), 0);
    EXPECT_FALSE(ramp.IsCurrentlyUsed().Value());
    EXPECT_EQ(ramp.GetLastFreedTime(), 0);
}

TEST(EngineRamp, WithoutAnEntryPointHasNoEntryLinkAndResetsSafely) {
    EngineRamp ramp;
    TaxiwayLink center;
    ramp.InitTaxiwayLink(&center);
    // The ramp's own link does not stand in for a missing entry link, so callers must expect null.
    EXPECT_EQ(ramp.EntryTaxiwayLink(), nullptr);
    EngineRamp unlinked;
    // With neither link set, Reset has to skip both counts.
    unlinked.Reset();
    EXPECT_EQ(unlinked.CenterTaxiwayLink(), nullptr);
}

TEST(EngineRamp, BoardingDesksAreLinkedUnlinkedAndReplaced) {
    EngineRamp ramp;
    EngineBoardingDesk a, b, c;
    ramp.AddBoardingDesk(&a);
    ramp.AddBoardingDesk(&b);
    // A null desk is ignored, so the list never gets an empty entry.
    ramp.AddBoardingDesk(nullptr);
    EXPECT_EQ(ramp.BoardingDesks, (std::vector<EngineBoardingDesk*>{&a, &b}));
    ramp.RemoveBoardingDesk(&a);
    // This desk was never linked; removing it leaves the list as it is.
    ramp.RemoveBoardingDesk(&c);
    EXPECT_EQ(ramp.BoardingDesks, (std::vector<EngineBoardingDesk*>{&b}));
    // Replaces the whole list, in the order given: b goes, and a, removed above, comes back after
    // c.
    ramp.InitEngineBoardingDesks({&c, &a});
    EXPECT_EQ(ramp.BoardingDesks, (std::vector<EngineBoardingDesk*>{&c, &a}));
    EXPECT_TRUE(ramp.RampPlanning.Flights().empty());
}

TEST(EngineRamp, AsphaltRaisesTheResistanceAndUpgradesCostDaily) {
    RampUnderTest t;
    EXPECT_EQ(t.ramp.HaulType(), HaulType::MediumHaul);
    // Level 1 asphalt adds 0 to the info's 3.
    EXPECT_EQ(t.ramp.GetMaxWearResistance(), 3);
    EXPECT_EQ(t.ramp.UpgradeDailyCosts(), 1 + 2);
    EXPECT_FLOAT_EQ(t.ramp.WearReductionValue(), 0.0f);
    // Restoring again replaces the earlier levels. If they were kept, the 1 + 2 a day of the first
    // restore would be counted twice and the total would be 76, not 73.
    t.ramp.RestoreUpgrades({EquipmentUpgradeRow("ramp_asphalt", "ramp_1", 1, 10), EquipmentUpgradeRow("ramp_asphalt", "ramp_1", 2, 20),
                            EquipmentUpgradeRow("ramp_wear_reduction", "ramp_1", 1, 10),
                            EquipmentUpgradeRow("ramp_wear_reduction", "ramp_1", 2, 20)});
    EXPECT_EQ(t.ramp.GetMaxWearResistance(), 3 + 20);
    // Daily costs add up over every level reached, not just the current one: 1 + 30 for the
    // asphalt, 2 + 40 for the wear reduction.
    EXPECT_EQ(t.ramp.UpgradeDailyCosts(), 1 + 30 + 2 + 40);
    EXPECT_FLOAT_EQ(t.ramp.WearReductionValue(), 0.5f);
    ASSERT_NE(t.ramp.Asphalt(), nullptr);
    EXPECT_EQ(t.ramp.Asphalt()->Level(), 2);
    // The ledger id is that of the ramp's haul.
    EXPECT_EQ(t.ramp.GetDailyCostId(), FinancialOperationId::MediumHaulRampCosts);
}

TEST(EngineRamp, WearThroughTheRampInterfaceIsReducedByItsUpgrade) {
    RampUnderTest t;
    t.ramp.RestoreUpgrades({EquipmentUpgradeRow("ramp_wear_reduction", "ramp_1", 1, 10), EquipmentUpgradeRow("ramp_wear_reduction", "ramp_1", 2, 20)});
    std::unique_ptr<WearType> wear = testing::MakeWearType("landing");
    std::unique_ptr<RampInfo> info = engine::ScriptableObject::CreateInstance<RampInfo>();
    info->SetId("ramp_medium");
    // A maximum resistance of 0 leaves nothing to absorb the event, so its 10 points go straight
    // to the wear percentage.
    info->SetWear(true, true, 0, {WearByType{wear.get(), 10.0f}});
    info->SetUpgrades(t.asphalt.get(), t.wearReduction.get());
    t.ramp.SetInfo(info.get());
    t.ramp.SetWearResistance(0, false);
    t.ramp.SetWearSaveHooks([](float) {}, [](int32_t) {});
    std::vector<WearType*> events{wear.get()};
    // Called through the interface to prove that the upgrade applies there too: 10 points, halved
    // by level 2, make 5, held as the fraction 0.05.
    static_cast<IEngineRamp&>(t.ramp).IncreaseWearIfNeeded(events, true);
    EXPECT_FLOAT_EQ(t.ramp.WearPercentage().Value(), 0.05f);
}

TEST(EngineRamp, TheRegistryListsEachRampKindInRegistrationOrder) {
    EngineRamp first, second;
    EngineGeneralAviationRamp generalAviation;
    SimulationEngine::AddNewEngineBuildable(&first);
    // Registered between the two ordinary ramps to show that each kind gets its own list and that
    // the order within a list is kept.
    SimulationEngine::AddNewEngineBuildable(&generalAviation);
    SimulationEngine::AddNewEngineBuildable(&second);
    EXPECT_EQ(SimulationEngine::EngineRamps(), (std::vector<EngineRamp*>{&first, &second}));
    EXPECT_EQ(SimulationEngine::EngineGeneralAviationRamps(), std::vector<EngineGeneralAviationRamp*>{&generalAviation});
    EXPECT_EQ(first.GetListOfSameEngineEquipments(), (std::vector<IEngineBuildable*>{&first, &second}));
    EXPECT_EQ(generalAviation.GetListOfSameEngineEquipments(), std::vector<IEngineBuildable*>{&generalAviation});
    // The registry is static and holds pointers to these local ramps, so they must be taken out
    // before the test ends, or later tests would find dangling entries.
    SimulationEngine::RemoveEquipment(&first);
    SimulationEngine::RemoveEquipment(&second);
    SimulationEngine::RemoveEquipment(&generalAviation);
}

TEST(EngineRamp, WearSavesWithoutAGameEngineOrAPlacedRampDoNothing) {
    RampUnderTest under;
    engine::LogCapture log;
    int saved = 0;
    // No save hooks are set yet, which is how a ramp without a placed counterpart looks here.
    // Saving must then be silent, not an error.
    under.ramp.SaveCurrentWear();
    under.ramp.SaveCurrentWearResistance();
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty()) << "no engine, no placed ramp: nothing to write, no fault";
    // The hooks play the part of the placed ramp. One counter serves both, so the final 2 is one
    // wear save plus one resistance save.
    under.ramp.SetWearSaveHooks([&](float) { ++saved; }, [&](int32_t) { ++saved; });
    under.ramp.SaveCurrentWear();
    under.ramp.SaveCurrentWearResistance();
    EXPECT_EQ(saved, 0) << "no game engine";
    // From here on a game engine exists, the one condition that was still lacking.
    testing::EngineRig rig(60);
    under.ramp.SaveCurrentWear();
    under.ramp.SaveCurrentWearResistance();
    EXPECT_EQ(saved, 2) << "the placed ramp writes once an engine runs";
    // The opposite case: the engine runs, but this ramp has no hooks, so again nothing is written
    // or logged.
    EngineRamp unplaced;
    unplaced.SetInfo(under.info.get());
    unplaced.SaveCurrentWear();
    unplaced.SaveCurrentWearResistance();
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty()) << "no placed ramp";
}

}  // namespace
}  // namespace airport
