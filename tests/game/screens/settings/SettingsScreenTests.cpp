// The settings window reached as the player reaches it: the homepage's settings button opens it,
// with its rows and "ID ..." text; the copy button, the languages, the audio toggles; the support
// mail's subject and body; the save reset's order with the premium currency kept in
// "orange_elephants"; the quit confirmation on the back key over the bare homepage.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <optional>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/save/rows/FinancialOperationRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/audio/AudioSettings.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/screens/settings/LanguageDetails.h"
#include "game/screens/settings/SettingsScreen.h"
#include "game/screens/settings/CreditsScreen.h"
#include "game/screens/framework/UIWindowHeader.h"
#include "game/screens/kit/AutoScroll.h"
#include "engine/Transform.h"
#include "game/data/core/Colors.h"
#include "platform/tweening/Tweening.h"
#include "game/services/startup/PlayFabClientUtils.h"
#include "game/services/startup/PlayFabManager.h"
#include "game/simulation/core/GameFocusManager.h"
#include "platform/analytics/AnalyticsService.h"
#include "game/data/config/SettingOption.h"
#include "game/data/core/GameEvent.h"
#include "platform/backend/BackendClient.h"
#include "platform/localization/Localization.h"
#include "support/TempFolder.h"

namespace airport {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;

// Runs the settings window and its neighbours inside the whole interface, after a login and with a
// temporary data folder per test. Tests press widgets found by object name, step frames so that
// callbacks and windows can catch up, then read the result from the widgets, the preferences, the
// analytics events or the log. Animations are moved on by hand through the tweening clock instead.
// Two tests need no window and run without the fixture: the one on the toggle's event order and
// the one on the currency limits.
class SettingsWindow : public ::testing::Test {
protected:
    // The login and the Firebase signal come before the interface is created, and the closing
    // frames give the login time to deliver the player id that several tests read.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        engine::Application::SetContentPath(AIRPORT_SOURCE_CONTENT_DIR);
        platform::Localization::SetLanguage("English");
        manager = engine::GameObject::Create("PlayFabManager")->AddComponent<PlayFabManager>();
        manager->Login();
        GameInitializationStatus::FirebaseInitialized().Raise();
        GameInitializationStatus::TagGameAsReady();
        ui = RunningGameUi::CreateInScene();
        Frames();
    }
    // GoogleTest calls this even when SetUp stopped early, in which case the interface may still
    // be null.
    void TearDown() override {
        if (ui) engine::Object::DestroyImmediate(ui->gameObject());
    }
    void Frames(int count = 6) { engine::EngineLoop::Step(count); }
    template <class T>
    T* Component(const char* object) {
        // A missing object gives null, as a missing component does, so a test can assert on the
        // pointer before using it.
        engine::GameObject* found = engine::GameObject::Find(object);
        return found ? found->GetComponent<T>() : nullptr;
    }
    // Down and up fall in separate steps, so the key is held for one frame. Callers add Frames
    // when a window needs longer to react.
    void PressBack() {
        engine::ui::Input::QueueKeyDown(engine::ui::KeyCode::Escape);
        engine::EngineLoop::Step();
        engine::ui::Input::QueueKeyUp(engine::ui::KeyCode::Escape);
        engine::EngineLoop::Step();
    }
    // The window object exists from the start; opening and closing only switch its canvas, so
    // finding the object proves nothing.
    bool WindowShown() { return Component<engine::ui::Canvas>("SettingsWindow")->Enabled(); }

    TempFolder folder;
    PlayFabManager* manager = nullptr;
    RunningGameUi* ui = nullptr;
};

TEST_F(SettingsWindow, TheHomepageButtonOpensTheWindowWithThePlayersIdAndItsCopy) {
    EXPECT_FALSE(WindowShown());
    auto* open = Component<engine::ui::Button>("OpenSettingsButton");
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->Press());
    Frames();
    EXPECT_TRUE(WindowShown());
    const std::string id = manager->PlayerPlayFabId().Value();
    ASSERT_FALSE(id.empty());
    // The label carries the "ID " prefix, while the clipboard must receive the bare id.
    EXPECT_EQ(Component<engine::ui::Text>("PlayerID")->text(), "ID " + id);
    ASSERT_TRUE(Component<engine::ui::Button>("CopyButton")->Press());
    EXPECT_EQ(TextEditorHelper::Clipboard(), id);
    for (const char* row : {"MusicToggle", "SFXToggle", "Language0", "Language1", "GoogleAuthButton", "FacebookAuthButton", "AppleAuthButton",
                            "ContactSupportButton", "DeleteSaveButton"})
        EXPECT_NE(engine::GameObject::Find(row), nullptr) << row;
    // The back key closes it.
    PressBack();
    Frames();
    EXPECT_FALSE(WindowShown());
}

