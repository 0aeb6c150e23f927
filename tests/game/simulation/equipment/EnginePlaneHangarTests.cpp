// The plane hangar: its haul-type upgrade, the hauls it names over time and the purchases it reports.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ScriptableObject.h"
#include "game/data/config/PlaneHangarInfo.h"
#include "game/save/rows/EquipmentUpgradeRow.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EnginePlaneHangar.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"

namespace airport {
namespace {

using testing::MakeInfo;
using testing::Priced;

// Short haul at first (3 a day), then medium haul (8 a day more).
struct Hangar {
    // SetInfo comes before InitializeUpgrades because the upgrade is built from the configuration;
    // a hangar without one gets no haul type at all. No rows are restored here, so each test
    // starts with just the first level in effect.
    Hangar() {
        haulTypes = MakeInfo<PlaneHangarHaulTypeUpgradeInfo>(
            "hangar_hauls", {Priced(PlaneHangarHaulTypeUpgradeLevel(HaulType::ShortHaul), money.dollar.get(), 0, 3),
                             Priced(PlaneHangarHaulTypeUpgradeLevel(HaulType::MediumHaul), money.dollar.get(), 500, 8)});
        info = engine::ScriptableObject::CreateInstance<PlaneHangarInfo>();
        info->SetId("hangar_info");
        info->SetBaseDailyCost(50);
        info->SetHaulTypeUpgrade(haulTypes.get());
        hangar.SetInfo(info.get());
        hangar.SetUID("plane_hangar_1");
        hangar.InitializeUpgrades([this](int32_t count) { counts.push_back(count); });
    }
    // Declared ahead of hangar so that the money and the configurations are still there when
    // hangar is destroyed.
    testing::Money money;
    std::unique_ptr<PlaneHangarHaulTypeUpgradeInfo> haulTypes;
    std::unique_ptr<PlaneHangarInfo> info;
    std::vector<int32_t> counts;
    EnginePlaneHangar hangar;
};

TEST(PlaneHangar, NamesTheHaulOfTheLevelInEffectAndCostsItsLevelsDaily) {
    Hangar h;
    ASSERT_NE(h.hangar.HaulType(), nullptr);
    EXPECT_EQ(h.hangar.HaulType()->GetHaulType(GameEngine::GetTime()), HaulType::ShortHaul);
    EXPECT_EQ(h.hangar.UpgradeDailyCosts(), 3);
    // The base cost of 50 plus the 3 of the first level.
    EXPECT_EQ(h.hangar.DailyCost(), 53);
    EXPECT_EQ(h.hangar.GetDailyCostId(), FinancialOperationId::PlaneHangarExpenses);
    EXPECT_EQ(h.hangar.HaulType()->GetDescription(1), "");
    EXPECT_EQ(h.hangar.HaulType()->GetNextLevel()->GetFormattedValue(), "");

    // The restored rows take the place of the initial purchase: level 1 bought at 10 and level 2
    // at 20.
    h.hangar.RestoreUpgrades({EquipmentUpgradeRow("hangar_hauls", "plane_hangar_1", 1, 10), EquipmentUpgradeRow("hangar_hauls", "plane_hangar_1", 2, 20)});
    // A time between the two purchases still gives the first level, while the exact time of the
    // second purchase already gives the second one.
    EXPECT_EQ(h.hangar.HaulType()->GetHaulType(15), HaulType::ShortHaul);
    EXPECT_EQ(h.hangar.HaulType()->GetHaulType(20), HaulType::MediumHaul);
    // The costs of bought levels add up; a higher level doesn't replace the cost of the one below
    // it.
    EXPECT_EQ(h.hangar.UpgradeDailyCosts(), 3 + 8);
}

TEST(PlaneHangar, APurchaseReachesTheCallbackWithTheNewCount) {
    Hangar h;
    // The first level is already in the list, so this purchase is the second entry and the
    // callback gets 2.
    h.hangar.HaulType()->UpgradeTimes().Add(GameEngine::GetTime());
    EXPECT_EQ(h.counts, std::vector<int32_t>{2});
    Hangar restored;
    // The restore happens after the callback was set up. It must keep the callback attached to the
    // restored list, or the next purchase would go unreported.
    restored.hangar.RestoreUpgrades({EquipmentUpgradeRow("hangar_hauls", "plane_hangar_1", 1, 10)});
    restored.hangar.HaulType()->UpgradeTimes().Add(GameEngine::GetTime());
    EXPECT_EQ(restored.counts, std::vector<int32_t>{2}) << "a purchase after a restore reaches the callback";
    // With no configuration set, InitializeUpgrades has nothing to build: the haul type stays null
    // and the upgrades cost 0.
    EnginePlaneHangar bare;
    bare.InitializeUpgrades([](int32_t) {});
    EXPECT_EQ(bare.HaulType(), nullptr);
    EXPECT_EQ(bare.UpgradeDailyCosts(), 0);
}

TEST(PlaneHangar, IsListedUnderItsKind) {
    Hangar h;
    SimulationEngine::AddNewEngineBuildable(&h.hangar);
    // The comparison covers the whole list, so it also fails if some other hangar is still
    // registered.
    EXPECT_EQ(SimulationEngine::EnginePlaneHangars(), std::vector<EnginePlaneHangar*>{&h.hangar});
    // The registry was given the address of a local object, so the hangar is taken out again
    // before it goes out of scope.
    SimulationEngine::RemoveEquipment(&h.hangar);
    EXPECT_TRUE(SimulationEngine::EnginePlaneHangars().empty());
}

}  // namespace
}  // namespace airport
