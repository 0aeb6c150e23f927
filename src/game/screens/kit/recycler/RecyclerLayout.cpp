/*
 * Keeps one size per line and derives from it the start offsets, the total size, the visible
 * interval and each cell's rectangle. Data changes edit the sizes and mark two caches stale, the
 * starts and the total, which are rebuilt on the next read. Offsets grow from the content's start
 * edge whatever the direction; only the code that reads or writes rectangles turns them into
 * signed engine coordinates. A grid shares this model with several cells to a line, and needs its
 * cell size computed before cells are placed.
 */
#include "game/screens/kit/recycler/RecyclerLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "game/screens/kit/recycler/Adapter.h"
#include "game/screens/kit/recycler/ViewHolder.h"

namespace QuenbyRV {

using airport::engine::Vector2;
namespace ui = airport::engine::ui;

namespace {
float Along(Vector2 v, Axis axis) { return axis == Axis::Vertical ? v.y : v.x; }
void SetAlong(Vector2& v, Axis axis, float value) { (axis == Axis::Vertical ? v.y : v.x) = value; }
}  // namespace

void Layout::Awake() {
    _scrollRect = GetComponent<ui::ScrollRect>();
    if (_scrollRect) {
        _scrollRect->horizontal = _orientation == Axis::Horizontal;
        _scrollRect->vertical = _orientation == Axis::Vertical;
    }
    _adapter = GetComponent<Adapter>();
    // With no lines yet the total is the padding alone.
    _expandingSize = PaddingOn(ExpandingAxis());
}

float Layout::PaddingOn(Axis axis) const {
    return axis == Axis::Vertical ? _padding._top + _padding._bottom : _padding._left + _padding._right;
}

// The start is the edge the list grows away from, so a vertical list with direction Start begins
// with its bottom padding.
float Layout::StartPadding() const {
    if (_orientation == Axis::Vertical) return _expandingDirection == Direction::End ? _padding._top : _padding._bottom;
    return _expandingDirection == Direction::End ? _padding._left : _padding._right;
}

float Layout::ViewportSize(Axis axis) const {
    if (!_scrollRect) return 0;
    const ui::Rect v = _scrollRect->ViewRect();
    return axis == Axis::Vertical ? v.height : v.width;
}

// Each start is the previous one plus that line's size and the spacing. Start padding 10, sizes 50
// and 30 and spacing 5 give starts 10 and 65. The count is compared too, so lines added without
// setting the flag still cause a rebuild.
void Layout::RebuildStarts() {
    if (!_startsDirty && _starts.size() == _sizes.size()) return;
    _starts.resize(_sizes.size());
    float at = StartPadding();
    for (size_t i = 0; i < _sizes.size(); ++i) {
        _starts[i] = at;
        at += _sizes[i] + Spacing();
    }
    _startsDirty = false;
}

float Layout::TotalSize() {
    if (Dirty) {
        float sum = 0;
        for (float s : _sizes) sum += s;
        const int lines = static_cast<int>(_sizes.size());
        // Spacing lies only between lines, and the max keeps an empty list from subtracting one.
        // Sizes 50 and 30, spacing 5 and paddings 10 and 10 give 80 + 5 + 20 = 105.
        _expandingSize = sum + Spacing() * static_cast<float>(std::max(lines - 1, 0)) + PaddingOn(ExpandingAxis());
        Dirty = false;
    }
    return _expandingSize;
}

Span Layout::LineSpan(int line) {
    if (line < 0) line = 0;
    if (line >= static_cast<int>(_sizes.size())) {
        _sizes.resize(static_cast<size_t>(line) + 1, 0.0f);
        _startsDirty = true;
        Dirty = true;
    }
    RebuildStarts();
    const float start = _starts[static_cast<size_t>(line)];
    return {start, start + _sizes[static_cast<size_t>(line)]};
}

int Layout::GetAdapterPosition(float offset) {
    const int count = _adapter ? _adapter->Count() : 0;
    if (count <= 0 || _sizes.empty()) return NoPosition;
    RebuildStarts();
    const float spacing = Spacing();
    // The first line whose running sum (its end and the spacing after it) reaches the offset.
    int lo = 0, hi = static_cast<int>(_sizes.size()) - 1;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (_starts[static_cast<size_t>(mid)] + _sizes[static_cast<size_t>(mid)] + spacing >= offset) hi = mid;
        else lo = mid + 1;
    }
    // In a grid this is the first cell of the line. The limit matters when more lines are stored
    // than the adapter has items for.
    return std::min(FirstPositionOfLine(lo), count - 1);
}

