/*
 * Turns VeilmarkAuth's conflict flag into a popup and carries the player's choice back to the
 * sign-in code. The flag opens or closes one shared screen element, whose visibility in turn
 * switches the popup's canvas, while the text component writes the line for the platform current
 * at that moment. The keep and download buttons end the conflict process first and then pick the
 * Facebook or Google call; a platform with no branch is reported as an issue. The signed-in line
 * is independent of the popup and follows the current platform.
 */
#include "game/screens/settings/AuthAccountConflict.h"

#include <memory>

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/auth/VeilmarkAuth.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/kit/DrawingKit.h"
#include "platform/localization/Localization.h"

namespace airport::Authentication {
namespace {

using Tessarind::AuthenticationPlatform;
using platform::Localization;

// The function-local static is empty until AccountConflictElement fills it, so the element can be
// made again after a reset has emptied it.
std::unique_ptr<Orvelle::ScreenElement>& Element() {
    static std::unique_ptr<Orvelle::ScreenElement> element;
    return element;
}
// The scene's components hold plain pointers to this element, so they must not touch it once the
// reset has run.
const RuntimeReset kReset("screens.AuthAccountConflict", [] { Element().reset(); });

AuthenticationPlatform Current() { return Tessarind::Auth::Instance().CurrentAuthentication().Value(); }

void ReportOtherPlatform(const char* what) {
    DebugUtils::ReportIssue(CustomException(std::string("[Auth] ") + what + " for the platform " +
                                                Tessarind::AuthenticationPlatformName(Current()) + ", which raises no conflict",
                                            nullptr, ""));
}

}  // namespace

Orvelle::ScreenElement& AccountConflictElement() {
    if (!Element()) Element() = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "AuthAccountConflictPopup");
    return *Element();
}

void AuthAccountConflictPopup::Awake() {
    // Skip(1) drops the first value delivered, so the popup answers later changes of the flag; the
    // text component below takes the first value too.
    tied_.Add(VeilmarkAuth::AccountConflict().Skip(1).Subscribe([this](const bool& conflict) { ShowOrHide(conflict); }));
}
void AuthAccountConflictPopup::OnDestroy() { tied_.Dispose(); }

void AuthAccountConflictPopup::ShowOrHide(bool conflict) {
    if (!conflict) {
        _element->Close();
        return;
    }
    // The callback makes the same call as the cancel button, so leaving by the back key and by the
    // button end the sign-in alike.
    _element->Open(ScreenLayer::AlwaysOnTop, [] {
        VeilmarkAuth::OnCancelLogin();
        return true;
    });
}

// An empty result means that the platform has no conflict text; DisplayText relies on that to
// report instead of writing. A new platform needs a case here and one in each of the two save
// buttons.
std::string AuthAccountConflictText::TextFor(AuthenticationPlatform platform) {
    const char* key = nullptr;
    switch (platform) {
        case AuthenticationPlatform::GooglePlayGames: key = "Auth/Google/AccountAlreadyClaimed"; break;
        case AuthenticationPlatform::Apple: key = "Auth/Apple/AccountAlreadyClaimed"; break;
        case AuthenticationPlatform::Facebook: key = "Auth/Facebook/AccountAlreadyClaimed"; break;
        default: return {};
    }
    return Localization::Translate(key) + "\n" + Localization::Translate("Auth/AccountAlreadyClaimed/Explanation");
}

void AuthAccountConflictText::Awake() {
    // Only true writes; on false the old line stays in the hidden popup until the next conflict.
    // DisplayText reads the platform when the flag arrives, so the platform has to be current
    // before the flag is raised, or the line would name the former one.
    tied_.Add(VeilmarkAuth::AccountConflict().Subscribe([this](const bool& conflict) {
        if (conflict) DisplayText();
    }));
}
void AuthAccountConflictText::OnDestroy() { tied_.Dispose(); }

void AuthAccountConflictText::DisplayText() {
    const std::string text = TextFor(Current());
    if (text.empty()) {
        ReportOtherPlatform("A conflict text was asked");
        return;
    }
    if (_text) _text->SetText(text);
}

void AuthSignedInText::Awake() {
    tied_.Add(Tessarind::Auth::Instance().CurrentAuthentication().Subscribe([this](const AuthenticationPlatform& platform) {
        // None is passed over, so the line keeps what it last showed.
        if (platform != AuthenticationPlatform::None) DisplayText(platform);
    }));
}
void AuthSignedInText::OnDestroy() { tied_.Dispose(); }

