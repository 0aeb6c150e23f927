/*
 * Stacks child rectangles in a row or column, fits a rectangle to such a stack, and scrolls a
 * content rectangle inside a view. The layout groups and the fitter work only when called, reading
 * sizes through ScreenRect and writing anchors, positions and size deltas. In the scroll view,
 * drags, glides and normalized positions all go through SetContentPosition, which applies the axis
 * and range rules and notifies. LateUpdate advances the motion between drags and also reports
 * content that other code has moved.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace airport::engine::ui {

// Both axes are computed in one go, so either call refreshes the whole preferred size and counts
// as a pass.
void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() { Calculate(); }
void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { Calculate(); }
void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() { Place(); }
void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() { Place(); }

namespace {
// Looks at direct children only; inactive ones and those without a RectTransform take no space and
// no spacing.
std::vector<RectTransform*> LaidOutChildren(const Transform* parent, bool reverse) {
    std::vector<RectTransform*> children;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        GameObject* child = parent->GetChild(i)->gameObject();
        if (!child->ActiveSelf()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) children.push_back(rt);
    }
    if (reverse) std::reverse(children.begin(), children.end());
    return children;
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::Calculate() {
    ++passes_;
    float along = vertical_ ? static_cast<float>(padding.top + padding.bottom) : static_cast<float>(padding.left + padding.right);
    float across = 0.0f;
    const auto children = LaidOutChildren(transform(), reverseArrangement);
    for (size_t i = 0; i < children.size(); ++i) {
        const Vector2 size = {children[i]->ScreenRect().width, children[i]->ScreenRect().height};
        // Spacing goes between children only. In a column with padding 10 above and below, three
        // children 50 high and spacing 5, along becomes 20 + 150 + 10 = 180.
        along += (vertical_ ? size.y : size.x) + (i > 0 ? spacing : 0.0f);
        across = std::max(across, vertical_ ? size.x : size.y);
    }
    across += vertical_ ? static_cast<float>(padding.left + padding.right) : static_cast<float>(padding.top + padding.bottom);
    preferred_ = vertical_ ? Vector2{across, along} : Vector2{along, across};
}

void HorizontalOrVerticalLayoutGroup::Place() {
    float offset = vertical_ ? static_cast<float>(padding.top) : static_cast<float>(padding.left);
    for (RectTransform* child : LaidOutChildren(transform(), reverseArrangement)) {
        // The size must be read before the anchors change, because a stretched child's size
        // depends on them.
        const Rect r = child->ScreenRect();
        // Anchored to the top-left corner of the group, pivot kept.
        child->anchorMin = child->anchorMax = Vector2{0, 1};
        // With both anchors on one point the parent adds nothing to the size, so the size delta is
        // the full size.
        child->sizeDelta = {r.width, r.height};
        if (vertical_) {
            // Screen y grows upward, so going down is negative. At offset 10, a child 50 high with
            // pivot 0.5 gets y = -10 - 25 = -35, which puts its top edge 10 below the group's top.
            child->anchoredPosition = {padding.left + r.width * child->pivot.x, -offset - r.height * (1 - child->pivot.y)};
            offset += r.height + spacing;
        } else {
            child->anchoredPosition = {offset + r.width * child->pivot.x, -padding.top - r.height * (1 - child->pivot.y)};
            offset += r.width + spacing;
        }
    }
}

void ContentSizeFitter::SetLayoutHorizontal() {
    auto* group = gameObject()->GetComponent<HorizontalOrVerticalLayoutGroup>();
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!group || !rt || horizontalFit == FitMode::Unconstrained) return;
    // Recalculated first, since PreferredSize only returns the result of the last calculation.
    group->CalculateLayoutInputHorizontal();
    rt->SetSizeWithCurrentAnchors(0, group->PreferredSize().x);
}

void ContentSizeFitter::SetLayoutVertical() {
    auto* group = gameObject()->GetComponent<HorizontalOrVerticalLayoutGroup>();
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!group || !rt || verticalFit == FitMode::Unconstrained) return;
    group->CalculateLayoutInputVertical();
    rt->SetSizeWithCurrentAnchors(1, group->PreferredSize().y);
}

Rect ScrollRect::ViewRect() const {
    if (viewport) return viewport->ScreenRect();
    if (auto* own = gameObject()->GetComponent<RectTransform>()) return own->ScreenRect();
    return Rect{};
}

Vector2 ScrollRect::ContentPosition() const { return content ? content->anchoredPosition : Vector2{0, 0}; }

Vector2 ScrollRect::normalizedPosition() const {
    if (!content) return lastNormalized_;
    const Rect c = content->ScreenRect(), v = ViewRect();
    const float rangeX = c.width - v.width, rangeY = c.height - v.height;
    // An axis on which the content does not exceed the view has no range to divide by, so it keeps
    // its last known value.
    Vector2 n = lastNormalized_;
    if (rangeX > 0) n.x = (v.x - c.x) / rangeX;
    // With a view 200 high at y 0 and content 500 high at y -300, the range is 300 and the result
    // 1, the top. Content dragged past an edge gives a value outside 0 to 1.
    if (rangeY > 0) n.y = (v.y - c.y) / rangeY;
    return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    value = {std::clamp(value.x, 0.0f, 1.0f), std::clamp(value.y, 0.0f, 1.0f)};
    if (!content) {
        // Kept for when a content comes; nothing moves.
        if (horizontal) lastNormalized_.x = value.x;
        if (vertical) lastNormalized_.y = value.y;
        return;
    }
    const Rect c = content->ScreenRect(), v = ViewRect();
    const float rangeX = std::max(0.0f, c.width - v.width), rangeY = std::max(0.0f, c.height - v.height);
    Vector2 position = content->anchoredPosition;
    // Moves the content so that the chosen part of it shows in the viewport.
    if (horizontal) position.x += (v.x - rangeX * value.x) - c.x;
    // The wanted screen position minus the current one is a plain shift, so it can be added to the
    // anchored position whatever the anchors are. With a range of 300 and value 0.5, the content's
    // lower edge goes 150 below the view's.
    if (vertical) position.y += (v.y - rangeY * value.y) - c.y;
    // Stored before the move because SetContentPosition returns early when nothing changes, and
    // because normalizedPosition falls back on it for an axis without range.
    if (horizontal) lastNormalized_.x = value.x;
    if (vertical) lastNormalized_.y = value.y;
    SetContentPosition(position);
}

Vector2 ScrollRect::OutOfRange(Vector2 position) const {
    if (!content) return {0, 0};
    // Tests a proposed position without moving the content: its current screen rectangle is
    // shifted by the difference.
    const Vector2 shift = position - content->anchoredPosition;
    Rect c = content->ScreenRect();
    c.x += shift.x;
    c.y += shift.y;
    const Rect v = ViewRect();
    Vector2 out{0, 0};
    if (horizontal) {
        if (c.width <= v.width) out.x = v.x - c.x;  // a short content rests at the start
        else if (c.x > v.x) out.x = v.x - c.x;
        else if (c.xMax() < v.xMax()) out.x = v.xMax() - c.xMax();
    }
    if (vertical) {
        // For a view from 0 to 200 and taller content whose top would be at 180, the result is
        // +20, enough to close the gap.
        if (c.height <= v.height) out.y = v.yMax() - c.yMax();  // a short content rests at the top
        else if (c.yMax() < v.yMax()) out.y = v.yMax() - c.yMax();
        else if (c.y > v.y) out.y = v.y - c.y;
    }
    return out;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    if (!content) return;
    if (!horizontal) position.x = content->anchoredPosition.x;
    if (!vertical) position.y = content->anchoredPosition.y;
    if (movementType == MovementType::Clamped) position = position + OutOfRange(position);
    // Without this check every late update would send an event for content at rest.
    if (position == content->anchoredPosition) return;
    content->anchoredPosition = position;
    Notify();
}

void ScrollRect::Notify() {
    // Recorded before the event runs, so LateUpdate does not report the same move a second time.
    lastPosition_ = content->anchoredPosition;
    known_ = true;
    const Vector2 n = normalizedPosition();
    lastNormalized_ = n;
    onValueChanged.Invoke(n);
}

void ScrollRect::BeginDrag(const PointerEventData& data) {
    if (!content) return;
    dragging_ = true;
    velocity_ = {0, 0};
    onBeginDrag.Invoke(data);
}

void ScrollRect::Scroll(Vector2 delta) {
    if (!content) return;
    Vector2 position = content->anchoredPosition + Vector2{horizontal ? delta.x : 0.0f, vertical ? delta.y : 0.0f};
    if (movementType == MovementType::Elastic) {
        // Past the edge the content follows the finger at half speed.
        const Vector2 out = OutOfRange(position);
        // A position 20 pixels past the edge is pulled back to 10 past it.
        position = position + out * 0.5f;
    }
    const float dt = Time::UnscaledDeltaTime();
    // Averages the old velocity with this move's speed to smooth out jitter: 8 pixels in 0.016 s
    // is 500 per second, so from rest the velocity becomes 250, then 375. A zero frame time is
    // skipped to avoid dividing by it.
    if (dragging_ && dt > 0) velocity_ = velocity_ * 0.5f + (delta * (1.0f / dt)) * 0.5f;
    SetContentPosition(position);
}

void ScrollRect::EndDrag(const PointerEventData& data) {
    if (!dragging_) return;
    dragging_ = false;
    // With inertia on, the velocity gathered by Scroll is left for LateUpdate to glide on.
    if (!inertia) velocity_ = {0, 0};
    onEndDrag.Invoke(data);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Time::UnscaledDeltaTime();
    if (!dragging_ && dt > 0) {
        Vector2 position = content->anchoredPosition;
        const Vector2 out = OutOfRange(position);
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? position.x : position.y;
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            const float o = axis == 0 ? out.x : out.y;
            // The spring takes precedence over a glide and cancels its velocity. With 20 pixels to
            // go, 0.016 s and elasticity 0.1, the step is 3.2; the minimum stops a long frame from
            // overshooting, and the maximum prevents division by zero.
            if (movementType == MovementType::Elastic && o != 0.0f) {
                // Springs back, the closer the slower; snaps when under half a pixel.
                const float step = o * std::min(1.0f, dt / std::max(elasticity, 1e-3f));
                p += std::abs(o) < 0.5f ? o : step;
                v = 0;
            } else if (inertia && v != 0.0f) {
                // Raising the rate to the frame time makes the slowdown independent of frame rate:
                // at 0.135, a velocity of 1000 is about 135 after one second. Below 1 pixel per
                // second it stops.
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1.0f) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        SetContentPosition(position);
        // Clamped: a glide that met the edge stops there.
        if (content->anchoredPosition.x != position.x) velocity_.x = 0;
        // A switched-off axis ends up here too, since SetContentPosition puts its old coordinate
        // back.
        if (content->anchoredPosition.y != position.y) velocity_.y = 0;
    }
    // Also runs during a drag or at zero frame time. The first update with content always notifies
    // unless a move has already done so.
    if (!known_ || content->anchoredPosition != lastPosition_) Notify();
}

}  // namespace airport::engine::ui
