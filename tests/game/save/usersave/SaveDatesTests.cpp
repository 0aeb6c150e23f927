// The saved dates: the date row's refresh with its guards, the refresh-date writes, and the unset
// date that a new save starts with (1980 at local midnight).
#include <gtest/gtest.h>

#include "base/TimeSpan.h"
#include "base/TimeZoneInfo.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "game/data/core/GameInitializationStatus.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/Update.h"
#include "game/save/support/TempFolder.h"

namespace airport {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Runs the save's date handling on two hand-set clocks: the engine clock gives the real time, and
// the fixture's gameTime and skipping fields feed the save's game time source. AnyWrite is the
// usual trigger, because a write through TriggerUpdateRequest also tries to refresh the date row.
// The tests then read that row with plain SQL, so that stored values can be told apart from those
// the save object keeps in memory. Raising SaveFileLoaded matters for a save that was opened
// rather than created.
class SaveDates : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        SetIrlNow(1'700'000'000);
        // The lambdas read the fixture's fields at each call, so a test can change gameTime or
        // skipping midway without installing the source again.
        DatabaseUserSave::SetGameTimeSource({[this] { return gameTime; }, [this] { return skipping; }});
    }
    // Ticks are 100 ns long, hence ten million to the second.
    static void SetIrlNow(int64_t seconds) { engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + seconds * 10'000'000); }
    Rows Query(const std::string& sql) { return UserSaveManager::UserSave()->Database().ReadStrings(sql); }
    bool AnyWrite(DatabaseUserSave& save) {
        // The counter gives each write a new value, so the stored total also tells how many writes
        // got through.
        return save.TriggerUpdateRequest(Ledgerwick::Update("totals").Set("flights_commercial", ++writes, Ledgerwick::TypeAffinity::Integer));
    }
    static size_t ReportCount() { return platform::CrashReporter::Reports().size(); }

    testing::TempFolder folder;
    int64_t gameTime = 1'650'000'000;
    bool skipping = false;
    int writes = 0;
};

TEST_F(SaveDates, TwoWritesInTheSameSecondRefreshTheDateRowOnce) {
    GameInitializationStatus::SaveFileLoaded().Raise();
    auto& save = UserSaveManager::OpenUserSave();
    EXPECT_TRUE(AnyWrite(save));
    // Marks the row behind the save's back: a second refresh would overwrite the mark.
    save.Database().ExecuteWrite("UPDATE date SET irl_date = 1;");
    EXPECT_TRUE(AnyWrite(save));
    // The mark differs from the clock's 1700000000, yet it survives: the skip goes by what the
    // save remembers, not by the row.
    EXPECT_EQ(Query("SELECT game_date, irl_date FROM date;"), (Rows{{"1650000000", "1"}}));
    SetIrlNow(1'700'000'001);  // same game date, later real second: written
    EXPECT_TRUE(AnyWrite(save));
    EXPECT_EQ(Query("SELECT game_date, irl_date FROM date;"), (Rows{{"1650000000", "1700000001"}}));
}

TEST_F(SaveDates, AnEarlierGameDateIsReportedOutsideATimeSkipAndNeverWritten) {
    GameInitializationStatus::SaveFileLoaded().Raise();
    auto& save = UserSaveManager::OpenUserSave();
    AnyWrite(save);
    gameTime -= 60;
    // A new real second, so that the same-second skip cannot be what leaves the row alone.
    SetIrlNow(1'700'000'010);
    skipping = true;
    size_t before = ReportCount();
    AnyWrite(save);
    EXPECT_EQ(ReportCount(), before) << "no report while skipping time";
    skipping = false;
    AnyWrite(save);
    AnyWrite(save);
    // Both attempts fall in the same real second and both are reported: a refused date does not
    // count as a refresh.
    EXPECT_EQ(ReportCount(), before + 2) << "one report per attempt";
    EXPECT_NE(platform::CrashReporter::Reports().back().message.find("Trying to set a game date 1649999940 inferior to the current game date 1650000000"),
              std::string::npos);
    EXPECT_EQ(Query("SELECT game_date, irl_date FROM date;"), (Rows{{"1650000000", "1700000000"}}));
}

TEST_F(SaveDates, AFreshSaveTakesDateRefreshesDuringLoadingAnOpenedOneDoesNot) {
    auto& created = UserSaveManager::OpenUserSave();  // SaveFileLoaded is still false
    EXPECT_TRUE(AnyWrite(created));
    EXPECT_EQ(Query("SELECT game_date FROM date;"), (Rows{{"1650000000"}}));

    gameTime += 500;
    // This call finds the file the first one made, so the save is now an opened one and its dates
    // are held back until SaveFileLoaded is raised.
    auto& opened = UserSaveManager::OpenUserSave();
    engine::LogCapture capture;
    EXPECT_TRUE(AnyWrite(opened));
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, DatabaseUserSave::kDateDuringLoadingError));
    // Only the date is refused. The write itself lands, so the total is 2 while the game date
    // stays 500 seconds behind.
    EXPECT_EQ(Query("SELECT game_date, flights_commercial FROM date, totals;"), (Rows{{"1650000000", "2"}}));
    GameInitializationStatus::SaveFileLoaded().Raise();
    EXPECT_TRUE(AnyWrite(opened));
    EXPECT_EQ(Query("SELECT game_date FROM date;"), (Rows{{"1650000500"}}));
}

