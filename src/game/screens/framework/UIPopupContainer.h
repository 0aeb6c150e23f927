#pragma once
// The list of active popups, in opening order; the same popup may be listed more than once (each
// opening through the container adds it).
#include "engine/MonoBehaviour.h"
#include "rx/ReactiveCollection.h"
#include "game/scene/ui/UIManager.h"

namespace airport {

class UIPopup;

class UIPopupContainer : public engine::MonoBehaviour, public IUIPopupContainer {
public:
    ~UIPopupContainer() override;

    const rx::ReactiveCollection<UIPopup*>& ActivePopups() const { return activePopups_; }
    int ActivePopupCount() const override { return activePopups_.Count(); }
    rx::Observable<int> ObservePopupRemoved() const override;

    void OpenUiPopup(UIPopup* popup, bool closeOtherPopups);
    void CloseUiPopup(UIPopup* popup);
    void CloseAllUiPopups() override;
    // Removes the first listing of the popup; nothing when it is not listed.
    void RemovePopup(UIPopup* popup);

    // The generic popups set themselves when made (before: none).
    IGenericFeedbackPopup* FeedbackPopup() const override { return feedback_; }
    IGenericInformationPopup* InformationPopup() const override { return information_; }
    IGenericInformationPopup* WarningPopup() const override { return warning_; }
    IGenericChoicePopup* ChoicePopup() const override { return choice_; }
    void SetFeedbackPopup(IGenericFeedbackPopup* popup) { feedback_ = popup; }
    void SetInformationPopup(IGenericInformationPopup* popup) { information_ = popup; }
    void SetWarningPopup(IGenericInformationPopup* popup) { warning_ = popup; }
    void SetChoicePopup(IGenericChoicePopup* popup) { choice_ = popup; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    rx::ReactiveCollection<UIPopup*> activePopups_;
    IGenericFeedbackPopup* feedback_ = nullptr;
    IGenericInformationPopup* information_ = nullptr;
    IGenericInformationPopup* warning_ = nullptr;
    IGenericChoicePopup* choice_ = nullptr;
};

}  // namespace airport
