// The settings' sign-in buttons: a button without its display still signs in on click (with
// Google), and the Game Center button's answers (failure, hidden player, success whose link the
// backend refuses) each with its log and popup, the button usable again after each.
#include <gtest/gtest.h>

#include <string>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/settings/SettingsScreen.h"
#include "game/services/startup/InGameLoading.h"
#include "platform/signin/GameCenter.h"

namespace airport {
namespace {

class BareAppleButton : public AuthButton {
public:
    Tessarind::AuthenticationPlatform Platform() const override { return Tessarind::AuthenticationPlatform::Apple; }
};

TEST(SignInButtons, AButtonWithoutItsDisplayShowsNothingAndStillSignsInOnClick) {
    engine::GameObject* object = engine::GameObject::Create("BareButton");
    auto* button = object->AddComponent<engine::ui::Button>();
    object->AddComponent<BareAppleButton>();
    engine::EngineLoop::Step(1);  // Start: nothing to follow
    EXPECT_FALSE(InGameLoading::InProgress().Value());
    button->Press();
    EXPECT_TRUE(InGameLoading::InProgress().Value());  // the Google sign-in runs
}

TEST(SignInButtons, GameCenterAnswersAreLoggedAndShownAndTheButtonComesBack) {
    struct Case {
        platform::SocialLocalUserAnswer answer;
        const char* error;
        const char* popup;
    };
    const Case cases[] = {
        {{false, "", ""}, "[iOSGameCenter] Failed to authenticate", "Failed to authenticate with GameCenter"},
        {{true, "Unavailable Player Identification", ""}, "[iOSGameCenter] Unavailable Player Identification", "Unavailable Player Identification"},
        // This machine's backend cannot verify a Game Center identity: the link is refused.
        {{true, "G:1", "T:1"}, "[iOSGameCenter] Error while linking Game Center account", "Failed to link to GameCenter :("},
    };
    for (const Case& c : cases) {
        RuntimeRegistry::ResetAll();
        engine::LogCapture log;
        platform::GameCenter::SetAnswer(c.answer);
        engine::GameObject* object = engine::GameObject::Create("GameCenterAuthButton");
        auto* button = object->AddComponent<engine::ui::Button>();
        object->AddComponent<GameCenterAuthButton>();
        button->Press();
        EXPECT_FALSE(button->interactable);
        engine::EngineLoop::Step(4);
        EXPECT_TRUE(button->interactable);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << c.popup;
        EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, c.popup);
        if (c.answer.gameId == std::string("T:1")) {
            EXPECT_TRUE(log.Contains(engine::LogType::Log, "[iOSGameCenter] Authentication successful! G:1"));
            EXPECT_TRUE(log.Contains(engine::LogType::Log, "[iOSGameCenter] Test T:1"));
        }
    }
}

}  // namespace
}  // namespace airport
