/*
 * Implements a one-button popup and a three-button choice popup whose texts and callbacks are
 * replaced by each SetContent call. On Awake a popup switches its canvas off and puts itself in
 * its slot of the popup container, where other code finds it. The open and close actions then
 * switch the canvas, and closing turns the back key on again if the content had turned it off.
 */
#include "game/screens/framework/UIGenericPopups.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/screens/framework/AndroidBackManager.h"
#include "game/screens/framework/UIPopupContainer.h"

namespace airport {
namespace {

void SetText(engine::ui::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetBackKey(bool enabled) {
    if (AndroidBackManager* back = AndroidBackManager::Instance()) back->Enabled = enabled;
}

// Takes the previous caller callback off the button and adds the new one (if any).
void Rebind(engine::ui::Button* button, int& listener, std::function<void()> callback) {
    if (!button) return;
    // An id of 0 means no caller callback is bound. Removing by id leaves the button's other
    // listeners in place, such as the information popup's own close.
    if (listener) button->onClick.RemoveListener(listener);
    listener = callback ? button->onClick.AddListener(std::move(callback)) : 0;
}

// Passing true makes the container close every listed popup before it opens this one and lists it.
// Without a container the popup opens unlisted and closes no other.
void OpenThrough(UIPopup* popup) {
    if (UIPopupContainer* container = UIPopup::Container())
        container->OpenUiPopup(popup, true);
    else
        popup->Open();
}

}  // namespace

UIGenericInformationPopup::UIGenericInformationPopup(Orvelle::ScreenElement* element, Parts parts, Role role)
    : UIPopup(element), parts_(parts), role_(role) {}

// Inside a destructor this call reaches this class's own OnDestroy, so the container lets go of
// the pointer before the object is gone.
UIGenericInformationPopup::~UIGenericInformationPopup() { OnDestroy(); }

void UIGenericInformationPopup::Awake() {
    UIPopup::Awake();
    if (parts_.canvas) parts_.canvas->SetEnabled(false);
    // Its own close first, once: the caller's callback may open the next popup.
    if (parts_.button) parts_.button->onClick.AddListener([this] { Close(); });
    if (UIPopupContainer* container = Container()) {
        // The role picks the slot, so one class serves both; a later popup with the same role
        // takes the slot over.
        if (role_ == Role::Warning)
            container->SetWarningPopup(this);
        else
            container->SetInformationPopup(this);
    }
}

void UIGenericInformationPopup::OnDestroy() {
    if (UIPopupContainer* container = Container()) {
        // Each slot is compared first, so one that a newer popup has taken over is left alone.
        if (container->WarningPopup() == this) container->SetWarningPopup(nullptr);
        if (container->InformationPopup() == this) container->SetInformationPopup(nullptr);
    }
    UIPopup::OnDestroy();
}

void UIGenericInformationPopup::SetContent(const std::string& title, const std::string& text, const std::string& buttonText,
                                           std::function<void()> callback, bool disableBackButton) {
    SetText(parts_.title, title);
    SetText(parts_.text, text);
    SetText(parts_.buttonText, buttonText);
    Rebind(parts_.button, callbackListener_, std::move(callback));
    disableBackButton_ = disableBackButton;
    // The key goes off as soon as the content is set, before the popup opens; passing false leaves
    // the key as it is.
    if (disableBackButton) SetBackKey(false);
}

void UIGenericInformationPopup::OpenThroughContainer() { OpenThrough(this); }

void UIGenericInformationPopup::PressButton() {
    // Goes through the click event, so the popup's own close and the caller's callback both run,
    // as on a real press.
    if (parts_.button) parts_.button->onClick.Invoke();
}

void UIGenericInformationPopup::OpenActions() {
    if (parts_.canvas) parts_.canvas->SetEnabled(true);
}

void UIGenericInformationPopup::CloseActions() {
    if (parts_.canvas) parts_.canvas->SetEnabled(false);
    // Only a popup whose content turned the key off turns it on, so closing another one does not
    // change the key.
    if (disableBackButton_) SetBackKey(true);
}

UIGenericChoicePopup::UIGenericChoicePopup(Orvelle::ScreenElement* element, Parts parts) : UIPopup(element), parts_(parts) {}

UIGenericChoicePopup::~UIGenericChoicePopup() { OnDestroy(); }

void UIGenericChoicePopup::Awake() {
    UIPopup::Awake();
    if (parts_.canvas) parts_.canvas->SetEnabled(false);
    if (UIPopupContainer* container = Container()) container->SetChoicePopup(this);
}

void UIGenericChoicePopup::OnDestroy() {
    // The slot is cleared only while it still holds this popup, so a newer choice popup stays
    // reachable.
    if (UIPopupContainer* container = Container(); container && container->ChoicePopup() == this) container->SetChoicePopup(nullptr);
    UIPopup::OnDestroy();
}

void UIGenericChoicePopup::SetContent(const std::string& title, const std::string& text, const std::string& button1Text,
                                      const std::string& button2Text, std::function<void()> callbackButton1,
                                      std::function<void()> callbackButton2, std::function<void()> callbackButtonQuit,
                                      bool disableBackButton) {
    SetText(parts_.title, title);
    SetText(parts_.text, text);
    SetText(parts_.button1Text, button1Text);
    SetText(parts_.button2Text, button2Text);
    // An empty callback still removes the previous one, so a button never keeps an action from
    // earlier content.
    Rebind(parts_.button1, listener1_, std::move(callbackButton1));
    Rebind(parts_.button2, listener2_, std::move(callbackButton2));
    Rebind(parts_.buttonQuit, listenerQuit_, std::move(callbackButtonQuit));
    disableBackButton_ = disableBackButton;
    if (disableBackButton) SetBackKey(false);
}

void UIGenericChoicePopup::OpenThroughContainer() { OpenThrough(this); }

void UIGenericChoicePopup::CloseThroughContainer() {
    if (UIPopupContainer* container = Container())
        container->CloseUiPopup(this);
    else
        Close();
}

void UIGenericChoicePopup::OpenActions() {
    if (parts_.canvas) parts_.canvas->SetEnabled(true);
}

void UIGenericChoicePopup::CloseActions() {
    if (parts_.canvas) parts_.canvas->SetEnabled(false);
    if (disableBackButton_) SetBackKey(true);
}

}  // namespace airport
