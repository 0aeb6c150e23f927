// The settings of the support buildings: the vehicle depot's agent upgrades in the default pack, the
// administrative building, plane hangar and worksite settings read from a pack, and the broken
// entries the pack refuses.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/data/config/AdministrativeBuildingInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractRefreshInfo.h"
#include "game/data/config/ContractsToGenerateInfo.h"
#include "game/data/config/ContractsToSignLimitInfo.h"
#include "game/data/config/EngineWorksiteInfo.h"
#include "game/data/config/MaintenanceAgentCountInfo.h"
#include "game/data/config/MaintenanceAgentLevelInfo.h"
#include "game/data/config/PlaneHangarHaulTypeUpgradeInfo.h"
#include "game/data/config/PlaneHangarInfo.h"
#include "game/data/config/VehicleDepotInfo.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace {

using json = nlohmann::json;
using testing::RefusedEntry;
using testing::TestPack;

// Builds upgrade, equipment and worksite records as json, loads them together with the default
// pack, and checks that ids in one record become pointers to the others. Upgrade() fills in what
// the upgrade records have in common, so a caller passes only the fields special to its kind.
// SupportPack writes the whole set in its constructor, and both the reading test and the refusal
// cases start from it. The refusal cases then edit one file, either a default one or one of those
// written here, before the load is tried.
json Upgrade(const std::string& type, const std::string& id, json levels) {
    // The list was taken by value, so the caller's json is untouched. A level given as
    // {"additionalContracts": 1} leaves here with a purchasePrice of 0 dollars beside it.
    for (json& level : levels) level["purchasePrice"] = {{"currency", "dollar"}, {"value", 0}};
    return {{"$type", type},         {"id", id},
            {"titleKey", "T"},       {"descriptionKey", "D"},
            {"upgradeDescriptionKey", "U"}, {"upgradeLevels", levels}};
}

// The default pack with an administrative building, a plane hangar and two linked worksites.
struct SupportPack : TestPack {
    // The ids tie these files together: test_administrative names three of the upgrades,
    // test_hangar names test_hauls, and test_worksite_b names test_worksite_a. Renaming one means
    // changing each place that refers to it, including the tests below.
    SupportPack() {
        // json::array states outright that the levels are a list, even with a single entry; bare
        // braces leave the json library to choose between array and object from the contents.
        Write("upgrades/test_contracts.json", Upgrade("ContractsToGenerateInfo", "test_contracts", json::array({{{"additionalContracts", 1}}})));
        Write("upgrades/test_refresh.json", Upgrade("ContractRefreshInfo", "test_refresh", json::array({{{"contractRefreshTimerInMinutes", 30}}})));
        Write("upgrades/test_sign.json", Upgrade("ContractsToSignLimitInfo", "test_sign", json::array({{{"contractsToSignLimit", 3}}})));
        // Two levels in a fixed order: the reading test expects LongHaul at index 1, and
        // HangarUnknownHaul edits index 0.
        Write("upgrades/test_hauls.json",
              Upgrade("PlaneHangarHaulTypeUpgradeInfo", "test_hauls", json::array({{{"haulType", "ShortHaul"}}, {{"haulType", "LongHaul"}}})));
        Write("equipment/test_administrative.json", {{"$type", "AdministrativeBuildingInfo"},
                                                     {"id", "test_administrative"},
                                                     {"contractsToGenerateInfo", "test_contracts"},
                                                     {"contractRefreshInfo", "test_refresh"},
                                                     {"contractsToSignInfo", "test_sign"}});
        Write("equipment/test_hangar.json", {{"$type", "PlaneHangarInfo"}, {"id", "test_hangar"}, {"haulTypeUpgrade", "test_hauls"}});
        Write("equipment/test_worksite_a.json", Worksite("test_worksite_a"));
        // Starts from the same fields as the first worksite and adds the two references, so the
        // pair differs only in id and links.
        json child = Worksite("test_worksite_b");
        child["linkedToWorksite"] = "test_worksite_a";
        child["prerequisiteWorksites"] = json::array({"test_worksite_a"});
        Write("equipment/test_worksite_b.json", child);
    }
    // Static because it needs nothing from the pack: it only builds a json value, and the
    // constructor decides what to add and where to write it.
    static json Worksite(const std::string& id) {
        // The four numbers all differ, so a reader that mixed up two of these fields would fail
        // the checks on the child worksite.
        return {{"$type", "EngineWorksiteInfo"}, {"id", id},          {"unlockLevel", 5},    {"currencyType", "HardCurrency"},
                {"currencyAmount", 40},          {"deliveryTimer", 600}, {"deliveryAmount", 3}};
    }
};

TEST(SupportBuildingInfoConfig, TheDefaultVehicleDepotNamesItsAgentUpgrades) {
    auto pack = ContentPack::Load(testing::DefaultContentRoot().string());
    auto* depot = dynamic_cast<VehicleDepotInfo*>(pack->Find("vehicle_depot_info"));
    ASSERT_NE(depot, nullptr);
    ASSERT_NE(depot->GetMaintenanceAgentLevelInfo(), nullptr);
    ASSERT_NE(depot->GetMaintenanceAgentCountInfo(), nullptr);
    EXPECT_FLOAT_EQ(depot->GetMaintenanceAgentLevelInfo()->UpgradeLevels().at(0).ReparationCostDiminishingFactor(), 0.0f)
        << "the base level takes nothing off the repair cost";
    // Stricter than the refusal message for this field, which only rules out negative values: the
    // default depot must allow at least one agent from its first level.
    EXPECT_GT(depot->GetMaintenanceAgentCountInfo()->UpgradeLevels().at(0).AgentMaxCount(), 0);
}