float Layout::MeasureLine(int line) {
    const int count = _adapter ? _adapter->Count() : 0;
    if (line >= count || !_adapter) return 0;
    return Along(_adapter->GetItemSize(_adapter->GetItemViewType(line)), ExpandingAxis());
}

void Layout::MarkLineForRelayout(int line) {
    // The views are ordered by position, so the walk begins at the line's first laid-out cell and
    // stops at the next line.
    for (auto it = _views.lower_bound(FirstPositionOfLine(line)); it != _views.end() && LineOf(it->first) == line; ++it)
        it->second->MarkPositionInvalid();
}

// The line count and sizes come from the adapter, so its data must already have changed. Lines
// before the given one keep their sizes, and a difference of up to 0.1 keeps the stored value.
void Layout::RemeasureFrom(int line) {
    const int count = _adapter ? _adapter->Count() : 0;
    const int lines = LineCount(count);
    _sizes.resize(static_cast<size_t>(lines), 0.0f);
    for (int l = std::max(line, 0); l < lines; ++l) {
        const float measured = MeasureLine(l);
        float& stored = _sizes[static_cast<size_t>(l)];
        if (std::abs(measured - stored) > EpsilonSizeDifference) stored = measured;
    }
    _startsDirty = true;
    Dirty = true;
}

void Layout::UpdateSizeOnClear() {
    _sizes.clear();
    _starts.clear();
    _startsDirty = true;
    Dirty = true;
}

void Layout::UpdateSizeOnInsertion(int position, int count) {
    if (CellsPerLine() == 1) {
        std::vector<float> added;
        added.reserve(static_cast<size_t>(count));
        // The new items are measured through the adapter, which must already hold them at these
        // positions.
        for (int i = position; i < position + count; ++i) added.push_back(MeasureLine(i));
        position = std::clamp(position, 0, static_cast<int>(_sizes.size()));
        _sizes.insert(_sizes.begin() + position, added.begin(), added.end());
        _startsDirty = true;
        Dirty = true;
        return;
    }
    // In a grid an insertion shifts the later cells across lines, so no single size can be spliced
    // in and everything from the first touched line is measured again.
    MarkLineForRelayout(LineOf(position));
    RemeasureFrom(LineOf(position));
}

void Layout::UpdateSizeOnRemoval(int position, int count) {
    if (CellsPerLine() == 1) {
        const int from = std::clamp(position, 0, static_cast<int>(_sizes.size()));
        const int to = std::clamp(position + count, from, static_cast<int>(_sizes.size()));
        _sizes.erase(_sizes.begin() + from, _sizes.begin() + to);
        _startsDirty = true;
        Dirty = true;
        return;
    }
    MarkLineForRelayout(LineOf(position));
    RemeasureFrom(LineOf(position));
}

void Layout::UpdateSizeOnMoving(int fromPosition, int toPosition) {
    if (CellsPerLine() == 1) {
        const int n = static_cast<int>(_sizes.size());
        if (fromPosition < 0 || fromPosition >= n || toPosition < 0 || toPosition >= n) return;
        const float moved = _sizes[static_cast<size_t>(fromPosition)];
        _sizes.erase(_sizes.begin() + fromPosition);
        // The target is an index in the list after the removal. Moving 0 to 2 in a, b, c, d first
        // leaves b, c, d and then gives b, c, a, d.
        _sizes.insert(_sizes.begin() + toPosition, moved);
        _startsDirty = true;
        Dirty = true;
        return;
    }
    // Cells between the two positions shift as well, so measuring starts at the line of the lower
    // one.
    const int line = LineOf(std::min(fromPosition, toPosition));
    MarkLineForRelayout(line);
    RemeasureFrom(line);
}

bool Layout::UpdateSizeOnResize(int position, float size) {
    // The old total is read before any size is touched, since the result compares it with the new
    // one.
    const float before = TotalSize();
    const int line = LineOf(position);
    if (line < 0) return false;
    if (line >= static_cast<int>(_sizes.size())) _sizes.resize(static_cast<size_t>(line) + 1, 0.0f);
    float& stored = _sizes[static_cast<size_t>(line)];
    // A linear line takes the given size; a grid's line only grows to its tallest cell.
    const bool replace = CellsPerLine() == 1 ? std::abs(size - stored) > EpsilonSizeDifference : size - stored > EpsilonSizeDifference;
    if (!replace) return false;
    stored = size;
    _startsDirty = true;
    Dirty = true;
    return std::abs(TotalSize() - before) > 0.01f;
}

