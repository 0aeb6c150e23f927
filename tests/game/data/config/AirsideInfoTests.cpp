// The taxiway's and the runway's configurations in the content pack: an equipment with its upgrade
// configurations (and the taxiway's speed by wear) found by id, each required and of its kind.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/data/config/AsphaltInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/EngineRunwayInfo.h"
#include "game/data/config/HaulTypeCompatibilityInfo.h"
#include "game/data/config/RoadMarkingsInfo.h"
#include "game/data/config/SpeedByWear.h"
#include "game/data/config/TaxiwayInfo.h"
#include "game/data/config/WearReductionInfo.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace {

using airport::testing::TestPack;
using airport::testing::With;
using airport::testing::Without;
using nlohmann::json;

// level is taken by value, so the zero price can be added without changing the caller's object,
// and json::array wraps it as a list of exactly one level.
json Upgrade(const std::string& type, const std::string& id, json level) {
    level["purchasePrice"] = {{"currency", "dollar"}, {"value", 0}};
    return {{"$type", type},
            {"id", id},
            {"titleKey", "T"},
            {"descriptionKey", "D"},
            {"upgradeDescriptionKey", "U"},
            {"upgradeLevels", json::array({level})}};
}

// A complete taxiway from which each case removes or changes one field. WriteAirside writes only
// test_road_markings; the other three ids have to exist in the pack that TestPack sets up, or even
// the unchanged taxiway would be refused.
json Taxiway() {
    return {{"$type", "TaxiwayInfo"},
            {"id", "test_taxiway"},
            {"canWearOut", true},
            {"wearResistance", 5},
            {"asphaltInfo", "runway_asphalt"},
            {"wearReductionInfo", "runway_wear_reduction"},
            {"roadMarkingsInfo", "test_road_markings"},
            {"speedByWear", "taxiway_speed_by_wear"}};
}

// wearResistance is left out and the pack still loads, so a runway may omit it; the
// negative-resistance case adds the field through With.
json Runway() {
    return {{"$type", "EngineRunwayInfo"},
            {"id", "test_runway"},
            {"baseDailyCost", 500},
            {"haulTypeCompatibility", "runway_haul_type_compatibility"},
            {"asphaltInfo", "runway_asphalt"},
            {"wearReductionInfo", "runway_wear_reduction"}};
}

void WriteAirside(const TestPack& pack, const json& taxiway, const json& runway) {
    pack.Write("upgrades/test_road_markings.json", Upgrade("RoadMarkingsInfo", "test_road_markings", {{"speedBonus", 5}}));
    pack.Write("equipment/test_taxiway.json", taxiway);
    pack.Write("equipment/test_runway.json", runway);
}

TEST(AirsideInfoConfig, TheTaxiwayAndTheRunwayAreReadWithTheirUpgrades) {
    TestPack pack;
    WriteAirside(pack, Taxiway(), Runway());
    auto loaded = ContentPack::Load(pack.Root());
    // dynamic_cast gives null for an object of another class as it does for a null pointer, so the
    // assertion must come before the first use of taxiway.
    auto* taxiway = dynamic_cast<TaxiwayInfo*>(loaded->Find("test_taxiway"));
    ASSERT_NE(taxiway, nullptr);
    EXPECT_EQ(taxiway->WearResistance(), 5);
    // Pointers are compared, not contents: the taxiway must hold the very object the pack returns
    // for that id. The runway is checked against the same runway_asphalt below, so both equipments
    // share one upgrade object.
    EXPECT_EQ(taxiway->GetAsphaltInfo(), loaded->Find("runway_asphalt"));
    EXPECT_EQ(taxiway->GetWearReductionInfo(), loaded->Find("runway_wear_reduction"));
    ASSERT_NE(taxiway->GetRoadMarkingsInfo(), nullptr);
    EXPECT_EQ(taxiway->GetRoadMarkingsInfo()->UpgradeLevels().at(0).SpeedBonus(), 5.0f);
    ASSERT_NE(taxiway->GetSpeedByWear(), nullptr);
    // The curve comes from the pack's own taxiway_speed_by_wear, so retuning it there changes this
    // number. Exact comparison works because 0.75 has an exact float form.
    EXPECT_EQ(taxiway->GetSpeedByWear()->GetSpeedFactor(50.0f), 0.75f);
    auto* runway = dynamic_cast<EngineRunwayInfo*>(loaded->Find("test_runway"));
    ASSERT_NE(runway, nullptr);
    EXPECT_EQ(runway->BaseDailyCost(), 500);
    EXPECT_EQ(runway->GetHaulTypeCompatibility(), loaded->Find("runway_haul_type_compatibility"));
    EXPECT_EQ(runway->GetAsphaltInfo(), loaded->Find("runway_asphalt"));
    EXPECT_EQ(runway->GetWearReductionInfo(), loaded->Find("runway_wear_reduction"));
}