TEST_F(SettingsWindow, LanguagesAudioAndTheAppleButton) {
    auto* english = Component<ChangeLanguageButton>("Language0");
    auto* french = Component<ChangeLanguageButton>("Language1");
    EXPECT_TRUE(english->Selected()) << "the current language is drawn selected";
    // No frame is stepped after the press: the selection moves and the preference is written
    // within the click.
    ASSERT_TRUE(french->Button()->Press());
    EXPECT_TRUE(french->Selected());
    EXPECT_FALSE(english->Selected());
    EXPECT_EQ(engine::PlayerPrefs::GetString("Language"), "French");
    // The pack has no French table: the English texts show.
    EXPECT_EQ(platform::Localization::Translate("BaseTranslation/Yes"), "Yes");

    auto* music = Component<engine::ui::Toggle>("MusicToggle");
    EXPECT_TRUE(music->isOn());
    ASSERT_TRUE(music->Press());
    EXPECT_FALSE(AudioSettings::IsMusicOn());
    ASSERT_TRUE(Component<engine::ui::Toggle>("SFXToggle")->Press());
    std::vector<std::pair<std::string, std::string>> toggled;
    // Other events may be in the list, so it is filtered by name. The first parameter of each is
    // the pair of option id and new state; both toggles start on, hence "False" twice.
    for (const auto& event : platform::AnalyticsService::Events())
        if (event.name == "setting_option_toggled") toggled.push_back(event.parameters.at(0));
    EXPECT_EQ(toggled, (std::vector<std::pair<std::string, std::string>>{{"music", "False"}, {"sfx", "False"}}));

    auto* apple = Component<engine::ui::Button>("AppleAuthButton");
    // The capture starts after the language and audio presses, so anything they logged cannot
    // count against the Apple button.
    engine::LogCapture log;
    ASSERT_TRUE(apple->Press());
    Frames();
    EXPECT_TRUE(log.Entries().empty()) << "the Apple button does nothing";
}

// The exact counts below need an event list that is empty when the test begins.
TEST(SettingOptionToggleChange, RaisesItsEventFirstThenLogsTheOptionsIdWithTheNewState) {
    GameInitializationStatus::FirebaseInitialized().Raise();
    auto option = engine::ScriptableObject::CreateInstance<SettingOption>();
    option->SetId("vibrations");
    auto event = engine::ScriptableObject::CreateInstance<GameEvent>();
    std::vector<size_t> loggedWhenRaised;
    // Notes how many changes were already logged at each raise. Raising first gives 0 then 1;
    // logging first would give 1 then 2.
    event->RegisterListener(GameEvent::MakeResponse([&] { loggedWhenRaised.push_back(platform::AnalyticsService::Events().size()); }));
    engine::GameObject* object = engine::GameObject::Create("VibrationsToggle");
    auto* toggle = object->AddComponent<engine::ui::Toggle>();
    object->AddComponent<SettingOptionToggle>(option.get(), event.get());
    toggle->SetIsOn(!toggle->isOn());
    toggle->SetIsOn(!toggle->isOn());
    const auto& events = platform::AnalyticsService::Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(loggedWhenRaised, (std::vector<size_t>{0, 1})) << "the event is raised before the change is logged";
    EXPECT_EQ(events[0].name, "setting_option_toggled");
    // Two flips bring the toggle back to its starting state, so the first event must hold the
    // opposite of what it shows now and the second the same. A toggle that began on logs "False",
    // then "True".
    EXPECT_EQ(events[0].parameters.at(0), (std::pair<std::string, std::string>{"vibrations", toggle->isOn() ? "False" : "True"}));
    EXPECT_EQ(events[1].parameters.at(0).second, toggle->isOn() ? "True" : "False");
    engine::Object::DestroyImmediate(object);
}

