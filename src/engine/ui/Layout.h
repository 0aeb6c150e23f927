#pragma once
// Layout: groups that stack their active children in a row or a column, a fitter that sizes a
// rectangle to its content, and a scroll view over a content rectangle. Layout runs when asked
// (SetLayout / the utilities' refresh), as the engine's immediate rebuild does.
#include "engine/Behaviour.h"
#include "engine/MonoBehaviour.h"
#include "engine/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace airport::engine::ui {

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

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

struct PointerEventData;

// A scroll view: the content rectangle moves inside the viewport (its own rectangle when none is
// set). The normalised position is (0, 0) at the bottom-left and (1, 1) at the top-right of the
// scrollable range; the content's anchored position is the source of truth, so code that moves the
// content directly is followed (onValueChanged runs in the late update that sees the move).
// A drag moves the content by the pointer's delta and records a velocity; released, the content
// glides on with that velocity, decelerating (inertia), and springs back inside the range
// (Elastic), stops at its edge (Clamped) or goes anywhere (Unrestricted). Clipping what lies
// outside the viewport is a RectMask2D on the viewport, as in the engine.
class ScrollRect : public MonoBehaviour {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds the spring back takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of the velocity left after one second
    UIEvent<Vector2> onValueChanged;
    UIEvent<const PointerEventData&> onBeginDrag;
    UIEvent<const PointerEventData&> onEndDrag;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }

    // The content's anchored position; setting it moves the content (kept in range when Clamped)
    // and notifies when it changed.
    Vector2 ContentPosition() const;
    void SetContentPosition(Vector2 position);
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 value) { velocity_ = value; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool IsDragging() const { return dragging_; }
    // The viewport's rectangle on the screen.
    Rect ViewRect() const;

    // The event system's drag on the view: begin, each move by the delta in screen pixels, end.
    void BeginDrag(const PointerEventData& data);
    void Scroll(Vector2 delta);
    void EndDrag(const PointerEventData& data);

    // Runs the glide and the spring back, then reports a position that changed since last frame.
    void LateUpdate() override;
    std::string TypeName() const override { return "ScrollRect"; }

private:
    // What must be added to the content's position to bring it inside the range.
    Vector2 OutOfRange(Vector2 position) const;
    void Notify();
    bool dragging_ = false;
    Vector2 velocity_{0, 0};
    Vector2 lastNormalized_{0, 1};
    Vector2 lastPosition_{0, 0};
    bool known_ = false;
};

// Clips what is drawn below its rectangle to it (the engine's rectangular mask).
class RectMask2D : public Behaviour {
public:
    std::string TypeName() const override { return "RectMask2D"; }
};

}  // namespace airport::engine::ui
