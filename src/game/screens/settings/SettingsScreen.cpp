/*
 * Builds the settings window and the quit confirmation in code and gives their rows behaviour.
 * CreateInScene makes the screen element first, then the rows with their components, and last the
 * window component that collects the UISettingsItem components and refreshes them when it opens.
 * The components act on their own toggles and buttons and pass the work to the audio, sign-in,
 * localization, analytics and save services. Screen elements, setting options and the copied text
 * live in one process-wide state that the scene's components point into, so it must outlive them.
 */
#include "game/screens/settings/SettingsScreen.h"

#include <sys/utsname.h>

#include <climits>
#include <cstdio>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/SettingOption.h"
#include "game/data/core/ApplicationInfo.h"
#include "game/data/core/GameEvent.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/save/loading/LoadSave.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/auth/VeilmarkAuth.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/audio/AudioParameters.h"
#include "game/scene/views/audio/AudioSettings.h"
#include "game/screens/framework/AndroidBackManager.h"
#include "game/screens/framework/NavigationButtons.h"
#include "game/screens/framework/WindowLayout.h"
#include "game/screens/kit/ApplicationUtils.h"
#include "game/screens/settings/AppRating.h"
#include "game/screens/settings/AuthAccountConflict.h"
#include "game/screens/settings/LanguageDetails.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/startup/PlayFabClientUtils.h"
#include "game/services/startup/PlayFabManager.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/core/GameFocusManager.h"
#include "game/simulation/core/SimulationEngine.h"
#include "platform/backend/BackendClient.h"
#include "platform/localization/Localization.h"
#include "platform/signin/GameCenter.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/settings/CreditsScreen.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;
using platform::Localization;

const engine::Color kPanelColor{0.1f, 0.12f, 0.16f, 0.95f};
const engine::Color kButtonColor{0.2f, 0.32f, 0.5f, 1};
const engine::Color kSelectedColor{0.85f, 0.6f, 0.1f, 1};
const engine::Color kYellow{1, 0.8313f, 0, 1};
const engine::Color kTransparent{0, 0, 0, 0};
constexpr float kFontSize = 18.0f;

// Owns what the scene only points to: the two elements, the two options and the window's config.
// The window itself is a plain pointer, owned by its scene object.
struct UiState {
    std::string clipboard;
    UISettingsScreen* window = nullptr;
    std::unique_ptr<Orvelle::ScreenElement> settingsElement;
    std::unique_ptr<Orvelle::ScreenElement> quitElement;
    WindowConfig config;
    std::unique_ptr<SettingOption> musicOption, sfxOption;
};
UiState& U() {
    static UiState state;
    return state;
}
// Clears the state member by member and leaves config as it is; a new member that owns something
// needs its own line here.
const RuntimeReset kReset("screens.Settings", [] {
    U().window = nullptr;
    U().settingsElement.reset();
    U().quitElement.reset();
    U().clipboard.clear();
    U().musicOption.reset();
    U().sfxOption.reset();
});

using ui_shapes::AddImage;
using ui_shapes::Place;
engine::ui::Text* AddLabel(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size, const std::string& text) {
    return ui_shapes::AddLabel(parent, name, at, size, text, kFontSize);
}

// A button (or a toggle) at the top left point `at` of its parent, with a label; the BaseButton
// kind added after.
GameObject* AddButton(engine::Transform* parent, const std::string& name, engine::Vector2 at, const std::string& text,
                      engine::ui::Text** label = nullptr, engine::ui::Image** image = nullptr, bool toggle = false) {
    GameObject* object = GameObject::Create(name, parent);
    // Anchor (0, 1) is the parent's top left, so positions further down have a negative y.
    Place(object, {0, 1}, at, {SettingsUi::kButtonWidth, SettingsUi::kButtonHeight});
    engine::ui::Image* background = AddImage(object, kButtonColor, true);
    if (toggle)
        object->AddComponent<engine::ui::Toggle>();
    else
        object->AddComponent<engine::ui::Button>();
    // The label is inset by 10 on both sides, hence the width less 20.
    engine::ui::Text* text_ = AddLabel(object->transform(), "Label", {10, -10}, {SettingsUi::kButtonWidth - 20, 26}, text);
    if (label) *label = text_;
    if (image) *image = background;
    return object;
}

