// Sign-in and account linking end to end over one local backend and two data folders as two
// devices: device A links the games-service user "alice" and uploads; device B signs in as
// "alice", meets the conflict and (table) keeps its game, takes over A's or cancels. Also the
// 1026 re-code, the retry-only popup of a failed upload and the cancel's reset.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/PlayerPrefs.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/auth/VeilmarkAuth.h"
#include "game/scene/ui/UIManager.h"
#include "game/services/backend/Auth.h"
#include "game/services/startup/InGameLoading.h"
#include "game/services/startup/PlayFabClientUtils.h"
#include "game/simulation/core/GameFocusManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendTransport.h"
#include "platform/signin/LocalSignIn.h"
#include "support/TempFolder.h"

namespace airport {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;
using platform::BackendClient;
using Tessarind::Auth;
using Tessarind::AuthenticationPlatform;

// Looks the text up by its key, so a changed wording does not break the checks.
std::string Text(const char* key) { return Lingwell::LocalizedString::FromKey(key).ToString(); }

// Plays both devices in one process. The server is shared and keeps the accounts; a device is a
// folder plus freshly reset static state. Only one device runs at a time, as StartDevice leaves
// the one before behind.
class TwoDevices : public ::testing::Test {
protected:
    void SetUp() override { server = std::make_shared<platform::BackendServer>(":memory:", ""); }
    // Logins, links and uploads answer through callbacks while the engine steps, so a test has to
    // run frames before it looks at their results.
    void Frames(int count = 80) { engine::EngineLoop::Step(count); }
    // A device: its own data folder, save and device login on the one backend.
    std::string StartDevice(const TempFolder& folder, const std::string& device) {
        // The order counts: the former device's save is let go, then the static state is reset,
        // and only then are the new folder and transport set, so the reset cannot undo them.
        UserSaveManager::SetUserSave(nullptr);
        RuntimeRegistry::ResetAll();
        engine::Application::SetPersistentDataPath(folder.Path().string());
        BackendClient::SetTransport(std::make_shared<platform::InProcessTransport>(server));
        // Every device gets the same games user, which is what brings about the conflict on the
        // second one.
        TempFolder::Write(folder.Path() / "LocalSignIn.json", R"({"games": "alice"})");
        UserSaveManager::OpenUserSave(NewSaveValues{});
        BackendClient::LoginWithDevice(device, true, nullptr, nullptr);
        Frames();
        return BackendClient::PlayerId();
    }
    // The account a fresh Google code of "alice" logs in to.
    std::string AliceAccount() {
        // Mints a new code for each call, since a code can be spent only once. The answer is empty
        // if the login fails, as only the success callback fills it. The client stays logged in to
        // the account it reached, so later calls in the test act for that account.
        std::string player;
        BackendClient::LoginWithGoogle(server->MintLocalSignInToken(platform::BackendServer::LocalSignIn::Games, "alice"), false,
                                       [&](const platform::BackendLoginResult& result) { player = result.playerId; }, nullptr);
        Frames();
        return player;
    }
    // Reads the file from disk. The tests first let go of the open save with SetUserSave(nullptr).
    std::string SaveBytes(const TempFolder& folder) { return TempFolder::Read(folder.Path() / "UserSave.db"); }

