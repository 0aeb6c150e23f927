// The player levels: the level table, grants against the cap, the order of a level-up, the saved
// progress restored against changed thresholds, and the level rewards reaching their services.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/ScriptableObject.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/PlayerLevelSettings.h"
#include "game/data/config/Rewards.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/progression/ProgressRecording.h"
#include "platform/analytics/AnalyticsService.h"
#include "rx/Disposable.h"

namespace airport {
namespace {

using Threshold = PlayerLevelSettings::LevelThreshold;

// Level 2 at 100, 3 at 250, 4 at 450 and a fourth entry (level 5 at 700); MaxLevel 4, cap 700.
class PlayerLevelManagerTest : public ::testing::Test {
protected:
    // The static settings pointer and the progress hook both refer into this fixture, so TearDown
    // clears both before the members are destroyed.
    void SetUp() override {
        settings_->Set(700, 4, {{2, 100, 0}, {3, 250, 0}, {4, 450, 0}, {5, 700, 0}});
        PlayerLevelManager::Settings() = settings_.get();
        GameInitializationStatus::FirebaseInitialized().Raise();
        ProgressRecording::Hooks().updatePlayerProgress = [this](int64_t xp, int32_t level, float ratio) {
            writes_.push_back({xp, level, ratio});
        };
    }
    void TearDown() override {
        ProgressRecording::Hooks().updatePlayerProgress = nullptr;
        PlayerLevelManager::Settings() = nullptr;
    }
    // Counts over the whole event log, not only the current test's part, so the expected 1 and 0
    // hold only if no earlier "level_up" is left in it.
    static int LevelUps() {
        int count = 0;
        // The comparison yields 0 or 1, which is added straight to the count.
        for (const auto& event : platform::AnalyticsService::Events()) count += event.name == "level_up";
        return count;
    }

