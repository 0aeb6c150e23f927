/*
 * Computes where a UI rectangle lies on the screen from its anchors, pivot, anchored position and
 * size delta. ScreenRect is the base of the other queries: it works up through the parent
 * rectangles to the shared screen size at the root. Nothing is cached, so a change to a parent or
 * to the resolution shows in the next call, at the cost of walking the ancestors each time.
 */
#include "engine/ui/RectTransform.h"

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace airport::engine::ui {
namespace {

struct ScreenSize {
    int width = 1920;
    int height = 1080;
};
ScreenSize& Size() {
    static ScreenSize size;
    return size;
}
const RuntimeReset kReset("engine.ui.Screen", [] { Size() = ScreenSize{}; });

Rect ParentScreenRect(const RectTransform& rt) {
    if (const RectTransform* parent = rt.ParentRect()) return parent->ScreenRect();
    return Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace

int Screen::width() { return Size().width; }
int Screen::height() { return Size().height; }
void Screen::SetResolution(int width, int height) { Size() = ScreenSize{width, height}; }

RectTransform* RectTransform::ParentRect() const {
    // Ancestors without a RectTransform are skipped, so plain grouping objects do not break the
    // chain.
    for (Transform* t = transform()->Parent(); t; t = t->Parent())
        if (auto* rt = t->gameObject()->GetComponent<RectTransform>()) return rt;
    return nullptr;
}

Rect RectTransform::ScreenRect() const {
    const Rect p = ParentScreenRect(*this);
    const float minX = p.x + p.width * anchorMin.x, maxX = p.x + p.width * anchorMax.x;
    const float minY = p.y + p.height * anchorMin.y, maxY = p.y + p.height * anchorMax.y;
    // The size delta is added to the distance between the anchors: anchors 0 and 1 in a parent
    // 1000 wide with delta -40 give 960.
    const float width = (maxX - minX) + sizeDelta.x;
    const float height = (maxY - minY) + sizeDelta.y;
    // The pivot sits at the anchor reference point (pivot-weighted between the anchors) plus the
    // anchored position.
    const float pivotX = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
    const float pivotY = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
    // With both anchors at 0.5 in that parent, width 100, pivot 0.5 and anchored x 20, the pivot
    // is at 520 and the left edge at 470.
    return Rect{pivotX - width * pivot.x, pivotY - height * pivot.y, width, height};
}

Rect RectTransform::LocalRect() const {
    const Rect r = ScreenRect();
    // Measured from the rectangle's own pivot: a width of 100 with pivot 0.5 starts at x -50.
    return Rect{-r.width * pivot.x, -r.height * pivot.y, r.width, r.height};
}

void RectTransform::GetWorldCorners(Vector2 corners[4]) const {
    const Rect r = ScreenRect();
    corners[0] = {r.xMin(), r.yMin()};
    corners[1] = {r.xMin(), r.yMax()};
    corners[2] = {r.xMax(), r.yMax()};
    corners[3] = {r.xMax(), r.yMin()};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    const Rect r = ScreenRect();
    return {screenPoint.x - (r.x + r.width * pivot.x), screenPoint.y - (r.y + r.height * pivot.y)};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    // Solves ScreenRect's size formula for the size delta: 300 wide between anchors 0 and 1 of a
    // parent 1000 wide needs 300 - 1000 = -700. The pivot stays in place, so the edges move around
    // it.
    const Rect p = ParentScreenRect(*this);
    if (axis == 0)
        sizeDelta.x = size - p.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - p.height * (anchorMax.y - anchorMin.y);
}

}  // namespace airport::engine::ui