TEST_F(SettingsWindow, TheSupportMailNamesThePlayerAndKeepsItsLayout) {
    const std::string id = manager->PlayerPlayFabId().Value();
    EXPECT_EQ(MailToSupport::SettingsSubject(), "[" + id + "] General Issue");
    const std::string body = MailToSupport::SettingsBody();
    const std::string header = platform::Localization::Translate("Mailto/BodyHeader");
    const std::string footer = platform::Localization::Translate("Mailto/BodyFooter");
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test: header, twelve newlines, footer, newline.
    ASSERT_EQ(body.rfind(header + std::string(12, '\n') + footer + "\n", 0), 0u) << body;
    const std::string hyphens(52, '-');
    // This hyphen line must be followed by a newline, so the one that ends the body cannot satisfy
    // it; together the two checks prove two separate lines.
    const size_t first = body.find("\n" + hyphens + "\n");
    ASSERT_NE(first, std::string::npos);
    // The last 53 characters are the newline and the 52 hyphens.
    EXPECT_EQ(body.substr(body.size() - hyphens.size() - 1), "\n" + hyphens);
    EXPECT_NE(body.find("\nApp version: "), std::string::npos);
    EXPECT_NE(body.find("\nPlayer ID: " + id + "\n"), std::string::npos);
    // A space becomes %20 and not a plus sign, and a real plus is escaped too, so the two stay
    // distinct in the link.
    EXPECT_EQ(MailToSupport::EscapeURL("a b+c\n&"), "a%20b%2Bc%0A%26");
}

TEST_F(SettingsWindow, TheResetDeletesInOrderAndKeepsThePremiumCurrencyBought) {
    DatabaseUserSave& save = UserSaveManager::OpenUserSave(NewSaveValues{});
    // Two hard currency purchases add up to 500 + 1200 = 1700. The dollar row is there to be left
    // out; counting it would give 800.
    ASSERT_TRUE(save.AddFinancialOperations({FinancialOperationRow("HardCurrencyShopPurchase", "HardCurrency", 1, 500, "Shop"),
                                             FinancialOperationRow("HardCurrencyShopPurchase", "HardCurrency", 2, 1200, "Shop"),
                                             FinancialOperationRow("BuildBuildable", "Dollar", 3, -900, "Construction")}));
    engine::PlayerPrefs::SetString("SomePreference", "x");
    // A cloud copy to delete.
    std::optional<bool> uploaded;
    PlayFabClientUtils::UploadUserSave([&] { uploaded = true; }, [&](const std::string&) { uploaded = false; }, PlayFabSaveType::Normal);
    Frames(30);
    // Without a confirmed upload, the empty file list at the end would say nothing about the
    // deletion.
    ASSERT_EQ(uploaded, true);

    engine::LogCapture log;
    ASSERT_TRUE(Component<engine::ui::Button>("DeleteSaveButton")->Press());
    Frames();
    // Yes on the choice popup.
    UISettingsItemResetSave::ConfirmReset();
    // Checked before any frame is stepped: uploads stop inside the confirmation itself, while the
    // cloud deletion is given the following frames to finish.
    EXPECT_TRUE(PlayFabClientUtils::UploadsStopped());
    Frames(30);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "PlayFab save deleted"));
    EXPECT_FALSE(GameFocusManager::SaveTheGameOnUnfocus());
    EXPECT_FALSE(fs::exists(folder.Path() / "UserSave.db"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("SomePreference"));
    // The ordinary preference is gone but this one is there, so the total has to be written after
    // the wipe or be spared by it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("orange_elephants"), 1700);
    EXPECT_TRUE(engine::Application::IsQuitting());
    std::vector<std::string> files;
    platform::BackendClient::GetFiles(platform::BackendClient::Entity(), [&](const auto& found) {
        for (const auto& [name, info] : found) files.push_back(name);
    }, nullptr);
    Frames();
    EXPECT_TRUE(files.empty());
    std::vector<std::string> events;
    // Keeps the names that begin with "reset_save", in the order logged: first the button, then
    // the confirmation.
    for (const auto& event : platform::AnalyticsService::Events())
        if (event.name.rfind("reset_save", 0) == 0) events.push_back(event.name);
    EXPECT_EQ(events, (std::vector<std::string>{"reset_save", "reset_save_confirmation"}));
}

