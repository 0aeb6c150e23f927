// The account-conflict popup follows the conflict flag raised after it was made (a flag already
// up does not open it), shows the platform's text, and the back key cancels the sign-in; the keep
// and download buttons of a platform without conflicts report it and do nothing more; the
// signed-in line follows the platform and keeps its last text after a reset.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/auth/VeilmarkAuth.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/screens/settings/AuthAccountConflict.h"
#include "game/services/backend/Auth.h"
#include "game/services/startup/InGameLoading.h"
#include "platform/localization/Localization.h"
#include "support/TempFolder.h"

namespace airport {
namespace {

using Tessarind::Auth;
using Tessarind::AuthenticationPlatform;
using Authentication::AuthAccountConflictText;

// Builds the running game's interface in a fresh data folder and drives the conflict popup with
// real button and key input. A conflict case signs in on a platform through the shared Auth
// object, raises the flag through VeilmarkAuth, then steps the engine so that the popup can react
// before its canvas is read. Auth and VeilmarkAuth are reached statically, so that state lives
// outside the fixture. Widgets are looked up by object name.
class ConflictPopup : public ::testing::Test {
protected:
    // The paths and the language come first because the interface is built from them; the four
    // steps let it settle with no conflict raised yet.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        engine::Application::SetContentPath(AIRPORT_SOURCE_CONTENT_DIR);
        platform::Localization::SetLanguage("English");
        GameInitializationStatus::TagGameAsReady();
        ui = RunningGameUi::CreateInScene();
        engine::EngineLoop::Step(4);
    }
    void TearDown() override { engine::Object::DestroyImmediate(ui->gameObject()); }
    // The object has to exist even while the popup is closed, since the result of the lookup is
    // used unchecked; closed means a disabled canvas.
    engine::ui::Canvas* Canvas() { return engine::GameObject::Find("AuthAccountConflictPopup")->GetComponent<engine::ui::Canvas>(); }
    engine::ui::Text* Find(const char* name) { return engine::GameObject::Find(name)->GetComponent<engine::ui::Text>(); }
    // Key down and key up go into separate steps, so the press lasts a whole frame; the further
    // steps let the popup close.
    void PressBack() {
        engine::ui::Input::QueueKeyDown(engine::ui::KeyCode::Escape);
        engine::EngineLoop::Step();
        engine::ui::Input::QueueKeyUp(engine::ui::KeyCode::Escape);
        engine::EngineLoop::Step(3);
    }
    engine::testing::TempFolder folder;
    RunningGameUi* ui = nullptr;
};

TEST_F(ConflictPopup, AGoogleConflictShowsItsTextAndTheBackKeyCancelsTheSignIn) {
    Auth::Instance().SetSuccessfulAuthentication(AuthenticationPlatform::GooglePlayGames);
    VeilmarkAuth::EnableConflictProcess();
    engine::EngineLoop::Step(3);
    EXPECT_TRUE(Canvas()->Enabled());
    // Two translated lines joined by a newline: a headline keyed by platform, then an explanation
    // whose key names no platform.
    EXPECT_EQ(Find("Text")->text(), platform::Localization::Translate("Auth/Google/AccountAlreadyClaimed") + "\n" +
                                        platform::Localization::Translate("Auth/AccountAlreadyClaimed/Explanation"));
    PressBack();
    EXPECT_FALSE(Canvas()->Enabled());
    // Cancelling undoes both halves of the setup, the raised flag and the Google sign-in.
    EXPECT_FALSE(VeilmarkAuth::AccountConflict().Value());
    EXPECT_EQ(Auth::Instance().CurrentAuthentication().Value(), AuthenticationPlatform::None);
}

TEST_F(ConflictPopup, KeepRunsTheGoogleFlowAndAnotherPlatformOnlyClosesThePopup) {
    Auth::Instance().SetSuccessfulAuthentication(AuthenticationPlatform::GooglePlayGames);
    VeilmarkAuth::EnableConflictProcess();
    engine::EngineLoop::Step(3);
    engine::LogCapture log;
    ASSERT_TRUE(engine::GameObject::Find("KeepSaveButton")->GetComponent<engine::ui::Button>()->Press());
    engine::EngineLoop::Step(3);
    EXPECT_FALSE(Canvas()->Enabled());
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[Google Sign in] User chose to keep its local save"));
    // Clears the loading entry for Auth, so the InProgress check at the end speaks for the Apple
    // half alone.
    InGameLoading::Hide(InGameLoadingIds::Auth);

    Auth::Instance().SetSuccessfulAuthentication(AuthenticationPlatform::Apple);
    // Apple is signed in here, yet None gives an empty text: the result follows the argument.
    EXPECT_EQ(AuthAccountConflictText::TextFor(AuthenticationPlatform::None), "");
    VeilmarkAuth::EnableConflictProcess();
    engine::EngineLoop::Step(3);
    ASSERT_TRUE(engine::GameObject::Find("DownloadSaveButton")->GetComponent<engine::ui::Button>()->Press());
    engine::EngineLoop::Step(3);
    EXPECT_FALSE(VeilmarkAuth::AccountConflict().Value());
    EXPECT_FALSE(InGameLoading::InProgress().Value());
}

TEST_F(ConflictPopup, TheSignedInLineFollowsThePlatformAndKeepsItsLastText) {
    // No step runs between a sign-in and its check, so the text has to change within the call
    // itself.
    engine::ui::Text* line = Find("SignedInText");
    Auth::Instance().SetSuccessfulAuthentication(AuthenticationPlatform::GooglePlayGames);
    EXPECT_EQ(line->text(), platform::Localization::Translate("Auth/Google/SignedIn"));
    Auth::Instance().SetSuccessfulAuthentication(AuthenticationPlatform::Facebook);
    EXPECT_EQ(line->text(), platform::Localization::Translate("Auth/Facebook/SignedIn"));
    Auth::Instance().ResetCurrentAuthentication();
    EXPECT_EQ(line->text(), platform::Localization::Translate("Auth/Facebook/SignedIn"));
}

}  // namespace
}  // namespace airport
