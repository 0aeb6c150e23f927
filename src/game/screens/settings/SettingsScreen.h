#pragma once
// The settings window and what sits around it: the audio toggles, the language buttons, the
// player's id with its copy button, the sign-in buttons with their states, the support mail and
// the save reset; the quit confirmation that the back key opens over the bare homepage. Opened by
// the homepage's settings button (OpenSettingsButton, UIManager::OpenSettingsScreen). Stand-in
// shapes (rectangles and texts) until the designers' artwork exists.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/data/core/GameReadyComponent.h"
#include "game/data/core/LanguageMethods.h"
#include "game/data/orvelle/BaseButton.h"
#include "game/screens/framework/TypedScreens.h"
#include "game/services/backend/Auth.h"
#include "rx/CompositeDisposable.h"

namespace airport {
namespace engine {
class Transform;
namespace ui {
class Button;
class Canvas;
class Image;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine
namespace Orvelle {
class ScreenElement;
}
class GameEvent;
class SettingOption;

class UISettingsItem : public engine::MonoBehaviour {
public:
    virtual void Refresh() {}
};

class UISettingsItemPlayerID : public UISettingsItem {
public:
    UISettingsItemPlayerID(engine::ui::Text* playerID, engine::ui::Button* copyToClipboardButton)
        : _playerID(playerID), _copyToClipboardButton(copyToClipboardButton) {}
    // "ID {0}" with the backend player id ("(null)" without one).
    void Refresh() override;
    static std::string PlayerIdText();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ui::Text* _playerID;
    engine::ui::Button* _copyToClipboardButton;
    int listener_ = -1;
};

// A settings toggle of one option: each change raises its event (when it has one), then logs
// "setting_option_toggled" with the option's id and the new state.
class SettingOptionToggle : public Orvelle::BaseToggle {
public:
    static constexpr const char* SettingOptionToggledEvent = "setting_option_toggled";
    explicit SettingOptionToggle(const SettingOption* info, GameEvent* event = nullptr) : _info(info), _event(event) {}

protected:
    void OnValueChanged(bool value) override;

private:
    const SettingOption* _info;
    GameEvent* _event;
};

class UISettingsItemAudio : public UISettingsItem {
public:
    UISettingsItemAudio(engine::ui::Toggle* muteMusic, engine::ui::Toggle* muteSFX) : _muteMusic(muteMusic), _muteSFX(muteSFX) {}

protected:
    void Start() override;

private:
    engine::ui::Toggle* _muteMusic;
    engine::ui::Toggle* _muteSFX;
};

// The save reset: a choice popup, then (yes) the analytics, the cloud copy deleted, the local
// save, cache, badges and preferences deleted, the premium currency bought kept in
// "orange_elephants", and the game quits.
class UISettingsItemResetSave : public UISettingsItem {
public:
    explicit UISettingsItemResetSave(engine::ui::Button* deleteSaveButton) : _deleteSaveButton(deleteSaveButton) {}
    static void AskToReset();
    static void ConfirmReset();
    // The sum of the amounts, saturated to the 32-bit range.
    static int32_t PremiumCurrencyToKeep(const std::vector<int64_t>& amounts);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ui::Button* _deleteSaveButton;
    int listener_ = -1;
};

// A sign-in button's look: connected (yellow contour, icon, connected text, not interactable) or
// not (sign-in text, interactable).
class SettingAuthButtonStates : public engine::MonoBehaviour {
public:
    struct Parts {
        engine::ui::Image* contourImage;
        engine::ui::Image* connectedIconImage;
        engine::ui::Text* signInText;
        engine::ui::Text* connectedText;
        engine::ui::Button* button;
    };
    explicit SettingAuthButtonStates(Parts parts) : parts_(parts) {}
    void SetState(bool connected);
    bool Connected() const { return connected_; }

private:
    Parts parts_;
    bool connected_ = false;
};

// Follows the sign-in library's current platform: connected when it is the button's own. The
// display is the one given or, if none, the one on the same object; without one the button shows
// nothing and still signs in on click (with Google unless a platform's button says otherwise).
class AuthButton : public Orvelle::BaseButton {
public:
    explicit AuthButton(SettingAuthButtonStates* states = nullptr) : states_(states) {}
    virtual Tessarind::AuthenticationPlatform Platform() const = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClick() override;

private:
    SettingAuthButtonStates* states_;
    rx::Disposable following_;
};
class FacebookAuthButton : public AuthButton {
public:
    using AuthButton::AuthButton;
    Tessarind::AuthenticationPlatform Platform() const override { return Tessarind::AuthenticationPlatform::Facebook; }

protected:
    void OnClick() override;
};
class GoogleAuthButton : public AuthButton {
public:
    using AuthButton::AuthButton;
    Tessarind::AuthenticationPlatform Platform() const override { return Tessarind::AuthenticationPlatform::GooglePlayGames; }

protected:
    void OnClick() override;
};
class AppleAuthButton : public AuthButton {
public:
    using AuthButton::AuthButton;
    Tessarind::AuthenticationPlatform Platform() const override { return Tessarind::AuthenticationPlatform::Apple; }

protected:
    void OnClick() override {}
};

// The Game Center button (Apple platforms; its object is iOS-only, so it leaves this build's
// screen at creation): authenticates the local user with the platform's social API and links the
// Game Center account to the backend, saying how it went in a feedback popup.
class GameCenterAuthButton : public Orvelle::BaseButton {
public:
    static constexpr const char* kUnavailable = "Unavailable Player Identification";

protected:
    void OnClick() override;

private:
    void OnAnswer(bool success, const std::string& userId, const std::string& gameId);
};

class ChangeLanguageButton : public Orvelle::BaseButton {
public:
    ChangeLanguageButton(Language language, engine::ui::Image* background) : _language(language), background_(background) {}
    std::vector<ChangeLanguageButton*> _otherButtons;
    void ChangeLanguage();
    bool Selected() const { return selected_; }

protected:
    void Start() override;
    void OnClick() override { ChangeLanguage(); }

private:
    void SetSelected(bool selected);
    Language _language;
    engine::ui::Image* background_;
    bool selected_ = false;
};

struct MailToSupport {
    static constexpr const char* QuenbySupportMail = "support@airport-game.example";
    // Standard URL escaping, every "+" then "%20".
    static std::string EscapeURL(const std::string& text);
    static void SendEmail(const std::string& subject, const std::string& body);
    // The settings mail: subject "[id] General Issue" and the body with its twelve line breaks.
    static std::string SettingsSubject();
    static std::string SettingsBody();
    // The loading screen's mail: subject "[id] Loading Issue", the body with the line
    // "Loading step: " + the last running step's text before the closing line.
    static std::string LoadingSubject();
    static std::string LoadingBody(const std::string& loadingStep);

private:
    // The header, twelve line breaks, the footer, then the framed details (`extraLine`, when not
    // empty, last inside the frame).
    static std::string Body(const std::string& extraLine);
};

class SettingsMailtoButton : public Orvelle::BaseButton {
protected:
    void OnClick() override { MailToSupport::SendEmail(MailToSupport::SettingsSubject(), MailToSupport::SettingsBody()); }
};

// The clipboard: kept in memory (a desktop window's clipboard would take it from here).
struct TextEditorHelper {
    static void CopyToClipboard(const std::string& text);
    static const std::string& Clipboard();
};

class UISettingsScreen : public TypedUIWindow<WindowConfig> {
public:
    using TypedUIWindow<WindowConfig>::TypedUIWindow;
    const std::vector<UISettingsItem*>& Items() const { return _items; }

protected:
    void InitializeActions() override;
    void OpenActions() override;

private:
    std::vector<UISettingsItem*> _items;
};

// Once the game is ready: the back key over the bare homepage opens the confirmation; back closes
// it, confirm quits.
class UIAppQuitPopup : public GameReadyComponent {
public:
    UIAppQuitPopup(Orvelle::ScreenElement* screenElement, engine::ui::Button* back, engine::ui::Button* confirm)
        : _screenElement(screenElement), _back(back), _confirm(confirm) {}
    // A scene freed without OnDestroy must not leave the back key's subscription calling a freed
    // popup (the buttons may be gone already: only the subscription is let go of here).
    ~UIAppQuitPopup() override { tied_.Dispose(); }

protected:
    void OnGameReady() override;
    void OnDestroy() override;

private:
    Orvelle::ScreenElement* _screenElement;
    engine::ui::Button* _back;
    engine::ui::Button* _confirm;
    rx::CompositeDisposable tied_;
    int backListener_ = -1, confirmListener_ = -1;
};

// The window's and the quit confirmation's scene objects, in UI pixels of a 1280 by 720 screen
// (the screenshot test reads these).
struct SettingsUi {
    static constexpr float kPanelWidth = 600.0f;
    static constexpr float kPanelHeight = 560.0f;
    static constexpr float kRowLeft = 24.0f;    // inside the panel
    static constexpr float kFirstRowTop = 64.0f;
    static constexpr float kRowHeight = 64.0f;  // seven rows: music, effects, language, id, sign-in, support, reset
    static constexpr float kButtonWidth = 160.0f;
    static constexpr float kButtonHeight = 44.0f;
    static constexpr int kIdRow = 3;
    static constexpr float kQuitPanelWidth = 420.0f;
    static constexpr float kQuitPanelHeight = 180.0f;
    static void CreateInScene(engine::Transform* parent);
    static UISettingsScreen* Window();
    static Orvelle::ScreenElement& QuitElement();
};

}  // namespace airport