TEST(SupportBuildingInfoConfig, ReadsTheAdministrativeBuildingHangarAndWorksites) {
    SupportPack files;
    auto pack = ContentPack::Load(files.Root());
    auto* administrative = dynamic_cast<AdministrativeBuildingInfo*>(pack->Find("test_administrative"));
    ASSERT_NE(administrative, nullptr);
    // Compares addresses, not contents: the building must point at the very record the pack holds
    // under that id, not at an equal copy.
    EXPECT_EQ(administrative->GetContractsToGenerateInfo(), pack->Find("test_contracts"));
    EXPECT_EQ(administrative->GetContractRefreshInfo(), pack->Find("test_refresh"));
    EXPECT_EQ(administrative->GetContractsToSignInfo(), pack->Find("test_sign"));
    auto* hangar = dynamic_cast<PlaneHangarInfo*>(pack->Find("test_hangar"));
    ASSERT_NE(hangar, nullptr);
    ASSERT_NE(hangar->HaulTypeUpgrade(), nullptr);
    EXPECT_EQ(hangar->HaulTypeUpgrade()->UpgradeLevels().at(1).HaulType(), HaulType::LongHaul);
    auto* parent = dynamic_cast<EngineWorksiteInfo*>(pack->Find("test_worksite_a"));
    auto* child = dynamic_cast<EngineWorksiteInfo*>(pack->Find("test_worksite_b"));
    ASSERT_NE(parent, nullptr);
    ASSERT_NE(child, nullptr);
    // test_worksite_a leaves out linkedToWorksite and prerequisiteWorksites, which shows that both
    // are optional and read as null and as an empty list.
    EXPECT_EQ(parent->LinkedToWorksite(), nullptr);
    EXPECT_TRUE(parent->Prerequisites().empty());
    EXPECT_EQ(child->LinkedToWorksite(), parent);
    // The whole list is compared, so a repeated or additional prerequisite would fail too.
    EXPECT_EQ(child->Prerequisites(), std::vector<EngineWorksiteInfo*>{parent});
    EXPECT_EQ(child->UnlockLevel(), 5);
    EXPECT_EQ(child->CurrencyType(), CurrencyType::HardCurrency);
    EXPECT_EQ(child->CurrencyAmount(), 40);
    EXPECT_EQ(child->DeliveryTimer(), 600);
    EXPECT_EQ(child->DeliveryAmount(), 3);
}

class SupportBuildingInfoRefusal : public ::testing::TestWithParam<RefusedEntry> {};

TEST_P(SupportBuildingInfoRefusal, NamesTheFileTheFieldAndTheReason) {
    const RefusedEntry& c = GetParam();
    // SupportPack rather than a plain TestPack, because several cases edit the test_ files that
    // only its constructor writes.
    SupportPack pack;
    pack.Edit(c.file, c.edit);
    pack.ExpectRefused(c.field, c.reason, c.file);
}

// Expected fields are full paths from the root of the record, with list positions counted from 0,
// as in upgradeLevels[1].reparationCostDiminishingFactor. DepotAgentLevelOfAnotherKind and
// WorksiteLinkedToAHangar point at records that do exist but are of another kind, so they exercise
// the type check on references. AdministrativeWithoutSignLimit shows that contractsToSignInfo,
// unlike a worksite's link, may not be left out.
INSTANTIATE_TEST_SUITE_P(
    Cases, SupportBuildingInfoRefusal,
    ::testing::Values(
        RefusedEntry{"AgentLevelTakingMoreThanAll", "upgrades/vehicle_depot_agent_level.json",
                     [](json& j) { j["upgradeLevels"][1]["reparationCostDiminishingFactor"] = 1.5; },
                     "upgradeLevels[1].reparationCostDiminishingFactor", "must be between 0 and 1"},
        RefusedEntry{"AgentCountNegative", "upgrades/vehicle_depot_agent_count.json",
                     [](json& j) { j["upgradeLevels"][0]["agentMaxCount"] = -1; }, "upgradeLevels[0].agentMaxCount", "must not be negative"},
        RefusedEntry{"DepotAgentLevelOfAnotherKind", "equipment/vehicle_depot_info.json",
                     [](json& j) { j["maintenanceAgentLevelInfo"] = "vehicle_depot_agent_count"; }, "maintenanceAgentLevelInfo",
                     "is not a MaintenanceAgentLevelInfo"},
        RefusedEntry{"AdministrativeWithoutSignLimit", "equipment/test_administrative.json", [](json& j) { j.erase("contractsToSignInfo"); },
                     "contractsToSignInfo", "missing"},
        RefusedEntry{"HangarUnknownHaul", "upgrades/test_hauls.json", [](json& j) { j["upgradeLevels"][0]["haulType"] = "Balloon"; },
                     "upgradeLevels[0].haulType", "unknown value"},
        RefusedEntry{"WorksiteNegativeDeliveries", "equipment/test_worksite_a.json", [](json& j) { j["deliveryAmount"] = -2; },
                     "deliveryAmount", "must not be negative"},
        RefusedEntry{"WorksiteUnknownCurrency", "equipment/test_worksite_a.json", [](json& j) { j["currencyType"] = "Shells"; },
                     "currencyType", "unknown value"},
        RefusedEntry{"WorksiteLinkedToAHangar", "equipment/test_worksite_b.json", [](json& j) { j["linkedToWorksite"] = "test_hangar"; },
                     "linkedToWorksite", "is not a EngineWorksiteInfo"}),
    [](const ::testing::TestParamInfo<RefusedEntry>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace airport
