// Contract prerequisites against a placed airport given by hand: the capacity kinds with their
// rounding, the building, stair-truck and upgrade counts, the all-conditions rule, the copies and
// texts, and the kinds as the content pack reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <typeinfo>
#include <string>
#include <utility>
#include <vector>

#include "engine/ScriptableObject.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractPrerequisite.h"
#include "game/data/config/UpgradeInfo.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace {

using PrerequisitePlaced = ContractPrerequisiteAirport::PlacedBuildable;

// Stands in for the placed airport that conditions query: a test fills the public fields, and the
// overrides return what they hold at the moment of the call. Conditions find this object through
// the pointer installed with ContractPrerequisiteAirport::Set, so a changed field shows in the
// next query without installing it again.
class HandAirport final : public ContractPrerequisiteAirport {
public:
    std::vector<PlacedBuildable> PlacedBuildables() const override { return placed; }
    std::vector<std::vector<float>> RampBoardingDeskSpeeds() const override { return ramps; }
    int32_t UsableStairTruckCount() const override { return stairTrucks; }
    // Keeps the entries that reach the minimum level and whose upgrade id is asked for. Repeated
    // entries for one building are passed on as they are, which leaves counting distinct buildings
    // to the condition. An empty id list finds nothing.
    std::vector<std::pair<std::string, std::string>> EquipmentUpgrades(int32_t minimumLevel,
                                                                       const std::vector<std::string>& upgradeIds) const override {
        std::vector<std::pair<std::string, std::string>> found;
        for (const auto& [uid, id, level] : upgrades)
            if (level >= minimumLevel && std::find(upgradeIds.begin(), upgradeIds.end(), id) != upgradeIds.end()) found.emplace_back(uid, id);
        return found;
    }

    std::vector<PlacedBuildable> placed;
    std::vector<std::vector<float>> ramps;
    int32_t stairTrucks = 0;
    // The order in each tuple is building uid, upgrade id, level; EquipmentUpgrades unpacks it by
    // position.
    std::vector<std::tuple<std::string, std::string, int32_t>> upgrades;
};

class ContractPrerequisites : public ::testing::Test {
protected:
    // Uses real configurations from the default pack, because conditions match placed entries
    // against them by id. A missing id or an asset of another type makes the cast null, and the
    // assertion then ends the set-up before a test body can run.
    void SetUp() override {
        pack_ = ContentPack::Load(testing::DefaultContentRoot().string());
        checkIn_ = dynamic_cast<BuildableConfiguration*>(pack_->Find("checkin_desk"));
        security_ = dynamic_cast<BuildableConfiguration*>(pack_->Find("security_gate"));
        speed_ = dynamic_cast<UpgradeInfo*>(pack_->Find("checkin_desk_speed"));
        ASSERT_TRUE(checkIn_ && security_ && speed_);
        ContractPrerequisiteAirport::Set(&airport_);
    }
    // The installed pointer refers to a member of this fixture, so it has to be cleared before the
    // fixture is destroyed, or later queries would reach a dead object. GoogleTest calls this even
    // when SetUp failed.
    void TearDown() override { ContractPrerequisiteAirport::Set(nullptr); }

    // Builds a level 1 buildable that does process passengers, with the given speed; capacity is
    // that speed times 60.
    static PrerequisitePlaced Desk(const std::string& id, float speed) { return PrerequisitePlaced{id, 1, true, speed}; }

    std::unique_ptr<ContentPack> pack_;
    BuildableConfiguration* checkIn_ = nullptr;
    BuildableConfiguration* security_ = nullptr;
    UpgradeInfo* speed_ = nullptr;
    // Belongs to the fixture, so each test starts with an airport where nothing is placed.
    HandAirport airport_;
};

// Four entries are placed and two count: 12 + 13 = 25. Counting the gate would add 60, and
// counting the non-processing desk of speed 5.0 would add 300.
TEST_F(ContractPrerequisites, CapacityRoundsEachMatchingEquipmentByItselfBeforeSumming) {
    // 0.2 × 60 = 12.0 and 0.21 × 60 = 12.6 → 13; the security gate and the non-processing
    // buildable of a matching id do not count.
    airport_.placed = {Desk("checkin_desk", 0.2f), Desk("checkin_desk", 0.21f), Desk("security_gate", 1.0f), PrerequisitePlaced{"checkin_desk", 1, false, 5.0f}};
    ContractPrerequisiteCapacityCondition capacity;
    capacity._possibleEquipments = {checkIn_};
    EXPECT_EQ(capacity.GetCapacity(), 25);
    // The required value is an inclusive minimum: 25 is met by a capacity of exactly 25, and 26 is
    // not.
    EXPECT_TRUE(capacity.IsConditionFilled(25));
    EXPECT_FALSE(capacity.IsConditionFilled(26));

    // The security kind measures the same base capacity over its own equipment (it gave 0).
    ContractPrerequisiteSecurityCapacityCondition securityCapacity;
    // The placed list is unchanged, but now only the gate matches: 1.0 × 60 = 60.
    securityCapacity._possibleEquipments = {security_};
    EXPECT_EQ(securityCapacity.GetCapacity(), 60);
    EXPECT_TRUE(securityCapacity.IsConditionFilled(60));
}