float Layout::ScrollOffset() const {
    if (!_scrollRect || !_scrollRect->content) return 0;
    const ui::Rect c = _scrollRect->content->ScreenRect(), v = _scrollRect->ViewRect();
    // Screen y grows upwards, so a list growing down is scrolled by how far the content's top is
    // above the viewport's: tops at 900 and 800 give 100. The other directions compare their own
    // start edges, and the result is negative when the content is pulled past its start.
    if (_orientation == Axis::Vertical) return _expandingDirection == Direction::End ? c.yMax() - v.yMax() : v.y - c.y;
    return _expandingDirection == Direction::End ? v.x - c.x : c.xMax() - v.xMax();
}

Span Layout::VisibleSpan() const {
    const float offset = ScrollOffset();
    return {offset, offset + ViewportSize(ExpandingAxis())};
}

Span Layout::ExtendedSpan() const {
    const Span visible = VisibleSpan();
    // The percentage is shared by both sides: a visible span of 0 to 400 at 0.25 grows by 50 each
    // way, to -50 and 450.
    const float grow = _extendedRecyclingZonePercentage * visible.Size() * 0.5f;
    return {visible.start - grow, visible.end + grow};
}

// Content smaller than the viewport gives 0, so MoveContentTo then keeps it at its start.
float Layout::ScrollableRange() { return std::max(0.0f, TotalSize() - ViewportSize(ExpandingAxis())); }

void Layout::DriveContent() {
    if (!_scrollRect || !_scrollRect->content) {
        airport::engine::Debug::LogError("[RecyclerView] The scroll view of " + gameObject()->Name() + " has no content rectangle.");
        return;
    }
    ui::RectTransform* content = _scrollRect->content;
    // Anchors and pivot sit on the start edge, so a new size extends the content away from it and
    // the start offsets stay valid. Across the list the anchors stretch, and a size delta of 0
    // there means exactly the parent's size.
    const bool end = _expandingDirection == Direction::End;
    if (_orientation == Axis::Vertical) {
        content->anchorMin = {0, end ? 1.0f : 0.0f};
        content->anchorMax = {1, end ? 1.0f : 0.0f};
        content->pivot = {0.5f, end ? 1.0f : 0.0f};
        content->sizeDelta = {0, TotalSize()};
    } else {
        content->anchorMin = {end ? 0.0f : 1.0f, 0};
        content->anchorMax = {end ? 0.0f : 1.0f, 1};
        content->pivot = {end ? 0.0f : 1.0f, 0.5f};
        content->sizeDelta = {TotalSize(), 0};
    }
}

void Layout::AdaptContainer(float sizeDelta) {
    // The content's size is refreshed even when the delta is zero; only the shift below is
    // skipped.
    DriveContent();
    if (!_scrollRect || !_scrollRect->content || sizeDelta == 0.0f) return;
    Vector2 position = _scrollRect->content->anchoredPosition;
    const bool end = _expandingDirection == Direction::End;
    // What lies before the anchor grew by the delta: the content moves the other way by as much.
    if (_orientation == Axis::Vertical) position.y += end ? sizeDelta : -sizeDelta;
    else position.x += end ? -sizeDelta : sizeDelta;
    _scrollRect->content->anchoredPosition = position;
}

void Layout::MoveContentTo(float offset) {
    if (!_scrollRect || !_scrollRect->content) return;
    offset = std::clamp(offset, 0.0f, ScrollableRange());
    Vector2 position = _scrollRect->content->anchoredPosition;
    const bool end = _expandingDirection == Direction::End;
    // Scrolling forward moves the content against the growth direction: up for a list growing
    // down, left for one growing right.
    if (_orientation == Axis::Vertical) position.y = end ? offset : -offset;
    else position.x = end ? -offset : offset;
    _scrollRect->SetContentPosition(position);
}

float Layout::GetMaximumSize(Axis axis) const { return ViewportSize(axis) - PaddingOn(axis); }

void Layout::InitViewHolderAfterRecycling(ViewHolder& holder, int adapterPosition) {
    if (holder._hasFixedSize) return;
    const int line = LineOf(adapterPosition);
    if (line < 0 || line >= static_cast<int>(_sizes.size())) return;
    ui::RectTransform* rt = holder.RectTransform();
    // A pooled cell may still have the size of the item it showed before, so it takes the stored
    // size of its new line. Cells with a fixed size return early and keep their own.
    SetAlong(rt->sizeDelta, ExpandingAxis(), _sizes[static_cast<size_t>(line)]);
}

