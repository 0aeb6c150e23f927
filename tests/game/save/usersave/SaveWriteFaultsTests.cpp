// Faults of the save write path: a failing date refresh must stay inside it.
#include <gtest/gtest.h>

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

class SaveWriteFaults : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + 1'700'000'000LL * 10'000'000);
    }
    testing::TempFolder folder;
};

// The write path promises never to throw: a date refresh that fails (here the date table is gone)
// is reported like any failing write, and the requested write still runs.
TEST_F(SaveWriteFaults, AFailingDateRefreshDoesNotEscapeTheWritePath) {
    GameInitializationStatus::SaveFileLoaded().Raise();
    DatabaseUserSave::SetGameTimeSource({[] { return int64_t{1'650'000'000}; }, [] { return false; }});
    auto& save = UserSaveManager::OpenUserSave();
    save.Database().ExecuteWrite("DROP TABLE date;");
    const size_t reportsBefore = platform::CrashReporter::Reports().size();
    engine::LogCapture capture;
    bool ran = false;
    EXPECT_NO_THROW(ran = save.TriggerUpdateRequest(
                        Ledgerwick::Update("totals").Set("flights_commercial", 7, Ledgerwick::TypeAffinity::Integer)));
    EXPECT_TRUE(ran);
    EXPECT_EQ(platform::CrashReporter::Reports().size(), reportsBefore + 1);
    EXPECT_EQ(save.Database().ReadStrings("SELECT flights_commercial FROM totals;"), (Rows{{"7"}}));
}

}  // namespace
}  // namespace airport
