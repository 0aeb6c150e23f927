// Equipment configurations in the content pack: wear, speed, cost, rating and hauls read, and the
// values that count, divide or rank checked at load.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/ScriptableObject.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/data/config/Service.h"
#include "game/data/config/SpeedInfo.h"
#include "game/data/config/WearType.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace {

using airport::testing::TestPack;
using airport::testing::With;
using airport::testing::Without;
using nlohmann::json;

// Builds one satisfaction table; the order of the arguments matters, positive threshold first.
// Load refuses a table whose negative threshold lies below its positive one, so Table(60, 120)
// passes and Table(90, 30) is refused.
json Table(int positive, int negative) { return {{"positiveWaitThreshold", positive}, {"negativeWaitThreshold", negative}}; }

// The default rankings form two adjoining intervals, 0 to 50 for APlus and 51 to 100 for F. A case
// that passes its own list breaks only the rankings, while the three tables stay valid.
json Rating(json rankings = json::array({{{"minimum", 0}, {"maximum", 50}, {"ranking", "APlus"}},
                                         {{"minimum", 51}, {"maximum", 100}, {"ranking", "F"}}})) {
    return {{"rankingsByPercentageValue", std::move(rankings)},
            {"internationalSatisfactionTable", Table(60, 120)},
            {"domesticSatisfactionTable", Table(30, 90)},
            {"lowcostSatisfactionTable", Table(10, 20)}};
}

// A complete equipment that loads as it stands, so each refusal case can alter one thing and know
// that this is what was refused. Its references must resolve in the pack: WriteSpeed supplies
// desk_speed, while fuel and wear_heavy are not written here and have to come with TestPack. Keys
// it leaves out, such as hygieneAoeDepth, take their defaults unless a case adds them.
json Desk() {
    return {{"$type", "EquipmentInfo"},
            {"id", "check_in_desk"},
            {"hygieneAoeWidth", 2},
            {"canWearOut", true},
            {"canBeRepaired", true},
            {"wearResistance", 3},
            {"repairCostPerWearPercent", 4},
            {"canExpand", true},
            {"isRelatedToService", true},
            {"relatedService", "fuel"},
            {"wearByType", json::array({{{"type", "wear_heavy"}, {"wearIncrease", 12.5}}})},
            {"speedInfo", "desk_speed"},
            {"baseDailyCost", 150},
            {"hasRatingSystem", true},
            {"ratingSystem", Rating()},
            {"canBeClosed", true},
            {"authorizedHauls", {"ShortHaul", "MediumHaul"}}};
}

// Any pack that holds Desk() needs this file, because the desk's speedInfo names desk_speed. It
// must be written before the pack is loaded; its order against the desk's own file does not
// matter, as both are read by the later load.
void WriteSpeed(const TestPack& pack) {
    pack.Write("upgrades/desk_speed.json", {{"$type", "SpeedInfo"},
                                            {"id", "desk_speed"},
                                            {"titleKey", "T"},
                                            {"descriptionKey", "D"},
                                            {"upgradeDescriptionKey", "U"},
                                            {"upgradeLevels", json::array({{{"purchasePrice", {{"currency", "dollar"}, {"value", 0}}},
                                                                            {"speedInMin", 4}}})}});
}