void Layout::InitNewViewHolder(ViewHolder& holder) {
    ui::RectTransform* rt = holder.RectTransform();
    const bool end = _expandingDirection == Direction::End;
    // The anchor is the corner both offsets are measured from: the start edge along the list, and
    // the left or top edge across it. The centred pivot makes the anchored position the cell's
    // centre, as Place expects.
    Vector2 anchor{0, 1};
    if (_orientation == Axis::Vertical && !end) anchor = {0, 0};
    if (_orientation == Axis::Horizontal && !end) anchor = {1, 1};
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = {0.5f, 0.5f};
}

namespace {
// Sets a cell's centre from its offsets along the expanding and the fixed axis.
void Place(ui::RectTransform& rt, Axis orientation, Direction direction, float expandingCentre, float fixedCentre) {
    const bool end = direction == Direction::End;
    // Engine y points up, so offsets measured downwards are negated: the expanding one of a list
    // growing down, and the fixed one of a horizontal list, which counts from the top.
    if (orientation == Axis::Vertical) rt.anchoredPosition = {fixedCentre, end ? -expandingCentre : expandingCentre};
    else rt.anchoredPosition = {end ? expandingCentre : -expandingCentre, -fixedCentre};
}

// With a maximum of 100, Fit turns 120 into 100 and leaves 80, Expand gives 100 for both, and None
// changes neither.
float ControlledSize(ChildSizeControl control, float current, float maximum) {
    if (control == ChildSizeControl::Expand) return maximum;
    if (control == ChildSizeControl::Fit) return std::min(current, maximum);
    return current;
}
}  // namespace

void Layout::ComputeRectTransform(ViewHolder& holder) {
    ui::RectTransform* rt = holder.RectTransform();
    const Axis fixed = FixedAxis();
    // The size across the list is settled first, because the alignment below depends on it. The
    // size along the list is used as it is.
    SetAlong(rt->sizeDelta, fixed, ControlledSize(_childSizeControl, Along(rt->sizeDelta, fixed), GetMaximumSize(fixed)));
    const float ownExpanding = Along(rt->sizeDelta, ExpandingAxis());
    const float ownFixed = Along(rt->sizeDelta, fixed);
    const Span line = LineSpan(LineOf(holder.AdapterPosition()));
    Place(*rt, _orientation, _expandingDirection, line.start + ownExpanding * 0.5f,
          OffsetOnFixedAxis(holder.AdapterPosition(), ownFixed));
}

bool Layout::IsNextViewHidden(ViewHolder& holder, int direction) {
    const Span line = LineSpan(LineOf(holder.AdapterPosition()));
    // The next line is taken to be as large as this one, and its centre is tested. A line from 100
    // to 150 with spacing 5 puts the next centre at 125 + 55 = 180, which is hidden if the zone
    // ends at 175.
    const float next = (line.start + line.end) * 0.5f + static_cast<float>(direction) * (line.Size() + Spacing());
    const Span zone = ExtendedSpan();
    return next < zone.start || next > zone.end;
}

void Layout::OnContainerSizeChanged() {
    for (auto& [position, holder] : _views) ComputeRectTransform(*holder);
}

float LinearLayout::OffsetOnFixedAxis(int /*position*/, float cellSize) const {
    const Axis fixed = FixedAxis();
    const float startPadding = fixed == Axis::Horizontal ? _padding._left : _padding._top;
    const float available = ViewportSize(fixed) - PaddingOn(fixed);
    const float at = _childAlignmentOnFixedAxis == LayoutAnchor::Start ? 0.0f : _childAlignmentOnFixedAxis == LayoutAnchor::Center ? 0.5f : 1.0f;
    // The start edge, centre or end edge of the cell lies at that fraction of the room.
    return startPadding + available * at + cellSize * (0.5f - at);
}

void GridLayout::Awake() {
    if (_cellCountOnFixedAxis < 1) {
        airport::engine::Debug::LogError("[GridLayout] " + gameObject()->Name() + " has " + std::to_string(_cellCountOnFixedAxis) +
                                         " cells on its fixed axis; it lays out one.");
    }
    Layout::Awake();
}

float GridLayout::Spacing() const { return _orientation == Axis::Vertical ? _spacing.y : _spacing.x; }
float GridLayout::SpacingOnFixedAxis() const { return _orientation == Axis::Vertical ? _spacing.x : _spacing.y; }