// Shows a canvas while its element is visible.
class ElementVisibilityCanvas : public engine::MonoBehaviour {
public:
    ElementVisibilityCanvas(Orvelle::ScreenElement* element, engine::ui::Canvas* canvas) : element_(element), canvas_(canvas) {}

protected:
    void Awake() override {
        // The canvas alone is switched and the object stays active. The quit popup needs this: it
        // must hear the back key while it is hidden.
        following_ = element_->IsVisible().Subscribe([this](const bool& visible) { canvas_->SetEnabled(visible); });
    }
    void OnDestroy() override { following_.Dispose(); }

private:
    Orvelle::ScreenElement* element_;
    engine::ui::Canvas* canvas_;
    rx::Disposable following_;
};

// Empty both when there is no manager and when the manager has no id yet; callers cannot tell the
// two apart.
std::string PlayerId() {
    const PlayFabManager* manager = PlayFabManager::Instance();
    return manager ? manager->PlayerPlayFabId().Value() : std::string();
}

std::string DeviceModel() {
    utsname name{};
    // uname returns non-zero on failure. On success the text is the system's name and the machine
    // type, for example "Linux aarch64", not a product name.
    if (::uname(&name) != 0) return "unknown";
    return std::string(name.sysname) + " " + name.machine;
}

}  // namespace

// ---- Items.

std::string UISettingsItemPlayerID::PlayerIdText() {
    const std::string id = PlayerId();
    // "(null)" is for display only: the copy button takes PlayerId itself and so copies an empty
    // text when there is no id.
    return "ID " + (id.empty() ? std::string("(null)") : id);
}
void UISettingsItemPlayerID::Refresh() {
    if (_playerID) _playerID->SetText(PlayerIdText());
}
void UISettingsItemPlayerID::OnEnable() {
    // A negative listener_ means that none is attached, which keeps a repeated enable from adding
    // a second one. The id is read at the click, so an id that arrives after the window was
    // enabled is still the one copied.
    if (_copyToClipboardButton && listener_ < 0)
        listener_ = _copyToClipboardButton->onClick.AddListener([] { TextEditorHelper::CopyToClipboard(PlayerId()); });
}
void UISettingsItemPlayerID::OnDisable() {
    if (_copyToClipboardButton && listener_ >= 0) _copyToClipboardButton->onClick.RemoveListener(listener_);
    // Back to "none attached", so the next OnEnable adds the listener again.
    listener_ = -1;
}

void UISettingsItemAudio::Start() {
    // The toggles are set without notifying, so showing the stored state neither writes a volume
    // nor logs a change. Despite the fields' names, on means that the sound is heard: on gives
    // volume 1, off gives 0.
    _muteMusic->SetIsOnWithoutNotify(AudioSettings::IsMusicOn());
    _muteSFX->SetIsOnWithoutNotify(AudioSettings::IsSFXOn());
    // The toggle's value, not a flip, so that the sound follows what the toggle shows (each
    // toggle's SettingOptionToggle logs the change).
    _muteMusic->onValueChanged.AddListener([](bool on) { AudioSettings::SetVolume(AudioParameters::VCA::Music, on ? 1.0f : 0.0f); });
    // One toggle drives two channels, ambience and interface sounds, so they are switched together
    // from here.
    _muteSFX->onValueChanged.AddListener([](bool on) {
        AudioSettings::SetVolume(AudioParameters::VCA::Ambience, on ? 1.0f : 0.0f);
        AudioSettings::SetVolume(AudioParameters::VCA::GUI, on ? 1.0f : 0.0f);
    });
}

void SettingOptionToggle::OnValueChanged(bool value) {
    // The event is raised even without an option; only the analytics entry needs one, for its id.
    // Switching the music off logs "music" with false.
    if (_event) _event->Raise();
    if (!_info) return;
    Analytics::LogEvent(SettingOptionToggledEvent, true, false, {{_info->Id(), value}});
}

void UISettingsItemResetSave::OnEnable() {
    if (_deleteSaveButton && listener_ < 0) listener_ = _deleteSaveButton->onClick.AddListener([] { AskToReset(); });
}
void UISettingsItemResetSave::OnDisable() {
    if (_deleteSaveButton && listener_ >= 0) _deleteSaveButton->onClick.RemoveListener(listener_);
    listener_ = -1;
}

void UISettingsItemResetSave::AskToReset() {
    // Logged when the question is put, whatever the answer; a yes logs its own event in
    // ConfirmReset.
    Analytics::LogEvent(ResetSaveEvent());
    // Only ConfirmReset touches the save; the two other callbacks just close the popup.
    UIManager::OpenGenericChoicePopup(Localization::Translate("Menus/Settings/DeleteSave"), Localization::Translate("Menus/Settings/DeleteSaveWarning"),
                                      Localization::Translate("BaseTranslation/Yes"), Localization::Translate("BaseTranslation/No"), ConfirmReset,
                                      [] { UIManager::CloseChoicePopup(); }, [] { UIManager::CloseChoicePopup(); }, false);
}