struct RefusedAirside {
    const char* name;
    json taxiway;
    json runway;
    std::string file;
    std::string field;
    std::string reason;
};

// googletest picks this overload by argument type when it prints a parameter, so a failing case
// shows its short name and not a dump of the struct.
void PrintTo(const RefusedAirside& c, std::ostream* out) { *out << c.name; }

class AirsideInfoRefusal : public ::testing::TestWithParam<RefusedAirside> {};

TEST_P(AirsideInfoRefusal, NamesTheFileTheFieldAndTheReason) {
    const RefusedAirside& c = GetParam();
    TestPack pack;
    WriteAirside(pack, c.taxiway, c.runway);
    // ExpectRefused takes the field, the reason and then the file, while the struct lists the file
    // first; all three are strings, so a swapped order would still compile.
    pack.ExpectRefused(c.field, c.reason, c.file);
}

// A reference can fail in two ways: runway_wear_reduction exists but is no AsphaltInfo, so the
// reason names the expected class, while nothing_like_it matches no id, so the reason carries the
// id itself. The lambda's result becomes part of the test's name, so names must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, AirsideInfoRefusal,
    ::testing::Values(
        RefusedAirside{"TaxiwayWithoutSpeedByWear", Without(Taxiway(), "speedByWear"), Runway(), "test_taxiway", "speedByWear", "missing"},
        RefusedAirside{"TaxiwayWithoutRoadMarkings", Without(Taxiway(), "roadMarkingsInfo"), Runway(), "test_taxiway", "roadMarkingsInfo",
                       "missing"},
        RefusedAirside{"TaxiwayAsphaltOfAnotherKind", With(Taxiway(), "asphaltInfo", "runway_wear_reduction"), Runway(), "test_taxiway",
                       "asphaltInfo", "is not a AsphaltInfo"},
        RefusedAirside{"TaxiwayUnknownUpgrade", With(Taxiway(), "wearReductionInfo", "nothing_like_it"), Runway(), "test_taxiway",
                       "wearReductionInfo", "nothing_like_it"},
        RefusedAirside{"RunwayWithoutHaulTypes", Taxiway(), Without(Runway(), "haulTypeCompatibility"), "test_runway",
                       "haulTypeCompatibility", "missing"},
        RefusedAirside{"RunwayHaulTypesOfAnotherKind", Taxiway(), With(Runway(), "haulTypeCompatibility", "runway_asphalt"),
                       "test_runway", "haulTypeCompatibility", "is not a HaulTypeCompatibilityInfo"},
        RefusedAirside{"RunwayNegativeResistance", Taxiway(), With(Runway(), "wearResistance", -1), "test_runway", "wearResistance",
                       "must not be negative"}),
    [](const ::testing::TestParamInfo<RefusedAirside>& info) { return std::string(info.param.name); });

TEST(AirsideInfoConfig, AnUpgradeOfTheTaxiwayWithoutLevelsIsRefused) {
    TestPack pack;
    WriteAirside(pack, Taxiway(), Runway());
    // The fault sits in the upgrade's own file, not in the taxiway that refers to it, and the edit
    // has to follow WriteAirside, which creates that file.
    pack.Edit("upgrades/test_road_markings.json", [](json& value) { value["upgradeLevels"] = json::array(); });
    pack.ExpectRefused("upgradeLevels", "must not be empty");
}

}  // namespace
}  // namespace airport
