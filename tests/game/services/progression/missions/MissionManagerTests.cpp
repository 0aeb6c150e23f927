// The mission manager on a clock set by hand: the new game's tables, collection and replacement,
// level-gated entries, the daily renewal with auto-collect and its big reward, an absence of
// several periods, saved rows of missing definitions, duplicate starts and the save round trip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/MissionSettings.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/rows/ObjectiveRow.h"
#include "game/save/support/OpenSave.h"
#include "game/save/usersave/MissionTables.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/progression/missions/MissionTestKind.h"

namespace airport::testing {
namespace mission_manager {
namespace {

// The fixed start from which the tests count hours; the clock moves only when a test sets it.
const DateTime kStart(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);

class MissionManagerTest : public OpenSave {
protected:
    // The clock is set before any mission starts, so start and renewal times are known exactly.
    // The definitions are added later by each test, before OnNewGame draws from the pools.
    void SetUp() override {
        OpenSave::SetUp();
        engine::Clock::SetManual(kStart);
        InstallCountedKind();
        dollar_->Set("dollar", CurrencyType::Dollar, 0);
        currencies_->Set({dollar_.get()}, {});
        CurrencyManager::Initialize(currencies_.get());
        settings_->SetDailyMissionDuration(24);
        settings_->SetAutoCollectDailyMissionsAtEndOfDay(true);
        // The last number is how many missions run at once, three main and two daily. The flag
        // before it lets a used-up pool start over; it is off here and turned on by one test.
        settings_->MainMissions().Set(PoolOrder::Ordered, true, false, 3);
        settings_->DailyMissions().Set(PoolOrder::Ordered, false, false, 2);
        auto& generator = settings_->MutableDailyRewardConfig();
        // Equal bounds fix the big reward at 10 experience and 700 dollars, so the tests can state
        // exact sums.
        generator.MutableExperienceRewardGenerator().Amount() = IntRandomizer{10, 10, 0};
        generator.MutableCurrencyRewardGenerators().push_back(std::make_unique<CurrencyRewardGenerator>());
        generator.MutableCurrencyRewardGenerators().back()->Set(dollar_.get(), LongRandomizer{700, 700, 0});
        MissionManager::Settings() = settings_.get();
    }
    // The pool item gets only a raw pointer to the definition, so the test must keep the returned
    // object for as long as the manager is used. The pool is ordered: the order of these calls is
    // the order of the draws. The goal is 2.
    std::unique_ptr<CountedMissionData> Main(const std::string& id, int minLevel = 1, int64_t dollars = 100) {
        auto data = Definition(id, 2, MissionType::Main, minLevel, 99);
        data->Rewards().AddCurrency(std::make_shared<CurrencyReward>(dollars, dollar_.get()));
        settings_->MainMissions().AddItem(std::make_shared<MissionPoolItem>(data.get()));
        return data;
    }
    // Pays 50 dollars, unlike the 700 of the big reward, so a sum shows which of them was paid.
    // The returned definition must be kept here too.
    std::unique_ptr<CountedMissionData> Daily(const std::string& id, float goal) {
        auto data = Definition(id, goal, MissionType::Daily);
        data->Rewards().AddCurrency(std::make_shared<CurrencyReward>(50, dollar_.get()));
        settings_->DailyMissions().AddItem(std::make_shared<MissionPoolItem>(data.get()));
        return data;
    }
    // Keeps the order of the table, so the expected lists also check where a new mission is put.
    static std::vector<std::string> Ids(const rx::ReactiveCollection<std::shared_ptr<Mission>>& missions) {
        std::vector<std::string> ids;
        for (int i = 0; i < missions.Count(); ++i) ids.push_back(missions.Get(i)->Id());
        return ids;
    }
    // Joins the first column of each row with a space after it, which is why the expected texts
    // end in a space. No rows give an empty text.
    std::string Column(const std::string& sql) {
        std::string text;
        for (const auto& row : Query(sql)) text += row[0] + " ";
        return text;
    }
    std::string Active() { return Column("SELECT objective_id FROM active_mission ORDER BY objective_id;"); }
    // Despite its name, the table holds the definitions already drawn from the pools: right after
    // a new game it lists A, B and C, none of them finished.
    std::string Drawn() { return Column("SELECT objective_id FROM completed_mission ORDER BY objective_id;"); }
    int64_t Dollars() { return CurrencyManager::GetAmount(CurrencyType::Dollar); }