TEST(EquipmentInfoConfig, AnEquipmentIsReadWithItsReferences) {
    TestPack pack;
    WriteSpeed(pack);
    pack.Write("equipment/desk.json", Desk());
    auto loaded = ContentPack::Load(pack.Root());
    // The cast gives null both for an id that is not found and for an object of another type, so
    // the assertion below covers the two cases before anything is dereferenced.
    auto* desk = dynamic_cast<EquipmentInfo*>(loaded->Find("check_in_desk"));
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->HygieneAoeWidth(), 2);
    EXPECT_TRUE(desk->CanWearOut());
    EXPECT_EQ(desk->WearResistance(), 3);
    EXPECT_EQ(desk->RepairCostPerWearPercent(), 4);
    EXPECT_TRUE(desk->CanExpand());
    EXPECT_TRUE(desk->IsRelatedToService());
    ASSERT_NE(desk->Service(), nullptr);
    EXPECT_EQ(desk->Service()->Id(), "fuel");
    // The desk lists a wear increase for wear_heavy alone, so wear_light gives 0 rather than an
    // error. 12.5 has an exact float value, which is why plain equality is enough.
    EXPECT_EQ(desk->GetWearIncrease(dynamic_cast<WearType*>(loaded->Find("wear_heavy"))), 12.5f);
    EXPECT_EQ(desk->GetWearIncrease(dynamic_cast<WearType*>(loaded->Find("wear_light"))), 0.0f);
    ASSERT_NE(desk->GetSpeedInfo(), nullptr);
    EXPECT_EQ(desk->GetSpeedInfo()->Id(), "desk_speed");
    EXPECT_EQ(desk->BaseDailyCost(), 150);
    // 51 is the lower bound of the second interval, so this pins that a minimum belongs to its own
    // interval.
    EXPECT_EQ(desk->RatingSystem().GetRankingByPercentageValue(51.0f), Ranking::F);
    // The low-cost table is Table(10, 20), and 20 is its second argument; a reader that swapped
    // the thresholds or the three tables would fail here.
    EXPECT_EQ(desk->RatingSystem().LowcostSatisfactionTable().NegativeWaitThreshold, 20);
    EXPECT_TRUE(desk->CanBeClosed());
    // Desk() has no key for a peak time, so this checks the default.
    EXPECT_FALSE(desk->HasPeakTime());
    // The order of the content is kept. The parentheses around the vector are needed because the
    // preprocessor would split the macro's arguments at the comma inside the braces.
    EXPECT_EQ(desk->AuthorizedHauls(), (std::vector<HaulType>{HaulType::ShortHaul, HaulType::MediumHaul}));
}

// A missing list and an empty list mean different things: without the key the three airline hauls
// apply, both for a fresh object and for one read from a file, while an explicit empty list stays
// empty.
TEST(EquipmentInfoConfig, WithoutHaulsInTheContentTheAirlineHaulsAreAuthorized) {
    const std::vector<HaulType> airline{HaulType::ShortHaul, HaulType::MediumHaul, HaulType::LongHaul};
    auto fresh = engine::ScriptableObject::CreateInstance<EquipmentInfo>();
    EXPECT_EQ(fresh->AuthorizedHauls(), airline) << "a new asset";
    TestPack pack;
    WriteSpeed(pack);
    pack.Write("equipment/desk.json", Without(Desk(), "authorizedHauls"));
    auto loaded = ContentPack::Load(pack.Root());
    auto* desk = dynamic_cast<EquipmentInfo*>(loaded->Find("check_in_desk"));
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->AuthorizedHauls(), airline) << "read without the key";
    // Guards against a getter that falls back to the airline hauls whenever the list is empty.
    desk->SetAuthorizedHauls({});
    EXPECT_TRUE(desk->AuthorizedHauls().empty()) << "what the content says holds";
}

TEST(EquipmentInfoConfig, ASpeedUpgradeCountsOnlyWithLevelsAndTheServiceRelationIsEditableHere) {
    auto info = engine::ScriptableObject::CreateInstance<EquipmentInfo>();
    EXPECT_FALSE(info->HasSpeedInfo());
    auto speed = engine::ScriptableObject::CreateInstance<SpeedInfo>();
    // The level is added to speed only after this call and info still sees it, so info refers to
    // this object and does not copy its state.
    info->SetSpeedInfo(speed.get());
    EXPECT_FALSE(info->HasSpeedInfo()) << "no level";
    speed->SetLevels({SpeedUpgradeLevel(1.0f, 1)});
    EXPECT_TRUE(info->HasSpeedInfo());
    // Whether the relation is displayed is separate from whether it is set: a fresh equipment
    // shows it though it is related to no service.
    EXPECT_TRUE(info->DisplayServiceRelation());
    EXPECT_FALSE(info->IsRelatedToService());
}

// One refusal: the whole equipment to load, and the field path and reason the load must report.
// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct RefusedEquipment {
    const char* name;
    json equipment;
    std::string field;
    std::string reason;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Failures then print the short name instead of the struct's contents.
void PrintTo(const RefusedEquipment& c, std::ostream* out) { *out << c.name; }

class EquipmentInfoRefusal : public ::testing::TestWithParam<RefusedEquipment> {};

