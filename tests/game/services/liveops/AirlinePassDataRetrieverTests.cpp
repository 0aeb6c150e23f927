// An airline pass's validation and its read model: ranks from experience, the rank items with
// their statuses, experience needed and gauge fills, completion and the rewards to collect.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "game/data/config/AirlinePassConfig.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/Rewards.h"
#include "game/services/liveops/AirlinePassDataRetriever.h"
#include "rx/ReactiveProperty.h"

namespace airport {
namespace {

// Builds an experience reward for one rank. The shared ExperienceReward has to be created first,
// because SetAmount is called through that pointer.
AirlinePassReward XpReward(int32_t rank, int32_t amount) {
    AirlinePassReward reward;
    reward._rank = rank;
    reward.rewardType = RewardType::Experience;
    reward.experienceReward = std::make_shared<ExperienceReward>();
    reward.experienceReward->SetAmount(amount);
    return reward;
}

// Gives ranks 1 to the given count, each worth ten times its rank, so rank 1 grants 10 and rank 3
// grants 30.
std::vector<AirlinePassReward> Rewards(int32_t ranks) {
    std::vector<AirlinePassReward> rewards;
    for (int32_t rank = 1; rank <= ranks; ++rank) rewards.push_back(XpReward(rank, rank * 10));
    return rewards;
}

class AirlinePass : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook stands in for the save and answers only for this pass's id. It reads collected_
        // at each call, so a test can change the list at any time, and TearDown must remove it
        // because it captures the fixture.
        AirlinePassSaveHooks::Hooks().collectedRewardIds = [this](const std::string& passId) {
            ++reads_;
            return passId == pass_.Id() ? collected_ : std::vector<std::string>();
        };
    }
    void TearDown() override { AirlinePassSaveHooks::Hooks() = {}; }
    // Sets the pass first and then builds a new retriever on it, so no retriever from an earlier
    // setup is used with changed thresholds.
    void Make(int32_t maxRank, std::vector<int32_t> increments, std::vector<AirlinePassReward> rewards) {
        pass_.Set(nullptr, maxRank, std::move(increments), std::move(rewards));
        retriever_ = std::make_unique<AirlinePassDataRetriever>(&pass_, &experience_, &unlocked_);
    }
    std::vector<AirlinePassRankItemData> Items(int64_t xp, bool unlocked = true) {
        auto items = retriever_->GetCurrentData(xp, unlocked);
        EXPECT_TRUE(items);
        // A missing list fails the expectation above and becomes an empty vector, so the caller's
        // size check stops the test before it indexes anything.
        return items.value_or(std::vector<AirlinePassRankItemData>());
    }

    AirlinePassConfig pass_;
    rx::ReactiveProperty<int64_t> experience_{0};
    rx::ReactiveProperty<bool> unlocked_{true};
    std::vector<std::string> collected_;
    int reads_ = 0;
    std::unique_ptr<AirlinePassDataRetriever> retriever_;
};

// Increments are widths and thresholds their running sums: 100, 100 + 200 = 300, 300 + 300 = 600.
TEST_F(AirlinePass, ValidationSumsIncrementsAndResizesToMaxRank) {
    Make(3, {100, 200, 300}, Rewards(3));
    ASSERT_EQ(pass_.LevelThresholds().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pass_.LevelThresholds()[i].level, int32_t(i) + 1);
        EXPECT_EQ(pass_.LevelThresholds()[i].value, (std::vector<int32_t>{100, 300, 600})[i]);
    }
    EXPECT_EQ(pass_.MaxExperience(), 600);

    // Three thresholds for five ranks: two copies of the last, reached together with it.
    Make(5, {100, 200, 300}, Rewards(2));
    ASSERT_EQ(pass_.LevelThresholds().size(), 5u);
    EXPECT_EQ(pass_.LevelThresholds()[4].level, 5);
    EXPECT_EQ(pass_.LevelThresholds()[4].value, 600);
    EXPECT_EQ(pass_.LevelThresholds()[4].increment, 0);
    EXPECT_EQ(pass_.Rewards().size(), 5u);  // default entries appended
    EXPECT_EQ(pass_.Rewards()[4].Rank(), 0);
    // One point short of 600 leaves rank 2. At 600 ranks 3, 4 and 5 are reached together, since
    // the two added thresholds have an increment of 0.
    EXPECT_EQ(retriever_->GetRankFromXp(599), 2);
    EXPECT_EQ(retriever_->GetRankFromXp(600), 5);

    // With fewer ranks than increments the surplus is cut, so the maximum is 100 + 200 = 300 and
    // the third reward goes too.
    Make(2, {100, 200, 300}, Rewards(3));
    EXPECT_EQ(pass_.LevelThresholds().size(), 2u);
    EXPECT_EQ(pass_.Rewards().size(), 2u);
    EXPECT_EQ(pass_.MaxExperience(), 300);
}

