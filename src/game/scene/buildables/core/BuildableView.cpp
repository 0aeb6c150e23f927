/*
 * Holds the parts of one skin's model and reports the model to the view controller above it when
 * it wakes. The controller then reads the renderer, state manager and wear views from it to wire
 * them to the buildable.
 */
#include "game/scene/buildables/core/BuildableView.h"

#include "game/scene/buildables/core/BuildableViewController.h"
#include "game/scene/buildables/core/BuildableWearView.h"
#include "game/scene/buildables/core/EquipmentStateManager.h"
#include "game/scene/buildables/core/GreyScaleRenderer.h"

namespace airport {

void BuildableView::Awake() {
    if (auto* controller = GetComponentInParent<BuildableViewController>(true)) controller->OnViewLoaded(this);
}

std::vector<BuildableWearView*> BuildableView::WearViews() const {
    std::vector<BuildableWearView*> out;
    for (const auto& view : _wearViews)
        if (BuildableWearView* v = view.Get()) out.push_back(v);
    return out;
}

// Searches the loaded scenes rather than this model, so wear views of other objects are taken in
// too.
void BuildableView::FindObjectWearViews() { SetWearViews(engine::Object::FindObjectsOfType<BuildableWearView>()); }

void BuildableView::SetGreyScaleRenderer(airport::GreyScaleRenderer* renderer) { _greyScaleRenderer = renderer; }

void BuildableView::SetEquipmentStateManager(airport::EquipmentStateManager* manager) { _equipmentStateManager = manager; }

void BuildableView::SetWearViews(const std::vector<BuildableWearView*>& wearViews) {
    _wearViews.clear();
    for (BuildableWearView* view : wearViews) _wearViews.emplace_back(view);
}

}  // namespace airport