TEST(SaveReset, ThePremiumCurrencyKeptSaturatesToThe32BitRange) {
    EXPECT_EQ(UISettingsItemResetSave::PremiumCurrencyToKeep({500, 1200}), 1700);
    // One past the upper limit must stay at the limit and not wrap round to a negative amount.
    EXPECT_EQ(UISettingsItemResetSave::PremiumCurrencyToKeep({INT32_MAX, 1}), INT32_MAX);
    // Here even a 64-bit sum would overflow, so the limit cannot be applied only after a plain
    // addition.
    EXPECT_EQ(UISettingsItemResetSave::PremiumCurrencyToKeep({INT64_MAX, INT64_MAX}), INT32_MAX);
    // The lower end holds as well: five below the minimum stays at the minimum.
    EXPECT_EQ(UISettingsItemResetSave::PremiumCurrencyToKeep({INT32_MIN, -5}), INT32_MIN);
}

TEST_F(SettingsWindow, TheBackKeyOverTheBareHomepageAsksToQuit) {
    auto* canvas = Component<engine::ui::Canvas>("AppQuitPopup");
    EXPECT_FALSE(canvas->Enabled());
    // No window has been opened, so the back key has nothing to close and falls through to the
    // quit popup.
    PressBack();
    Frames();
    EXPECT_TRUE(canvas->Enabled());
    ASSERT_TRUE(Component<engine::ui::Button>("BackButton")->Press());
    Frames();
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_FALSE(engine::Application::IsQuitting());
    // Asking again after a refusal shows that the popup can be reopened.
    PressBack();
    Frames();
    ASSERT_TRUE(Component<engine::ui::Button>("ConfirmButton")->Press());
    // No frame runs in between, so the quit is requested within the click.
    EXPECT_TRUE(engine::Application::IsQuitting());
}

// The language details under the language row: closed at first; the arrow opens them (turned to
// 90 degrees and yellow, the panel at its open size, the details scaled in, the languages faded in
// after the delay) and closes them again, back to where they started.
TEST_F(SettingsWindow, TheLanguageDetailsOpenAndCloseWithTheirAnimation) {
    auto* details = Component<SettingLanguageDetails>("LanguageDetails");
    ASSERT_NE(details, nullptr);
    const SettingLanguageDetails::Parts& parts = details->GetParts();
    auto* arrow = Component<engine::ui::Button>("LanguageDetailsButton");
    ASSERT_NE(arrow, nullptr);
    // One snapshot of what the animation drives. Comparing the whole set at both ends shows that
    // closing brings every listed value back to its start.
    struct State {
        bool opened;
        float angle, size, scale, alpha;
        engine::Color arrowColour;
        float panelPixels;
    };
    // Reads the live widgets on each call, so the same check serves before, between and after the
    // animations. The floats get a small tolerance; the flag and the colour must match exactly.
    const auto expect = [&](const State& s) {
        EXPECT_EQ(details->Opened(), s.opened);
        EXPECT_NEAR(details->ArrowAngle(), s.angle, 0.01f);
        EXPECT_NEAR(details->Height(), s.size, 0.01f);
        EXPECT_NEAR(parts.detailsRectTransform->transform()->LocalScale().y, s.scale, 0.001f);
        EXPECT_NEAR(parts.languageCanvasGroup->alpha, s.alpha, 0.001f);
        EXPECT_EQ(parts.arrowImage->color, s.arrowColour);
        EXPECT_NEAR(parts.languageRectTransform->sizeDelta.y, s.panelPixels, 0.01f);
    };
    const engine::Color white{1, 1, 1, 1};
    // Converts panel units to pixels, with ClosedSize worth one row height, then takes off the row
    // itself. The closed size therefore gives 0, as in the closed state; an open size of three
    // times the closed one would give two row heights.
    const float openPixels = SettingLanguageDetails::OpenedSize * SettingsUi::kRowHeight / SettingLanguageDetails::ClosedSize - SettingsUi::kRowHeight;
    const State closed{false, -90, SettingLanguageDetails::ClosedSize, 0, 0, white, 0};
    const State open{true, 90, SettingLanguageDetails::OpenedSize, 1, 1, Colors::YellowColor, openPixels};
    expect(closed);

    ASSERT_TRUE(arrow->Press());
    // Only the tweening clock moves here. At 0.05 s the arrow is part way round, while Opened is
    // already true because it changes with the click and not at the end of the movement.
    platform::Tweening::Update(0.05f);
    EXPECT_TRUE(details->Opened());
    EXPECT_GT(details->ArrowAngle(), -90.0f);
    EXPECT_LT(details->ArrowAngle(), 90.0f);
    EXPECT_FLOAT_EQ(parts.languageCanvasGroup->alpha, 0.0f);  // the fade waits 0.1 s
    // Brings the total to 0.4 s, by which time the delayed fade must have finished too.
    platform::Tweening::Update(0.35f);
    expect(open);
    EXPECT_NE(engine::GameObject::Find("Language6"), nullptr);

    ASSERT_TRUE(arrow->Press());
    // Closing gets only 0.2 s for everything, the fade included.
    platform::Tweening::Update(0.2f);
    expect(closed);
}