    std::shared_ptr<platform::BackendServer> server;
    TempFolder a, b;
};

TEST_F(TwoDevices, LinkingAnUnclaimedIdentityUploadsTheSaveAndShowsTheSignedInFeedback) {
    const std::string playerA = StartDevice(a, "device-a");
    std::vector<std::string> loadingTexts;
    // Subscribed before the sign-in, because the upload text is gone once the loading ends; the
    // list keeps what was shown in between.
    auto watch = InGameLoading::Text().Subscribe([&](const std::string& text) { loadingTexts.push_back(text); });
    VeilmarkAuth::SignInWithGoogle();
    // Checked before any frame has run: the loading has to show from the call itself.
    EXPECT_TRUE(InGameLoading::InProgress().Value());
    Frames();
    watch.Dispose();
    EXPECT_FALSE(InGameLoading::InProgress().Value());
    EXPECT_NE(std::find(loadingTexts.begin(), loadingTexts.end(), Text("Save/Upload/InProgress")), loadingTexts.end());
    EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, Text("Auth/Google/SignedIn"));
    EXPECT_EQ(Auth::Instance().CurrentAuthentication().Value(), AuthenticationPlatform::GooglePlayGames);
    EXPECT_FALSE(VeilmarkAuth::AccountConflict().Value());
    // The link was put on the device's own account, so no second account came into being.
    EXPECT_EQ(AliceAccount(), playerA);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("LastUploadTimestamp"));
}

// The player's answer to the conflict: Keep moves the link to B's account, TakeOver brings A's
// save to B, Cancel leaves the link with A.
enum class Choice { Keep, TakeOver, Cancel };

// Runs the same story once for each Choice. Everything up to the conflict is common to the three.
class ConflictChoice : public TwoDevices, public ::testing::WithParamInterface<Choice> {};

TEST_P(ConflictChoice, OnTheSecondDeviceTheConflictEndsAsThePlayerChose) {
    const std::string playerA = StartDevice(a, "device-a");
    VeilmarkAuth::SignInWithGoogle();
    Frames();
    UserSaveManager::SetUserSave(nullptr);
    const std::string savedA = SaveBytes(a);

    const std::string playerB = StartDevice(b, "device-b");
    // Each device login has its own account. With one shared account there would be no conflict to
    // test.
    ASSERT_NE(playerA, playerB);
    // "alice" already belongs to playerA, so the call that linked at once on device A stops here
    // at the conflict.
    VeilmarkAuth::SignInWithGoogle();
    Frames();
    ASSERT_TRUE(VeilmarkAuth::AccountConflict().Value());
    EXPECT_FALSE(InGameLoading::InProgress().Value()) << "the conflict popup shows without the loading";

    switch (GetParam()) {
        case Choice::Keep: {
            VeilmarkAuth::DisableConflictProcess();
            VeilmarkAuth::GoogleAuthKeepLocalSave();
            Frames();
            EXPECT_FALSE(VeilmarkAuth::AccountConflict().Value());
            EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, Text("Auth/Google/SignedIn"));
            // Keeping the local game goes on without a restart, unlike taking over the other one.
            EXPECT_FALSE(engine::Application::IsQuitting());
            // A's login now reaches B's account, whose cloud copy is B's save.
            EXPECT_EQ(AliceAccount(), playerB);
            UserSaveManager::SetUserSave(nullptr);
            const std::string savedB = SaveBytes(b);
            // With the local file gone, a save found afterwards can only have come from the
            // download. The client is logged in as "alice" by now, so it is that account's copy
            // which is fetched.
            fs::remove(b.Path() / "UserSave.db");
            // Stays empty if neither callback runs, so a download that never answers fails the
            // check too.
            std::optional<bool> downloaded;
            PlayFabClientUtils::DownloadAndReplaceUserSave([&] { downloaded = true; }, [&](const SaveDownloadResult&) { downloaded = false; },
                                                           PlayFabSaveType::Normal);
            Frames();
            EXPECT_EQ(downloaded, true);
            EXPECT_EQ(SaveBytes(b).size(), savedB.size());
            break;
        }
        case Choice::TakeOver: {
            VeilmarkAuth::DisableConflictProcess();
            VeilmarkAuth::GoogleAuthReplaceLocalSave();
            Frames();
            // The game has to start again on the save it took over. Until it quits, saving on
            // unfocus and uploads stay off, so the state still in memory replaces neither the new
            // file nor the cloud copy.
            EXPECT_TRUE(engine::Application::IsQuitting());
            EXPECT_FALSE(GameFocusManager::SaveTheGameOnUnfocus());
            EXPECT_TRUE(PlayFabClientUtils::UploadsStopped());
            EXPECT_EQ(BackendClient::PlayerId(), playerA);
            UserSaveManager::SetUserSave(nullptr);
            EXPECT_EQ(SaveBytes(b).size(), savedA.size());
            EXPECT_NO_THROW(UserSaveManager::CheckWholeSchema((b.Path() / "UserSave.db").string()));
            // The next start signs in with the games service and so reaches A's account.
            EXPECT_EQ(Auth::LastAuthenticationMode(), 100);
            break;
        }
        case Choice::Cancel: {
            // Takes effect at once: no frames are run before the checks.
            VeilmarkAuth::OnCancelLogin();
            EXPECT_FALSE(VeilmarkAuth::AccountConflict().Value());
            EXPECT_EQ(Auth::Instance().CurrentAuthentication().Value(), AuthenticationPlatform::None);
            EXPECT_EQ(Auth::LastAuthenticationMode(), 0) << "the next start logs in with the device";
            // The cancel has not moved the link.
            EXPECT_EQ(AliceAccount(), playerA);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, ConflictChoice, ::testing::Values(Choice::Keep, Choice::TakeOver, Choice::Cancel));

TEST_F(TwoDevices, AUsedGoogleCodeIsReplacedByANewOneAndTheLinkGoesThrough) {
    const std::string playerA = StartDevice(a, "device-a");
    const std::string code = server->MintLocalSignInToken(platform::BackendServer::LocalSignIn::Games, "alice");
    BackendClient::LoginWithGoogle(code, false, nullptr, nullptr);  // spends the code (no account yet)
    Frames();
    // Goes back to the device's own account, the one the link is to be made on.
    BackendClient::LoginWithDevice("device-a", true, nullptr, nullptr);
    Frames();
    engine::LogCapture log;
    VeilmarkAuth::SignInWithGoogle();  // signs the library in first
    Frames();
    // Drops the lines of the first sign-in, so the two log checks see only the call under test.
    log.Clear();
    InGameLoading::Show(InGameLoadingIds::Auth, "");
    // The code is spent, so the link is first refused and then made with a new code. That is why
    // both lines must be in the log.
    VeilmarkAuth::LinkGoogleAccountToPlayFab(code);
    Frames();
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[Google Sign in] Invalid Google Token"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[Google Sign in] Google link successful!"));
    EXPECT_EQ(AliceAccount(), playerA);
}