    // One call of the updatePlayerProgress hook. The fields stand in the order of its arguments,
    // because SetUp fills the struct by position.
    struct Write {
        int64_t xp;
        int32_t level;
        float ratio;
    };
    std::unique_ptr<PlayerLevelSettings> settings_ = engine::ScriptableObject::CreateInstance<PlayerLevelSettings>();
    std::vector<Write> writes_;
};

TEST_F(PlayerLevelManagerTest, TheLevelTableAndTheRatios) {
    // Each threshold is tried from both sides: 99 is still level 1 and 100 is already level 2.
    // From 700 on the fourth entry is passed too, but the result stays at MaxLevel 4.
    const std::pair<int64_t, int> levels[] = {{0, 1}, {99, 1}, {100, 2}, {449, 3}, {450, 4}, {699, 4}, {700, 4}, {5000, 4}};
    for (const auto& [xp, level] : levels) EXPECT_EQ(PlayerLevelManager::GetLevelFromXP(xp), level) << xp;
    // Level 1 has no entry in the table and starts at 0.
    EXPECT_EQ(PlayerLevelManager::GetXpFromLevel(1), 0);
    EXPECT_EQ(PlayerLevelManager::GetXpFromLevel(3), 250);
    // Level 5 lies above MaxLevel, yet its entry can be read: it marks where the span of level 4
    // ends.
    EXPECT_EQ(PlayerLevelManager::GetXpFromLevel(5), 700);
    // The ratio is the part of the level's own span: (350 - 250) / (450 - 250) = 0.5, and for
    // level 4 (575 - 450) / (700 - 450) = 0.5.
    EXPECT_FLOAT_EQ(PlayerLevelManager::GetLevelProgressRatio(3, 350), 0.5f);
    EXPECT_FLOAT_EQ(PlayerLevelManager::GetLevelProgressRatio(4, 575), 0.5f);

    // Only one entry a level: past the last the scan stops at the end of the list.
    settings_->Set(700, 4, {{2, 100, 0}, {3, 250, 0}, {4, 450, 0}});
    EXPECT_EQ(PlayerLevelManager::GetLevelFromXP(10000), 4);
    // A level with no span (the cap at the last threshold) has ratio 1, never a division by 0.
    settings_->Set(450, 4, {{2, 100, 0}, {3, 250, 0}, {4, 450, 0}});
    EXPECT_FLOAT_EQ(PlayerLevelManager::GetLevelProgressRatio(4, 450), 1.0f);
}

TEST_F(PlayerLevelManagerTest, GrantsStopAtTheCapAndALevelUpComesBeforeTheExperience) {
    std::vector<std::pair<int, int64_t>> seen;  // each level change with the experience then held
    // Subscribing pushes the current level at once, which gives the first pair {1, 0}. The
    // callback reads the experience during the push, so the pairs show which of the two values
    // changes first.
    rx::Disposable watch = PlayerLevelManager::CurrentLevel().Subscribe([&seen](const int& level) {
        seen.push_back({level, PlayerLevelManager::CurrentExperience()});
    });
    // 400 is below the cap of 700, so the whole amount is granted and returned.
    EXPECT_EQ(PlayerLevelManager::GrantExperience(400, LevelingOperation::Any), 400);
    // One step from 1 to 3, seen while the experience is still 0; one "level_up".
    EXPECT_EQ(seen, (std::vector<std::pair<int, int64_t>>{{1, 0}, {3, 0}}));
    EXPECT_EQ(LevelUps(), 1);
    const auto& event = platform::AnalyticsService::Events().back();
    // Stops the test here if there are no parameters, since front() on an empty vector is
    // undefined.
    ASSERT_FALSE(event.parameters.empty());
    EXPECT_EQ(event.parameters.front().first, "time_zarvo_spent");
    ASSERT_EQ(writes_.size(), 1u);
    EXPECT_EQ(writes_[0].xp, 400);
    EXPECT_EQ(writes_[0].level, 3);
    // Level 3 runs from 250 to 450, so 400 gives 150 / 200 = 0.75. The write carries the new
    // experience and the new level together, although observers saw the level change first.
    EXPECT_FLOAT_EQ(writes_[0].ratio, 0.75f);

    PlayerLevelManager::SetExperience(650, false);
    // Drops whatever was recorded up to here, so that the size checked below counts the following
    // grants alone.
    writes_.clear();
    // From 650 only 50 fit under the cap of 700. The return value is what was really added, not
    // what was asked for.
    EXPECT_EQ(PlayerLevelManager::GrantExperience(1000, LevelingOperation::Any), 50);
    EXPECT_EQ(PlayerLevelManager::CurrentExperience(), 700);
    // At the cap the room left is 0, and a negative amount is refused as well. Both return 0.
    EXPECT_EQ(PlayerLevelManager::GrantExperience(10, LevelingOperation::Any), 0);
    EXPECT_EQ(PlayerLevelManager::GrantExperience(-5, LevelingOperation::Any), 0);
    EXPECT_EQ(writes_.size(), 1u);  // the refused grants wrote nothing
    EXPECT_TRUE(PlayerLevelManager::IsPlayerMaxLevel());
    // Above the cap (set directly), a grant gives the negative difference and changes nothing.
    PlayerLevelManager::SetExperience(750, false);
    // The room is 700 - 750 = -50, and that is returned as it is. A caller that adds up the
    // returned amounts has to expect a value below zero.
    EXPECT_EQ(PlayerLevelManager::GrantExperience(10, LevelingOperation::Any), -50);
    EXPECT_EQ(PlayerLevelManager::CurrentExperience(), 750);
    // A lower total leaves the level.
    PlayerLevelManager::SetExperience(0, false);
    EXPECT_EQ(PlayerLevelManager::CurrentLevel().Value(), 4);
    // The callback holds a reference to the local vector, so the subscription ends before the
    // vector does.
    watch.Dispose();
}

TEST_F(PlayerLevelManagerTest, TheOfflineReplayWritesNothingItself) {
    // The hook reports that the replay is running. The level still rises, as 120 is past the 100
    // of level 2, but no progress is written.
    ProgressRecording::Hooks().offlineRunning = [] { return true; };
    PlayerLevelManager::GrantExperience(120, LevelingOperation::Any);
    // TearDown resets only updatePlayerProgress, so this hook has to be cleared here or later
    // tests would also run as a replay.
    ProgressRecording::Hooks().offlineRunning = nullptr;
    EXPECT_EQ(PlayerLevelManager::CurrentLevel().Value(), 2);
    EXPECT_TRUE(writes_.empty());
}

TEST_F(PlayerLevelManagerTest, RestoreKeepsTheLevelAndItsProgressWhenTheThresholdsChange) {
    // The level, ratio and xp are the saved values handed to RestoreProgress; the two expected
    // fields are what the manager holds afterwards.
    struct Case {
        const char* name;
        std::vector<Threshold> thresholds;
        int32_t level;
        float ratio;
        int64_t xp;
        int expectedLevel;
        int64_t expectedXp;
    };
    const std::vector<Threshold> same = {{2, 100, 0}, {3, 250, 0}, {4, 450, 0}, {5, 700, 0}};
    // Level 3 now runs from 300 to 600. Half of it is 300 + 150 = 450, which replaces the saved
    // 350.
    const std::vector<Threshold> moved = {{2, 100, 0}, {3, 300, 0}, {4, 600, 0}, {5, 700, 0}};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The experience is worked out from the level and the ratio, not taken from the saved total: a
    // ratio counted as 0 lands on 250, the start of level 3, although 350 was saved. In the
    // rounding case 33.3 becomes 34 although the saved total is 0.
    const Case cases[] = {
        {"unchanged thresholds", same, 3, 0.5f, 350, 3, 350},
        {"changed thresholds", moved, 3, 0.5f, 350, 3, 450},
        {"0.333 of a span of 100 rounds up", same, 1, 0.333f, 0, 1, 34},
        {"a ratio that is no number counts as 0", same, 3, nan, 350, 3, 250},
        {"a ratio above 1 counts as 0", same, 3, 7.0f, 350, 3, 250},
        {"a negative experience counts as 0", same, 1, 0.0f, -40, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The thresholds have to be in place before the restore, which reads the level's span from
        // them.
        settings_->Set(700, 4, c.thresholds);
        PlayerLevelManager::RestoreProgress(c.level, c.ratio, c.xp);
        EXPECT_EQ(PlayerLevelManager::CurrentLevel().Value(), c.expectedLevel);
        EXPECT_EQ(PlayerLevelManager::CurrentExperience(), c.expectedXp);
    }
    // The level moves between 3 and 1 over the cases, but a restore is no level-up: it neither
    // writes progress nor logs the event.
    EXPECT_TRUE(writes_.empty());
    EXPECT_EQ(LevelUps(), 0);
}

TEST_F(PlayerLevelManagerTest, LevelRewardsReachTheCurrencyManagerAndTheBuilder) {
    auto dollar = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    dollar->Set("dollar", CurrencyType::Dollar, 0);
    auto currencies = engine::ScriptableObject::CreateInstance<CurrencySettings>();
    currencies->Set({dollar.get()}, {});
    CurrencyManager::Initialize(currencies.get());
    std::vector<FinancialOperationId> ledger;
    CurrencyManager::SetOnOperationRecorded([&ledger](const FinancialOperation& operation) { ledger.push_back(operation.Id()); });
    std::vector<std::pair<char, int64_t>> workers;
    // A copy of the whole hook set, put back at the end, because the replacements below refer to
    // local vectors.
    const RewardGrants kept = RewardGrants::Hooks();
    RewardGrants::Hooks().addInsideWorkers = [&workers](int64_t n) { workers.push_back({'i', n}); };
    RewardGrants::Hooks().addOutsideWorkers = [&workers](int64_t n) { workers.push_back({'o', n}); };

    auto item = std::make_unique<PlayerLevelRewardItem>();
    item->SetLevel(2);
    // Two rewards of the same currency in one item stay separate: they add up to 750 but book two
    // ledger entries.
    item->Add(std::make_unique<CurrencyReward>(500, dollar.get()));
    item->Add(std::make_unique<CurrencyReward>(250, dollar.get()));
    settings_->MutableCurrencyRewards().Currencies().push_back(std::move(item));
    auto workerItem = std::make_unique<PlayerLevelWorkerRewardItem>();
    workerItem->Set(2, std::make_unique<InsideWorkerReward>(0), std::make_unique<OutsideWorkerReward>(3));
    settings_->MutableWorkerRewards().Workers().push_back(std::move(workerItem));

    // Called directly, without reaching level 2 first: the rewards are picked by the level passed
    // in, not by the player's own.
    PlayerLevelManager::CollectRewards(2);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 750);
    EXPECT_EQ(ledger, (std::vector<FinancialOperationId>{FinancialOperationId::LevelReward, FinancialOperationId::LevelReward}));
    // Three outside workers once; an inside reward of 0 adds none but is collected.
    EXPECT_EQ(workers, (std::vector<std::pair<char, int64_t>>{{'o', 3}}));
    EXPECT_TRUE(PlayerLevelManager::GetWorkerRewards(2)->InsideWorkerRewards()->IsCollected().Value());
    // A level without items grants nothing.
    PlayerLevelManager::CollectRewards(3);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 750);
    // The callback refers to the local ledger and must not stay registered after the test returns.
    CurrencyManager::SetOnOperationRecorded(nullptr);
    RewardGrants::Hooks() = kept;
}

TEST(CurrencyRewardTest, EachOriginBooksUnderItsLedgerId) {
    // The last row casts a number that none of the rows above it names, to show that an unknown
    // origin is booked as a mission reward.
    const std::pair<RewardOrigin, FinancialOperationId> origins[] = {
        {RewardOrigin::Mission, FinancialOperationId::MissionReward},
        {RewardOrigin::LevelUp, FinancialOperationId::LevelReward},
        {RewardOrigin::FTUE, FinancialOperationId::FunnelReward},
        {RewardOrigin::AirlinePass, FinancialOperationId::AirlinePassReward},
        {RewardOrigin::CalendarDailyReward, FinancialOperationId::CalendarDailyReward},
        {static_cast<RewardOrigin>(9), FinancialOperationId::MissionReward},
    };
    for (const auto& [origin, id] : origins) EXPECT_EQ(CurrencyReward::FinancialOperationIdFromOrigin(origin), id);
    // A reward whose currency the content lacks is collected and grants nothing.
    CurrencyReward orphan(100, nullptr);
    bool booked = false;
    const auto kept = RewardGrants::Hooks().addCurrency;
    // Replaces the real booking with a flag, so the test needs no CurrencyManager and sees whether
    // a booking was tried at all.
    RewardGrants::Hooks().addCurrency = [&booked](CurrencyInfo&, int64_t, FinancialOperationId) { booked = true; };
    orphan.Collect(RewardOrigin::Mission);
    RewardGrants::Hooks().addCurrency = kept;
    EXPECT_TRUE(orphan.IsCollected().Value());
    EXPECT_FALSE(booked);
}

}  // namespace
}  // namespace airport