// Adds the amounts with saturation instead of wrapping round; an empty list gives 0. The sum is 64
// bits wide and is cut to 32 bits at the end, so 2000000000, 500000000 and -1000000000 give
// 1500000000, while the first two alone give 2147483647.
int32_t UISettingsItemResetSave::PremiumCurrencyToKeep(const std::vector<int64_t>& amounts) {
    int64_t sum = 0;
    for (int64_t amount : amounts) {
        // An addition overflows only when both numbers have the same sign, so the sign of the
        // amount tells which limit was passed.
        if (__builtin_add_overflow(sum, amount, &sum)) sum = amount > 0 ? INT64_MAX : INT64_MIN;
    }
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(sum);
}

void UISettingsItemResetSave::ConfirmReset() {
    // Counted before anything is deleted, since the event describes the game being given up. Ramps
    // of another haul type are in neither number.
    int32_t shortHaul = 0, mediumHaul = 0;
    for (const EngineRamp* ramp : SimulationEngine::EngineRamps()) {
        if (!ramp) continue;
        if (ramp->HaulType() == HaulType::ShortHaul) ++shortHaul;
        if (ramp->HaulType() == HaulType::MediumHaul) ++mediumHaul;
    }
    Analytics::LogEvent(ResetSaveConfirmationEvent(shortHaul, mediumHaul, CurrencyManager::GetAmount(CurrencyType::Dollar)));
    // From here the running game must not bring the deleted cloud copy back.
    PlayFabClientUtils::StopUploadsUntilQuit();
    // Runs once the cloud request has answered, and its order matters: saving on unfocus goes off
    // first, or leaving the application could write the save back; the purchases are read while
    // the local save still exists; then the files are deleted, the kept amount is stored and the
    // game quits.
    const auto afterCloud = [] {
        GameFocusManager::SetSaveTheGameOnUnfocus(false);
        std::vector<int64_t> bought;
        // Without an open save there is nothing to read, so the list stays empty and no amount is
        // stored.
        if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) {
            try {
                for (const FinancialOperationRow& row : save->SelectFinancialOperationsRow(0))
                    if (row.OperationId() == "HardCurrencyShopPurchase") bought.push_back(row.Value());
            } catch (const std::exception& error) {
                // An unreadable save does not stop the reset; it goes on with the purchases
                // gathered so far.
                engine::Debug::LogError(std::string("[Settings] The purchases could not be read before the reset: ") + error.what());
            }
        }
        ApplicationUtils::DeleteLocalSaveAndCache();
        // Stored after the deletion and flushed by Save before Quit, so the amount is there for
        // the next start. With no purchase the key is not written at all.
        if (!bought.empty()) engine::PlayerPrefs::SetInt(LoadSave::kOrangeElephantsKey, PremiumCurrencyToKeep(bought));
        engine::PlayerPrefs::Save();
        engine::Application::Quit();
    };
    // Both answers continue with the local part, because a player who has no cloud copy ends in
    // the error callback. Each callback holds its own copy of afterCloud, as the answer may come
    // after this method has returned.
    PlayFabClientUtils::DeleteUserSave(
        [afterCloud] {
            engine::Debug::Log("PlayFab save deleted");
            afterCloud();
        },
        [afterCloud] {
            engine::Debug::Log("Could not delete PlayFab save (does it exist?)");
            afterCloud();
        });
}

// ---- Sign-in buttons.

void SettingAuthButtonStates::SetState(bool connected) {
    // The contour is hidden by a transparent colour, while the icon and the two texts are switched
    // off as objects. The texts take opposite values, so one of them shows at a time.
    connected_ = connected;
    if (parts_.contourImage) parts_.contourImage->color = connected ? kYellow : kTransparent;
    if (parts_.connectedIconImage) parts_.connectedIconImage->gameObject()->SetActive(connected);
    if (parts_.signInText) parts_.signInText->gameObject()->SetActive(!connected);
    if (parts_.connectedText) parts_.connectedText->gameObject()->SetActive(connected);
    // A connected button takes no clicks, so the same sign-in cannot be started from it again.
    if (parts_.button) parts_.button->interactable = !connected;
}

