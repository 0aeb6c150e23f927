// Each kind of upgrade gives the value of the level in effect at a game time and describes its
// levels with that value in place of "#VARIABLE".
#include <gtest/gtest.h>

#include <functional>

#include "base/CultureInfo.h"
#include "game/data/config/VehicleInfo.h"
#include "platform/localization/Localization.h"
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
#include "game/simulation/vehicles/EngineVehicleLevel.h"

namespace airport {
namespace {

using testing::MakeInfo;
using testing::Times;

// Levels bought at 100 (the base level) and 200.
rx::ReactiveCollection<int64_t> Bought() { return Times({100, 200}); }

// What a test reads of one kind: its value at 150 and at 250 (several values joined by "/"), the
// description of level 1, and whether describing level 2 (outside the list) is refused.
struct Observed {
    // At 150 the purchase made at 100 counts and the one at 200 does not, so this is the value of
    // index 0.
    std::string before;
    // At 250 both purchases have been made, so this is the value of index 1.
    std::string after;
    std::string descriptionOfLevel1;
    bool refusesLevel2 = false;
};

struct KindCase {
    const char* name;
    // Kept as a function so that nothing is built while the table is made. Cases() runs when the
    // tests are registered, ahead of any SetUp, and at that time neither the culture nor the
    // localized texts are in place.
    std::function<Observed()> observe;  // builds the upgrade and reads it
    Observed expected;
};

// GoogleTest finds this overload by argument lookup and uses it to print the parameter in failure
// messages. Without it the struct would be shown as raw bytes.
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

// Gives whole numbers without decimals, so 2.0f reads "2" and 2.5f reads "2.5". The expected texts
// use a decimal point, which is why SetUp fixes the culture to en-US.
std::string Text(float value) { return NumberFormat::Format(value); }
std::string Join(int64_t a, int64_t b) { return std::to_string(a) + "/" + std::to_string(b); }

// With two levels the valid indexes are 0 and 1, so 2 is the first one past the end. Just
// std::out_of_range counts as a refusal; another type of exception passes through and fails the
// test that is reading the kind.
template <class TUpgrade>
bool RefusesLevel2(const TUpgrade& upgrade) {
    try {
        upgrade.GetDescription(2);
    } catch (const std::out_of_range&) {
        return true;
    }
    return false;
}

// Builds an upgrade of the two levels bought at 100 and 200, and reads it.
template <class TUpgrade, class TInfo, class Read>
Observed Observe(std::vector<typename TInfo::Level> levels, Read read) {
    // The upgrade gets a raw pointer to these settings. They are declared first and so destroyed
    // last, which keeps them alive for as long as the upgrade exists.
    std::unique_ptr<TInfo> info = MakeInfo<TInfo>("kind", std::move(levels));
    TUpgrade upgrade(info.get(), Bought(), "buildable_1");
    // Braced initialisers run from left to right: the value at 150, the one at 250, the
    // description, then the attempt at level 2. The results are strings and a bool, so nothing in
    // them refers to the local upgrade.
    return Observed{read(upgrade, 150), read(upgrade, 250), upgrade.GetDescription(1), RefusesLevel2(upgrade)};
}

// A row holds a name, a function that observes the kind, and the expected value at 150, value at
// 250, description of index 1 and refusal of index 2. For Speed, the levels 2.0 and 2.5 give "2"
// before the second purchase and "2.5" after it, and the description reads "Value 2.5", since it
// belongs to index 1 and not to the base level. A new kind needs a row here and no new test.
std::vector<KindCase> Cases() {
    return {
        {"Speed",
         [] {
             return Observe<EngineEquipmentSpeed, SpeedInfo>({SpeedUpgradeLevel(2.0f, 1), SpeedUpgradeLevel(2.5f, 2)},
                                                             [](auto& u, int64_t t) { return Text(u.GetSpeed(t)); });
         },
         {"2", "2.5", "Value 2.5", true}},
        {"Asphalt",
         [] {
             // This kind has two values per level, read together as "0.25/40". The description has
             // one placeholder and shows the speed bonus, 0.25; the resistance bonus of 40 does
             // not appear in it.
             return Observe<EngineEquipmentAsphalt, AsphaltInfo>(
                 {AsphaltUpgradeLevel(0.0f, 0), AsphaltUpgradeLevel(0.25f, 40)},
                 [](auto& u, int64_t t) { return Text(u.GetSpeedBonus(t)) + "/" + std::to_string(u.GetResistanceBonus(t)); });
         },
         {"0/0", "0.25/40", "Value 0.25", true}},
        {"WearReduction",
         [] {
             // The getter answers a fraction while the description shows a percentage: 0.25 is
             // read as "0.25" but described as "25 %".
             return Observe<EngineEquipmentWearReduction, WearReductionInfo>(
                 {WearReductionUpgradeLevel(0.0f), WearReductionUpgradeLevel(0.25f)},
                 [](auto& u, int64_t t) { return Text(u.GetReductionPercentage(t)); });
         },
         {"0", "0.25", "Value 25 %", true}},
        {"RoadMarkings",
         [] {
             return Observe<EngineTaxiwayRoadMarkings, RoadMarkingsInfo>({RoadMarkingsUpgradeLevel(0.0f), RoadMarkingsUpgradeLevel(0.5f)},
                                                                         [](auto& u, int64_t t) { return Text(u.GetSpeedBonus(t)); });
         },
         {"0", "0.5", "Value 0.5", true}},
        {"HaulTypeCompatibility",
         [] {
             // The second level repeats ShortHaul beside MediumHaul because a level lists its full
             // set of hauls. The value at 250 is that level's list alone, not a sum over the
             // levels bought so far.
             return Observe<EngineEquipmentHaulTypeCompatibility, HaulTypeCompatibilityInfo>(
                 {HaulTypeCompatibilityUpgradeLevel({HaulType::ShortHaul}),
                  HaulTypeCompatibilityUpgradeLevel({HaulType::ShortHaul, HaulType::MediumHaul})},
                 [](auto& u, int64_t t) {
                     std::string text;
                     // The value is written with the enum's own names and a semicolon after each
                     // one, to show both content and order. The description goes another way: it
                     // takes the short names from the localized texts and joins them with commas,
                     // hence "SH, MH".
                     for (HaulType h : u.GetHaulTypeCompatibilities(t)) text += Tinkerholt::Extensions::EnumNames<HaulType>::Name(h) + ";";
                     return text;
                 });
         },
         {"ShortHaul;", "ShortHaul;MediumHaul;", "Value SH, MH", true}},
        {"AoE",
         [] {
             return Observe<EngineEquipmentAoE, AoEInfo>({AoEUpgradeLevel(30), AoEUpgradeLevel(45)},
                                                         [](auto& u, int64_t t) { return std::to_string(u.GetAoERadius(t)); });
         },
         {"30", "45", "Value 45", true}},
        {"FuelDepotCapacity",
         [] {
             // Capacity and cost coefficient must come from the same level, so they are joined
             // into one text: a mix such as "8000/2" would fail. The description shows the
             // capacity alone.
             return Observe<EngineFuelDepotCapacity, CapacityInfo>(
                 {CapacityUpgradeLevel(5000, 2), CapacityUpgradeLevel(8000, 3)},
                 [](auto& u, int64_t t) { return Join(u.GetCapacity(t), u.GetCapacityCostCoefficient(t)); });
         },
         {"5000/2", "8000/3", "Value 8000", true}},
        {"CateringCapacity",
         [] {
             return Observe<EngineCateringCapacity, CapacityInfo>(
                 {CapacityUpgradeLevel(300, 1), CapacityUpgradeLevel(600, 2)},
                 [](auto& u, int64_t t) { return Join(u.GetCapacity(t), u.GetCapacityCostCoefficient(t)); });
         },
         {"300/1", "600/2", "Value 600", true}},
        {"CateringProductionSpeed",
         [] {
             // The description shows the production speed, 0.75, and leaves out the cost
             // coefficient of 2.
             return Observe<EngineCateringProductionSpeed, ItemProductionInfo>(
                 {ItemProductionUpgradeLevel(0.5f, 1), ItemProductionUpgradeLevel(0.75f, 2)}, [](auto& u, int64_t t) {
                     return Text(u.GetProductionSpeed(t)) + "/" + std::to_string(u.GetProductionCostCoefficient(t));
                 });
         },
         {"0.5/1", "0.75/2", "Value 0.75", true}},
        {"FuelDepotSupply",
         [] {
             return Observe<EngineFuelDepotSupply, SupplyLimitInfo>({SupplyLimitUpgradeLevel(2), SupplyLimitUpgradeLevel(4)},
                                                                    [](auto& u, int64_t t) { return std::to_string(u.GetSupplyLimit(t)); });
         },
         {"2", "4", "Value 4", true}},
        {"ServiceFlow",
         [] {
             return Observe<EngineServiceFlow, FlowUpgradeInfo>({FlowUpgradeLevel(1.5f), FlowUpgradeLevel(3.0f)},
                                                                [](auto& u, int64_t t) { return Text(u.GetBaseFlow(t)); });
         },
         {"1.5", "3", "Value 3", true}},
        {"TruckCount",
         [] {
             return Observe<EngineTruckCount, TruckCountUpgradeInfo>({TruckCountUpgradeLevel(1), TruckCountUpgradeLevel(3)},
                                                                     [](auto& u, int64_t t) { return std::to_string(u.GetTruckCount(t)); });
         },
         {"1", "3", "Value 3", true}},
        // No value of its own; its levels describe a duration (days, then hours, minutes and seconds).
        {"Timer",
         [] {
             // Levels are given in minutes: 1530 is one day of 1440 plus 90 minutes, written
             // "1.01:30:00". With no value to read, the row checks the index in effect, 0 at 150
             // and 1 at 250.
             return Observe<EngineEquipmentTimer, TimerUpgradeInfo>(
                 {TimerUpgradeLevel(30), TimerUpgradeLevel(1530)},
                 [](auto& u, int64_t t) { return std::to_string(u.GetUpgradeIndexAtTime(t)); });
         },
         {"0", "1", "Value 1.01:30:00", true}},
        {"AdministrativeBuildingContracts",
         [] {
             // The placeholder stays in the expected description: this kind and the four rows
             // after it give their text without putting a value in. Once one of them fills in its
             // value, its row has to change with it.
             return Observe<EngineAdministrativeBuildingContractUpgrade, ContractsToGenerateInfo>(
                 {ContractsToGenerateUpgradeLevel(0), ContractsToGenerateUpgradeLevel(2)},
                 [](auto& u, int64_t t) { return std::to_string(u.GetAdditionalContractCount(t)); });
         },
         {"0", "2", "Value #VARIABLE", true}},
        {"AdministrativeBuildingContractRefresh",
         [] {
             // The higher level has the smaller number, 45 after 90, so the value must come from
             // the index in effect and not from the largest one bought.
             return Observe<EngineAdministrativeBuildingContractRefreshUpgrade, ContractRefreshInfo>(
                 {ContractRefreshUpgradeLevel(90.0f), ContractRefreshUpgradeLevel(45.0f)},
                 [](auto& u, int64_t t) { return Text(u.GetContractRefreshTimer(t)); });
         },
         {"90", "45", "Value #VARIABLE", true}},
        {"AdministrativeBuildingContractSignLimit",
         [] {
             return Observe<EngineAdministrativeBuildingContractSignLimitUpgrade, ContractsToSignLimitInfo>(
                 {ContractsToSignLimitUpgradeLevel(3), ContractsToSignLimitUpgradeLevel(5)},
                 [](auto& u, int64_t t) { return std::to_string(u.GetContractSignLimit(t)); });
         },
         {"3", "5", "Value #VARIABLE", true}},
        {"MaintenanceAgentLevel",
         [] {
             return Observe<EngineVehicleDepotMaintenanceAgentLevelUpgrade, MaintenanceAgentLevelInfo>(
                 {MaintenanceAgentUpgradeLevel(0.0f), MaintenanceAgentUpgradeLevel(0.25f)},
                 [](auto& u, int64_t t) { return Text(u.GetMaintenanceAgentRepairCostDiminishingFactor(t)); });
         },
         {"0", "0.25", "Value #VARIABLE", true}},
        {"MaintenanceAgentCount",
         [] {
             return Observe<EngineVehicleDepotMaintenanceAgentCountUpgrade, MaintenanceAgentCountInfo>(
                 {MaintenanceAgentCount(4), MaintenanceAgentCount(9)}, [](auto& u, int64_t t) { return std::to_string(u.GetMaxAgentCount(t)); });
         },
         {"4", "9", "Value #VARIABLE", true}},
        // The hangar screen shows the hauls themselves: no description at any level.
        {"PlaneHangarHaulType",
         [] {
             // The hauls are compared as enum numbers, ShortHaul as 0 and LongHaul as 2. Leaving
             // out MediumHaul keeps the second value, 2, different from its index, 1. Index 2 is
             // not refused here, because this kind gives an empty description without looking up a
             // level.
             return Observe<PlaneHangarHaulTypeUpgrade, PlaneHangarHaulTypeUpgradeInfo>(
                 {PlaneHangarHaulTypeUpgradeLevel(HaulType::ShortHaul), PlaneHangarHaulTypeUpgradeLevel(HaulType::LongHaul)},
                 [](auto& u, int64_t t) { return std::to_string(static_cast<int>(u.GetHaulType(t))); });
         },
         {"0", "2", "", false}},
        {"VehicleLevel",
         [] {
             // This row builds its upgrade by hand, because the constructor takes no buildable id
             // and so does not fit Observe. The levels are given raw pointers to both trucks,
             // which therefore have to stay alive until the names are read.
             auto first = engine::ScriptableObject::CreateInstance<FuelTruckInfo>();
             first->SetName("fuel_truck_1");
             auto second = engine::ScriptableObject::CreateInstance<FuelTruckInfo>();
             second->SetName("fuel_truck_2");
             auto info =
                 MakeInfo<TruckLevelUpgradeInfo>("kind", {TruckLevelUpgradeLevel(first.get(), 1), TruckLevelUpgradeLevel(second.get(), 2)});
             EngineVehicleLevel upgrade(info.get(), Bought());
             // Without a time the upgrade uses the game clock, so this holds as long as the clock
             // stands at 200 or later.
             EXPECT_EQ(upgrade.GetVehicleInfo<FuelTruckInfo>(), second.get());  // at the current game time
             // Asking for another type of vehicle than the configured one gives nullptr and does
             // not throw, so callers have to check the result.
             EXPECT_EQ(upgrade.GetVehicleInfo<StairTruckInfo>(), nullptr);
             // The names are copied into the result before the trucks go. The expected
             // description, "Value 1", shows neither the truck's name nor the 2 it was configured
             // with.
             return Observed{upgrade.GetVehicleInfo(150)->Name(), upgrade.GetVehicleInfo(250)->Name(), upgrade.GetDescription(1),
                             RefusesLevel2(upgrade)};
         },
         {"fuel_truck_1", "fuel_truck_2", "Value 1", true}},
    };
}

class UpgradeKind : public ::testing::TestWithParam<KindCase> {
protected:
    void SetUp() override {
        CultureInfo::SetCurrentCulture("en-US");
        // One text serves the whole table, so differences between descriptions come from the kinds
        // themselves. Short names are given for the two hauls that the compatibility row
        // describes; a row that describes LongHaul would need its own entry here.
        platform::Localization::LoadFromJson(
            "English", R"({"Description": "Value #VARIABLE", "Config": {"AircraftTypes": {"SH": "SH", "MH": "MH"}}})");
    }
};

TEST_P(UpgradeKind, GivesTheValueOfTheLevelInEffectAndDescribesEachLevel) {
    const KindCase& c = GetParam();
    // The function runs once and its result is kept, because a call builds a new upgrade. The four
    // checks below are EXPECTs, so a broken kind shows its wrong parts together.
    const Observed seen = c.observe();
    EXPECT_EQ(seen.before, c.expected.before);
    EXPECT_EQ(seen.after, c.expected.after);
    EXPECT_EQ(seen.descriptionOfLevel1, c.expected.descriptionOfLevel1);
    EXPECT_EQ(seen.refusesLevel2, c.expected.refusesLevel2);
}

// The generator turns the row's name into the test's name. GoogleTest accepts letters, digits and
// underscores there and wants no duplicates, so a name with a space or a dash would not do.
INSTANTIATE_TEST_SUITE_P(Kinds, UpgradeKind, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// What a kind gives when its configuration arrived without a level: values that neither count
// nor divide anything.
template <class TUpgrade, class TInfo, class Read>
auto WithoutLevels(Read read) {
    // The list of levels is empty while the purchase times 100 and 200 remain. The upgrade thus
    // has an index in effect at 150 with no level behind it, which is the case under test.
    std::unique_ptr<TInfo> info = MakeInfo<TInfo>("kind", {});
    TUpgrade upgrade(info.get(), Bought(), "buildable_1");
    // The plain auto return type drops references, so the answer is copied out before the upgrade
    // and its settings are destroyed.
    return read(upgrade);
}

TEST(UpgradeKindWithoutLevels, GivesNeutralValues) {
    // Adding the two results covers the overload with a time and the one without in a single
    // check. The extra parentheses are needed because the macro would otherwise split its
    // arguments at the comma between the template arguments.
    EXPECT_EQ((WithoutLevels<EngineEquipmentAsphalt, AsphaltInfo>([](auto& u) { return u.GetSpeedBonus(150) + u.GetSpeedBonus(); })), 0.0f);
    EXPECT_EQ((WithoutLevels<EngineEquipmentAsphalt, AsphaltInfo>([](auto& u) { return u.GetResistanceBonus(150); })), 0);
    EXPECT_EQ((WithoutLevels<EngineEquipmentWearReduction, WearReductionInfo>([](auto& u) { return u.GetReductionPercentage(150); })),
              0.0f);
    EXPECT_EQ((WithoutLevels<EngineTaxiwayRoadMarkings, RoadMarkingsInfo>([](auto& u) { return u.GetSpeedBonus(150); })), 0.0f);
    // The neutral answer for a list is an empty one, so a caller that loops over the hauls simply
    // finds none.
    EXPECT_TRUE((WithoutLevels<EngineEquipmentHaulTypeCompatibility, HaulTypeCompatibilityInfo>(
        [](auto& u) { return u.GetHaulTypeCompatibilities(150).empty(); })));
    EXPECT_EQ((WithoutLevels<EngineAdministrativeBuildingContractUpgrade, ContractsToGenerateInfo>(
                  [](auto& u) { return u.GetAdditionalContractCount(150); })),
              0);
    EXPECT_EQ((WithoutLevels<EngineFuelDepotCapacity, CapacityInfo>([](auto& u) { return u.GetCapacity(150); })), 0);
    // Built by hand for the same reason as in the table: the constructor takes two arguments. The
    // settings have a name here because the temporary upgrade below still points to them.
    auto vehicles = MakeInfo<TruckLevelUpgradeInfo>("kind", {});
    EXPECT_EQ(EngineVehicleLevel(vehicles.get(), Bought()).GetVehicleInfo(150), nullptr);
}

}  // namespace
}  // namespace airport