// The settings window offers the credits: each click makes a page ("credits_displayed") that
// scrolls itself to the end of the game's credits and says so once; its back button takes it
// down, and a page still up goes with the window.
TEST_F(SettingsWindow, TheCreditsScrollToTheirEndOnceAndLeaveByTheirButtonOrWithTheWindow) {
    const auto logged = [](const std::string& name) {
        int n = 0;
        for (const auto& event : platform::AnalyticsService::Events()) n += event.name == name ? 1 : 0;
        return n;
    };
    // Displays are compared with this baseline, so each click is seen to add exactly one.
    const int displayedBefore = logged("credits_displayed");
    ASSERT_TRUE(Component<engine::ui::Button>("OpenSettingsButton")->Press());
    Frames();
    auto* open = Component<OpenCreditsButton>(CreditsUi::kOpenButtonName);
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(Component<engine::ui::Button>(CreditsUi::kOpenButtonName)->Press());
    Frames(1);
    // The button remembers the page made by its latest click, which ties the checks below to that
    // page.
    engine::GameObject* page = open->LastCredits();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(logged("credits_displayed"), displayedBefore + 1);
    // The search starts from the page's own transform, so a text object of the same name elsewhere
    // in the interface cannot be picked up.
    engine::Transform* textObject = page->transform()->Find("Page/Viewport/Content/Text");
    ASSERT_NE(textObject, nullptr);
    auto* text = textObject->gameObject()->GetComponent<engine::ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text().find("SQLite"), std::string::npos) << text->text();
    auto* scroll = page->GetComponent<AutoScroll>();
    ASSERT_NE(scroll, nullptr);
    // Each step advances one second. The limit of 600 makes a scroll that does not reach the
    // bottom fail at the next check instead of looping forever.
    for (int second = 0; second < 600 && !scroll->ScrolledToBottom().Value(); ++second) engine::EngineLoop::Step(1, 1.0);
    EXPECT_TRUE(scroll->ScrolledToBottom().Value());
    // Ten more seconds at the bottom must not log the end a second time.
    engine::EngineLoop::Step(10, 1.0);
    EXPECT_EQ(logged("credits_scrolled_to_end"), 1);

    // Pages are children of this holder, so its child count is the number of credits pages still
    // up.
    engine::Transform* holder = engine::GameObject::Find("CreditsHolder")->transform();
    EXPECT_EQ(holder->ChildCount(), 1);
    ASSERT_TRUE(Component<engine::ui::Button>(CreditsUi::kExitButtonName)->Press());
    Frames(2);
    EXPECT_EQ(holder->ChildCount(), 0);
    // The credits' own button removes the page only; the settings window behind it stays open.
    EXPECT_TRUE(WindowShown());

    ASSERT_TRUE(Component<engine::ui::Button>(CreditsUi::kOpenButtonName)->Press());
    Frames(1);
    EXPECT_EQ(logged("credits_displayed"), displayedBefore + 2);
    EXPECT_EQ(holder->ChildCount(), 1);
    // This time the page is left up: a single back press has to close the window and clear the
    // holder with it.
    PressBack();
    Frames(2);
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(holder->ChildCount(), 0);
}

}  // namespace
}  // namespace airport
