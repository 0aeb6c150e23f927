#pragma once
// The account-conflict popup: open exactly while VeilmarkAuth's conflict flag is true after the
// popup was made (AlwaysOnTop; popping it, by the back key, cancels the sign-in), with the text
// of the current platform, and its keep, download and cancel buttons; and the signed-in line.
#include <string>

#include "engine/MonoBehaviour.h"
#include "game/data/orvelle/BaseButton.h"
#include "game/services/backend/Auth.h"
#include "rx/CompositeDisposable.h"

namespace airport {
namespace engine {
class Transform;
namespace ui {
class Text;
}
}  // namespace engine
namespace Orvelle {
class ScreenElement;
}

namespace Authentication {

class AuthAccountConflictPopup : public engine::MonoBehaviour {
public:
    explicit AuthAccountConflictPopup(Orvelle::ScreenElement* element) : _element(element) {}
    void ShowOrHide(bool conflict);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Orvelle::ScreenElement* _element;
    rx::CompositeDisposable tied_;
};

class AuthAccountConflictText : public engine::MonoBehaviour {
public:
    explicit AuthAccountConflictText(engine::ui::Text* text) : _text(text) {}
    // The current platform's "already claimed" line, a line break and the explanation; for a
    // platform other than Google or Facebook an issue is reported and nothing is written.
    void DisplayText();
    static std::string TextFor(Tessarind::AuthenticationPlatform platform);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ui::Text* _text;
    rx::CompositeDisposable tied_;
};

class AuthSignedInText : public engine::MonoBehaviour {
public:
    explicit AuthSignedInText(engine::ui::Text* text) : _text(text) {}
    void DisplayText(Tessarind::AuthenticationPlatform authPlatform);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ui::Text* _text;
    rx::CompositeDisposable tied_;
};

class AuthAccountConflictKeepSaveButton : public Orvelle::BaseButton {
protected:
    void OnClick() override;
};
class AuthAccountConflictDownloadSaveButton : public Orvelle::BaseButton {
protected:
    void OnClick() override;
};
class AuthAccountConflictCancelButton : public Orvelle::BaseButton {
protected:
    void OnClick() override;
};

// Builds the popup's scene objects under parent (a centred panel, its text and three buttons).
void CreateAccountConflictPopup(engine::Transform* parent);
Orvelle::ScreenElement& AccountConflictElement();

}  // namespace Authentication
}  // namespace airport