TEST_F(ContractPrerequisites, CheckInCapacityIsTheLargestRampRoundedHalfToEven) {
    struct Case {
        const char* name;
        std::vector<std::vector<float>> ramps;
        int32_t capacity;
    };
    const std::vector<Case> cases = {
        {"no ramp", {}, 0},
        {"40.5 and 39.9: the larger ramp, 40.5 to even", {{0.675f}, {0.665f}}, 40},
        {"a ramp without desks", {{}}, 0},
        {"41.5 to even is 42", {{0.69166666f}}, 42},
        {"a ramp sums its desks", {{0.5f, 0.25f}, {0.1f}}, 45},
    };
    ContractPrerequisiteCheckInCapacityCondition condition;
    // A gate is listed although the results follow the ramps alone: this kind takes its speeds
    // from RampBoardingDeskSpeeds, not from the placed buildables.
    condition._possibleEquipments = {security_};  // plays no part
    for (const Case& c : cases) {
        // One condition object serves all rows, so it must ask the airport again on each call and
        // keep no earlier result.
        airport_.ramps = c.ramps;
        EXPECT_EQ(condition.GetCapacity(), c.capacity) << c.name;
    }
}

TEST_F(ContractPrerequisites, BuildingLevelCountStairTruckAndUpgradeConditions) {
    // Two desks of levels 3 and 1 and a gate of level 10 serve both the level check and the count
    // check.
    airport_.placed = {PrerequisitePlaced{"checkin_desk", 3, true, 0.1f}, PrerequisitePlaced{"security_gate", 10, true, 0.1f}, PrerequisitePlaced{"checkin_desk", 1, true, 0.1f}};
    ContractPrerequisiteOwnBuildableOfLevelCondition level;
    level._possibleBuildables = {checkIn_};
    // One matching desk of the required level is enough; the second desk at level 1 does not spoil
    // it.
    EXPECT_TRUE(level.IsConditionFilled(3));
    EXPECT_FALSE(level.IsConditionFilled(4));  // the level-10 gate does not match

    ContractPrerequisiteOwnBuildablesInAreaCondition count;
    count._possibleBuildables = {checkIn_};
    // Here the required value is a number of buildings and their level plays no part, so both
    // desks count. The gate would have made it three.
    EXPECT_TRUE(count.IsConditionFilled(2));
    EXPECT_FALSE(count.IsConditionFilled(3));

    ContractPrerequisiteOwnStairTrucksCondition trucks;
    // This condition has no list of buildables to match; it compares the required value with the
    // airport's usable truck count.
    airport_.stairTrucks = 2;
    EXPECT_TRUE(trucks.IsConditionFilled(2));
    EXPECT_FALSE(trucks.IsConditionFilled(3));

    // One building with the upgrade saved twice counts once; a second building counts again.
    ContractPrerequisiteUpgradeCondition upgrade;
    upgrade._possibleUpgrades = {speed_};
    // Two numbers are at work: this field says how many buildings need the upgrade, while the
    // value passed to IsConditionFilled is the minimum upgrade level.
    upgrade._buildableCount = 2;
    airport_.upgrades = {{"desk-1", "checkin_desk_speed", 3}, {"desk-1", "checkin_desk_speed", 4}, {"desk-2", "other", 5}};
    // At level 3 both entries of desk-1 pass, but they are one building, and desk-2 has only
    // another upgrade: 1 of the 2 needed.
    EXPECT_FALSE(upgrade.IsConditionFilled(3));
    airport_.upgrades.emplace_back("desk-2", "checkin_desk_speed", 3);
    EXPECT_TRUE(upgrade.IsConditionFilled(3));
    // At level 4 only the second entry of desk-1 is left, so the count falls back to 1.
    EXPECT_FALSE(upgrade.IsConditionFilled(4));  // desk-2's level is below
}

TEST_F(ContractPrerequisites, EveryConditionMustPassAndTheCopyCarriesItsOwnVariable) {
    auto prerequisite = engine::ScriptableObject::CreateInstance<EquipmentCapacityContractPrerequisite>();
    EXPECT_TRUE(prerequisite->IsPrerequisiteFilled());  // an empty list is filled
    auto checkInDesks = std::make_shared<ContractPrerequisiteCapacityCondition>();
    checkInDesks->_possibleEquipments = {checkIn_};
    auto gates = std::make_shared<ContractPrerequisiteSecurityCapacityCondition>();
    gates->_possibleEquipments = {security_};
    // Both conditions are measured against the same variable, so the smaller capacity decides the
    // outcome.
    prerequisite->_conditions = {checkInDesks, gates};
    prerequisite->_iconName = "Capacity";
    airport_.placed = {Desk("checkin_desk", 0.5f), Desk("security_gate", 0.1f)};  // 30 and 6

    const std::unique_ptr<ContractPrerequisite> copy = prerequisite->Clone();
    EXPECT_EQ(copy->GetIconPath(), "Icons/Capacity");
    EXPECT_EQ(copy->Variable(), 0);
    // With 6 the desks give 30 and the gates exactly 6, so both pass. With 7 the desks still pass
    // and the gates do not.
    copy->InitVariable(6);
    EXPECT_TRUE(copy->IsPrerequisiteFilled());
    copy->InitVariable(7);
    EXPECT_FALSE(copy->IsPrerequisiteFilled());  // the gates fall short
    // The original still reads 0 after its copy was set to 6 and then 7, so the two do not share
    // the variable.
    EXPECT_EQ(prerequisite->Variable(), 0);

    // Without an installed airport nothing is placed: only a required value of 0 or less holds.
    ContractPrerequisiteAirport::Set(nullptr);
    // With no airport the capacity is 0, which meets a required 0 but not a required 1. Conditions
    // therefore have to cope with a null airport.
    copy->InitVariable(0);
    EXPECT_TRUE(copy->IsPrerequisiteFilled());
    copy->InitVariable(1);
    EXPECT_FALSE(copy->IsPrerequisiteFilled());
}