void AuthButton::Awake() {
    Orvelle::BaseButton::Awake();
    // The states may come through the constructor; otherwise they are looked up on the same
    // object. Start follows nothing when neither gives one.
    if (!states_) states_ = gameObject()->GetComponent<SettingAuthButtonStates>();
}
void AuthButton::Start() {
    if (!states_) return;
    following_ = Tessarind::Auth::Instance().CurrentAuthentication().Subscribe([this](const Tessarind::AuthenticationPlatform& platform) {
        // Compares the current platform with the button's own, so a change of platform also turns
        // the formerly connected button back.
        if (states_) states_->SetState(platform == Platform());
    });
}
void AuthButton::OnDestroy() {
    following_.Dispose();
    Orvelle::BaseButton::OnDestroy();
}
void AuthButton::OnClick() { VeilmarkAuth::SignInWithGoogle(); }
void FacebookAuthButton::OnClick() { VeilmarkAuth::SignInWithFacebook(); }

void GameCenterAuthButton::OnClick() {
    // Off until the answer comes, so a second tap cannot start another request; OnAnswer turns it
    // on again.
    if (Button()) Button()->interactable = false;
    // The answer may come after the button is destroyed. The Ref then tests false and the answer
    // is dropped, where a plain this would dangle.
    engine::Ref<GameCenterAuthButton> self(this);
    platform::GameCenter::AuthenticateLocalUser([self](const platform::SocialLocalUserAnswer& answer) {
        if (self) self->OnAnswer(answer.success, answer.userId, answer.gameId);
    });
}

void GameCenterAuthButton::OnAnswer(bool success, const std::string& userId, const std::string& gameId) {
    // Done before the result is looked at, so each way out leaves the button usable for another
    // try.
    if (Button()) Button()->interactable = true;
    if (!success) {
        engine::Debug::LogError("[iOSGameCenter] Failed to authenticate");
        UIManager::OpenGenericFeedbackPopup("Failed to authenticate with GameCenter");
        return;
    }
    // A successful answer can still carry the "unavailable" id; it is turned away here, before
    // anything is linked.
    if (userId == kUnavailable) {
        engine::Debug::LogError("[iOSGameCenter] Unavailable Player Identification");
        UIManager::OpenGenericFeedbackPopup(kUnavailable);
        return;
    }
    engine::Debug::Log("[iOSGameCenter] Authentication successful! " + userId);
    engine::Debug::Log("[iOSGameCenter] Test " + gameId);
    // Linking goes by gameId; userId serves the check above and the log. The player hears of
    // success only when the link is confirmed, not when the local sign-in succeeds.
    platform::BackendClient::LinkGameCenter(
        gameId, false,
        [](const platform::BackendEmptyResult&) {
            PlayFabUtils::Log("[iOSGameCenter] Game Center link successful!", false);
            UIManager::OpenGenericFeedbackPopup("Signed in with GameCenter!");
        },
        [](const platform::BackendError& error) {
            engine::Debug::LogError("[iOSGameCenter] Error while linking Game Center account");
            UIManager::OpenGenericFeedbackPopup("Failed to link to GameCenter :(");
            PlayFabUtils::Log(error.GenerateErrorReport(), true);
        });
}
void GoogleAuthButton::OnClick() { VeilmarkAuth::SignInWithGoogle(); }

// ---- Language.

void ChangeLanguageButton::Start() {
    // The button of the language in use selects itself by running the full change, which also
    // clears its siblings. _otherButtons therefore has to be filled before Start runs.
    if (LanguageMethods::CurrentLanguageName() == LanguageMethods::GetLanguageNameForLocalizationPackage(_language)) ChangeLanguage();
}
void ChangeLanguageButton::SetSelected(bool selected) {
    selected_ = selected;
    if (background_) background_->color = selected ? kSelectedColor : kButtonColor;
}
void ChangeLanguageButton::ChangeLanguage() {
    LanguageMethods::ChangeLanguage(_language);
    // The buttons act as one group: the others are cleared first, then this one is marked. A
    // button missing from the list would stay drawn as selected.
    for (ChangeLanguageButton* other : _otherButtons)
        if (other) other->SetSelected(false);
    SetSelected(true);
}

// ---- Support mail.

