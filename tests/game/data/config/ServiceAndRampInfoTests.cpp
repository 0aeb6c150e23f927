// The ramps', service buildings' and fuel depot's settings in the default pack, and the broken
// entries the pack refuses.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

#include "engine/ScriptableObject.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/data/config/CapacityInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/EngineFuelDepotInfo.h"
#include "game/data/config/GeneralAviationRampInfo.h"
#include "game/data/config/RampInfo.h"
#include "game/data/config/ServiceInfo.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace {

using json = nlohmann::json;
using testing::RefusedEntry;
using testing::TestPack;

// Follows the default pack's buildables from their template to the settings record each one names,
// then breaks those records one at a time and expects a refusal. The path runs from a buildable id
// through BuildableConfiguration and its template to the ramp, service building or fuel depot
// part, whose Info points at the settings. The refusal cases edit a single file in a TestPack and
// compare the field and reason reported. One test in between works on a ServiceInfo made without a
// pack.
TEST(ServiceAndRampInfoConfig, TheDefaultBuildablesNameTheirSettings) {
    auto pack = ContentPack::Load(testing::DefaultContentRoot().string());
    // Returns a pointer to the template rather than a copy, so the part accessors can be chained
    // on it. The pack stays alive for the whole test, which keeps the records behind these
    // pointers valid.
    auto templateOf = [&](const char* id) { return &dynamic_cast<BuildableConfiguration*>(pack->Find(id))->Template(); };
    const RampPoints* ramp = templateOf("ramp_short_haul")->Ramp();
    ASSERT_NE(ramp, nullptr);
    // Both kinds of ramp are reached through the same Ramp() part, so only the dynamic type of
    // Info tells passenger settings from general aviation ones.
    auto* rampInfo = dynamic_cast<RampInfo*>(ramp->Info);
    ASSERT_NE(rampInfo, nullptr);
    EXPECT_EQ(rampInfo->HaulType(), HaulType::ShortHaul);
    EXPECT_NE(rampInfo->GetAsphaltInfo(), nullptr);
    EXPECT_NE(dynamic_cast<GeneralAviationRampInfo*>(templateOf("ramp_general_aviation")->Ramp()->Info), nullptr);
    const ServiceInfo* catering = templateOf("catering_building")->ServiceBuilding()->Info;
    ASSERT_NE(catering, nullptr);
    EXPECT_EQ(catering->StartingMeals(), 200);
    ASSERT_NE(catering->Capacity(), nullptr);
    // Level 0 is the first entry of the upgrade list. Its capacity of 600 leaves room for the 200
    // meals the building starts with.
    EXPECT_EQ(catering->Capacity()->UpgradeLevels().at(0).Capacity(), 600);
    EXPECT_NE(catering->ProductionInfo(), nullptr);
    const ServiceInfo* inspection = templateOf("inspection_building")->ServiceBuilding()->Info;
    ASSERT_NE(inspection, nullptr);
    // The meal settings belong to catering: asked elsewhere they are a fault, not a 0.
    EXPECT_THROW(inspection->Capacity(), std::bad_cast);
    EXPECT_THROW(inspection->StartingMeals(), std::bad_cast);
    EXPECT_THROW(inspection->StorageCostMultiplier(), std::bad_cast);
    EXPECT_THROW(inspection->ProductionInfo(), std::bad_cast);
    // Unlike the meal settings, the flow can be asked of a building that is not catering.
    EXPECT_NE(inspection->Flow(), nullptr);
    ASSERT_NE(templateOf("fuel_depot")->FuelDepot(), nullptr);
    EXPECT_NE(templateOf("fuel_depot")->FuelDepot()->Info->GetCapacityInfo(), nullptr);
}

TEST(ServiceAndRampInfoConfig, AServiceBuildingIsAlwaysRelatedToItsServiceAndTheDesignerCannotSayOtherwise) {
    // Created directly, without the reader, so the test shows that the class itself keeps the rule
    // whatever values it is handed.
    auto info = engine::ScriptableObject::CreateInstance<ServiceInfo>();
    // Asks for the opposite of the rule, unrelated and with no service; the checks below show that
    // the false is not taken over.
    info->SetRelatedService(false, nullptr);
    EXPECT_TRUE(info->IsRelatedToService());
    EXPECT_FALSE(info->DisplayServiceRelation());
    // The qualified name skips virtual dispatch and calls the base class version, so this checks
    // the base's answer apart from the one ServiceInfo gives.
    EXPECT_TRUE(info->EquipmentInfo::IsRelatedToService()) << "the stored flag is set too";
}

