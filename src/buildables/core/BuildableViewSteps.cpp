// The steps of a Buildable that the objects of its view carry out: the animations of each
// builder status and the equipment state display. They are kept here, apart from the rest of the
// buildable, because they go through the view classes (BuildableAnimations, BuildableView,
// EquipmentStateManager, GreyScaleRenderer).
//
// Until those classes exist the status steps show and hide the construction site and the arrow
// at once (no tweens), and there is no state display: GreyScaleRenderer() and
// EquipmentStateManager() find none, as for a buildable without a view.
#include "buildables/core/Buildable.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace airport {

namespace {

void SetShown(engine::Transform* transform, bool shown) {
    if (engine::IsAlive(transform)) transform->gameObject()->SetActive(shown);
}

}  // namespace

void Buildable::LaunchStatusAnimations(BuilderStatus status) {
    switch (status) {
        case BuilderStatus::Active:
            SetShown(ArrowTransform(), false);
            SetShown(ConstructionSite(), false);
            break;
        case BuilderStatus::BeingPlaced:
            SetShown(ArrowTransform(), true);
            SetShown(ConstructionSite(), false);
            break;
        case BuilderStatus::BeingConstructed:
            SetShown(ArrowTransform(), false);
            SetShown(ConstructionSite(), true);
            break;
        case BuilderStatus::ReadyToActivate: SetShown(ConstructionSite(), true); break;
        default: break;
    }
}

airport::GreyScaleRenderer* Buildable::GreyScaleRenderer() { return nullptr; }
airport::EquipmentStateManager* Buildable::EquipmentStateManager() { return nullptr; }

void Buildable::ShowConstructionState() {}
void Buildable::ShowValidatedState() {}
void Buildable::ShowSaleState() {}
void Buildable::ShowSelectedState() {}

}  // namespace airport
