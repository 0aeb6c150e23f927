// The steps of a Buildable that the objects of its view carry out: the animations of each
// builder status (BuildableAnimations) and the equipment state display (EquipmentStateManager,
// GreyScaleRenderer). They are kept here, apart from the rest of the buildable, because they go
// through the view classes.
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/core/BuildableAnimations.h"
#include "game/scene/buildables/core/BuildableParticles.h"
#include "game/scene/buildables/core/BuildableView.h"
#include "game/scene/buildables/core/BuildableViewController.h"
#include "game/scene/buildables/core/EquipmentStateManager.h"
#include "game/scene/buildables/core/GreyScaleRenderer.h"

namespace airport {

// Applies the animation calls of one status, each case undoing only what it names. For example,
// BeingPlaced turns the arrow on and the site off, BeingConstructed reverses both, ReadyToActivate
// keeps the site on, and Active ends the ready animation and removes the site. A status without a
// case changes nothing.
void Buildable::LaunchStatusAnimations(BuilderStatus status) {
    BuildableAnimations& animations = BuildableAnimations::Of(*this);
    switch (status) {
        case BuilderStatus::Active:
            animations.KillReadyToActivateAnimation();
            animations.LaunchActiveAnimation();
            animations.LaunchOrStopArrowAnimation(false);
            animations.SetConstructionSite(false);
            break;
        // Only the ready animation is ended here. The arrow and the construction site stay as the
        // previous status left them.
        case BuilderStatus::Inactive: animations.KillReadyToActivateAnimation(); break;
        case BuilderStatus::BeingPlaced:
            animations.LaunchBeingPlacedAnimation();
            animations.LaunchOrStopArrowAnimation(true);
            animations.SetConstructionSite(false);
            break;
        case BuilderStatus::BeingConstructed:
            animations.LaunchActiveAnimation();
            animations.LaunchOrStopArrowAnimation(false);
            animations.SetConstructionSite(true);
            break;
        case BuilderStatus::ReadyToActivate:
            // Sets the site again even after BeingConstructed, so the look is right when a
            // buildable enters this status directly.
            animations.SetConstructionSite(true);
            animations.LaunchReadyToActivateAnimation();
            break;
        default: break;
    }
}

// Creates the particle flash on first request and returns the same one afterwards. It keeps a raw
// pointer to this buildable, so it must not be used after the buildable is gone. The class name is
// qualified because this method's own name hides it.
airport::BuildableParticles& Buildable::BuildableParticles() {
    if (!_buildableParticles) _buildableParticles = std::make_shared<airport::BuildableParticles>(this);
    return *_buildableParticles;
}

// Goes through the controller on each call instead of caching, because a skin switch replaces the
// view and its renderer. Gives null without a controller, a view or a renderer.
airport::GreyScaleRenderer* Buildable::GreyScaleRenderer() {
    BuildableViewController* controller = ViewController();
    BuildableView* view = controller ? controller->View() : nullptr;
    return view ? view->GreyScaleRenderer() : nullptr;
}

airport::EquipmentStateManager* Buildable::EquipmentStateManager() {
    BuildableViewController* controller = ViewController();
    BuildableView* view = controller ? controller->View() : nullptr;
    return view ? view->EquipmentStateManager() : nullptr;
}

// Like the three methods below, does nothing when the current view has no state manager, so
// callers need not check the kind first.
void Buildable::ShowConstructionState() {
    if (airport::EquipmentStateManager* manager = EquipmentStateManager()) manager->Construct(*this);
}
void Buildable::ShowValidatedState() {
    if (airport::EquipmentStateManager* manager = EquipmentStateManager()) manager->Validate(*this);
}
void Buildable::ShowSaleState() {
    if (airport::EquipmentStateManager* manager = EquipmentStateManager()) manager->Sell(*this);
}
void Buildable::ShowSelectedState() {
    if (airport::EquipmentStateManager* manager = EquipmentStateManager()) manager->Select();
}

}  // namespace airport