class ServiceAndRampInfoRefusal : public ::testing::TestWithParam<RefusedEntry> {};

TEST_P(ServiceAndRampInfoRefusal, NamesTheFileTheFieldAndTheReason) {
    const RefusedEntry& c = GetParam();
    TestPack pack;
    // Only this one file differs from the default pack, so the refusal can be traced to the edit.
    // The same path is then handed to ExpectRefused as the place to be named.
    pack.Edit(c.file, c.edit);
    pack.ExpectRefused(c.field, c.reason, c.file);
}

// The two swapped ramp cases use ids that exist in the pack, so it is the kind of the record that
// is refused and not an unknown reference. The values 0 and 1.5 lie on either side of the range
// for optimalAdditionalAgentPercentage, which is above 0 and at most 1.
// VehicleDepotFewerSlotsThanItStarts changes only the maximum, to 2, and so relies on the pack's
// initialParkingSlots being higher; the refusal names the maximum.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServiceAndRampInfoRefusal,
    ::testing::Values(
        RefusedEntry{"RampForGeneralAviationHaul", "equipment/ramp_short_haul_info.json", [](json& j) { j["haulType"] = "GeneralAviation"; },
                     "haulType", "a passenger ramp takes"},
        RefusedEntry{"RampWithoutAsphalt", "equipment/ramp_short_haul_info.json", [](json& j) { j.erase("asphaltInfo"); }, "asphaltInfo",
                     "missing"},
        RefusedEntry{"PassengerRampWithGeneralAviationSettings", "buildables/ramp_short_haul.json",
                     [](json& j) { j["template"]["equipmentInfo"] = "ramp_general_aviation_info"; }, "template.equipmentInfo",
                     "is not a RampInfo"},
        RefusedEntry{"GeneralAviationRampWithPassengerSettings", "buildables/ramp_general_aviation.json",
                     [](json& j) { j["template"]["equipmentInfo"] = "ramp_short_haul_info"; }, "template.equipmentInfo",
                     "is not a GeneralAviationRampInfo"},
        RefusedEntry{"StationWithoutSettings", "buildables/fuel_station.json", [](json& j) { j["template"].erase("equipmentInfo"); },
                     "template.equipmentInfo", "missing"},
        RefusedEntry{"CateringWithoutCapacity", "equipment/catering_building_info.json", [](json& j) { j.erase("capacity"); }, "capacity",
                     "missing"},
        RefusedEntry{"CateringNegativeStart", "equipment/catering_building_info.json", [](json& j) { j["startingMeals"] = -5; },
                     "startingMeals", "must not be negative"},
        RefusedEntry{"StationNegativeVehicles", "equipment/fuel_station_info.json", [](json& j) { j["maxVehicles"] = -1; }, "maxVehicles",
                     "must not be negative"},
        RefusedEntry{"StationWithoutFlow", "equipment/fuel_station_info.json", [](json& j) { j.erase("flow"); }, "flow", "missing"},
        RefusedEntry{"DepotWithoutCapacity", "equipment/fuel_depot_info.json", [](json& j) { j.erase("capacityInfo"); }, "capacityInfo",
                     "missing"},
        RefusedEntry{"VehicleDepotFreeAgents", "equipment/vehicle_depot_info.json", [](json& j) { j["costPerAgent"] = 0; }, "costPerAgent",
                     "must be above 0"},
        RefusedEntry{"VehicleDepotNoOptimalExtra", "equipment/vehicle_depot_info.json",
                     [](json& j) { j["optimalAdditionalAgentPercentage"] = 0; }, "optimalAdditionalAgentPercentage", "must be above 0"},
        RefusedEntry{"VehicleDepotOptimalExtraAboveAll", "equipment/vehicle_depot_info.json",
                     [](json& j) { j["optimalAdditionalAgentPercentage"] = 1.5; }, "optimalAdditionalAgentPercentage", "at most 1"},
        RefusedEntry{"VehicleDepotFewerSlotsThanItStarts", "equipment/vehicle_depot_info.json", [](json& j) { j["maximumParkingSlots"] = 2; },
                     "maximumParkingSlots", "initialParkingSlots <= maximumParkingSlots"},
        RefusedEntry{"VehicleDepotWithoutSettings", "buildables/vehicle_depot.json", [](json& j) { j["template"].erase("equipmentInfo"); },
                     "template.equipmentInfo", "missing"}),
    [](const ::testing::TestParamInfo<RefusedEntry>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace airport
