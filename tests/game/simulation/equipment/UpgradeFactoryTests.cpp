// The upgrade factory: a new equipment's first purchase time, restored times kept, the object made
// from the configuration's class and sharing the factory's times.
#include <gtest/gtest.h>

#include <functional>

#include "game/data/config/AoEInfo.h"
#include "game/data/config/AsphaltInfo.h"
#include "game/data/config/CapacityInfo.h"
#include "game/data/config/ContractRefreshInfo.h"
#include "game/data/config/ContractsToGenerateInfo.h"
#include "game/data/config/ContractsToSignLimitInfo.h"
#include "game/data/config/FlowUpgradeInfo.h"
#include "game/data/config/HaulTypeCompatibilityInfo.h"
#include "game/data/config/ItemProductionInfo.h"
#include "game/data/config/MaintenanceAgentCountInfo.h"
#include "game/data/config/MaintenanceAgentLevelInfo.h"
#include "game/data/config/PlaneHangarHaulTypeUpgradeInfo.h"
#include "game/data/config/RoadMarkingsInfo.h"
#include "game/data/config/SpeedInfo.h"
#include "game/data/config/SupplyLimitInfo.h"
#include "game/data/config/TimerUpgradeInfo.h"
#include "game/data/config/TruckCountUpgradeInfo.h"
#include "game/data/config/TruckLevelUpgradeInfo.h"
#include "game/simulation/equipment/UpgradeFactory.h"
#include "game/data/config/WearReductionInfo.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/equipment/EngineAdministrativeBuildingContractRefreshUpgrade.h"
#include "game/simulation/equipment/EngineAdministrativeBuildingContractSignLimitUpgrade.h"
#include "game/simulation/equipment/EngineAdministrativeBuildingContractUpgrade.h"
#include "game/simulation/equipment/EngineCateringCapacity.h"
#include "game/simulation/equipment/EngineCateringProductionSpeed.h"
#include "game/simulation/equipment/EngineEquipmentAoE.h"
#include "game/simulation/equipment/EngineEquipmentAsphalt.h"
#include "game/simulation/equipment/EngineEquipmentHaulTypeCompatibility.h"
#include "game/simulation/equipment/EngineEquipmentSpeed.h"
#include "game/simulation/equipment/EngineEquipmentTimer.h"
#include "game/simulation/equipment/EngineEquipmentWearReduction.h"
#include "game/simulation/equipment/EngineFuelDepotCapacity.h"
#include "game/simulation/equipment/EngineFuelDepotSupply.h"
#include "game/simulation/equipment/EngineServiceFlow.h"
#include "game/simulation/equipment/EngineTaxiwayRoadMarkings.h"
#include "game/simulation/equipment/EngineTruckCount.h"
#include "game/simulation/equipment/EngineVehicleDepotMaintenanceAgentCountUpgrade.h"
#include "game/simulation/equipment/EngineVehicleDepotMaintenanceAgentLevelUpgrade.h"
#include "game/simulation/equipment/PlaneHangarHaulTypeUpgrade.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"

