/*
 * Gives each tutorial action kind that touches widgets or interactions its run-time effect, as a
 * handler registered under the action's type. Handlers do not reach widgets: they set flags or
 * raise events on reference assets, to which the live hooks listen. Some effects are undone when
 * the funnel ends, the hint when its block ends, and the rest are left as set.
 */
#include "game/services/tutorial/UIElementActionKinds.h"

#include "game/data/config/tutorial/GameInteraction.h"
#include "game/data/config/tutorial/TutorialUIElementActions.h"
#include "game/services/tutorial/ActionLifetimes.h"
#include "game/services/tutorial/Funnel.h"

namespace airport {
namespace {

void Switch(FTUESwitchComponentAction& action, Funnel& funnel, bool value) {
    // Comes before any change of the flag, because hooks in a list compare their position with the
    // reference's when the notification arrives.
    action.SetComponentListPositionIfNeeded();
    FunnelDeactivatableUIComponentReference* reference = action.FunnelComponent();
    if (!reference) return;
    // A second run must not save the flag again, or it would record the tutorial's own value. With
    // the flag true at first, a disable saves true and sets false; a repeat forces false and
    // leaves the saved true for the restore.
    if (action._alreadyExecutedForThisFunnel) {
        // Its restore is still pending: only forced again, told to every hook.
        reference->Interactable.SetValueAndForceNotify(value);
        return;
    }
    // The callbacks keep plain pointers, so the action and its reference must live until the
    // funnel ends.
    FTUESwitchComponentAction* self = &action;
    FTUEActionLifetime::FunnelScoped(
        funnel,
        [self, reference, value] {
            self->_wasInteractableBeforeFunnel = reference->Interactable.Value();
            reference->Interactable.SetValue(value);
        },
        [self, reference] {
            // Set again so that the restore addresses this action's list element even if the
            // shared reference was pointed elsewhere meanwhile.
            self->SetComponentListPositionIfNeeded();
            reference->Interactable.SetValueAndForceNotify(self->_wasInteractableBeforeFunnel);
            self->_alreadyExecutedForThisFunnel = false;
        });
    // Unless the funnel had already ended (the restore ran at once).
    if (!funnel.Completed().Value()) action._alreadyExecutedForThisFunnel = true;
}

}  // namespace

void UIElementActionKinds::Register() {
    TutorialKinds::RegisterAction(typeid(FTUEAutoScrollScrollView), [](FTUEAction& action, Funnel&) {
        if (FunnelUIListReference* list = static_cast<FTUEAutoScrollScrollView&>(action).FunnelComponent()) list->ScrollToLast.OnNext(rx::Unit{});
    });
    TutorialKinds::RegisterAction(typeid(FTUEEnableButtonAction), [](FTUEAction& action, Funnel&) {
        auto& enable = static_cast<FTUEEnableButtonAction&>(action);
        enable.SetComponentListPositionIfNeeded();
        // Sets the flag with no restore, unlike the enable kind that goes through Switch.
        if (enable.FunnelComponent() && enable.IsNotAListElementOrIsTheGoodListElement()) enable.FunnelComponent()->Interactable.SetValue(true);
    });
    TutorialKinds::RegisterAction(typeid(FTUEDisableComponentAction), [](FTUEAction& action, Funnel& funnel) {
        Switch(static_cast<FTUESwitchComponentAction&>(action), funnel, false);
    });
    TutorialKinds::RegisterAction(typeid(FTUEEnableComponentAction), [](FTUEAction& action, Funnel& funnel) {
        Switch(static_cast<FTUESwitchComponentAction&>(action), funnel, true);
    });
    TutorialKinds::RegisterAction(typeid(FTUEShowHintAction), [](FTUEAction& action, Funnel& funnel) {
        auto& hint = static_cast<FTUEShowHintAction&>(action);
        hint.SetComponentListPositionIfNeeded();
        FunnelUIComponentReference* reference = hint.FunnelComponent();
        if (!reference) return;
        FTUEShowHintAction* self = &hint;
        FTUEActionLifetime::BlockScoped(
            funnel,
            [self, reference] {
                // The list is filled before Hint rises, so a listener that reacts at once finds
                // this action's behaviours. The end lowers only Hint and leaves the list in place.
                reference->Behaviours = self->_behaviours;
                reference->Hint.SetValue(true);
            },
            [reference] { reference->Hint.SetValue(false); });
    });
    TutorialKinds::RegisterAction(typeid(FTUEDisableInteractionAction), [](FTUEAction& action, Funnel& funnel) {
        GameInteraction* interaction = static_cast<FTUEInteractionAction&>(action).gameInteractionType;
        if (!interaction) return;
        // The end sets the flag to true whatever it was before; no earlier value is saved here,
        // unlike in Switch.
        FTUEActionLifetime::FunnelScoped(
            funnel, [interaction] { interaction->Authorized().SetValue(false); }, [interaction] { interaction->Authorized().SetValue(true); });
    });
    TutorialKinds::RegisterAction(typeid(FTUEEnableInteractionAction), [](FTUEAction& action, Funnel&) {
        if (GameInteraction* interaction = static_cast<FTUEInteractionAction&>(action).gameInteractionType) interaction->Authorized().SetValue(true);
    });
}

}  // namespace airport
