#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace airport::engine::ui {

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() { Calculate(); }
void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { Calculate(); }
void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() { Place(); }
void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() { Place(); }

namespace {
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
        along += (vertical_ ? size.y : size.x) + (i > 0 ? spacing : 0.0f);
        across = std::max(across, vertical_ ? size.x : size.y);
    }
    across += vertical_ ? static_cast<float>(padding.left + padding.right) : static_cast<float>(padding.top + padding.bottom);
    preferred_ = vertical_ ? Vector2{across, along} : Vector2{along, across};
}

void HorizontalOrVerticalLayoutGroup::Place() {
    float offset = vertical_ ? static_cast<float>(padding.top) : static_cast<float>(padding.left);
    for (RectTransform* child : LaidOutChildren(transform(), reverseArrangement)) {
        const Rect r = child->ScreenRect();
        // Anchored to the top-left corner of the group, pivot kept.
        child->anchorMin = child->anchorMax = Vector2{0, 1};
        child->sizeDelta = {r.width, r.height};
        if (vertical_) {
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

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    value = {std::clamp(value.x, 0.0f, 1.0f), std::clamp(value.y, 0.0f, 1.0f)};
    if (!horizontal) value.x = normalized_.x;
    if (!vertical) value.y = normalized_.y;
    if (value == normalized_) return;
    normalized_ = value;
    Apply();
    onValueChanged.Invoke(normalized_);
}

void ScrollRect::Scroll(Vector2 delta) {
    if (!content || !viewport) return;
    const Rect c = content->ScreenRect(), v = viewport->ScreenRect();
    const float rangeX = c.width - v.width, rangeY = c.height - v.height;
    Vector2 next = normalized_;
    if (rangeX > 0) next.x -= delta.x / rangeX;
    if (rangeY > 0) next.y -= delta.y / rangeY;
    SetNormalizedPosition(next);
}

void ScrollRect::Apply() {
    if (!content || !viewport) return;
    const Rect v = viewport->ScreenRect();
    const Rect c = content->ScreenRect();
    const float rangeX = std::max(0.0f, c.width - v.width), rangeY = std::max(0.0f, c.height - v.height);
    // Moves the content so that the chosen part of it shows in the viewport.
    const float targetX = v.x - rangeX * normalized_.x;
    const float targetY = v.y - rangeY * normalized_.y;
    content->anchoredPosition.x += targetX - c.x;
    content->anchoredPosition.y += targetY - c.y;
}

}  // namespace airport::engine::ui