    std::unique_ptr<CurrencyInfo> dollar_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencySettings> currencies_ = engine::ScriptableObject::CreateInstance<CurrencySettings>();
    std::unique_ptr<MissionSettings> settings_ = engine::ScriptableObject::CreateInstance<MissionSettings>();
};

TEST_F(MissionManagerTest, ANewGameStartsThreeMainMissionsAndACollectionStartsTheFourth) {
    // Five definitions for three places: D is needed as the replacement, and E shows that only one
    // mission follows a collection.
    auto a = Main("A"), b = Main("B"), c = Main("C"), d = Main("D"), e = Main("E");
    MissionManager::OnNewGame();
    EXPECT_EQ(Ids(MissionManager::CurrentMainMissions()), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Drawn(), "A B C ");
    EXPECT_EQ(Active(), "A B C ");

    // A step of 2 reaches the goal of 2 in one push.
    Events().OnNext(2);  // every one completes
    Mission& first = *MissionManager::CurrentMainMissions().Get(0);
    // Pays the 100 dollars, takes A out of its table, starts D at the end and brings the saved
    // rows up to date, all within this one call.
    MissionManager::CollectMission(first);
    EXPECT_EQ(Dollars(), 100);
    EXPECT_EQ(Ids(MissionManager::CurrentMainMissions()), (std::vector<std::string>{"B", "C", "D"}));
    EXPECT_EQ(Active(), "B C D ");
    EXPECT_NE(MissionManager::LastMicroMessage().find("100 dollar"), std::string::npos) << MissionManager::LastMicroMessage();

    // A mission that left its table cannot be collected again.
    engine::LogCapture log;
    // A new runtime object of A's definition, which no table holds. Collecting it logs an error
    // and pays nothing, so the dollars stay at 100.
    auto gone = a->CreateRuntimeObject();
    MissionManager::CollectMission(*gone);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Mission Manager] Error on mission completion : mission not in progress"));
    EXPECT_EQ(Dollars(), 100);
}

TEST_F(MissionManagerTest, AnEntryOfLevelFiveStartsAtTheLevelUpToFive) {
    auto a = Main("A"), late = Main("late", 5);
    MissionManager::OnNewGame();
    // Two places are still free, so it is the minimum level that holds "late" back and not a lack
    // of room.
    EXPECT_EQ(Ids(MissionManager::CurrentMainMissions()), std::vector<std::string>{"A"});
    PlayerLevelManager::CurrentLevel().SetValue(3);
    EXPECT_EQ(Ids(MissionManager::CurrentMainMissions()), std::vector<std::string>{"A"});
    // Setting the level is enough: the manager reacts to the change and fills the free place
    // without a call of StartNext.
    PlayerLevelManager::CurrentLevel().SetValue(5);
    EXPECT_EQ(Ids(MissionManager::CurrentMainMissions()), (std::vector<std::string>{"A", "late"}));
}

TEST_F(MissionManagerTest, TheRenewalCollectsTheCompletedDailyMissionAndDrawsNewOnes) {
    auto quick = Daily("quick", 1), slow = Daily("slow", 5);
    MissionManager::OnNewGame();
    ASSERT_EQ(Ids(MissionManager::CurrentDailyMissions()), (std::vector<std::string>{"quick", "slow"}));
    // Completes "quick" and brings "slow" to 1 of 5. As not every daily mission is done, the big
    // reward stays uncollected at the renewal.
    Events().OnNext(1);
    // Exactly 24 hours already counts as due.
    engine::Clock::SetManual(kStart.AddHours(24));
    MissionManager::UpdateDailyMissions();
    EXPECT_EQ(Dollars(), 50);  // the completed one, not the big reward
    EXPECT_FALSE(MissionManager::DailyRewards()->IsCollected().Value());
    // The pool was reset and drawn again: new missions of the same definitions.
    ASSERT_EQ(Ids(MissionManager::CurrentDailyMissions()), (std::vector<std::string>{"quick", "slow"}));
    // The same id alone would not show a new mission; the progress back at 0 does.
    EXPECT_FLOAT_EQ(MissionManager::CurrentDailyMissions().Get(0)->Progress().Value(), 0.0f);
    EXPECT_EQ(MissionManager::LastDailyMissionRefreshTime(), kStart.AddHours(24));

    // A collected daily mission stays in its table until the renewal.
    Events().OnNext(1);
    Mission& collected = *MissionManager::CurrentDailyMissions().Get(0);
    MissionManager::CollectMission(collected);
    EXPECT_TRUE(collected.IsCollected().Value());
    // A collected main mission leaves its table at once, but here the count stays at 2 and only
    // the mission's own flag changes.
    EXPECT_EQ(MissionManager::CurrentDailyMissions().Count(), 2);
}

TEST_F(MissionManagerTest, ARenewalWithAnEmptyDailyTableCollectsTheBigReward) {
    MissionManager::OnNewGame();
    ASSERT_EQ(MissionManager::CurrentDailyMissions().Count(), 0);
    // Forced without moving the clock. With no daily mission there is none left undone, so the
    // condition for the big reward is met.
    MissionManager::RenewDailyMissions();
    EXPECT_TRUE(MissionManager::DailyRewards()->IsCollected().Value());
    // Collected once a period.
    MissionManager::CollectDailyRewards();
    EXPECT_TRUE(MissionManager::DailyRewards()->IsCollected().Value());
}

TEST_F(MissionManagerTest, FiftyHoursAwayRenewsOnceAndTheNextRenewalIsADayAfterTheRestart) {
    auto quick = Daily("quick", 1);
    MissionManager::OnNewGame();
    int renewals = 0;
    auto counting = MissionManager::OnDailyMissionsRenewed().Subscribe([&renewals](const rx::Unit&) { ++renewals; });
    // 50 hours cover two whole periods, but the missed ones are not made up one by one.
    engine::Clock::SetManual(kStart.AddHours(50));
    MissionManager::OnGameLoaded([&] { RestoreMissions(*save); });
    // The repeated updates must not renew again: the next renewal counts from the moment of the
    // last one, hour 50, and so falls due at 74 and not at 72.
    for (int i = 0; i < 3; ++i) MissionManager::UpdateDailyMissions();
    EXPECT_EQ(renewals, 1);
    // A tenth of an hour before 74 nothing may happen yet, which fixes the edge from below.
    engine::Clock::SetManual(kStart.AddHours(73.9));
    MissionManager::UpdateDailyMissions();
    EXPECT_EQ(renewals, 1);
    engine::Clock::SetManual(kStart.AddHours(74));
    MissionManager::UpdateDailyMissions();
    EXPECT_EQ(renewals, 2);
    // The handler refers to the local counter, so it is removed before the counter goes.
    counting.Dispose();
}

TEST_F(MissionManagerTest, AStartedDefinitionIsNotStartedTwiceButItsDrawCounts) {
    auto only = Main("only");
    // One place and a pool that starts over, so the next draw can only give the running definition
    // again.
    settings_->MainMissions().Set(PoolOrder::Ordered, true, true, 1);
    MissionManager::OnNewGame();
    MissionManager::StartNext(MissionType::Main);  // loops, draws it again, refuses the start
    EXPECT_EQ(MissionManager::CurrentMainMissions().Count(), 1);
    // The refused start does not undo the draw: the item remains marked as used.
    EXPECT_FALSE(MissionManager::GetTable(MissionType::Main).pool.Items()[0]->Available);
}

TEST_F(MissionManagerTest, ASavedGameComesBackWithItsMissionsPoolsRewardAndRenewal) {
    auto a = Main("A"), b = Main("B"), c = Main("C"), d = Main("D");
    auto quick = Daily("quick", 1);
    MissionManager::OnNewGame();
    GameInitializationStatus::TagGameAsReady();  // the big reward is drawn
    // One step completes "quick" and leaves the main missions at 1 of 2, a partial progress for
    // the restore to bring back.
    Events().OnNext(1);
    MissionManager::RenewDailyMissions();  // collects it (every daily mission done) and draws the next
    EXPECT_EQ(Dollars(), 50 + 700);
    // Saves a mission that no definition matches, as if it had been taken out of the content
    // since.
    Sql("INSERT INTO active_mission (objective_id, start_datetime, progress, reward_collected, completed) "
        "VALUES ('removed_from_the_pack', 5, 1, 'False', 'False');");
    // Changed in the database only. Finding 321 after the load shows that the reward came from the
    // saved row; a new draw would give 700.
    Sql("UPDATE reward SET amount = 321 WHERE collection_id = 'daily_rewards';");

    engine::LogCapture log;
    MissionManager::OnGameLoaded([&] { RestoreMissions(*save); });
    EXPECT_EQ(Ids(MissionManager::CurrentMainMissions()), (std::vector<std::string>{"A", "B", "C"}));
    // Progress is the plain count and not a share of the goal, so 1 step of 2 reads as 1.
    EXPECT_FLOAT_EQ(MissionManager::CurrentMainMissions().Get(1)->Progress().Value(), 1.0f);
    EXPECT_EQ(Ids(MissionManager::CurrentDailyMissions()), std::vector<std::string>{"quick"});
    // The renewal above was forced while the clock still stood at the start, so the saved time is
    // the start itself.
    EXPECT_EQ(MissionManager::LastDailyMissionRefreshTime(), kStart);
    // A was drawn before the save and D never was, so the pool's used marks come back along with
    // the missions.
    EXPECT_FALSE(MissionManager::GetTable(MissionType::Main).pool.Items()[0]->Available);
    EXPECT_TRUE(MissionManager::GetTable(MissionType::Main).pool.Items()[3]->Available);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Missions] Could not find corresponding object in game data (removed_from_the_pack)"));
    // The row without a definition is reported and skipped, but it stays in the save.
    EXPECT_EQ(One("SELECT COUNT(*) FROM active_mission WHERE objective_id = 'removed_from_the_pack';"), "1");
    ASSERT_EQ(MissionManager::DailyRewards()->Currencies().size(), 1u);
    EXPECT_EQ(MissionManager::DailyRewards()->Currencies()[0]->Amount(), 321);
}

}  // namespace
}  // namespace mission_manager
}  // namespace airport::testing