std::string MailToSupport::EscapeURL(const std::string& text) {
    std::string escaped;
    // The unsigned type matters: std::isalnum is undefined for negative values, which bytes above
    // 127 would be in a signed char.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += static_cast<char>(c);
        } else if (c == ' ') {
            escaped += '+';
        } else {
            // Room for the percent sign, two hex digits and the terminator. Bytes are escaped one
            // by one, so a UTF-8 é becomes %C3%A9.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            escaped += hex;
        }
    }
    // Turns the plus signs that stand for spaces into %20, since a mailto link takes a plus
    // literally. A plus typed in the text is already %2B by now and is not mistaken for a space:
    // "a+b c" becomes "a%2Bb+c" and then "a%2Bb%20c".
    std::string out;
    for (char c : escaped) out += c == '+' ? std::string("%20") : std::string(1, c);
    return out;
}

void MailToSupport::SendEmail(const std::string& subject, const std::string& body) {
    engine::Application::OpenURL(std::string("mailto:") + QuenbySupportMail + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body));
}

// With no id yet the brackets stay empty: "[] General Issue".
std::string MailToSupport::SettingsSubject() { return "[" + PlayerId() + "] General Issue"; }

std::string MailToSupport::Body(const std::string& extraLine) {
    const std::string line(52, '-');
    // The twelve line breaks end the header's line and leave eleven empty ones for the player to
    // write in. The details follow the footer between two dashed lines, and an empty extraLine
    // adds no blank row to them.
    return Localization::Translate("Mailto/BodyHeader") + std::string(12, '\n') + Localization::Translate("Mailto/BodyFooter") + "\n" + line +
           "\nApp version: " + std::string(ApplicationInfo::Version) + "\nDevice: " + DeviceModel() + " | software renderer" +
           "\nPlayer ID: " + PlayerId() + "\n" + (extraLine.empty() ? std::string() : extraLine + "\n") + line;
}

std::string MailToSupport::SettingsBody() { return Body(""); }
std::string MailToSupport::LoadingSubject() { return "[" + PlayerId() + "] Loading Issue"; }
std::string MailToSupport::LoadingBody(const std::string& loadingStep) { return Body("Loading step: " + loadingStep); }

void TextEditorHelper::CopyToClipboard(const std::string& text) {
    // The text is kept in this state and read back through Clipboard; the log line leaves the text
    // out.
    U().clipboard = text;
    engine::Debug::LogVerbose("[Settings] Copied to the clipboard");
}
const std::string& TextEditorHelper::Clipboard() { return U().clipboard; }

// ---- The window.

void UISettingsScreen::InitializeActions() {
    // Emptied first, so calling this again does not list an item twice.
    _items.clear();
    std::vector<engine::Transform*> pending{gameObject()->transform()};
    // Walks the whole tree under the window with a stack of its own, starting at the root, where
    // CreateInScene puts the audio, id and reset items. Later children come out first, so the
    // items must not count on an order of refresh.
    while (!pending.empty()) {
        engine::Transform* at = pending.back();
        pending.pop_back();
        for (UISettingsItem* item : at->gameObject()->GetComponents<UISettingsItem>()) _items.push_back(item);
        for (int i = 0; i < at->ChildCount(); ++i) pending.push_back(at->GetChild(i));
    }
}

void UISettingsScreen::OpenActions() {
    // Goes through the list made by InitializeActions; an item added after that call is not
    // refreshed until it runs again.
    for (UISettingsItem* item : _items) item->Refresh();
}

void UIAppQuitPopup::OnGameReady() {
    // Starts closed before any listener is attached; the popup then opens each time OnCloseLast
    // fires.
    _screenElement->Close();
    tied_.Add(AndroidBackManager::OnCloseLast().Subscribe([this](const rx::Unit&) { _screenElement->OpenInNewFlow(ScreenLayer::Popup); }));
    backListener_ = _back->onClick.AddListener([this] { _screenElement->Close(); });
    confirmListener_ = _confirm->onClick.AddListener([] { engine::Application::Quit(); });
}

void UIAppQuitPopup::OnDestroy() {
    tied_.Dispose();
    // The indexes are checked because the popup can be destroyed before the game was ready, when
    // no listener has been added.
    if (backListener_ >= 0) _back->onClick.RemoveListener(backListener_);
    if (confirmListener_ >= 0) _confirm->onClick.RemoveListener(confirmListener_);
}

UISettingsScreen* SettingsUi::Window() { return U().window; }
Orvelle::ScreenElement& SettingsUi::QuitElement() {
    // Made on first use, so the element can be asked for before CreateInScene has built the popup
    // that shows it.
    if (!U().quitElement) U().quitElement = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "AppQuitPopup");
    return *U().quitElement;
}

