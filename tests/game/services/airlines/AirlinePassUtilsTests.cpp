// The airline-pass ranks of buildables, their blueprints and skins: read from the pass of the
// item's airline, gated by the airline's unlock and the player's current pass rank.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "game/services/airlines/PlayerAirlinesData.h"
#include "base/RuntimeRegistry.h"
#include "game/services/airlines/AirlinePassUtils.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePassConfig.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/support/TestPack.h"
#include "game/services/liveops/AirlinePassDataRetriever.h"
#include "game/services/airlines/PlayerAirlineRow.h"

namespace airport {
namespace {

using nlohmann::json;

// Builds content packs with airline passes and checks both how the passes load and which ranks
// they give. The small JSON helpers supply rewards and thresholds; the fixture writes them into a
// pack and loads it as the current game data. The rank tests then fetch assets from that pack, add
// a player row with some pass experience and compare the answers. The load tests work on packs of
// their own and need no player row. Every pass here uses steps of 100 experience, which the player
// row helper relies on.
json Reward(int rank, const std::string& type, const std::string& field, const std::string& id) {
    // The key is passed apart from the type because each reward type reads its id from its own
    // key: Buildable from buildable, Blueprint from blueprint. A mismatched pair makes the pass
    // fail to load.
    return {{"rank", rank}, {"rewardType", type}, {field, id}};
}

// Ranks of 100 experience each.
json Thresholds(int ranks) {
    json list = json::array();
    // Each entry is the step from the rank before, not a running total, so three entries put the
    // ranks at 100, 200 and 300 experience.
    for (int i = 0; i < ranks; ++i) list.push_back({{"increment", 100}});
    return list;
}

// The player's record of the airline with the experience of that pass rank (100 a rank).
void Record(const std::string& airlineId, bool unlocked, int32_t rank) {
    auto row = std::make_shared<PlayerAirlineRow>(airlineId, unlocked, 0);
    // Rank 4 becomes 400 experience, exactly the threshold of that rank. This holds only for
    // passes built from Thresholds; another step size would give another rank.
    row->_passExperience.SetValue(int64_t{100} * rank);
    PlayerAirlinesData::Airlines().push_back(row);
}

// The default pack with a pass for Horizon (none for SwiftJet) and buildables and skins tied to
// either airline.
class AirlinePassRanks : public ::testing::Test {
protected:
    void SetUp() override {
        pack_.Write("blueprints/bp_horizon.json", {{"$type", "Blueprint"}, {"id", "bp_horizon"}});
        pack_.Write("blueprints/bp_other.json", {{"$type", "Blueprint"}, {"id", "bp_other"}});
        pack_.Write("buildable_skins/horizon_skin.json",
                    {{"$type", "BuildableSkin"}, {"id", "horizon_skin"}, {"miniature", "m"}, {"airline", "airline_horizon"}});
        pack_.Write("buildable_skins/horizon_skin_plain.json",
                    {{"$type", "BuildableSkin"}, {"id", "horizon_skin_plain"}, {"miniature", "m"}, {"airline", "airline_horizon"}});
        pack_.Write("buildable_skins/swift_skin.json",
                    {{"$type", "BuildableSkin"}, {"id", "swift_skin"}, {"miniature", "m"}, {"airline", "airline_swiftjet"}});
        // The order of the rewards matters. The shop appears at rank 3 and again at rank 5, and
        // the lookup must stop at 3. The first entry rewards a different buildable, so taking the
        // first reward of the right type without comparing ids would give 1. The skin without an
        // airline is rewarded at rank 6 to show that the reward alone gives it no rank.
        pack_.Write("airline_passes/horizon_pass.json",
                    {{"$type", "AirlinePassConfig"},
                     {"id", "horizon_pass"},
                     {"airline", "airline_horizon"},
                     {"maxRank", 6},
                     {"levelThresholds", Thresholds(6)},
                     {"rewards",
                      {Reward(1, "Buildable", "buildable", "entry"),  // another buildable first
                       Reward(6, "BuildableSkin", "buildableSkin", "entry_skin_default"),
                       Reward(3, "Buildable", "buildable", "shop"),
                       Reward(5, "Buildable", "buildable", "shop"),  // only the first counts
                       Reward(4, "BuildableSkin", "buildableSkin", "horizon_skin"),
                       Reward(2, "Blueprint", "blueprint", "bp_horizon")}}});
        pack_.Edit("GameAirlinePasses.json", [](json& j) { j["airlinePassConfigs"] = {"horizon_pass"}; });
        pack_.Edit("buildables/shop.json", [](json& j) { j["airline"] = "airline_horizon"; });
        // This desk and the security gate below differ just in their blueprint: the pass rewards
        // bp_horizon at rank 2 and does not reward bp_other.
        pack_.Edit("buildables/checkin_desk.json", [](json& j) {
            j["airline"] = "airline_horizon";
            j["needsBlueprint"] = true;
            j["blueprint"] = "bp_horizon";
        });
        pack_.Edit("buildables/security_gate.json", [](json& j) {
            j["airline"] = "airline_horizon";
            j["needsBlueprint"] = true;
            j["blueprint"] = "bp_other";
        });
        // Has the airline but no reward in its pass, whereas the gate area below belongs to an
        // airline that has no pass at all.
        pack_.Edit("buildables/police_control.json", [](json& j) { j["airline"] = "airline_horizon"; });
        pack_.Edit("buildables/gate_area.json", [](json& j) { j["airline"] = "airline_swiftjet"; });
        // Comes last, since the files written and edited above have to be in place when the pack
        // is read.
        ASSERT_TRUE(LoadContentPackIntoGameData(pack_.Root()).ok);
    }
    template <class T>
    static const T& Asset(const std::string& id) {
        // The cast gives null for an asset of another type as well as for an unknown id, so both
        // end in the exception. The function returns a reference and has no null to hand back;
        // gtest reports the exception as a failure of the test.
        auto* asset = dynamic_cast<T*>(ContentPack::Current()->Find(id));
        if (!asset) throw std::runtime_error("no asset " + id);
        return *asset;
    }