namespace airport {
namespace {

using testing::MakeInfo;

// The factories below receive only the raw pointer from get(), so each test holds the returned
// unique_ptr in a local that outlives its factory calls. Two levels are configured, with speeds 1
// and 2.
std::unique_ptr<SpeedInfo> Speed() { return MakeInfo<SpeedInfo>("desk_speed", {SpeedUpgradeLevel(1.0f, 1), SpeedUpgradeLevel(2.0f, 1)}); }

// No times are set here, so the single purchase must come from the factory itself. Level() counts
// purchases: one entry means level 1.
TEST(UpgradeFactoryTest, ANewEquipmentStartsWithOnePurchaseAtTheCurrentGameTime) {
    auto info = Speed();
    UpgradeFactory<EngineEquipmentSpeed, SpeedInfo, SpeedUpgradeLevel> factory;
    factory.Initialize(info.get(), "checkin_1");
    EngineEquipmentSpeed* upgrade = factory.UpgradeInstance("checkin_1");
    // ASSERT stops the test on null, because the following lines dereference the pointer.
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->Level(), 1);
    // The clock is read once when the entry is made and again here, so the equality also needs
    // game time to stand still between the two calls.
    EXPECT_EQ(upgrade->UpgradeTimes()[0], GameEngine::GetTime());
    EXPECT_EQ(upgrade->BuildableId(), "checkin_1");
    EXPECT_EQ(factory.UpgradeInstance("checkin_1"), upgrade);  // made once
}

TEST(UpgradeFactoryTest, RestoredTimesSurviveALaterInitialize) {
    auto info = Speed();
    UpgradeFactory<EngineEquipmentSpeed, SpeedInfo, SpeedUpgradeLevel> factory;
    // The times go in before Initialize, the order in which a loaded game would lose its history
    // if Initialize always added a purchase. With two entries present it must add none: the level
    // is 2, not 1 or 3.
    factory.SetUpgradeTimes(std::vector<int64_t>{500, 900});
    factory.Initialize(info.get(), "checkin_1");
    EXPECT_EQ(factory.UpgradeInstance("checkin_1")->Level(), 2);
    EXPECT_EQ(factory.UpgradeInstance("checkin_1")->UpgradeTimes()[1], 900);
}

TEST(UpgradeFactoryTest, TimesReplacedAfterTheUpgradeExistsAreSharedWithIt) {
    auto info = Speed();
    UpgradeFactory<EngineEquipmentSpeed, SpeedInfo, SpeedUpgradeLevel> factory;
    // Initialize first gives the factory its single starting purchase. The next line replaces it
    // with two entries, and the upgrade must report those two.
    factory.Initialize(info.get(), "checkin_1");
    factory.SetUpgradeTimes(std::vector<int64_t>{100, 200});
    EngineEquipmentSpeed* upgrade = factory.UpgradeInstance("checkin_1");
    EXPECT_EQ(upgrade->Level(), 2);
    rx::ReactiveCollection<int64_t> times = factory.UpgradeTimes();
    // The collection is held by value, yet an entry added through it raises the upgrade's level
    // from 2 to 3. Copies of a ReactiveCollection therefore refer to the same entries, which is
    // what lets the factory and its upgrade share them. The level also passes the two configured
    // ones, since it is not capped here.
    times.Add(300);
    EXPECT_EQ(upgrade->Level(), 3);
}

// One CapacityInfo class serves two kinds of building, so the configuration's class alone cannot
// decide which upgrade to make. The CapacityUpgradeKind argument decides.
TEST(UpgradeFactoryTest, ACapacityIsACateringCapacityOnlyForACateringBuildingWhateverItsId) {
    auto info = MakeInfo<CapacityInfo>("storage", {CapacityUpgradeLevel(100, 1)});
    const auto made = [&](const std::string& id, CapacityUpgradeKind kind) {
        return UpgradeFactoryCatalogue::CreateEquipmentUpgrade(info.get(), rx::ReactiveCollection<int64_t>{1}, id, kind);
    };
    // The temporary unique_ptr lives until the end of this statement, so the cast pointer may be
    // compared with null here but not kept. This id gives no hint of catering, while the one on
    // the next line contains the word and must still yield a fuel depot capacity.
    EXPECT_NE(dynamic_cast<EngineCateringCapacity*>(made("7d3c1e0a-uid", CapacityUpgradeKind::Catering).get()), nullptr);
    EXPECT_NE(dynamic_cast<EngineFuelDepotCapacity*>(made("catering_building_3", CapacityUpgradeKind::FuelDepot).get()), nullptr);

    // Each factory makes the capacity of its own equipment kind, whatever the building's id says.
    UpgradeFactory<EngineCateringCapacity, CapacityInfo, CapacityUpgradeLevel> catering;
    // Initialize is called without an id here. The building's id arrives with UpgradeInstance
    // instead.
    catering.Initialize(info.get());
    EXPECT_NE(catering.UpgradeInstance("7d3c1e0a-uid"), nullptr);
    UpgradeFactory<EngineFuelDepotCapacity, CapacityInfo, CapacityUpgradeLevel> depot;
    depot.Initialize(info.get());
    // The id contains "catering", but the factory's template arguments have already fixed the fuel
    // depot type, so the request must still succeed.
    EXPECT_NE(depot.UpgradeInstance("catering_depot_3"), nullptr);
}

TEST(UpgradeFactoryTest, NoConfigurationGivesNoUpgradeAndAnUnknownKindIsRefused) {
    UpgradeFactory<EngineEquipmentSpeed, SpeedInfo, SpeedUpgradeLevel> empty;
    // Initialize was not called, so there is no configuration. The answer is a null pointer and
    // not an exception, and callers have to check for it.
    EXPECT_EQ(empty.UpgradeInstance("checkin_1"), nullptr);

    auto destroyed = Speed();
    UpgradeFactory<EngineEquipmentSpeed, SpeedInfo, SpeedUpgradeLevel> stale;
    stale.Initialize(destroyed.get());
    // The local unique_ptr still holds the object after this call, so the factory's stored pointer
    // is not null. UpgradeInstance must notice that the configuration was destroyed and answer as
    // if there were none.
    engine::Object::DestroyImmediate(destroyed.get());
    EXPECT_EQ(stale.UpgradeInstance("checkin_1"), nullptr);

    auto timer = MakeInfo<TimerUpgradeInfo>("timer", {TimerUpgradeLevel(30)});
    UpgradeFactory<EngineEquipmentTimer, TimerUpgradeInfo, TimerUpgradeLevel> timers;
    timers.Initialize(timer.get());
    // A factory for this class can be declared and initialised without complaint. The refusal
    // comes when the upgrade is requested, and as an exception, unlike the null given for an
    // absent configuration.
    EXPECT_THROW(timers.UpgradeInstance("worksite_1"), std::out_of_range);
}

// One row of the factory's choices: the configuration's class, the buildable asking, and the class
// of the upgrade that must come out, sharing the factory's times (the same collection).
struct Choice {
    // It also becomes the suffix of the test's name, so it has to be unique in the table and made
    // of characters GoogleTest accepts there.
    const char* name;
    // Each row works with different configuration and upgrade classes, while a parameterised suite
    // takes one parameter type. Wrapping the typed check in a std::function hides the difference.
    std::function<void()> check;
};
// GoogleTest finds this overload through the argument's namespace and prints the row's name;
// otherwise it would print the raw bytes of the struct.
void PrintTo(const Choice& c, std::ostream* out) { *out << c.name; }

// Builds a row without running anything: the configuration and the upgrade are created when the
// test body calls check, not while the table is being set up. A caller names the two classes; the
// level's type follows from TInfo.
template <class TInfo, class TEngine>
Choice Makes(const char* name, typename TInfo::Level level, std::string buildableId = "equipment_1",
             CapacityUpgradeKind capacityKind = CapacityUpgradeKind::FuelDepot) {
    // The captures are by value because the closure runs long after this function's arguments are
    // gone.
    return {name, [name, level, buildableId, capacityKind] {
                auto info = MakeInfo<TInfo>(name, {level, level});
                rx::ReactiveCollection<int64_t> times{5};
                // The catalogue hands back the general IUpgrade interface, so the concrete class
                // has to be tested with a dynamic_cast.
                std::unique_ptr<IUpgrade> made =
                    UpgradeFactoryCatalogue::CreateEquipmentUpgrade(info.get(), times, buildableId, capacityKind);
                auto* typed = dynamic_cast<TEngine*>(made.get());
                // A failure prints the class that was really made, and the null check keeps typeid
                // from being applied to a null pointer. ASSERT leaves only this lambda, which is
                // enough because the test body does nothing after it.
                ASSERT_NE(typed, nullptr) << "made " << (made ? typeid(*made).name() : "nothing");
                EXPECT_EQ(typed->Info(), info.get());
                EXPECT_EQ(typed->BuildableId(), buildableId);
                // The query and the creation have to agree: a class the catalogue has just made an
                // upgrade from must also be reported as supported.
                EXPECT_TRUE(UpgradeFactoryCatalogue::MakesUpgradeFor(*info));
                // The entry is added after the upgrade was made. A count of 2 proves that it
                // refers to this collection; a copy would still hold 1.
                times.Add(9);
                EXPECT_EQ(typed->UpgradeTimes().Count(), 2);
            }};
}

class UpgradeFactoryChoice : public ::testing::TestWithParam<Choice> {};

TEST_P(UpgradeFactoryChoice, MakesTheUpgradeOfTheConfigurationsClass) { GetParam().check(); }

// CapacityInfo appears twice, told apart by the kind: the catering row passes it and the depot row
// relies on the default. Rows that give no id use "equipment_1". A new upgrade class needs a row
// here to be covered.
INSTANTIATE_TEST_SUITE_P(
    Table, UpgradeFactoryChoice,
    ::testing::Values(
        Makes<AsphaltInfo, EngineEquipmentAsphalt>("Asphalt", AsphaltUpgradeLevel(0.1f, 2), "runway_1"),
        Makes<WearReductionInfo, EngineEquipmentWearReduction>("WearReduction", WearReductionUpgradeLevel(0.2f), "taxiway_1"),
        Makes<RoadMarkingsInfo, EngineTaxiwayRoadMarkings>("RoadMarkings", RoadMarkingsUpgradeLevel(0.1f), "taxiway_1"),
        Makes<SpeedInfo, EngineEquipmentSpeed>("Speed", SpeedUpgradeLevel(1.0f, 1), "checkin_desk_1"),
        Makes<CapacityInfo, EngineCateringCapacity>("CateringCapacity", CapacityUpgradeLevel(10, 1), "catering_building_1",
                                                    CapacityUpgradeKind::Catering),
        Makes<CapacityInfo, EngineFuelDepotCapacity>("FuelDepotCapacity", CapacityUpgradeLevel(10, 1), "fuel_depot_1"),
        Makes<SupplyLimitInfo, EngineFuelDepotSupply>("SupplyLimit", SupplyLimitUpgradeLevel(3), "fuel_depot_1"),
        Makes<AoEInfo, EngineEquipmentAoE>("AoE", AoEUpgradeLevel(4), "fuel_depot_1"),
        Makes<TruckCountUpgradeInfo, EngineTruckCount>("TruckCount", TruckCountUpgradeLevel(2)),
        Makes<FlowUpgradeInfo, EngineServiceFlow>("Flow", FlowUpgradeLevel(1.0f), "fuel_station_1"),
        Makes<ItemProductionInfo, EngineCateringProductionSpeed>("ItemProduction", ItemProductionUpgradeLevel(0.1f, 1),
                                                                 "catering_building_1"),
        Makes<HaulTypeCompatibilityInfo, EngineEquipmentHaulTypeCompatibility>(
            "HaulTypeCompatibility", HaulTypeCompatibilityUpgradeLevel(std::vector<HaulType>{HaulType::ShortHaul}), "runway_1"),
        Makes<ContractsToGenerateInfo, EngineAdministrativeBuildingContractUpgrade>("ContractsToGenerate",
                                                                                    ContractsToGenerateUpgradeLevel(1)),
        Makes<ContractRefreshInfo, EngineAdministrativeBuildingContractRefreshUpgrade>("ContractRefresh",
                                                                                       ContractRefreshUpgradeLevel(30.0f)),
        Makes<ContractsToSignLimitInfo, EngineAdministrativeBuildingContractSignLimitUpgrade>("ContractsToSignLimit",
                                                                                              ContractsToSignLimitUpgradeLevel(2)),
        Makes<MaintenanceAgentLevelInfo, EngineVehicleDepotMaintenanceAgentLevelUpgrade>("MaintenanceAgentLevel",
                                                                                         MaintenanceAgentUpgradeLevel(0.1f), "vehicle_depot_1"),
        Makes<MaintenanceAgentCountInfo, EngineVehicleDepotMaintenanceAgentCountUpgrade>("MaintenanceAgentCount",
                                                                                         MaintenanceAgentCount(2), "vehicle_depot_1"),
        Makes<PlaneHangarHaulTypeUpgradeInfo, PlaneHangarHaulTypeUpgrade>("PlaneHangarHaulType",
                                                                          PlaneHangarHaulTypeUpgradeLevel(HaulType::MediumHaul), "plane_hangar_1")),
    [](const ::testing::TestParamInfo<Choice>& info) { return std::string(info.param.name); });

// Two different refusals are covered. The timer class is unknown to both calls, whereas the truck
// level class is reported as supported and still cannot be made for a piece of equipment.
TEST(UpgradeFactoryTest, AClassNoEquipmentUpgradeIsMadeOfIsRefused) {
    auto timer = MakeInfo<TimerUpgradeInfo>("timer", {TimerUpgradeLevel(30)});
    EXPECT_FALSE(UpgradeFactoryCatalogue::MakesUpgradeFor(*timer));
    EXPECT_THROW(UpgradeFactoryCatalogue::CreateEquipmentUpgrade(timer.get(), rx::ReactiveCollection<int64_t>{1}, "x"), std::out_of_range);
    // The airport-wide vehicle levels are made only by the global upgrades' factories.
    auto truck = MakeInfo<TruckLevelUpgradeInfo>("fuel_truck_level", {TruckLevelUpgradeLevel(nullptr, 1)});
    EXPECT_TRUE(UpgradeFactoryCatalogue::MakesUpgradeFor(*truck));
    // A true answer from MakesUpgradeFor is thus no promise that this call succeeds: for
    // airport-wide classes it throws the same std::out_of_range as for unknown ones.
    EXPECT_THROW(UpgradeFactoryCatalogue::CreateEquipmentUpgrade(truck.get(), rx::ReactiveCollection<int64_t>{1}, "x"), std::out_of_range);
}

}  // namespace
}  // namespace airport