void SettingsUi::CreateInScene(engine::Transform* parent) {
    // Has to come first: the credits button, the canvas follower and the window component below
    // are all handed this pointer.
    U().settingsElement = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "SettingsWindow");

    GameObject* root = GameObject::Create("SettingsWindow", parent);
    auto* rootRect = root->AddComponent<RectTransform>();
    rootRect->anchorMin = {0, 0};
    rootRect->anchorMax = {1, 1};
    rootRect->sizeDelta = {0, 0};
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    // Over this window come the credits pages (32), the quit popup (35) and the account conflict
    // (60).
    canvas->sortingOrder = 25;
    // Hidden until ElementVisibilityCanvas sees the element become visible.
    canvas->SetEnabled(false);
    GameObject* panel = GameObject::Create("Panel", root->transform());
    window_layout::PlacePanelBelowHeader(panel, kPanelWidth, kPanelHeight);
    AddImage(panel, kPanelColor, true);
    engine::Transform* box = panel->transform();
    AddLabel(box, "Title", {kRowLeft, -18}, {400, 28}, Localization::Translate("Menus/Settings/Title"));
    // No close of its own: the window header's X leaves for the airport.
    const auto rowTop = [](int row) { return -(kFirstRowTop + kRowHeight * static_cast<float>(row)); };
    // Row labels are 190 wide, so the controls start 10 to the right of them.
    const float buttonLeft = kRowLeft + 200;

    // Audio.
    const auto toggleRow = [&](int row, const char* name, const char* key, const SettingOption* option) {
        AddLabel(box, std::string(name) + "Label", {kRowLeft, rowTop(row) - 10}, {190, 26}, Localization::Translate(key));
        GameObject* object = AddButton(box, name, {buttonLeft, rowTop(row)}, Localization::Translate("Menus/Settings/On"), nullptr, nullptr, true);
        object->AddComponent<SettingOptionToggle>(option);
        return object->GetComponent<engine::ui::Toggle>();
    };
    // The toggles keep plain pointers to these options, so UiState owns them. The ids set here are
    // the names under which changes are logged.
    U().musicOption = engine::ScriptableObject::CreateInstance<SettingOption>();
    U().musicOption->SetId("music");
    U().sfxOption = engine::ScriptableObject::CreateInstance<SettingOption>();
    U().sfxOption->SetId("sfx");
    engine::ui::Toggle* music = toggleRow(0, "MusicToggle", "Menus/Settings/Music", U().musicOption.get());
    engine::ui::Toggle* sfx = toggleRow(1, "SFXToggle", "Menus/Settings/SoundEffects", U().sfxOption.get());
    // Sits on the root and not on a row; InitializeActions finds it there because its walk
    // includes the root.
    root->AddComponent<UISettingsItemAudio>(music, sfx);

    // Language: the pack's languages, the current one drawn selected.
    AddLabel(box, "LanguageLabel", {kRowLeft, rowTop(2) - 10}, {190, 26}, Localization::Translate("Menus/Settings/Language"));
    // Gathers the buttons of the row and of the details panel, so that the seven can be linked as
    // one group further down.
    std::vector<ChangeLanguageButton*> languages;
    const Language offered[] = {Language::English, Language::French};
    for (int i = 0; i < 2; ++i) {
        engine::ui::Image* image = nullptr;
        GameObject* object = AddButton(box, "Language" + std::to_string(i), {buttonLeft + (kButtonWidth + 12) * static_cast<float>(i), rowTop(2)},
                                       LanguageMethods::GetLanguageNameForLocalizationPackage(offered[i]), nullptr, &image);
        languages.push_back(object->AddComponent<ChangeLanguageButton>(offered[i], image));
    }
    // The arrow at the row's end opens the details: the other languages, in a panel over the rows
    // below (made last, so drawn over them).
    GameObject* arrowButton = GameObject::Create("LanguageDetailsButton", box);
    Place(arrowButton, {0, 1}, {kPanelWidth - kRowLeft - kButtonHeight, rowTop(2)}, {kButtonHeight, kButtonHeight});
    AddImage(arrowButton, kButtonColor, true);
    auto* arrowClick = arrowButton->AddComponent<engine::ui::Button>();
    GameObject* arrow = GameObject::Create("Arrow", arrowButton->transform());
    engine::ui::RectTransform* arrowRect = Place(arrow, {0.5f, 0.5f}, {0, 0}, {kButtonHeight / 2, 6});
    engine::ui::Image* arrowImage = AddImage(arrow, {1, 1, 1, 1});

    // The player's id and its copy button.
    engine::ui::Text* id = AddLabel(box, "PlayerID", {kRowLeft, rowTop(kIdRow) - 10}, {360, 26}, UISettingsItemPlayerID::PlayerIdText());
    GameObject* copy = AddButton(box, "CopyButton", {kPanelWidth - kButtonWidth - kRowLeft, rowTop(kIdRow)}, Localization::Translate("Menus/Settings/Copy"));
    root->AddComponent<UISettingsItemPlayerID>(id, copy->GetComponent<engine::ui::Button>());

    // Sign-in buttons.
    const auto authButton = [&](int column, const char* name, const char* signInKey, const char* connectedKey) {
        engine::ui::Text* signIn = nullptr;
        engine::ui::Image* image = nullptr;
        GameObject* object = AddButton(box, name, {kRowLeft + (kButtonWidth + 20) * static_cast<float>(column), rowTop(4)},
                                       Localization::Translate(signInKey), &signIn, &image);
        // Lies exactly over the sign-in label; SetState shows one of the two.
        engine::ui::Text* connected = AddLabel(object->transform(), "Connected", {10, -10}, {kButtonWidth - 20, 26}, Localization::Translate(connectedKey));
        GameObject* contour = GameObject::Create("Contour", object->transform());
        Place(contour, {0, 0}, {0, 0}, {kButtonWidth, 4});
        engine::ui::Image* contourImage = AddImage(contour, kTransparent);
        GameObject* icon = GameObject::Create("ConnectedIcon", object->transform());
        Place(icon, {1, 1}, {-6, -6}, {12, 12});
        engine::ui::Image* iconImage = AddImage(icon, kYellow);
        // The parts are filled by position: contour, icon, sign-in text, connected text, button.
        // Swapping the two texts would compile and show them the wrong way round.
        return object->AddComponent<SettingAuthButtonStates>(
            SettingAuthButtonStates::Parts{contourImage, iconImage, signIn, connected, object->GetComponent<engine::ui::Button>()});
    };
    SettingAuthButtonStates* google = authButton(0, "GoogleAuthButton", "Menus/Settings/SignInGoogle", "Auth/Google/SignedIn");
    google->gameObject()->AddComponent<GoogleAuthButton>(google);
    SettingAuthButtonStates* facebook = authButton(1, "FacebookAuthButton", "Menus/Settings/SignInFacebook", "Auth/Facebook/SignedIn");
    facebook->gameObject()->AddComponent<FacebookAuthButton>(facebook);
    SettingAuthButtonStates* apple = authButton(2, "AppleAuthButton", "Menus/Settings/SignInApple", "Auth/Apple/SignedIn");
    apple->gameObject()->AddComponent<AppleAuthButton>(apple);

    // The signed-in line, beside the support button; the conflict popup the sign-ins may open.
    engine::ui::Text* signedIn = AddLabel(box, "SignedInText", {kRowLeft + kButtonWidth + 20, rowTop(5) - 10}, {360, 26}, "");
    signedIn->gameObject()->AddComponent<Authentication::AuthSignedInText>(signedIn);
    // Placed under parent and not under the window, so it can appear while the window's canvas is
    // off.
    Authentication::CreateAccountConflictPopup(parent);

    // Support and reset.
    AddButton(box, "ContactSupportButton", {kRowLeft, rowTop(5)}, Localization::Translate("Menus/Settings/ContactSupport"))
        ->AddComponent<SettingsMailtoButton>();
    GameObject* reset = AddButton(box, "DeleteSaveButton", {kRowLeft, rowTop(6)}, Localization::Translate("Menus/Settings/DeleteSave"));
    root->AddComponent<UISettingsItemResetSave>(reset->GetComponent<engine::ui::Button>());
    // The credits, on the title's line at its right end: their pages stand over
    // everything, the window's header too.
    GameObject* creditsHolder = GameObject::Create("CreditsHolder", parent);
    CreditsUi::AddOpenButton(box, kPanelWidth - 16 - kButtonWidth, 12, kButtonWidth, 36, creditsHolder->transform(),
                             U().settingsElement.get());

    // The language details over the rows under the language row.
    GameObject* details = GameObject::Create("LanguageDetails", box);
    // The height starts at 0 and is driven by SettingLanguageDetails, which leaves the width given
    // here alone.
    engine::ui::RectTransform* detailsPanel = Place(details, {0, 1}, {kRowLeft, rowTop(3) + 8}, {kPanelWidth - 2 * kRowLeft, 0});
    AddImage(details, kPanelColor, true);
    // On the panel's own object, so the fade covers its background along with the buttons, and a
    // closed panel blocks no taps on the rows it lies over.
    auto* detailsGroup = details->AddComponent<engine::ui::CanvasGroup>();
    GameObject* detailButtons = GameObject::Create("Languages", details->transform());
    engine::ui::RectTransform* detailButtonsRect = Place(detailButtons, {0, 1}, {0, 0}, {kPanelWidth - 2 * kRowLeft, 2 * kRowHeight});
    const Language more[] = {Language::Spanish, Language::German, Language::Dutch, Language::Portuguese, Language::Javanese};
    for (int i = 0; i < 5; ++i) {
        engine::ui::Image* image = nullptr;
        // Three to a row: for i = 4 the column is 4 % 3 = 1 and the row 4 / 3 = 1, so Javanese
        // stands second in the second row.
        const float left = 12 + (kButtonWidth + 12) * static_cast<float>(i % 3);
        const float top = -(8 + (kButtonHeight + 8) * static_cast<float>(i / 3));
        // The names go on from the row's Language0 and Language1, so these are Language2 to
        // Language6.
        GameObject* object = AddButton(detailButtons->transform(), "Language" + std::to_string(i + 2), {left, top},
                                       LanguageMethods::GetLanguageNameForLocalizationPackage(more[i]), nullptr, &image);
        languages.push_back(object->AddComponent<ChangeLanguageButton>(more[i], image));
    }
    // Each of the seven buttons gets the six others, which lets a choice in the panel clear one in
    // the row and the reverse. It waits until the last button is made.
    for (ChangeLanguageButton* button : languages)
        for (ChangeLanguageButton* other : languages)
            if (other != button) button->_otherButtons.push_back(other);
    // Closed, the row alone (ClosedSize); open, the row and the details under it.
    constexpr float kPixelsPerUnit = kRowHeight / SettingLanguageDetails::ClosedSize;
    // One row stands for 120 units, and the row itself is taken off as the header: closed gives 1
    // row - 1 row = 0 pixels, open gives 355 / 120 - 1, about 1.96 rows. The null means that no
    // layout group is refreshed.
    auto* languageDetails = details->AddComponent<SettingLanguageDetails>(SettingLanguageDetails::Parts{
        nullptr, arrowRect, detailsPanel, detailButtonsRect, detailsGroup, arrowImage, kPixelsPerUnit, kRowHeight});
    arrowClick->onClick.AddListener([languageDetails] { languageDetails->OpenClose(); });

    root->AddComponent<ElementVisibilityCanvas>(U().settingsElement.get(), canvas);
    // Comes after the rows, so the items are already in the tree that the window collects from.
    U().window = root->AddComponent<UISettingsScreen>(U().settingsElement.get(), &U().config);
    U().window->RegisterAs(UIWindowId::Settings);

    // The quit confirmation.
    GameObject* quit = GameObject::Create("AppQuitPopup", parent);
    auto* quitRect = quit->AddComponent<RectTransform>();
    quitRect->anchorMin = {0, 0};
    quitRect->anchorMax = {1, 1};
    quitRect->sizeDelta = {0, 0};
    auto* quitCanvas = quit->AddComponent<engine::ui::Canvas>();
    // Over the settings window (25) and the credits pages (32), so the question is seen from
    // either.
    quitCanvas->sortingOrder = 35;
    quitCanvas->SetEnabled(false);
    GameObject* quitPanel = GameObject::Create("Panel", quit->transform());
    Place(quitPanel, {0.5f, 0.5f}, {0, 0}, {kQuitPanelWidth, kQuitPanelHeight});
    AddImage(quitPanel, kPanelColor, true);
    AddLabel(quitPanel->transform(), "Text", {20, -20}, {380, 60}, Localization::Translate("Menus/Quit/Confirmation"));
    GameObject* back = AddButton(quitPanel->transform(), "BackButton", {20, -110}, Localization::Translate("BaseTranslation/No"));
    GameObject* confirm = AddButton(quitPanel->transform(), "ConfirmButton", {kQuitPanelWidth - kButtonWidth - 20, -110},
                                    Localization::Translate("BaseTranslation/Yes"));
    // This component and the next share one element: the popup opens and closes it, and the canvas
    // follows.
    quit->AddComponent<ElementVisibilityCanvas>(&QuitElement(), quitCanvas);
    quit->AddComponent<UIAppQuitPopup>(&QuitElement(), back->GetComponent<engine::ui::Button>(), confirm->GetComponent<engine::ui::Button>());

    // The one-time rating popup, over everything else.
    AppRatingUi::CreateInScene(parent, nullptr);
}

}  // namespace airport