TEST_F(ContractPrerequisites, DescriptionReplacesEveryPlaceholderAndKeepsATextWithout) {
    auto prerequisite = engine::ScriptableObject::CreateInstance<OwnStairTrucksContractPrerequisite>();
    prerequisite->_descriptionKey = "#VARIABLE stair trucks, #VARIABLE at least";
    prerequisite->InitVariable(3);
    // A key without translation reads as itself, so the key carries the placeholder here.
    EXPECT_EQ(prerequisite->GetDescription(), "3 stair trucks, 3 at least");
    // The key is swapped after InitVariable and the text follows, so the description is built when
    // asked for and not when the variable is set.
    prerequisite->_descriptionKey = "No placeholder";
    EXPECT_EQ(prerequisite->GetDescription(), "No placeholder");
}

TEST(ContractPrerequisiteAssets, ThePackReadsEachKindAndRefusesAnUnknownCapacityKind) {
    testing::TestPack pack;
    // The first condition names its kind and the second leaves it out, which must give the plain
    // capacity condition.
    const nlohmann::json capacity = {{"$type", "EquipmentCapacityContractPrerequisite"},
                                     {"id", "prerequisite_capacity"},
                                     {"descriptionKey", "Contract/Prerequisite/Capacity"},
                                     {"iconName", "Capacity"},
                                     {"conditions", {{{"kind", "SecurityCapacity"}, {"possibleEquipments", {"security_gate"}}},
                                                     {{"possibleEquipments", {"checkin_desk"}}}}}};
    pack.Write("contract_prerequisites/prerequisite_capacity.json", capacity);
    pack.Write("contract_prerequisites/prerequisite_upgrade.json",
               {{"$type", "HaveBuildableWithUpgradePrerequisite"},
                {"id", "prerequisite_upgrade"},
                {"conditions", {{{"possibleUpgrades", {"checkin_desk_speed"}}, {"buildableCount", 2}}}}});
    // Leaves out the conditions altogether; the asset must still load.
    pack.Write("contract_prerequisites/prerequisite_trucks.json", {{"$type", "OwnStairTrucksContractPrerequisite"}, {"id", "prerequisite_trucks"}});
    // The load comes after all three writes, since it reads the pack as it stands on disk at that
    // moment.
    const auto loaded = ContentPack::Load(pack.Root());
    auto* read = dynamic_cast<EquipmentCapacityContractPrerequisite*>(loaded->Find("prerequisite_capacity"));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->_conditions.size(), 2u);
    EXPECT_NE(dynamic_cast<ContractPrerequisiteSecurityCapacityCondition*>(read->_conditions[0].get()), nullptr);
    EXPECT_EQ(read->_conditions[0]->_possibleEquipments.at(0)->Id(), "security_gate");
    // Compares the exact type. A dynamic_cast to the plain kind would also accept any class
    // derived from it, so it could not show that no special kind was chosen.
    EXPECT_EQ(typeid(*read->_conditions[1]), typeid(ContractPrerequisiteCapacityCondition));
    auto* upgrade = dynamic_cast<HaveBuildableWithUpgradePrerequisite*>(loaded->Find("prerequisite_upgrade"));
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->_conditions.at(0)->_buildableCount, 2);
    EXPECT_EQ(upgrade->_conditions.at(0)->_possibleUpgrades.at(0)->Id(), "checkin_desk_speed");
    EXPECT_NE(dynamic_cast<OwnStairTrucksContractPrerequisite*>(loaded->Find("prerequisite_trucks")), nullptr);

    // Only the kind changes, so the equipment reference stays valid and the unknown kind is what
    // gets refused. The expected field path carries the index, which tells the author of a pack
    // which condition is wrong.
    pack.Edit("contract_prerequisites/prerequisite_capacity.json", [](nlohmann::json& value) { value["conditions"][0]["kind"] = "Gate"; });
    pack.ExpectRefused("conditions[0].kind", "unknown capacity condition 'Gate'", "prerequisite_capacity");
}

}  // namespace
}  // namespace airport
