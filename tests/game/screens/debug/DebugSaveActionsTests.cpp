// The debug panel's save actions against the local backend: a downloaded normal or backup cloud
// copy replaces the local save and the game quits without saving over it; a failed download says
// so and plays on; the delete removes the cloud copy and the local save (only "UserSave.db" on the
// loading screen) and quits, and a failed cloud delete is logged before the same deletion and quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/PlayerPrefs.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/screens/debug/DebugSaveActions.h"
#include "game/services/startup/PlayFabClientUtils.h"
#include "game/simulation/core/GameFocusManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendTransport.h"
#include "support/TempFolder.h"

namespace airport {
namespace debug_save_actions_tests {

namespace fs = std::filesystem;
using platform::BackendClient;

// A test acts through a debug button or the client, steps the engine loop with Frames(), and only
// then reads the outcome, because answers come back through callbacks. The backend is a server
// object inside the test process, and the persistent data path points at a temporary folder, so
// cloud copy and local save are both private to the test. Results are read in three places: the
// save file, the captured log and the application's quit flag.
class DebugSaveActions : public ::testing::Test {
protected:
    // The order matters: the data path is set before the save is opened, so that it lands in the
    // temporary folder, and the transport before the login that goes through it. A failed login
    // assertion here makes gtest skip the test body.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        GameInitializationStatus::FirebaseInitialized().Raise();
        server = std::make_shared<platform::BackendServer>(":memory:", "");
        BackendClient::SetTransport(std::make_shared<platform::InProcessTransport>(server));
        // A fixed clock keeps the time PlayFabClientUtils sees independent of the machine running
        // the test.
        PlayFabClientUtils::SetUnixClock([] { return int64_t{1'700'000'000}; });
        UserSaveManager::OpenUserSave(NewSaveValues{});
        BackendClient::LoginWithDevice("device-a", true, nullptr, nullptr);
        Frames();
        ASSERT_TRUE(BackendClient::IsClientLoggedIn());
    }
    // The transport is static and shares ownership of the server, so without this it would carry
    // over into the next test.
    void TearDown() override { BackendClient::SetTransport(nullptr); }
    static void Frames(int count = 30) { engine::EngineLoop::Step(count); }
    std::string SavePath() const { return folder / UserSaveManager::UserSaveFileName; }
    // No failure callback is given, so a failed upload simply leaves ok false. The success
    // callback writes to the local variable by reference, which is why the frames run before the
    // return.
    bool Upload(PlayFabSaveType type) {
        bool ok = false;
        PlayFabClientUtils::UploadUserSave([&] { ok = true; }, nullptr, type);
        Frames();
        return ok;
    }
    // Matches a substring in whatever was captured since the fixture was built, SetUp included.
    bool Logged(const std::string& part) const {
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.message.find(part) != std::string::npos) return true;
        return false;
    }

    // Members are destroyed in reverse order, so the folder outlives the server and the log
    // capture.
    engine::testing::TempFolder folder;
    std::shared_ptr<platform::BackendServer> server;
    engine::LogCapture log;
};

TEST_F(DebugSaveActions, TheBackupCopyDownloadedReplacesTheLocalSaveAndTheGameQuitsWithoutSavingOverIt) {
    ASSERT_TRUE(Upload(PlayFabSaveType::Backup));
    // The local save is then another game's: the download must bring the backup's back.
    UserSaveManager::SetUserSave(nullptr);
    fs::remove(SavePath());
    ASSERT_FALSE(UserSaveManager::SaveExists());
    DownloadBackupSaveFromPlayFabButton button;
    // This result is read before a frame is stepped, so it doesn't prove the download; the checks
    // after Frames() do.
    EXPECT_TRUE(button.Run("").ok);
    Frames();
    EXPECT_TRUE(UserSaveManager::SaveExists());
    EXPECT_TRUE(Logged("Save downloaded successfully, exiting game"));
    EXPECT_FALSE(GameFocusManager::SaveTheGameOnUnfocus());
    EXPECT_TRUE(engine::Application::IsQuitting());
}

TEST_F(DebugSaveActions, WithoutACloudCopyTheDownloadFailsSaysSoAndTheGamePlaysOn) {
    // Nothing was uploaded in this test, so the download has no copy to find, while the save
    // opened in SetUp must survive.
    DownloadSaveFromPlayFabButton button;
    button.Run("");
    Frames();
    EXPECT_TRUE(Logged("Save download failed"));
    EXPECT_TRUE(UserSaveManager::SaveExists());
    EXPECT_FALSE(engine::Application::IsQuitting());
}

TEST_F(DebugSaveActions, TheDeleteRemovesTheCloudCopyAndTheLocalSaveThenQuits) {
    ASSERT_TRUE(Upload(PlayFabSaveType::Normal));
    DeleteSaveAndQuitGameButton button(false);
    button.Run("");
    Frames();
    // Starts true so that a listing that never answers fails the test instead of passing it.
    bool cloudCopy = true;
    BackendClient::GetFiles(BackendClient::Entity(), [&](const auto& files) { cloudCopy = files.count("UserSave.zip") > 0; }, nullptr);
    Frames();
    EXPECT_FALSE(cloudCopy);
    EXPECT_FALSE(Logged("Cloud save deletion failed"));
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_TRUE(engine::Application::IsQuitting());
}

TEST_F(DebugSaveActions, AFailedCloudDeleteIsLoggedAndTheLoadingScreensDeleteStillRemovesOnlyTheSaveAndQuits) {
    // No backend to answer: the cloud deletion fails.
    BackendClient::SetTransport(nullptr);
    UserSaveManager::SetUserSave(nullptr);
    engine::PlayerPrefs::SetInt("FunnelsToggled", 1);
    DeleteSaveAndQuitGameButton button(true);
    button.Run("");
    Frames();
    EXPECT_TRUE(Logged("Cloud save deletion failed"));
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("FunnelsToggled")) << "the loading screen's delete leaves the preferences";
    EXPECT_FALSE(GameFocusManager::SaveTheGameOnUnfocus());
    EXPECT_TRUE(engine::Application::IsQuitting());
}

TEST(DebugUsername, TheFieldShowsDefaultUntilSetAndStoresTheTypedTextTheEmptyTextToo) {
    UsernameRegister field;
    // Holds only while the preferences have no "Username" key yet.
    EXPECT_EQ(field.Text(), "Default");
    field.Run("bar-user");
    EXPECT_EQ(engine::PlayerPrefs::GetString("Username"), "bar-user");
    field.Run("");
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Username"));
    EXPECT_EQ(field.Text(), "") << "the key exists: no Default";
}

}  // namespace debug_save_actions_tests
}  // namespace airport
