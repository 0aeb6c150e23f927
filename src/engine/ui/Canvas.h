#pragma once
// The roots of drawn UI and the groups that fade or block parts of it. A canvas draws its object
// and everything below it while enabled (a nested canvas draws its own part); a canvas group
// multiplies alpha and can turn interaction and ray blocking off for everything below it.
#include <vector>

#include "engine/Behaviour.h"

namespace airport::engine::ui {

class Canvas final : public Behaviour {
public:
    Canvas();
    ~Canvas() override;
    int sortingOrder = 0;
    bool overrideSorting = false;

    // The outermost enabled canvas on this object or above it; itself when it is the root.
    Canvas* RootCanvas() const;
    // Every live canvas, in creation order (the renderer and the event system walk these).
    static const std::vector<Canvas*>& All();

    std::string TypeName() const override { return "Canvas"; }
};

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    std::string TypeName() const override { return "CanvasGroup"; }
};

// What the groups above an object (its own included) add up to.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState EffectiveGroupState(const Component& component);

}  // namespace airport::engine::ui