    testing::TestPack pack_;
};

TEST_F(AirlinePassRanks, BuildablesByAirlineUnlockBlueprintAndRank) {
    // An empty unlockRank means the buildable has no airline; 0 means it has one, but the pass
    // holds no reward for the buildable itself. The blueprint's rank is a separate answer and does
    // not hold back reached: the check-in desk at current rank 0 has blueprint rank 2 and still
    // counts as reached, because its own rank is 0. With the airline locked the same desk is not
    // reached, even at rank 9.
    struct Case {
        const char* name;
        const char* buildable;
        std::optional<bool> unlocked;  // none: no record of the airline
        int32_t currentRank;
        std::optional<int32_t> unlockRank;
        std::optional<int32_t> blueprintRank;
        bool reached;
    };
    const std::optional<int32_t> none;
    const Case cases[] = {
        {"no airline", "runway", std::nullopt, 0, none, none, true},
        {"airline without a record", "shop", std::nullopt, 9, 3, none, false},
        {"airline not unlocked", "shop", false, 9, 3, none, false},
        {"rank not reached", "shop", true, 2, 3, none, false},
        {"rank reached", "shop", true, 3, 3, none, true},
        {"rank passed", "shop", true, 7, 3, none, true},
        {"needs a blueprint the pass rewards", "checkin_desk", true, 0, 0, 2, true},
        {"needs a blueprint, airline locked", "checkin_desk", false, 9, 0, 2, false},
        {"needs a blueprint the pass does not reward", "security_gate", true, 0, 0, none, true},
        {"no matching reward", "police_control", true, 0, 0, none, true},
        {"airline without a pass", "gate_area", true, 0, 0, none, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases use the same airline, and Record only appends, so a row left from the case
        // before could answer for this one.
        PlayerAirlinesData::Airlines().clear();
        const BuildableConfiguration& buildable = Asset<BuildableConfiguration>(c.buildable);
        // The runway has no airline, so the pointer is tested before its id is read. Without a
        // record currentRank goes unused, as in the shop case with 9.
        if (c.unlocked && buildable.Airline()) Record(buildable.Airline()->Id(), *c.unlocked, c.currentRank);
        EXPECT_EQ(AirlinePassUtils::GetUnlockRank(buildable), c.unlockRank);
        EXPECT_EQ(AirlinePassUtils::GetBlueprintUnlockRank(buildable), c.blueprintRank);
        EXPECT_EQ(AirlinePassUtils::HasReachedUnlockRank(buildable), c.reached);
    }
}

// Unlike a buildable, a skin without an airline gets rank 0 and not an empty value.
TEST_F(AirlinePassRanks, SkinsByTheirAirlinesPass) {
    const struct {
        const char* skin;
        int32_t rank;
    } cases[] = {
        {"entry_skin_default", 0},  // no airline, though the pass rewards it
        {"horizon_skin", 4},
        {"horizon_skin_plain", 0},  // no matching reward
        {"swift_skin", 0},          // airline without a pass
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skin);
        EXPECT_EQ(AirlinePassUtils::GetUnlockRank(Asset<BuildableSkin>(c.skin)), std::optional<int32_t>(c.rank));
    }
}

TEST_F(AirlinePassRanks, CurrentRankFollowsThePlayersRecord) {
    const AirlinePassDataRetriever before(Asset<Airline>("airline_horizon"));
    ASSERT_NE(before.Pass(), nullptr);
    EXPECT_EQ(before.GetCurrentRank(), 0);  // no record
    // Rank 0 counts as reached even without a record. The buildable check is stricter, as it also
    // wants the airline unlocked.
    EXPECT_TRUE(before.HasReachedRank(0));
    EXPECT_FALSE(before.HasReachedRank(1));
    Record("airline_horizon", true, 4);
    const AirlinePassDataRetriever horizon(Asset<Airline>("airline_horizon"));
    EXPECT_TRUE(horizon.HasReachedRank(4));
    // The last row is the one Record has just added. 250 experience passes the thresholds at 100
    // and 200 but not 300, so the rank falls from 4 to 2, and the retriever built earlier must
    // report it.
    PlayerAirlinesData::Airlines().back()->_passExperience.SetValue(250);
    EXPECT_EQ(horizon.GetCurrentRank(), 2);  // read as it changes
    EXPECT_EQ(AirlinePassDataRetriever::CurrentRank("airline_horizon"), 2);
    EXPECT_EQ(AirlinePassDataRetriever::CurrentRank("airline_swiftjet"), 0);  // by airline
    // The reset drops the player's rows, so the rank is 0 again. The row and the retrievers
    // obtained before it are not used afterwards.
    RuntimeRegistry::ResetAll();
    EXPECT_EQ(AirlinePassDataRetriever::CurrentRank("airline_horizon"), 0);
}

// Most cases change one thing in a reward that would load, so the refusal can be tied to that
// change. The currency case is written out whole, because the valid reward carries a buildable. In
// the wrong kind case the id does exist but belongs to an airline, which sets it apart from the
// unknown id. The expected field includes the reward's position in the list.
TEST(AirlinePassConfigLoad, RewardsAreRefusedUnlessTheirRankAndGrantCanBeRead) {
    const json valid = Reward(1, "Buildable", "buildable", "shop");
    const struct {
        const char* name;
        json reward;
        std::string field;
        std::string reason;
    } cases[] = {
        {"rank 0", testing::With(valid, "rank", 0), "rewards[0].rank", "must be above 0"},
        {"negative rank", testing::With(valid, "rank", -2), "rewards[0].rank", "must be above 0"},
        {"no rank", testing::Without(valid, "rank"), "rewards[0].rank", ""},
        {"unknown type", testing::With(valid, "rewardType", "Gold"), "rewards[0].rewardType", "unknown value"},
        {"currency without its reward", {{"rank", 1}, {"rewardType", "Currency"}}, "rewards[0].currencyReward", ""},
        {"grant missing", testing::Without(valid, "buildable"), "rewards[0].buildable", ""},
        {"grant of another type's field", testing::With(testing::Without(valid, "buildable"), "blueprint", "bp"), "rewards[0].buildable", ""},
        {"grant of the wrong kind", testing::With(valid, "buildable", "airline_horizon"), "rewards[0].buildable", ""},
        {"unknown grant", testing::With(valid, "buildable", "no_such_buildable"), "rewards[0].buildable", "unknown reference"},
        {"extra field", testing::With(valid, "blueprint", "bp"), "rewards[0].blueprint", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new pack for each case keeps one refused pass from affecting the next.
        testing::TestPack pack;
        pack.Write("airline_passes/horizon_pass.json", {{"$type", "AirlinePassConfig"},
                                                        {"id", "horizon_pass"},
                                                        {"airline", "airline_horizon"},
                                                        {"levelThresholds", Thresholds(1)},
                                                        {"rewards", {c.reward}}});
        pack.ExpectRefused(c.field, c.reason, "horizon_pass");
    }
}

// The reward list is as long as the pass has ranks, and missing entries are filled in at the end.
// Two rewards for three ranks give a third entry with rank 0. The written order is kept and not
// sorted by rank, so the reward of rank 3 stays ahead of that of rank 1.
TEST(AirlinePassConfigLoad, RewardsKeepTheirOrderAndAPassWithoutRewardsLoads) {
    testing::TestPack pack;
    pack.Write("airline_passes/horizon_pass.json",
               {{"$type", "AirlinePassConfig"},
                {"id", "horizon_pass"},
                {"airline", "airline_horizon"},
                {"maxRank", 3},
                {"levelThresholds", Thresholds(3)},
                {"rewards", {Reward(3, "BuildableSkin", "buildableSkin", "entry_skin_default"), Reward(1, "Buildable", "buildable", "shop")}}});
    pack.Write("airline_passes/swift_pass.json",
               {{"$type", "AirlinePassConfig"}, {"id", "swift_pass"}, {"airline", "airline_swiftjet"}, {"levelThresholds", Thresholds(1)}});
    std::unique_ptr<ContentPack> loaded = ContentPack::Load(pack.Root());
    auto* horizon = dynamic_cast<AirlinePassConfig*>(loaded->Find("horizon_pass"));
    auto* swift = dynamic_cast<AirlinePassConfig*>(loaded->Find("swift_pass"));
    ASSERT_NE(horizon, nullptr);
    ASSERT_NE(swift, nullptr);
    ASSERT_EQ(horizon->Rewards().size(), 3u);  // a default entry for the third rank
    EXPECT_EQ(horizon->Rewards()[2].Rank(), 0);
    EXPECT_EQ(horizon->Rewards()[0].Rank(), 3);
    EXPECT_EQ(horizon->Rewards()[0].rewardType, RewardType::BuildableSkin);
    // Only the pointer that matches the reward type is set: the skin here, while the buildable of
    // the same entry stays null.
    ASSERT_NE(horizon->Rewards()[0]._buildableSkin, nullptr);
    EXPECT_EQ(horizon->Rewards()[0]._buildableSkin->Id(), "entry_skin_default");
    EXPECT_EQ(horizon->Rewards()[0]._buildable, nullptr);
    ASSERT_NE(horizon->Rewards()[1]._buildable, nullptr);
    EXPECT_EQ(horizon->Rewards()[1]._buildable->Id(), "shop");
    ASSERT_EQ(swift->Rewards().size(), 1u);  // one rank, its reward a default entry
    EXPECT_EQ(swift->Rewards()[0].GetReward(), nullptr);
    // The default pack, with its passes, loads.
    EXPECT_NO_THROW(ContentPack::Load(testing::DefaultContentRoot().string()));
}

}  // namespace
}  // namespace airport