// Zero doubles as "not read yet" in the cached dates, so a stored zero never sticks, while 1234
// hides the later 5678 until ForceSetGameDate changes cache and row together.
TEST_F(SaveDates, AStoredZeroIsReadAgainAtEveryCall) {
    auto& save = UserSaveManager::OpenUserSave();
    save.Database().ExecuteWrite("UPDATE date SET game_date = 0, next_contract_refresh_date = 0;");
    EXPECT_EQ(save.GameSavedDate(), 0);
    EXPECT_EQ(save.NextContractRefreshDate(), 0);
    save.Database().ExecuteWrite("UPDATE date SET game_date = 1234, next_contract_refresh_date = 99;");
    EXPECT_EQ(save.GameSavedDate(), 1234);
    EXPECT_EQ(save.NextContractRefreshDate(), 99);
    save.Database().ExecuteWrite("UPDATE date SET game_date = 5678;");
    EXPECT_EQ(save.GameSavedDate(), 1234) << "a non-zero value is cached";
    save.ForceSetGameDate(10);
    EXPECT_EQ(save.GameSavedDate(), 10);
    EXPECT_EQ(Query("SELECT game_date FROM date;"), (Rows{{"10"}}));
}

TEST_F(SaveDates, TheRefreshDatesAreWrittenThroughTheWritePath) {
    GameInitializationStatus::SaveFileLoaded().Raise();
    auto& save = UserSaveManager::OpenUserSave();
    // Read before the update so that the cache is filled; the check further down needs a value
    // that could go stale.
    const int64_t cachedNext = save.NextContractRefreshDate();
    EXPECT_TRUE(save.UpdateContractRefreshDate(DateTime(2024, 3, 2, 8, 0, 0, DateTimeKind::Utc)));
    EXPECT_TRUE(save.UpdateDailyMissionRefreshDate(DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc)));
    EXPECT_EQ(Query("SELECT next_contract_refresh_date, last_daily_mission_refresh, game_date FROM date;"),
              (Rows{{"1709366400", "1709251200", "1650000000"}}));
    EXPECT_EQ(save.NextContractRefreshDate(), cachedNext) << "the cached next refresh date is left as it was";
    EXPECT_EQ(save.LastDailyMissionRefreshDate(), 1'709'251'200);
}

TEST_F(SaveDates, ANewSaveStartsItsUnsetDatesAt1980LocalMidnight) {
    // Must come before the default is computed. At five hours behind UTC, local midnight is 05:00
    // UTC: 315532800 + 18000 = 315550800.
    TimeZoneInfo::SetLocalUtcOffset(TimeSpan(-5, 0, 0));
    const int64_t localMidnight1980 = 315'532'800 + 5 * 3600;
    EXPECT_EQ(NewSaveValues::DefaultDateTimestamp(), localMidnight1980);
    const auto result = UserSaveManager::OpenOrCreateAtStartup(NewSaveValues{});
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(Query("SELECT game_date, next_contract_refresh_date, last_daily_mission_refresh FROM date;"),
              (Rows{{std::to_string(localMidnight1980), std::to_string(localMidnight1980), std::to_string(localMidnight1980)}}));
}

}  // namespace
}  // namespace airport