TEST_F(AirlinePass, RankFromExperience) {
    Make(3, {100, 200, 300}, Rewards(3));
    // The pairs sit on both sides of each limit: a threshold counts as reached at its exact value,
    // and experience beyond the last one stays at rank 3.
    const std::pair<int64_t, int32_t> cases[] = {{0, 0}, {99, 0}, {100, 1}, {299, 1}, {300, 2}, {600, 3}, {5000, 3}};
    for (const auto& [xp, rank] : cases) EXPECT_EQ(retriever_->GetRankFromXp(xp), rank) << xp;
    experience_.SetValue(300);
    EXPECT_EQ(retriever_->GetCurrentRank(), 2);
    EXPECT_TRUE(retriever_->HasReachedRank(2));
    EXPECT_FALSE(retriever_->Completed());
    experience_.SetValue(600);
    EXPECT_TRUE(retriever_->Completed());
    EXPECT_EQ(retriever_->GetTargetRankThresholdExperience(3), 600);
    EXPECT_EQ(retriever_->GetTargetRankThresholdExperience(1), 100);
}

TEST_F(AirlinePass, ItemsCarryStatusNeededExperienceAndFill) {
    Make(2, {100, 200}, Rewards(2));
    // The thresholds are 100 and 300. Rank 1 has progress 150 / 100 = 1.5, rank 2 has (150 - 100)
    // / (300 - 100) = 0.25. The displayed fill is a different figure: rank 2 still shows 0 at a
    // quarter of its way.
    std::vector<AirlinePassRankItemData> items = Items(150);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Status, AirlinePassRankItemStatus::ReadyToCollect);  // progress 1.5
    EXPECT_EQ(items[1].Status, AirlinePassRankItemStatus::AirlineUnlocked);  // progress 0.25
    EXPECT_FLOAT_EQ(items[0].DisplayExperienceFill, 0.75f);
    EXPECT_FLOAT_EQ(items[1].DisplayExperienceFill, 0.0f);
    // The need never goes negative: rank 1 is 50 points past its threshold and gives 0, while rank
    // 2 lacks 300 - 150 = 150.
    EXPECT_EQ(items[0].XpNeeded, 0);
    EXPECT_EQ(items[1].XpNeeded, 150);
    EXPECT_EQ(items[0].RewardId, pass_.Id() + "_RANK_1");
    EXPECT_EQ(items[1].Rank, 2);

    collected_ = {pass_.Id() + "_RANK_1"};
    // The retriever is not rebuilt, so the collected ids must be looked up again when the items
    // are made.
    items = Items(150);
    EXPECT_EQ(items[0].Status, AirlinePassRankItemStatus::Collected);
    // A locked airline outranks the other statuses, including that of rank 1, which is collected
    // here.
    for (const AirlinePassRankItemData& item : Items(150, false)) EXPECT_EQ(item.Status, AirlinePassRankItemStatus::AirlineLocked);
}

TEST_F(AirlinePass, MissingRewardCutsTheItemsShort) {
    // The rewards are filled up to ten with default entries of rank 0. These match no rank, so the
    // list ends before rank 5.
    Make(10, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}, Rewards(4));
    const std::vector<AirlinePassRankItemData> items = Items(0);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items.back().Rank, 4);
}

