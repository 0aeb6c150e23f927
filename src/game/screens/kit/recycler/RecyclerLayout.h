#pragma once
// Where a recycled list puts its cells. The list expands along one axis (vertical lists downwards
// from the top with direction End, upwards from the bottom with Start; horizontal ones rightwards
// from the left with End, leftwards from the right with Start). Positions along that axis are
// offsets from the content's start edge; each line (a cell of a linear list, a row of a grid)
// keeps one size, and the start offset of every line is cached until the sizes change, so finding
// the line at an offset is a binary search whatever the list's length.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace airport::engine::ui {
class ScrollRect;
}

namespace QuenbyRV {

class Adapter;
class ViewHolder;

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Direction { Start = 0, End = 1 };
enum class ChildSizeControl { None = 0, Fit = 1, Expand = 2 };
enum class LayoutAnchor { Start = 0, Center = 1, End = 2 };
enum class GridAnchor { UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct Padding {
    float _left = 0, _right = 0, _top = 0, _bottom = 0;
};

// An interval along the expanding axis, from the content's start edge.
struct Span {
    float start = 0, end = 0;
    float Size() const { return end - start; }
};

class Layout : public airport::engine::MonoBehaviour {
public:
    static constexpr float EpsilonSizeDifference = 0.1f;

    float _extendedRecyclingZonePercentage = 0.25f;
    Padding _padding;
    Axis _orientation = Axis::Vertical;
    Direction _expandingDirection = Direction::End;
    ChildSizeControl _childSizeControl = ChildSizeControl::None;

    void Awake() override;
    Axis ExpandingAxis() const { return _orientation; }
    Axis FixedAxis() const { return _orientation == Axis::Vertical ? Axis::Horizontal : Axis::Vertical; }
    Adapter* GetAdapter() const { return _adapter; }
    airport::engine::ui::ScrollRect* Scroller() const { return _scrollRect; }

    // The laid-out cells by adapter position.
    std::map<int, ViewHolder*>& Views() { return _views; }

    // Sizes: one per line, the total cached until Dirty.
    bool Dirty = true;
    float TotalSize();
    const std::vector<float>& SizesOnExpandingAxis() const { return _sizes; }
    virtual float Spacing() const = 0;
    virtual float SpacingOnFixedAxis() const { return 0; }
    // The line of a position and the lines a count of items fills.
    virtual int LineOf(int position) const { return position; }
    int LineCount(int itemCount) const { return itemCount <= 0 ? 0 : LineOf(itemCount - 1) + 1; }
    virtual int FirstPositionOfLine(int line) const { return line; }
    virtual int CellsPerLine() const { return 1; }
    Span LineSpan(int line);
    // The position anchoring an offset along the expanding axis: the first line whose end reaches
    // it (the last line when none does).
    int GetAdapterPosition(float offset);

    // Model updates of the data changes (sizes of the lines, laid-out cells marked for re-layout).
    void UpdateSizeOnClear();
    void UpdateSizeOnInsertion(int position, int count);
    void UpdateSizeOnRemoval(int position, int count);
    void UpdateSizeOnMoving(int fromPosition, int toPosition);
    // A cell's own size changed; true when the total moved by more than 0.01.
    bool UpdateSizeOnResize(int position, float size);

    // The viewport's size along an axis and the padding on it.
    float ViewportSize(Axis axis) const;
    float PaddingOn(Axis axis) const;
    float StartPadding() const;
    // How far the viewport's start edge is from the content's, along the expanding axis.
    float ScrollOffset() const;
    // The visible interval along the expanding axis, and the same grown by the extended zone.
    Span VisibleSpan() const;
    Span ExtendedSpan() const;
    // The content's anchors, pivot and size along the expanding axis.
    void DriveContent();
    // Moves the content along the expanding axis by a size change, so what shows does not move.
    void AdaptContainer(float sizeDelta);
    // Puts the content at an offset from its start (limited to the scrollable range).
    void MoveContentTo(float offset);
    float ScrollableRange();

    // The cell's rectangle for its position.
    virtual void ComputeRectTransform(ViewHolder& holder);
    // A cell taken from the pool (its expanding size follows the stored line unless fixed) or a
    // new one (its rectangle's anchors and pivot).
    void InitViewHolderAfterRecycling(ViewHolder& holder, int adapterPosition);
    void InitNewViewHolder(ViewHolder& holder);
    // Whether the next cell in the direction (+1, -1) from this one would be out of the extended
    // visible zone.
    virtual bool IsNextViewHidden(ViewHolder& holder, int direction);
    // The viewport changed size: every laid-out cell is placed again.
    virtual void OnContainerSizeChanged();
    float GetMaximumSize(Axis axis) const;

protected:
    // The size a line takes from the template sizes of its cells (or given sizes).
    virtual float MeasureLine(int line);
    virtual float OffsetOnFixedAxis(int position, float cellSize) const = 0;
    void MarkLineForRelayout(int line);
    void RemeasureFrom(int line);
    void RebuildStarts();

    std::vector<float> _sizes;
    std::vector<float> _starts;  // each line's start offset, valid while !_startsDirty
    bool _startsDirty = true;
    float _expandingSize = 0;
    std::map<int, ViewHolder*> _views;
    Adapter* _adapter = nullptr;
    airport::engine::ui::ScrollRect* _scrollRect = nullptr;
};

class FlexibleLayout : public Layout {};

class LinearLayout : public FlexibleLayout {
public:
    LayoutAnchor _childAlignmentOnFixedAxis = LayoutAnchor::Start;
    float _spacing = 0;
    float Spacing() const override { return _spacing; }
    std::string TypeName() const override { return "LinearLayout"; }

protected:
    float OffsetOnFixedAxis(int position, float cellSize) const override;
};

class GridLayout : public FlexibleLayout {
public:
    int _cellCountOnFixedAxis = 1;
    airport::engine::Vector2 _spacing{0, 0};  // x between columns, y between rows
    GridAnchor _childAlignment = GridAnchor::UpperLeft;

    void Awake() override;
    float Spacing() const override;
    float SpacingOnFixedAxis() const override;
    int LineOf(int position) const override { return position / Cells(); }
    int FirstPositionOfLine(int line) const override { return line * Cells(); }
    int CellsPerLine() const override { return Cells(); }
    // The cell size on the fixed axis from the viewport.
    float SizeOnFixedAxis() const { return _sizeOnFixedAxis; }
    void ComputeCellSize();
    void ComputeRectTransform(ViewHolder& holder) override;
    bool IsNextViewHidden(ViewHolder& holder, int direction) override;
    void OnContainerSizeChanged() override;
    std::string TypeName() const override { return "GridLayout"; }

protected:
    float MeasureLine(int line) override;
    float OffsetOnFixedAxis(int position, float cellSize) const override;

private:
    // At least one: fewer is reported once and taken as one.
    int Cells() const { return _cellCountOnFixedAxis < 1 ? 1 : _cellCountOnFixedAxis; }
    float _sizeOnFixedAxis = 0;
};

}  // namespace QuenbyRV
