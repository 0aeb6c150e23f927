#pragma once
// The root of a UI tree drawn over the scene: every active object below it with a RectTransform
// lays out inside the screen. Canvases are drawn in their sorting order (lower first), then in the
// order of their scenes' roots.
#include "engine/Component.h"

namespace airport::engine::ui {

class Canvas : public Component {
public:
    Canvas() = default;
    int sortingOrder = 0;
    bool enabled = true;
    std::string TypeName() const override { return "Canvas"; }
};

}  // namespace airport::engine::ui
