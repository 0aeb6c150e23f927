// The upgrade factory: a new equipment's first purchase time, restored times kept, the object made
// from the configuration's class and sharing the factory's times.
#include <gtest/gtest.h>

#include "foundation/config/CapacityInfo.h"
#include "foundation/config/SpeedInfo.h"
#include "foundation/config/TimerUpgradeInfo.h"
#include "foundation/config/UpgradeFactory.h"
#include "simulation/GameEngine.h"
#include "simulation/equipment/EngineCateringCapacity.h"
#include "simulation/equipment/EngineEquipmentSpeed.h"
#include "simulation/equipment/EngineEquipmentTimer.h"
#include "simulation/equipment/EngineFuelDepotCapacity.h"
#include "simulation/equipment/support/UpgradeTestSupport.h"

namespace airport {
namespace {

using testing::MakeInfo;

// Takes UpgradeFactory through its steps: Initialize with a configuration, SetUpgradeTimes where
// times are restored or replaced, then UpgradeInstance, which hands out the equipment. The
// purchase times sit in a reactive collection shared by the factory and its upgrade, and in these
// tests the level equals the number of times, so levels show which times are in use. The factory
// receives the configuration as a raw pointer, so each test keeps the owning unique_ptr alive
// beside it.
std::unique_ptr<SpeedInfo> Speed() { return MakeInfo<SpeedInfo>("desk_speed", {SpeedUpgradeLevel(1.0f, 1), SpeedUpgradeLevel(2.0f, 1)}); }

TEST(UpgradeFactoryTest, ANewEquipmentStartsWithOnePurchaseAtTheCurrentGameTime) {
    auto info = Speed();
    UpgradeFactory<EngineEquipmentSpeed, SpeedInfo, SpeedUpgradeLevel> factory;
    factory.Initialize(info.get(), "checkin_1");
    EngineEquipmentSpeed* upgrade = factory.UpgradeInstance("checkin_1");
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->Level(), 1);
    // Initialize was given no times, so it recorded the purchase itself; the comparison needs the
    // game time to stand still between the two reads.
    EXPECT_EQ(upgrade->UpgradeTimes()[0], GameEngine::GetTime());
    EXPECT_EQ(upgrade->BuildableId(), "checkin_1");
    EXPECT_EQ(factory.UpgradeInstance("checkin_1"), upgrade);  // made once
}

TEST(UpgradeFactoryTest, RestoredTimesSurviveALaterInitialize) {
    auto info = Speed();
    UpgradeFactory<EngineEquipmentSpeed, SpeedInfo, SpeedUpgradeLevel> factory;
    // Set before Initialize on purpose: a first purchase added on top of the two restored ones
    // would make the level 3 instead of 2.
    factory.SetUpgradeTimes(std::vector<int64_t>{500, 900});
    factory.Initialize(info.get(), "checkin_1");
    EXPECT_EQ(factory.UpgradeInstance("checkin_1")->Level(), 2);
    EXPECT_EQ(factory.UpgradeInstance("checkin_1")->UpgradeTimes()[1], 900);
}

TEST(UpgradeFactoryTest, TimesReplacedAfterTheUpgradeExistsAreSharedWithIt) {
    auto info = Speed();
    UpgradeFactory<EngineEquipmentSpeed, SpeedInfo, SpeedUpgradeLevel> factory;
    factory.Initialize(info.get(), "checkin_1");
    factory.SetUpgradeTimes(std::vector<int64_t>{100, 200});
    EngineEquipmentSpeed* upgrade = factory.UpgradeInstance("checkin_1");
    EXPECT_EQ(upgrade->Level(), 2);
    // This is a copy of the collection object, yet adding to it raises the upgrade's level from 2
    // to 3: copies share the same stored times.
    rx::ReactiveCollection<int64_t> times = factory.UpgradeTimes();
    times.Add(300);
    EXPECT_EQ(upgrade->Level(), 3);
}

TEST(UpgradeFactoryTest, ACapacityIsACateringCapacityOnlyForACateringBuilding) {
    auto info = MakeInfo<CapacityInfo>("storage", {CapacityUpgradeLevel(100, 1)});
    // The configuration is the same for each call, so the id alone decides which class is made.
    const auto made = [&](const std::string& id) {
        return UpgradeFactoryCatalogue::CreateEquipmentUpgrade(info.get(), rx::ReactiveCollection<int64_t>{1}, id);
    };
    EXPECT_NE(dynamic_cast<EngineCateringCapacity*>(made("catering_building_3").get()), nullptr);
    EXPECT_NE(dynamic_cast<EngineFuelDepotCapacity*>(made("fuel_depot_1").get()), nullptr);
    EXPECT_NE(dynamic_cast<EngineFuelDepotCapacity*>(made("Catering_building").get()), nullptr);  // ordinal

    // A factory asking for the other kind of capacity is a configuration fault.
    UpgradeFactory<EngineFuelDepotCapacity, CapacityInfo, CapacityUpgradeLevel> depot;
    // Initialize gets no id here; the one passed to UpgradeInstance selects the catering class,
    // which does not fit the type the factory was declared for.
    depot.Initialize(info.get());
    EXPECT_THROW(depot.UpgradeInstance("catering_building_3"), std::out_of_range);
}

TEST(UpgradeFactoryTest, NoConfigurationGivesNoUpgradeAndAnUnknownKindIsRefused) {
    UpgradeFactory<EngineEquipmentSpeed, SpeedInfo, SpeedUpgradeLevel> empty;
    EXPECT_EQ(empty.UpgradeInstance("checkin_1"), nullptr);

    auto destroyed = Speed();
    UpgradeFactory<EngineEquipmentSpeed, SpeedInfo, SpeedUpgradeLevel> stale;
    stale.Initialize(destroyed.get());
    // The unique_ptr still owns the memory, so the factory's pointer does not dangle; the object
    // only counts as destroyed and is treated like a missing configuration.
    engine::Object::DestroyImmediate(destroyed.get());
    EXPECT_EQ(stale.UpgradeInstance("checkin_1"), nullptr);

    auto timer = MakeInfo<TimerUpgradeInfo>("timer", {TimerUpgradeLevel(30)});
    UpgradeFactory<EngineEquipmentTimer, TimerUpgradeInfo, TimerUpgradeLevel> timers;
    timers.Initialize(timer.get());
    // A valid configuration for which no equipment can be made throws, whereas a missing one gives
    // null.
    EXPECT_THROW(timers.UpgradeInstance("worksite_1"), std::out_of_range);
}

}  // namespace
}  // namespace airport
