/*
 * Keeps a registry of live canvases, filled by the constructor and emptied by the destructor, and
 * answers questions by walking from an object up through its parents: which canvas is outermost,
 * and what the groups on the way combine to.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace airport::engine::ui {
namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

Canvas::Canvas() { Registry().push_back(this); }
Canvas::~Canvas() { std::erase(Registry(), this); }

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

Canvas* Canvas::RootCanvas() const {
    Canvas* root = nullptr;
    for (Transform* t = transform(); t; t = t->Parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->gameObject()->ActiveInHierarchy()) root = c;
    return root;
}

GroupState EffectiveGroupState(const Component& component) {
    GroupState state;
    for (Transform* t = component.transform(); t; t = t->Parent()) {
        const auto* group = t->gameObject()->GetComponent<CanvasGroup>();
        if (!group) continue;
        state.alpha *= group->alpha;
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        // This group's own values are already in: alpha 0.5 here under a parent's 0.2 gives 0.5,
        // not 0.1.
        if (group->ignoreParentGroups) break;
    }
    return state;
}

}  // namespace airport::engine::ui
