#pragma once
// The generic popups the manager keeps under the popup container: the information popup (in two
// instances, information and warning) with one button that closes it and runs the caller's
// callback, and the choice popup with two choices and a quit button, which does not close itself
// (a callback closes it or opens the next screen). Each may turn the back key off while it is up;
// closing it turns the key on again. A new SetContent replaces the callbacks of the previous one.
#include <functional>
#include <string>

#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/UIPopup.h"

namespace airport {
namespace engine::ui {
class Button;
class Canvas;
class Text;
}  // namespace engine::ui

class UIGenericInformationPopup : public UIPopup, public IGenericInformationPopup {
public:
    enum class Role { Information = 0, Warning = 1 };
    struct Parts {
        engine::ui::Button* button = nullptr;  // required
        engine::ui::Text* title = nullptr;
        engine::ui::Text* text = nullptr;
        engine::ui::Text* buttonText = nullptr;
        engine::ui::Canvas* canvas = nullptr;  // on while the popup shows
    };
    UIGenericInformationPopup(Orvelle::ScreenElement* element, Parts parts, Role role = Role::Information);
    ~UIGenericInformationPopup() override;

    void SetContent(const std::string& title, const std::string& text, const std::string& buttonText,
                    std::function<void()> callback, bool disableBackButton) override;
    void OpenThroughContainer() override;
    void Close() override { UIPopup::Close(); }
    bool IsOpen() const override { return IsInStack(); }
    void PressButton() override;
    bool DisablesBackButton() const { return disableBackButton_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OpenActions() override;
    void CloseActions() override;

private:
    Parts parts_;
    Role role_;
    int callbackListener_ = 0;
    bool disableBackButton_ = false;
};

class UIGenericChoicePopup : public UIPopup, public IGenericChoicePopup {
public:
    struct Parts {
        engine::ui::Button* button1 = nullptr;  // the three buttons are required
        engine::ui::Button* button2 = nullptr;
        engine::ui::Button* buttonQuit = nullptr;
        engine::ui::Text* title = nullptr;
        engine::ui::Text* text = nullptr;
        engine::ui::Text* button1Text = nullptr;
        engine::ui::Text* button2Text = nullptr;
        engine::ui::Canvas* canvas = nullptr;
    };
    UIGenericChoicePopup(Orvelle::ScreenElement* element, Parts parts);
    ~UIGenericChoicePopup() override;

    void SetContent(const std::string& title, const std::string& text, const std::string& button1Text,
                    const std::string& button2Text, std::function<void()> callbackButton1,
                    std::function<void()> callbackButton2, std::function<void()> callbackButtonQuit,
                    bool disableBackButton) override;
    void OpenThroughContainer() override;
    void CloseThroughContainer() override;
    bool IsOpen() const override { return IsInStack(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OpenActions() override;
    void CloseActions() override;

private:
    Parts parts_;
    int listener1_ = 0, listener2_ = 0, listenerQuit_ = 0;
    bool disableBackButton_ = false;
};

}  // namespace airport