void AuthSignedInText::DisplayText(AuthenticationPlatform authPlatform) {
    const char* key = nullptr;
    switch (authPlatform) {
        case AuthenticationPlatform::GooglePlayGames: key = "Auth/Google/SignedIn"; break;
        case AuthenticationPlatform::Apple: key = "Auth/Apple/SignedIn"; break;
        case AuthenticationPlatform::Facebook: key = "Auth/Facebook/SignedIn"; break;
        default: return;
    }
    if (_text) _text->SetText(Localization::Translate(key));
}

void AuthAccountConflictKeepSaveButton::OnClick() {
    // Called before the platform is looked at, so the conflict process is disabled on the
    // reporting path as well.
    VeilmarkAuth::DisableConflictProcess();
    switch (Current()) {
        case AuthenticationPlatform::Facebook: VeilmarkAuth::FacebookAuthKeepLocalSave(); return;
        case AuthenticationPlatform::GooglePlayGames: VeilmarkAuth::GoogleAuthKeepLocalSave(); return;
        default: ReportOtherPlatform("Keeping the local save was asked");
    }
}

void AuthAccountConflictDownloadSaveButton::OnClick() {
    VeilmarkAuth::DisableConflictProcess();
    switch (Current()) {
        case AuthenticationPlatform::Facebook: VeilmarkAuth::FacebookAuthReplaceLocalSave(); return;
        case AuthenticationPlatform::GooglePlayGames: VeilmarkAuth::GoogleAuthReplaceLocalSave(); return;
        default: ReportOtherPlatform("Downloading the other save was asked");
    }
}

void AuthAccountConflictCancelButton::OnClick() { VeilmarkAuth::OnCancelLogin(); }

namespace {

// Switches the canvas and leaves the objects under it active, so the popup's components keep their
// subscriptions while nothing is drawn.
class VisibleCanvas : public engine::MonoBehaviour {
public:
    VisibleCanvas(Orvelle::ScreenElement* element, engine::ui::Canvas* canvas) : element_(element), canvas_(canvas) {}

protected:
    void Awake() override { following_ = element_->IsVisible().Subscribe([this](const bool& visible) { canvas_->SetEnabled(visible); }); }
    // The subscription captures this, so it has to end before the component goes.
    void OnDestroy() override { following_.Dispose(); }

private:
    Orvelle::ScreenElement* element_;
    engine::ui::Canvas* canvas_;
    rx::Disposable following_;
};

engine::GameObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    ui_shapes::Place(object, anchor, at, size);
    return object;
}

engine::ui::Text* Label(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size, const std::string& text) {
    return ui_shapes::AddLabel(parent, name, at, size, text, 18);
}

template <class Kind>
void AddButton(engine::Transform* parent, const std::string& name, float left, const char* key) {
    // Anchor (0, 1) is the panel's top left, hence the negative y: the button's top is 150 below
    // the panel's.
    engine::GameObject* object = Rect(name, parent, {0, 1}, {left, -150}, {160, 44});
    ui_shapes::AddImage(object, ui_shapes::kButtonColor, true);
    object->AddComponent<engine::ui::Button>();
    Label(object->transform(), "Label", {10, -10}, {140, 26}, Localization::Translate(key));
    object->AddComponent<Kind>();
}

}  // namespace

void CreateAccountConflictPopup(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("AuthAccountConflictPopup", parent);
    stand_in::Stretch(root);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    // 60 draws the popup over the settings window (25), the credits pages (32) and the quit popup
    // (35).
    canvas->sortingOrder = 60;
    canvas->SetEnabled(false);
    engine::GameObject* panel = Rect("Panel", root->transform(), {0.5f, 0.5f}, {0, 0}, {560, 220});
    ui_shapes::AddImage(panel, {0.1f, 0.12f, 0.16f, 0.97f}, true);
    // Starts empty; AuthAccountConflictText fills it when a conflict arrives.
    engine::ui::Text* text = Label(panel->transform(), "Text", {20, -20}, {520, 100}, "");
    panel->AddComponent<AuthAccountConflictText>(text);
    // Three buttons 160 wide at 20, 200 and 380 leave gaps of 20 and end at 540, which keeps a
    // margin of 20 in the panel's 560.
    AddButton<AuthAccountConflictKeepSaveButton>(panel->transform(), "KeepSaveButton", 20, "Menus/Settings/KeepThisGame");
    AddButton<AuthAccountConflictDownloadSaveButton>(panel->transform(), "DownloadSaveButton", 200, "Menus/Settings/TakeOtherGame");
    AddButton<AuthAccountConflictCancelButton>(panel->transform(), "CancelButton", 380, "BaseTranslation/Cancel");
    // Both components get the same element: one opens and closes it, the other makes the result
    // visible.
    root->AddComponent<VisibleCanvas>(&AccountConflictElement(), canvas);
    root->AddComponent<AuthAccountConflictPopup>(&AccountConflictElement());
}

}  // namespace airport::Authentication