namespace airport::testing {
namespace mission_manager {
namespace {

TEST_F(MissionManagerTest, ASavedProgressThatIsNoNumberRestoresAsZero) {
    // The definition has to be in the pool, or the saved id would find no match and no mission
    // would come back.
    auto a = Main("A");
    // Text, NULL and a blob, written as SQL literals with their own quotes, so they can be put
    // into the statement as they are.
    for (const char* progress : {"'abc'", "NULL", "X'00ff'"}) {
        // Leaves one row for each pass, so the mission that comes back can only stem from the
        // value under test.
        Sql("DELETE FROM active_mission;");
        Sql(std::string("INSERT INTO active_mission (objective_id, start_datetime, progress, reward_collected, completed) VALUES ('A', 5, ") +
            progress + ", 'False', 'False');");
        MissionManager::OnGameLoaded([&] { RestoreMissions(*save); });
        // A bad progress costs only the progress: the mission is still restored, and just once,
        // although the load runs again in each pass.
        ASSERT_EQ(Ids(MissionManager::CurrentMainMissions()), std::vector<std::string>{"A"}) << progress;
        EXPECT_FLOAT_EQ(MissionManager::CurrentMainMissions().Get(0)->Progress().Value(), 0.0f) << progress;
    }
}

}  // namespace
}  // namespace mission_manager
}  // namespace airport::testing
