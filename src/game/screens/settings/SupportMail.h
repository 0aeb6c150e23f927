#pragma once
// The loading screen's support mail: its button, hidden until the backend player id is known,
// asks for confirmation first (MailToConfirmation, on the popup layer); each confirmation then
// opens the support mail "[id] Loading Issue" with the running loading step in its body.
#include <memory>

#include "engine/MonoBehaviour.h"
#include "game/data/orvelle/BaseButton.h"
#include "rx/Disposable.h"
#include "rx/Subject.h"

namespace airport {
namespace engine {
class Transform;
namespace ui {
class Button;
}
}  // namespace engine
namespace Orvelle {
class ScreenElement;
}

class MailToConfirmation : public engine::MonoBehaviour {
public:
    enum class Result { Success = 0, Failure = 1 };
    // Every answer: confirm publishes Success, cancel Failure (each closing the popup).
    static rx::Subject<Result>& OnResult();

    MailToConfirmation(Orvelle::ScreenElement* element, engine::ui::Button* confirmButton, engine::ui::Button* cancelButton)
        : _element(element), _confirmButton(confirmButton), _cancelButton(cancelButton) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The buttons answer only while the popup is shown; their listeners are replaced on each showing.
    void Bind(bool shown);

    Orvelle::ScreenElement* _element;
    engine::ui::Button* _confirmButton;
    engine::ui::Button* _cancelButton;
    rx::Disposable following_;
    int confirmListener_ = -1, cancelListener_ = -1;
};

class LoadingMailtoButton : public Orvelle::BaseButton {
public:
    explicit LoadingMailtoButton(Orvelle::ScreenElement* confirmationPopup) : _confirmationPopup(confirmationPopup) {}
    bool Shown() const { return shown_; }

protected:
    void Start() override;
    void Update() override;
    void OnClick() override;
    void OnDestroy() override;

private:
    void SetShown(bool shown);

    Orvelle::ScreenElement* _confirmationPopup;
    rx::Disposable _serialDisposable;  // the answers followed since the last click
    bool shown_ = true;
};

// The loading scene's button and confirmation popup, in UI pixels of a 1280 by 720 screen.
struct LoadingSupportMailUi {
    static constexpr float kButtonWidth = 180.0f;
    static constexpr float kButtonHeight = 44.0f;
    static constexpr float kMargin = 16.0f;  // from the bottom right corner
    static void CreateInScene(engine::Transform* parent = nullptr);
    static Orvelle::ScreenElement* ConfirmationElement();
};

}  // namespace airport