void GridLayout::ComputeCellSize() {
    const int cells = Cells();
    // A viewport of 340 with 3 cells, spacing 10 and paddings 10 and 10 gives (340 - 20 - 20) / 3
    // = 100. Cell placement reads the stored result, so this has to run again whenever the
    // viewport, padding, spacing or cell count changes.
    _sizeOnFixedAxis = (ViewportSize(FixedAxis()) - SpacingOnFixedAxis() * static_cast<float>(cells - 1) - PaddingOn(FixedAxis())) /
                       static_cast<float>(cells);
}

float GridLayout::MeasureLine(int line) {
    const int count = _adapter ? _adapter->Count() : 0;
    float size = 0;
    // The tallest template sets the line's size. The limit by count covers a last line that is
    // only partly filled, and without an adapter it is 0, so the pointer is not used.
    for (int p = FirstPositionOfLine(line); p < std::min(count, FirstPositionOfLine(line + 1)); ++p)
        size = std::max(size, Along(_adapter->GetItemSize(_adapter->GetItemViewType(p)), ExpandingAxis()));
    return size;
}

float GridLayout::OffsetOnFixedAxis(int position, float /*cellSize*/) const {
    const float startPadding = FixedAxis() == Axis::Horizontal ? _padding._left : _padding._top;
    // Unlike the linear layout this returns the slot's start edge, not the cell's centre. With 3
    // cells of 100 and spacing 10, position 5 is in column 2 and starts at 220 plus the padding.
    return startPadding + (_sizeOnFixedAxis + SpacingOnFixedAxis()) * static_cast<float>(position % Cells());
}

void GridLayout::ComputeRectTransform(ViewHolder& holder) {
    ui::RectTransform* rt = holder.RectTransform();
    const Axis fixed = FixedAxis(), expanding = ExpandingAxis();
    SetAlong(rt->sizeDelta, fixed, ControlledSize(_childSizeControl, Along(rt->sizeDelta, fixed), _sizeOnFixedAxis));
    const float ownFixed = Along(rt->sizeDelta, fixed), ownExpanding = Along(rt->sizeDelta, expanding);
    const int position = holder.AdapterPosition();
    const Span line = LineSpan(LineOf(position));
    // The anchor's column (left, centre, right) and row (upper, middle, lower) as fractions.
    const int anchor = static_cast<int>(_childAlignment);
    // The anchors are numbered row by row, three to a row: LowerCenter is 7, so the column is 7 %
    // 3 = 1, or 0.5, and the row 7 / 3 = 2, or 1.
    const float column = static_cast<float>(anchor % 3) * 0.5f, row = static_cast<float>(anchor / 3) * 0.5f;
    const bool end = _expandingDirection == Direction::End;
    float fixedFraction, expandingFraction;
    if (_orientation == Axis::Vertical) {
        fixedFraction = column;
        // Offsets of a list growing upwards count from the bottom, so the row is mirrored to keep
        // an upper anchor at the top of the line.
        expandingFraction = end ? row : 1.0f - row;
    } else {
        fixedFraction = row;
        expandingFraction = end ? column : 1.0f - column;
    }
    const float slotStart = OffsetOnFixedAxis(position, ownFixed);
    // The free room in the slot is shared out by the fraction: a cell of 60 in a slot of 100 at
    // 0.5 starts 20 in and has its centre at 50.
    const float fixedCentre = slotStart + (_sizeOnFixedAxis - ownFixed) * fixedFraction + ownFixed * 0.5f;
    const float expandingCentre = line.start + (line.Size() - ownExpanding) * expandingFraction + ownExpanding * 0.5f;
    Place(*rt, _orientation, _expandingDirection, expandingCentre, fixedCentre);
}

bool GridLayout::IsNextViewHidden(ViewHolder& holder, int direction) {
    const int column = holder.AdapterPosition() % Cells();
    // Inside a line the fill always goes on; the line's last (or first) cell decides.
    if (direction > 0 && column != Cells() - 1) return false;
    if (direction < 0 && column != 0) return false;
    // With 3 cells to a line, going forward from positions 3 and 4 continues, and only 5 reaches
    // this test of the next line.
    return Layout::IsNextViewHidden(holder, direction);
}

void GridLayout::OnContainerSizeChanged() {
    // The cell size has to be renewed before the base places the cells, or they would be laid out
    // with the old viewport's columns.
    ComputeCellSize();
    Layout::OnContainerSizeChanged();
}

}  // namespace QuenbyRV