TEST_F(AirlinePass, ZeroWidthRankFillsOnceReached) {
    Make(4, {100, 200, 300}, Rewards(4));  // rank 4 has no width: reached with rank 3
    std::vector<AirlinePassRankItemData> below = Items(599);
    ASSERT_EQ(below.size(), 4u);
    EXPECT_EQ(below[3].Status, AirlinePassRankItemStatus::AirlineUnlocked);
    std::vector<AirlinePassRankItemData> reached = Items(600);
    EXPECT_EQ(reached[3].Status, AirlinePassRankItemStatus::ReadyToCollect);
    EXPECT_FLOAT_EQ(reached[3].DisplayExperienceFill, 1.0f);
    // Ranks 3 and 4 both lie at 600, so the span to divide by is zero; once reached, the ratio has
    // to be a full 1.
    EXPECT_FLOAT_EQ(retriever_->GetProgressRatioToSpecificRank(600, 3, 4), 1.0f);
}

TEST_F(AirlinePass, CompletionRewardsToCollectAndUnlockRanks) {
    Make(12, {100}, Rewards(12));
    experience_.SetValue(100);  // every later rank has no width: all reached at 100
    EXPECT_EQ(retriever_->GetCurrentRank(), 12);
    Make(12, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, Rewards(12));
    // Twelve equal steps of 100 put 300 at rank 3, and 3 of 12 ranks is the 0.25 formatted below.
    experience_.SetValue(300);
    EXPECT_EQ(retriever_->GetCurrentRank(), 3);
    EXPECT_EQ(retriever_->GetPassCompletionAsString(), NumberFormat::Format(0.25f, "P0", CultureInfo::CurrentCulture()));
    EXPECT_EQ(NumberFormat::Format(0.25f, "P0", CultureInfo::InvariantCulture()), "25 %");
    collected_ = {pass_.Id() + "_RANK_1"};
    // The pass is made again after collected_ changed, so the collected count comes from a
    // retriever built with the new list.
    Make(12, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, Rewards(12));
    EXPECT_EQ(retriever_->RewardsCollected().Value(), 1);
    // Three ranks reached less one collected leaves two.
    EXPECT_EQ(retriever_->RewardsToCollect(3), 2);
    Blueprint blueprint;
    EXPECT_FALSE(retriever_->GetUnlockRank(blueprint));

    // Without a pass the queries answer with zero, an empty string or no data, so callers need no
    // check of their own.
    const AirlinePassDataRetriever none(nullptr, &experience_, &unlocked_);
    EXPECT_EQ(none.GetCurrentRank(), 0);
    EXPECT_EQ(none.RewardsToCollect(3), 0);
    EXPECT_EQ(none.PassId(), "");
    EXPECT_EQ(none.GetPassCompletionAsString(), "");
    EXPECT_FALSE(none.GetCurrentData());
}

TEST_F(AirlinePass, CollectGrantsTheSlotAndMarksTheRank) {
    std::vector<int64_t> granted;
    // The hook captures a local vector by reference, so it is cleared at the end of the test,
    // before that vector goes.
    RewardGrants::Hooks().grantExperience = [&granted](int64_t amount) { granted.push_back(amount); };
    Make(1, {100}, Rewards(1));
    const AirlinePassReward& reward = pass_.Rewards()[0];
    EXPECT_TRUE(reward.IsExperienceReward());
    reward.Collect();
    EXPECT_EQ(granted, (std::vector<int64_t>{10}));
    EXPECT_TRUE(reward.IsCollected().Value());
    AirlinePassReward empty;
    // The type says currency but no currency reward is attached, so GetReward() gives null and
    // Collect() must cope with it.
    empty.rewardType = RewardType::Currency;
    EXPECT_EQ(empty.GetReward(), nullptr);
    empty.Collect();  // nothing to grant, still marked
    EXPECT_TRUE(empty.IsCollected().Value());
    // A value outside the handled types throws, in contrast to a known type whose reward is merely
    // absent.
    empty.rewardType = static_cast<RewardType>(9);
    EXPECT_THROW(empty.GetReward(), std::out_of_range);
    RewardGrants::Hooks().grantExperience = nullptr;
}

}  // namespace
}  // namespace airport