TEST_P(EquipmentInfoRefusal, NamesTheFieldAndTheReason) {
    const RefusedEquipment& c = GetParam();
    TestPack pack;
    // Without the speed file the desk's speedInfo would not resolve, and the load could be refused
    // for that instead of the field under test.
    WriteSpeed(pack);
    pack.Write("equipment/broken.json", c.equipment);
    pack.ExpectRefused(c.field, c.reason);
}

// Paths count list entries from 0, so Rocket, the second haul, is authorizedHauls[1]. The repair
// cost limit keeps a repair of 100 percent within 32 bits: 21474836 * 100 = 2147483600 fits below
// 2147483647, while 21474837 * 100 = 2147483700 does not. The cases of another kind name
// wear_heavy, an object that exists, so the type is refused and not the id.
INSTANTIATE_TEST_SUITE_P(
    Cases, EquipmentInfoRefusal,
    ::testing::Values(
        RefusedEquipment{"NegativeResistance", With(Desk(), "wearResistance", -1), "wearResistance", "must not be negative"},
        RefusedEquipment{"NegativeWearIncrease", With(Desk(), "wearByType", json::array({{{"type", "wear_heavy"}, {"wearIncrease", -5}}})),
                         "wearByType[0].wearIncrease", "must not be negative"},
        RefusedEquipment{"NegativeRepairCost", With(Desk(), "repairCostPerWearPercent", -1), "repairCostPerWearPercent",
                         "must not be negative"},
        RefusedEquipment{"RepairCostBeyondA32BitRepair", With(Desk(), "repairCostPerWearPercent", 21474837), "repairCostPerWearPercent",
                         "must not be above 21474836"},
        RefusedEquipment{"RelatedServiceOfAnotherKind", With(Desk(), "relatedService", "wear_heavy"), "relatedService", "is not a Service"},
        RefusedEquipment{"NegativeDailyCost", With(Desk(), "baseDailyCost", -10), "baseDailyCost", "must not be negative"},
        RefusedEquipment{"NegativeHygieneArea", With(Desk(), "hygieneAoeDepth", -1), "hygieneAoeDepth", "must not be negative"},
        RefusedEquipment{"RatingWithoutItsSystem", [] {
                             json desk = Desk();
                             // hasRatingSystem stays true, and that is what makes the absent
                             // system an error.
                             desk.erase("ratingSystem");
                             return desk;
                         }(),
                         "ratingSystem", "missing"},
        RefusedEquipment{"NoRankingInterval", With(Desk(), "ratingSystem", Rating(json::array())), "ratingSystem.rankingsByPercentageValue",
                         "must not be empty"},
        RefusedEquipment{"IntervalUpsideDown",
                         With(Desk(), "ratingSystem", Rating(json::array({{{"minimum", 60}, {"maximum", 40}, {"ranking", "A"}}}))),
                         "ratingSystem.rankingsByPercentageValue[0].maximum", "must not be below minimum"},
        RefusedEquipment{"UnknownRanking",
                         With(Desk(), "ratingSystem", Rating(json::array({{{"minimum", 0}, {"maximum", 40}, {"ranking", "Z"}}}))),
                         "ratingSystem.rankingsByPercentageValue[0].ranking", "unknown value 'Z'"},
        RefusedEquipment{"ThresholdsSwapped",
                         [] {
                             json desk = Desk();
                             // Both values are valid alone; only their order is wrong, as 30 lies
                             // below 90.
                             desk["ratingSystem"]["domesticSatisfactionTable"] = Table(90, 30);
                             return desk;
                         }(),
                         "ratingSystem.domesticSatisfactionTable.negativeWaitThreshold", "must not be below positiveWaitThreshold"},
        RefusedEquipment{"NegativeThreshold",
                         [] {
                             json desk = Desk();
                             // -1 and 30 are in the right order, so only the sign can be refused.
                             desk["ratingSystem"]["lowcostSatisfactionTable"] = Table(-1, 30);
                             return desk;
                         }(),
                         "ratingSystem.lowcostSatisfactionTable.positiveWaitThreshold", "must not be negative"},
        RefusedEquipment{"UnknownHaul", With(Desk(), "authorizedHauls", {"ShortHaul", "Rocket"}), "authorizedHauls[1]",
                         "unknown value 'Rocket'"},
        RefusedEquipment{"SpeedOfAnotherKind", With(Desk(), "speedInfo", "wear_heavy"), "speedInfo", "is not a SpeedInfo"}),
    [](const ::testing::TestParamInfo<RefusedEquipment>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace airport
