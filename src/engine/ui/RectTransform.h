#pragma once
// The layout of a UI element inside its parent's rectangle, as the engine's rect transform:
// anchors (fractions of the parent), a pivot (fraction of itself), the anchored position of the
// pivot from the anchors' reference point and the size beyond the anchors' span. It sits beside
// the object's Transform (which keeps the hierarchy). Screen pixels, origin at the bottom left.
//
// This is the least UI model the window draws today; the UI framework completes it (canvas
// groups, layout groups, scroll views, event triggers, the world-to-screen of the main camera).
#include "engine/Component.h"
#include "engine/Vector2.h"

namespace airport::engine::ui {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the bottom-left corner
    bool Contains(Vector2 point) const { return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height; }
};

class RectTransform : public Component {
public:
    RectTransform() = default;
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // Its rectangle inside the parent's.
    UiRect RectIn(const UiRect& parent) const;
    // Its rectangle on a screen of that size, through the RectTransforms of its parents up to the
    // canvas (an object without one takes its parent's rectangle).
    UiRect ScreenRect(float screenWidth, float screenHeight) const;

    std::string TypeName() const override { return "RectTransform"; }
};

}  // namespace airport::engine::ui