TEST_F(TwoDevices, AFailedUploadAfterALinkOffersOnlyARetry) {
    StartDevice(a, "device-a");
    UserSaveManager::SetUserSave(nullptr);
    // With no open save and no file there is nothing to upload, which makes the upload fail.
    fs::remove(a.Path() / "UserSave.db");
    bool linked = false;
    VeilmarkAuth::UploadUpToDateSave([&] { linked = true; });
    Frames();
    // The callback stands for success only and is not called while the popup waits.
    EXPECT_FALSE(linked);
    EXPECT_FALSE(InGameLoading::InProgress().Value());
    const GenericWarningPopupContent& popup = UIManager::CurrentGenericWarningPopup();
    EXPECT_EQ(popup.title, Text("Save/Upload/Failed/Short"));
    EXPECT_EQ(popup.text, Text("Save/Upload/Failed/Long") + " " + Text("Save/Failed/Retry"));
    EXPECT_EQ(popup.buttonText, Text("BaseTranslation/Retry"));
    // With the back button off, the retry is the only way on.
    EXPECT_TRUE(popup.disableBackButton);
    // Puts a save back, so the retry has something to send.
    UserSaveManager::OpenUserSave(NewSaveValues{});
    // The retry still carries the callback given to the first call: linked turns true through the
    // button alone.
    UIManager::PressGenericWarningPopupButton();
    Frames();
    EXPECT_TRUE(linked);
}

}  // namespace
}  // namespace airport
