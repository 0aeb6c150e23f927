#pragma once
// The step kinds of the tutorial's dialogs and buttons: the show-dialog and hide-dialog actions
// (their effect is the overlay's: the screens tier registers it), the completion event that ends
// when a dialog's last page ends, and the completion event and trigger of a hooked button's press.
//
// Content-pack fields: FTUEShowDialogAction "dialog" (a FunnelDialogInfo id); OnDialogEndEvent
// "funnelDialog" (a FunnelDialogInfo id); FTUEOnButtonClickedEvent and ButtonClickedTrigger
// "funnelComponent" (a FunnelUISelectableReference id).
#include "game/data/config/tutorial/TutorialSteps.h"

namespace airport {

class FunnelDialogInfo;
class FunnelUISelectableReference;

// Funnel-scoped: plays the dialog in the dialog panel (unless the block is already completed, as
// in a checkpoint replay) and closes it when the funnel ends.
class FTUEShowDialogAction : public FTUEAction {
public:
    void Read(ConfigReader& reader) override;
    FunnelDialogInfo* Dialog() const { return _dialog; }
    void SetDialog(FunnelDialogInfo* dialog) { _dialog = dialog; }

private:
    FunnelDialogInfo* _dialog = nullptr;
};

// Immediate: hides the dialog panel.
class FTUEHideDialogAction : public FTUEAction {};

// Ends when the dialog's last page ends: from each time that page is read, its own completion
// stream (a tap, the wait, or either), relayed at the end of the frame. The page is taken when the
// stream is built; a dialog without pages never ends (reported once).
class OnDialogEndEvent : public FTUECompletionEvent {
public:
    void Read(ConfigReader& reader) override;
    rx::Observable<rx::Unit> CreateCompletionEvent() override;
    FunnelDialogInfo* FunnelDialog() const { return _funnelDialog; }
    void SetFunnelDialog(FunnelDialogInfo* dialog) { _funnelDialog = dialog; }

private:
    FunnelDialogInfo* _funnelDialog = nullptr;
};

// Each press of the hooked button (its hook raises the reference's ButtonClicked); only presses
// while subscribed count.
class FTUEOnButtonClickedEvent : public FTUECompletionEvent {
public:
    void Read(ConfigReader& reader) override;
    rx::Observable<rx::Unit> CreateCompletionEvent() override;
    FunnelUISelectableReference* funnelComponent = nullptr;
};

class ButtonClickedTrigger : public FTUETrigger {
public:
    void Read(ConfigReader& reader) override;
    rx::Observable<rx::Unit> CreateTriggerEvent() override;
    FunnelUISelectableReference* funnelComponent = nullptr;
};

}  // namespace airport
