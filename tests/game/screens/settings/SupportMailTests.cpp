// The loading screen's support mail: the button hidden until the backend player id is known,
// its confirmation popup, each confirmed answer opening the "Loading Issue" mail with the running
// loading step, a cancel opening nothing, and the answers followed only since the last click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/screens/settings/SettingsScreen.h"
#include "game/screens/settings/SupportMail.h"
#include "game/services/startup/FirstLoading.h"
#include "game/services/startup/PlayFabManager.h"
#include "platform/localization/Localization.h"
#include "support/TempFolder.h"

namespace airport {
namespace support_mail_tests {
namespace {

// Drives the loading screen's mail button and its popup through real scene objects, and checks the
// mail's text on its own. The fixture points the engine at a temporary data folder and the source
// content, swaps the link opener for one that records addresses in opened_, then creates
// PlayFabManager and the mail UI. The tests press buttons, step the engine loop so that the popup
// follows, and read opened_ to learn whether a mail went out.
class LoadingSupportMail : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder_.Path().string());
        engine::Application::SetContentPath(AIRPORT_SOURCE_CONTENT_DIR);
        platform::Localization::SetLanguage("English");
        engine::Application::SetLinkOpener([this](const std::string& url) { opened_.push_back(url); });
        manager_ = engine::GameObject::Create("PlayFabManager")->AddComponent<PlayFabManager>();
        LoadingSupportMailUi::CreateInScene();
        engine::EngineLoop::Step(2);
    }
    // The opener captures this fixture, so it is removed before opened_ is destroyed; a later link
    // would otherwise write into a dead vector.
    void TearDown() override { engine::Application::SetLinkOpener(nullptr); }
    // Null stands for a missing object as well as for an object without a T.
    template <class T>
    T* Find(const char* name) {
        engine::GameObject* found = engine::GameObject::Find(name);
        return found ? found->GetComponent<T>() : nullptr;
    }
    LoadingMailtoButton* MailButton() { return Find<LoadingMailtoButton>("LoadingMailtoButton"); }
    bool PopupShown() { return LoadingSupportMailUi::ConfirmationElement()->IsVisible().Value(); }

    engine::testing::TempFolder folder_;
    PlayFabManager* manager_ = nullptr;
    std::vector<std::string> opened_;
};

TEST_F(LoadingSupportMail, TheButtonShowsOnceThePlayerIdIsKnownAndEachConfirmationOpensTheMail) {
    ASSERT_NE(MailButton(), nullptr);
    EXPECT_FALSE(MailButton()->Shown());
    EXPECT_FALSE(MailButton()->Button()->interactable);
    EXPECT_FALSE(Find<engine::ui::Image>("LoadingMailtoButton")->Enabled());
    EXPECT_FALSE(MailButton()->Button()->Press()) << "hidden: no click";

    manager_->Login();
    engine::EngineLoop::Step(6);
    // The expected subject below is built from this id, so an empty one ends the test here.
    const std::string id = manager_->PlayerPlayFabId().Value();
    ASSERT_FALSE(id.empty());
    EXPECT_TRUE(MailButton()->Shown());
    EXPECT_TRUE(Find<engine::ui::Image>("LoadingMailtoButton")->Enabled());

    // Makes the save the running loading step, which the mail's body has to name.
    FirstLoading::StartLoadingSave();
    ASSERT_TRUE(MailButton()->Button()->Press());
    engine::EngineLoop::Step();
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(opened_.empty()) << "nothing before the confirmation";
    // Cancel: the popup closes, no mail.
    ASSERT_TRUE(Find<engine::ui::Button>("CancelButton")->Press());
    engine::EngineLoop::Step();
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(opened_.empty());
    Find<engine::ui::Button>("ConfirmButton")->Press();
    EXPECT_TRUE(opened_.empty()) << "a hidden popup's buttons answer nothing";

    // A second click (its answers replace the first's), then confirm: one mail.
    ASSERT_TRUE(MailButton()->Button()->Press());
    engine::EngineLoop::Step();
    ASSERT_TRUE(Find<engine::ui::Button>("ConfirmButton")->Press());
    engine::EngineLoop::Step();
    EXPECT_FALSE(PopupShown());
    // Exactly one: the first click, cancelled above, must not add a mail of its own when the
    // second is confirmed.
    ASSERT_EQ(opened_.size(), 1u);
    // Subject and body are escaped separately, so their brackets, spaces and line breaks cannot be
    // taken for the address's own "?subject=" and "&body=".
    const std::string expected = std::string("mailto:") + MailToSupport::QuenbySupportMail + "?subject=" +
                                 MailToSupport::EscapeURL("[" + id + "] Loading Issue") + "&body=" +
                                 MailToSupport::EscapeURL(MailToSupport::LoadingBody(FirstLoading::LoadingSaveKey));
    EXPECT_EQ(opened_[0], expected);
}

TEST(LoadingSupportMailBody, TheLoadingStepIsTheLastLineInsideTheFrame) {
    const std::string hyphens(52, '-');
    const std::string body = MailToSupport::LoadingBody("Loading save");
    // The compared tail is 80 characters long: 28 for the step's line with both its line breaks,
    // 52 for the closing hyphens.
    EXPECT_EQ(body.substr(body.size() - hyphens.size() - std::string("\nLoading step: Loading save\n").size()),
              "\nLoading step: Loading save\n" + hyphens);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The settings body is cut by its closing hyphens, because the step's line goes in before
    // them.
    EXPECT_EQ(body.rfind(MailToSupport::SettingsBody().substr(0, MailToSupport::SettingsBody().size() - hyphens.size()), 0), 0u)
        << "the settings body with the line added";
    // Nobody logs in here: the brackets stay, with nothing between them.
    EXPECT_EQ(MailToSupport::LoadingSubject(), "[] Loading Issue");
}

}  // namespace
}  // namespace support_mail_tests
}  // namespace airport
