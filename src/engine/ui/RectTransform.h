#pragma once
// The rectangle of a UI object: anchors and pivot in its parent's rectangle, anchored position and
// size delta, as the engine's UI lays them out. Sits beside the object's Transform; the UI tree is
// the Transform hierarchy. A root rectangle (under a canvas, or with no rectangle above) spans the
// screen. Values are plain so a renderer and tests read them directly.
#include "engine/Component.h"
#include "engine/Vector2.h"

namespace airport::engine::ui {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    bool Overlaps(const Rect& o) const { return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax(); }
    bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    // The rectangle above in the hierarchy; null at the root.
    RectTransform* ParentRect() const;
    // The rectangle in its parent's space, relative to the parent's pivot (the engine's `rect`
    // is relative to its own pivot: use LocalRect for that).
    Rect LocalRect() const;
    // The rectangle on the screen, in pixels from the lower-left corner (canvases here are
    // screen-space overlays, so world space is screen space), ignoring rotation and scale.
    Rect ScreenRect() const;
    // Corners in screen space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector2 corners[4]) const;
    // Moves the point from screen space into this rectangle's local space (origin at its pivot).
    Vector2 ScreenToLocal(Vector2 screenPoint) const;

    // Sets the size along one axis (0 horizontal, 1 vertical) given its anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    std::string TypeName() const override { return "RectTransform"; }
};

// The screen every root rectangle spans (the game window's size in pixels).
class Screen {
public:
    static int width();
    static int height();
    static void SetResolution(int width, int height);
};

}  // namespace airport::engine::ui
