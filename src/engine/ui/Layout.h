#pragma once
// Layout: groups that stack their active children in a row or a column, a fitter that sizes a
// rectangle to its content, and a scroll view over a content rectangle. Layout runs when asked
// (SetLayout / the utilities' refresh), as the engine's immediate rebuild does.
#include "engine/Behaviour.h"
#include "engine/Vector2.h"
#include "engine/ui/UIEvent.h"

namespace airport::engine::ui {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
};

class HorizontalOrVerticalLayoutGroup : public Behaviour {
public:
    RectOffset padding;
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

    // Places the active children one after another from the top (vertical) or the left
    // (horizontal), each keeping its size, and records the size they need.
    void CalculateLayoutInputHorizontal();
    void CalculateLayoutInputVertical();
    void SetLayoutHorizontal();
    void SetLayoutVertical();
    // The size the children need along each axis, as last calculated.
    Vector2 PreferredSize() const { return preferred_; }
    int LayoutPasses() const { return passes_; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    void Calculate();
    void Place();
    bool vertical_;
    Vector2 preferred_{0, 0};
    int passes_ = 0;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    std::string TypeName() const override { return "VerticalLayoutGroup"; }
};
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    std::string TypeName() const override { return "HorizontalLayoutGroup"; }
};

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

// Sizes its rectangle to the layout group on the same object (its preferred size).
class ContentSizeFitter : public Behaviour {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayoutHorizontal();
    void SetLayoutVertical();
    std::string TypeName() const override { return "ContentSizeFitter"; }
};

// A scroll view: the content moves inside the viewport. The normalised position is (0, 0) at the
// bottom-left and (1, 1) at the top-right of the scrollable range.
class ScrollRect : public Behaviour {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    UIEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return normalized_; }
    void SetNormalizedPosition(Vector2 value);
    float verticalNormalizedPosition() const { return normalized_.y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalized_.x, y}); }
    float horizontalNormalizedPosition() const { return normalized_.x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalized_.y}); }
    // A drag by the delta in screen pixels (the event system's drag on the view).
    void Scroll(Vector2 delta);
    std::string TypeName() const override { return "ScrollRect"; }

private:
    void Apply();
    Vector2 normalized_{0, 1};
};

}  // namespace airport::engine::ui
