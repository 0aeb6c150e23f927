/*
 * Shows a long list through a small set of cells that move between the layout's position map and a
 * pool of idle ones. Awake wires the adapter, layout and drag watchers, and StartRoutine opens the
 * list; until then LateUpdate does nothing. Data changes and larger scrolls mark the views dirty,
 * and the next LateUpdate runs UpdateViews, which finds the anchor position, fills cells outward
 * from it and sends those outside the recycling zone back to the pool. Rebuilds, drag ends and
 * programmatic scrolls also check whether an extremity is near enough to call its pagination
 * callback.
 */
#include "game/screens/kit/recycler/RecyclerView.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "game/screens/kit/recycler/RectLayoutSizeWatcher.h"
#include "game/screens/kit/recycler/ViewHolder.h"
#include "rx/CompositeDisposable.h"

namespace QuenbyRV {

namespace engine = airport::engine;
namespace ui = airport::engine::ui;

// ---- Pool ----

ViewHolder* Pool::Take(uint32_t viewType) {
    auto found = _cells.find(viewType);
    if (found == _cells.end() || found->second.empty()) return nullptr;
    ViewHolder* holder = found->second.back();
    found->second.pop_back();
    return holder;
}

// The caller must already have taken the cell out of the layout's map and the visibility
// dictionary, as Recycle and Detach do, because the next Take may hand it out for another
// position.
void Pool::Give(ViewHolder& holder) {
    holder.gameObject()->SetActive(false);
    std::vector<ViewHolder*>& idle = _cells[holder.ViewType()];
    Adapter* adapter = _list.GetAdapter();
    // With a pool size of 3, a cell that arrives when 3 are idle is still kept, making 4, and one
    // that arrives when 4 are idle is destroyed. The adapter hears OnViewDetached for a destroyed
    // cell and OnViewRecycled for a kept one.
    if (static_cast<int>(idle.size()) > _list._poolSizeByViewType) {
        if (adapter) adapter->OnViewDetached(holder);
        ++_list._cellsDestroyed;
        holder.Destroy();
        return;
    }
    // The adapter is told before the reset, so that it sees the cell as it was last shown.
    if (adapter) adapter->OnViewRecycled(holder);
    holder.ResetInternal();
    idle.push_back(&holder);
}

int Pool::IdleCount(uint32_t viewType) const {
    auto found = _cells.find(viewType);
    return found == _cells.end() ? 0 : static_cast<int>(found->second.size());
}

// Forgets the idle cells without destroying them, so _cellsDestroyed does not change.
void Pool::Clear() { _cells.clear(); }

// ---- DragWatcher ----

void DragWatcher::RegisterCallback(const void* id, Callback onDrag) {
    for (const auto& [known, callback] : _callbacks)
        if (known == id) return;
    _callbacks.emplace_back(id, std::move(onDrag));
}

bool DragWatcher::UnregisterCallback(const void* id) {
    return std::erase_if(_callbacks, [id](const auto& entry) { return entry.first == id; }) > 0;
}

void DragWatcher::OnBeginDrag() {
    // The flag is set before the callbacks run because RecyclerView::OnChildrenDrag ignores the
    // bool it is given and asks the watchers' flags instead.
    IsDragging = true;
    // Iterating over a copy lets a callback register or unregister during the dispatch without
    // invalidating the iterators. A callback removed midway is still called this time.
    const auto callbacks = _callbacks;
    for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it) it->second(true);
}

void DragWatcher::OnEndDrag() {
    IsDragging = false;
    const auto callbacks = _callbacks;
    for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it) it->second(false);
}

void DragWatcher::Start() {
    // The engine's drag events of the scroll view on this object.
    if (auto* scroll = GetComponent<ui::ScrollRect>()) {
        _beginId = scroll->onBeginDrag.AddListener([this](const ui::PointerEventData&) { OnBeginDrag(); });
        _endId = scroll->onEndDrag.AddListener([this](const ui::PointerEventData&) { OnEndDrag(); });
    }
}

// The scroll view may be destroyed before this watcher, hence the IsAlive test before its events
// are touched.
void DragWatcher::OnDestroy() {
    if (auto* scroll = GetComponent<ui::ScrollRect>(); scroll && engine::IsAlive(scroll)) {
        scroll->onBeginDrag.RemoveListener(_beginId);
        scroll->onEndDrag.RemoveListener(_endId);
    }
}

// ---- Pagination ----

float ScrollReachingExtremityEvent::DistanceInViewports() const {
    Layout* layout = _list.GetLayout();
    if (!layout) return 0;
    const float viewport = layout->ViewportSize(layout->ExpandingAxis());
    if (viewport <= 0) return 0;
    const float fraction = _list.ScrollFraction();
    return (_end ? 1.0f - fraction : fraction) * (layout->TotalSize() / viewport);
}

void ScrollReachingExtremityEvent::CheckForTriggerReached() {
    if (!_isPlugOnDrag || _mute || _busy || !_callback) return;
    if (DistanceInViewports() >= _threshold) return;
    // The callback may replace or clear _callback while it runs, so a copy is called.
    const auto callback = _callback;
    // Both extremities become busy before the call, so a check made from inside the callback
    // cannot fire again, and one load at a time runs for the whole list. They stay busy until
    // SetNotBusy, which the end of a drag and the programmatic scrolls call.
    _list.Pagination().ScrollReachingBeginning.SetBusy(true);
    _list.Pagination().ScrollReachingEnd.SetBusy(true);
    callback();
}

// Setting a callback also arms the event and checks at once, so it can fire inside this call when
// the list already lies near that extremity. An empty function only replaces the old one and
// leaves the arming as it was.
void ScrollReachingExtremityEvent::SetCallback(std::function<void()> callback) {
    _callback = std::move(callback);
    if (!_callback) return;
    PlugOnDrag();
    CheckForTriggerReached();
}

void ScrollReachingExtremityEvent::ClearCallback() {
    _callback = nullptr;
    UnplugOnDrag();
}

void ScrollReachingExtremity::SetThresholdInViewportUnit(float threshold) {
    _thresholdInViewportUnit = threshold;
    ScrollReachingBeginning.SetThreshold(threshold);
    ScrollReachingEnd.SetThreshold(threshold);
}
void ScrollReachingExtremity::Mute() {
    ScrollReachingBeginning.Mute();
    ScrollReachingEnd.Mute();
}
void ScrollReachingExtremity::Unmute() {
    ScrollReachingBeginning.Unmute();
    ScrollReachingEnd.Unmute();
}
// The beginning is checked first. If it fires, it marks the end busy too, so the end does not fire
// in the same pass unless the callback lifted the busy flags.
void ScrollReachingExtremity::CheckForTriggerReached() {
    ScrollReachingBeginning.CheckForTriggerReached();
    ScrollReachingEnd.CheckForTriggerReached();
}
void ScrollReachingExtremity::SetNotBusy() {
    ScrollReachingBeginning.SetBusy(false);
    ScrollReachingEnd.SetBusy(false);
}

// ---- RecyclerView ----

RecyclerView::RecyclerView() : _pagination(std::make_unique<ScrollReachingExtremity>(*this)), _pool(*this) {}
RecyclerView::~RecyclerView() = default;

void RecyclerView::Awake() {
    _adapter = GetComponent<Adapter>();
    // An adapter on the same object is required. Without one the object is switched off, and Start
    // and OnDestroy allow for the null pointer.
    if (!_adapter) {
        engine::Debug::LogError(std::string(kNoAdapterMessage) + gameObject()->Name() +
                                "). The RecyclerView need an Adapter in order to work.");
        gameObject()->SetActive(false);
        return;
    }
    _adapter->SetDataObservable(this);
    _layout = GetComponent<Layout>();
    _rectTransformSizeWatcher = GetComponent<RectLayoutSizeWatcher>();
    _scrollRect = GetComponent<ui::ScrollRect>();
    if (_scrollRect) {
        _scrollWatchers = gameObject()->GetComponentsInChildren<DragWatcher>(true);
        // Children may bring their own watchers; if there are none, one is added to this object so
        // that drags of the scroll view itself are still noticed.
        if (_scrollWatchers.empty()) _scrollWatchers.push_back(gameObject()->AddComponent<DragWatcher>());
        for (DragWatcher* watcher : _scrollWatchers) watcher->RegisterCallback(this, [this](bool dragging) { OnChildrenDrag(dragging); });
        _scrollListenerId = _scrollRect->onValueChanged.AddListener([this](engine::Vector2) { OnScrollValueChanged(); });
    }
    _pagination->SetThresholdInViewportUnit(1.5f);
}

void RecyclerView::Start() {
    if (!_adapter) return;
    StartCoroutine(StartRoutine());
}

void RecyclerView::OnEnable() {
    if (_started) SetViewsDirty();
}

void RecyclerView::OnDestroy() {
    if (_adapter && engine::IsAlive(_adapter)) _adapter->SetDataObservable(nullptr);
    if (_scrollRect && engine::IsAlive(_scrollRect)) _scrollRect->onValueChanged.RemoveListener(_scrollListenerId);
}

engine::Routine RecyclerView::StartRoutine() {
    // The wait lets the first frame finish before sizes are read. The layout is looked up again
    // afterwards because it may have been added since Awake.
    co_yield engine::WaitForEndOfFrame{};
    if (!_layout) _layout = GetComponent<Layout>();
    if (!_layout || !_scrollRect) {
        engine::Debug::LogError("[RecyclerView] " + gameObject()->Name() + " needs a Layout and a ScrollRect on its object.");
        co_return;
    }
    _layout->MoveContentTo(0);
    SetContainerSize();
    _layout->OnContainerSizeChanged();
    if (_autoResizeContainer && _rectTransformSizeWatcher) _rectTransformSizeWatcher->Initialize(*_layout, *this);
    // Set before the adapter is notified, since the Notify methods mark the views dirty only on a
    // started list.
    _started = true;
    _viewsDirty = true;
    _adapter->NotifyDataSetChanged();
}

void RecyclerView::LateUpdate() {
    if (_started && _viewsDirty && _layout) UpdateViews();
}

void RecyclerView::SetContainerSize() {
    if (_layout) _layout->DriveContent();
}

// A list with nothing to scroll reports 0, and the clamp hides any offset beyond the ends, such as
// an elastic overscroll.
float RecyclerView::ScrollFraction() const {
    if (!_layout) return 0;
    const float range = _layout->ScrollableRange();
    if (range <= 0) return 0;
    return std::clamp(_layout->ScrollOffset() / range, 0.0f, 1.0f);
}

// The anchor is the adapter position found at the current scroll offset. The offset is clamped
// first, so that an overscrolled list still yields a position inside the content.
int RecyclerView::ComputeAnchor() {
    const float offset = std::clamp(_layout->ScrollOffset(), 0.0f, _layout->ScrollableRange());
    return _layout->GetAdapterPosition(offset);
}

// Rebuilds the shown cells in a fixed order: size the content, find the anchor, fill both ways,
// number the cells, recycle, then run the waiting calls. Filling comes before recycling so that
// cells still in use keep their place; the cells that leave serve later fills.
void RecyclerView::UpdateViews() {
    SetContainerSize();
    // No anchor means the list was emptied or reloaded, so it restarts from the top.
    if (_adapterPositionForCurrentScroll == NoPosition) _layout->MoveContentTo(0);
    // While this is set, OnScrollValueChanged ignores the scroll events that the update itself may
    // cause.
    _updating = true;
    std::vector<std::function<void()>> calls;
    // Swapping the queue out means that a call added during this update waits for the next one,
    // and the loop below never walks a vector that is growing.
    calls.swap(_postUpdateViewCalls);
    const int count = _adapter->Count();
    _adapterPositionForCurrentScroll = count > 0 ? ComputeAnchor() : NoPosition;
    if (_adapterPositionForCurrentScroll != NoPosition) {
        // Both passes start at the anchor. The first one places its cell, and the second finds
        // that cell in the map and goes on in the other direction.
        Fill(_adapterPositionForCurrentScroll, -1);
        Fill(_adapterPositionForCurrentScroll, +1);
    }
    int index = 0;
    for (auto& [position, holder] : _layout->Views()) holder->LayoutPosition = index++;
    SetContainerSize();
    Recycle();
    // Cleared before the waiting calls and the pagination callback run, so a change made by them
    // marks the views dirty again and is handled in a later LateUpdate.
    _viewsDirty = false;
    _normalizedScrollPosition = ScrollFraction();
    for (auto& call : calls) call();
    _pagination->CheckForTriggerReached();
    _updating = false;
}

// Walks from a position in steps of -1 or +1 until the data ends or the layout says the next cell
// would be hidden. Cells already in the map are kept and rebound only when their data was marked
// invalid.
void RecyclerView::Fill(int from, int step) {
    const int count = _adapter->Count();
    auto& views = _layout->Views();
    for (int position = from; position >= 0 && position < count; position += step) {
        ViewHolder* holder = nullptr;
        if (auto found = views.find(position); found != views.end()) holder = found->second;
        if (holder && holder->ViewType() != _adapter->GetItemViewType(position)) {
            // Its item changed type: replaced by a cell of the new type.
            views.erase(position);
            _viewHolderVisibility.Remove(holder);
            // The old cell waits in _viewsToRecycle until Recycle. It has left the map already, so
            // the scan there cannot queue it a second time.
            _viewsToRecycle.push_back(holder);
            holder = nullptr;
        }
        if (!holder) {
            bool created = false;
            holder = GetViewHolder(position, created);
            // Position first, then Attach, then binding: Attach computes the rect from the adapter
            // position, and the adapter binds a cell that is already placed.
            holder->SetAdapterPosition(position);
            views[position] = holder;
            Attach(*holder);
            BindViewHolder(*holder, position);
            if (created) _adapter->OnViewAttached(*holder);
        } else {
            Attach(*holder);
            if (!holder->IsDataValid) BindViewHolder(*holder, position);
        }
        if (_layout->IsNextViewHidden(*holder, step)) break;
    }
}

ViewHolder* RecyclerView::GetViewHolder(int position, bool& created) {
    const uint32_t type = _adapter->GetItemViewType(position);
    // A pooled cell was deactivated by Give, so it is prepared by the layout first and only then
    // shown again.
    if (ViewHolder* pooled = _pool.Take(type)) {
        _layout->InitViewHolderAfterRecycling(*pooled, position);
        pooled->gameObject()->SetActive(true);
        created = false;
        return pooled;
    }
    ViewHolder* holder = _adapter->OnCreateViewHolder(_scrollRect->content->transform(), type);
    holder->SetRecyclerView(this);
    _layout->InitNewViewHolder(*holder);
    ++_cellsCreated;
    created = true;
    return holder;
}

void RecyclerView::Attach(ViewHolder& holder) {
    // The rect is computed only for a cell whose position changed since it was last placed, so
    // cells that stay put cost little on each rebuild.
    if (holder.AdapterPosition() == NoPosition || holder.AdapterPosition() != holder.OldAdapterPosition) {
        _layout->ComputeRectTransform(holder);
        holder.MarkPositionValid();
    }
    const Span line = _layout->LineSpan(_layout->LineOf(holder.AdapterPosition()));
    const Span visible = _layout->VisibleSpan();
    // Only a line wholly inside the visible span counts. With a visible span of 100 to 600, a line
    // from 550 to 650 is recorded as false.
    const bool fully = line.start >= visible.start && line.end <= visible.end;
    bool known = false;
    // Writing only new or changed values keeps subscribers of ViewHolderVisibilityChange from
    // hearing the same state at every rebuild.
    if (!_viewHolderVisibility.TryGetValue(&holder, known) || known != fully) _viewHolderVisibility.Set(&holder, fully);
}

void RecyclerView::BindViewHolder(ViewHolder& holder, int position) {
    // The stable id is set before the bind call so that the adapter can already rely on it there.
    if (_adapter->HasStableIds()) holder.StableId = _adapter->GetStableId(_adapter->GetItemAt(position));
    _adapter->OnBindViewHolder(holder, position);
}

// Runs after both fills. Leaving cells are collected first and released in a second loop, because
// erasing from the map during the scan would break its iterators.
void RecyclerView::Recycle() {
    auto& views = _layout->Views();
    const Span zone = _layout->ExtendedSpan();
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        ViewHolder* holder = it->second;
        // A cell whose position is still not valid after the fills goes too, wherever its line
        // lies.
        bool out = holder->AdapterPosition() == NoPosition || !holder->IsPositionValid();
        if (!out) {
            const Span line = _layout->LineSpan(_layout->LineOf(holder->AdapterPosition()));
            // Touching the zone's edge is not enough to stay: with a zone ending at 1000, a line
            // starting at 1000 is out, and one starting at 999 stays.
            out = !(line.end > zone.start && line.start < zone.end);
        }
        if (out) _viewsToRecycle.push_back(holder);
    }
    for (ViewHolder* holder : _viewsToRecycle) {
        // The identity test matters after a type change, when a new cell may already stand at the
        // old cell's position and must not be erased.
        if (auto found = views.find(holder->AdapterPosition()); found != views.end() && found->second == holder) views.erase(found);
        _viewHolderVisibility.Remove(holder);
        _pool.Give(*holder);
    }
    _viewsToRecycle.clear();
}

// Removes one cell at once, outside a rebuild. The lookup uses the cell's own adapter position, so
// it must come before Give resets the cell.
void RecyclerView::Detach(ViewHolder& holder) {
    auto& views = _layout->Views();
    if (auto found = views.find(holder.AdapterPosition()); found != views.end() && found->second == &holder) views.erase(found);
    _viewHolderVisibility.Remove(&holder);
    _pool.Give(holder);
}

void RecyclerView::SetViewsDirty() { _viewsDirty = true; }

void RecyclerView::OnScrollValueChanged() {
    if (_updating || !_layout) return;
    const float total = _layout->TotalSize();
    if (total <= 0) return;
    const float fraction = ScrollFraction();
    // The step needed for a rebuild shrinks as the list grows. With a viewport of 1000, a total of
    // 10000 and a zone percentage of 0.2, it is 0.1 * 0.2 * 0.5 = 0.01 of the scroll range.
    const float threshold = (_layout->ViewportSize(_layout->ExpandingAxis()) / total) * _layout->_extendedRecyclingZonePercentage * 0.5f;
    if (std::abs(fraction - _normalizedScrollPosition) < threshold) return;
    // The reference moves only when the threshold is passed, so many tiny scrolls add up and
    // trigger a rebuild in the end.
    _normalizedScrollPosition = fraction;
    SetViewsDirty();
}

void RecyclerView::OnChildrenDrag(bool /*dragging*/) {
    if (_scrollCoroutine.IsRunning()) StopCoroutine(_scrollCoroutine);
    // All watchers are asked, so if two are dragged and one ends, the list stays in the Dragging
    // state.
    if (IsDragging()) {
        SetScrollState(ScrollState::Dragging);
        return;
    }
    // The end of a drag lifts the busy flags, which lets the next page be requested if the list is
    // still near an extremity.
    _pagination->SetNotBusy();
    _pagination->CheckForTriggerReached();
    if (gameObject()->ActiveInHierarchy()) _scrollCoroutine = StartCoroutine(WatchEndOfScroll());
}

// Reports Settling, then polls each frame until the speed falls to 1 or less. A new drag event
// stops this routine through OnChildrenDrag, so Idle is not reported in the middle of a drag.
engine::Routine RecyclerView::WatchEndOfScroll() {
    SetScrollState(ScrollState::Settling);
    while (_scrollRect && _scrollRect->velocity().Magnitude() > 1.0f) co_yield engine::NextFrame{};
    SetScrollState(ScrollState::Idle);
}

void RecyclerView::SetScrollState(ScrollState state) {
    if (state == _scrollingState) return;
    _scrollingState = state;
    const auto callbacks = _onScrollStateChangedCallbacks;
    for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it) it->second(state);
}

// The first registration of an id wins; a second callback under the same id is dropped and does
// not replace it.
void RecyclerView::RegisterToScrollStateChanged(const void* id, std::function<void(ScrollState)> callback) {
    for (const auto& entry : _onScrollStateChangedCallbacks)
        if (entry.first == id) return;
    _onScrollStateChangedCallbacks.emplace_back(id, std::move(callback));
}

bool RecyclerView::UnregisterToScrollStateChanged(const void* id) {
    return std::erase_if(_onScrollStateChangedCallbacks, [id](const auto& entry) { return entry.first == id; }) > 0;
}

bool RecyclerView::IsDragging() const {
    return std::any_of(_scrollWatchers.begin(), _scrollWatchers.end(), [](const DragWatcher* w) { return w->IsDragging; });
}

void RecyclerView::StopDrag() {
    if (_scrollRect) _scrollRect->StopMovement();
}

void RecyclerView::EnableInputs() {
    _inputsEnabled = true;
    if (auto* group = GetComponent<ui::CanvasGroup>()) group->blocksRaycasts = true;
}

// The canvas group is added on first need. EnableInputs adds none, since without a group nothing
// was blocked here.
void RecyclerView::DisableInputs() {
    _inputsEnabled = false;
    auto* group = GetComponent<ui::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<ui::CanvasGroup>();
    group->blocksRaycasts = false;
}

// Walks the cells from the highest position down and returns the first one recorded as fully
// visible. The record dates from the last rebuild, so it can lag behind a small scroll.
ViewHolder* RecyclerView::GetLastVisibleViewHolder() {
    if (!_layout) return nullptr;
    const auto& views = _layout->Views();
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        bool visible = false;
        if (_viewHolderVisibility.TryGetValue(it->second, visible) && visible) return it->second;
    }
    return nullptr;
}

airport::rx::Observable<std::pair<ViewHolder*, bool>> RecyclerView::ViewHolderVisibilityChange() {
    auto dictionary = _viewHolderVisibility;
    using Pair = std::pair<ViewHolder*, bool>;
    return airport::rx::Observable<Pair>([dictionary](const airport::rx::ObserverPtr<Pair>& observer) {
        for (const auto& [holder, visible] : dictionary) observer->OnNext({holder, visible});
        airport::rx::CompositeDisposable subscriptions;
        subscriptions.Add(dictionary.ObserveAdd().Subscribe([observer](const auto& e) { observer->OnNext({e.Key, e.Value}); }));
        subscriptions.Add(dictionary.ObserveReplace().Subscribe([observer](const auto& e) { observer->OnNext({e.Key, e.NewValue}); }));
        subscriptions.Add(dictionary.ObserveRemove().Subscribe([observer](const auto& e) { observer->OnNext({e.Key, false}); }));
        return subscriptions.AsDisposable();
    });
}

// ---- Data changes ----

void RecyclerView::ShiftCells(int fromPosition, int delta) {
    auto& views = _layout->Views();
    std::vector<ViewHolder*> moved;
    for (auto it = views.lower_bound(fromPosition); it != views.end();) {
        moved.push_back(it->second);
        it = views.erase(it);
    }
    for (ViewHolder* holder : moved) {
        holder->SetAdapterPosition(holder->AdapterPosition() + delta);
        views[holder->AdapterPosition()] = holder;
    }
}

void RecyclerView::DetachAllAndEmpty() {
    // Detach erases from the map, so the cells are copied out before the loop.
    std::vector<ViewHolder*> all;
    for (auto& [position, holder] : _layout->Views()) all.push_back(holder);
    for (ViewHolder* holder : all) Detach(*holder);
    _layout->UpdateSizeOnClear();
    SetContainerSize();
}

// Drops all cells and sizes and starts over at the top, because clearing the anchor makes
// UpdateViews move the content to 0. The adapter must already hold its new data, as its count is
// read here.
void RecyclerView::NotifyChanged() {
    if (!_layout) return;
    DetachAllAndEmpty();
    if (_scrollRect) _scrollRect->StopMovement();
    _adapterPositionForCurrentScroll = NoPosition;
    if (_adapter && _adapter->Count() > 0) _layout->UpdateSizeOnInsertion(0, _adapter->Count());
    if (_started) SetViewsDirty();
}

void RecyclerView::NotifyItemRangeChanged(int positionStart, int itemCount) {
    if (!_layout) return;
    auto& views = _layout->Views();
    // Only cells on show are marked; the others are bound anyway when Fill brings them in. Fill
    // also replaces a cell whose item now has another view type.
    for (auto it = views.lower_bound(positionStart); it != views.end() && it->first < positionStart + itemCount; ++it)
        it->second->MarkDataInvalid();
    if (_started) SetViewsDirty();
}

void RecyclerView::NotifyItemRangeInserted(int positionStart, int itemCount) {
    if (!_layout || itemCount <= 0) return;
    ShiftCells(positionStart, itemCount);
    const float before = _layout->TotalSize();
    _layout->UpdateSizeOnInsertion(positionStart, itemCount);
    // Inserting at or before the anchor moves the content by the growth in size, so the item on
    // screen stays in place. With the anchor at 10 and 3 items inserted at 4, the anchor becomes
    // 13.
    if (_adapterPositionForCurrentScroll != NoPosition && positionStart <= _adapterPositionForCurrentScroll) {
        _layout->AdaptContainer(_layout->TotalSize() - before);
        _adapterPositionForCurrentScroll += itemCount;
    } else {
        SetContainerSize();
    }
    if (_started) SetViewsDirty();
}

void RecyclerView::NotifyItemRangeRemoved(int positionStart, int itemCount) {
    if (!_layout || itemCount <= 0) return;
    auto& views = _layout->Views();
    std::vector<ViewHolder*> gone;
    for (auto it = views.lower_bound(positionStart); it != views.end() && it->first < positionStart + itemCount; ++it)
        gone.push_back(it->second);
    // The removed cells must be gone before the shift: when 4 and 5 are removed, cell 6 takes key
    // 4.
    for (ViewHolder* holder : gone) Detach(*holder);
    ShiftCells(positionStart + itemCount, -itemCount);
    const float before = _layout->TotalSize();
    _layout->UpdateSizeOnRemoval(positionStart, itemCount);
    if (_adapterPositionForCurrentScroll != NoPosition && positionStart <= _adapterPositionForCurrentScroll) {
        _layout->AdaptContainer(_layout->TotalSize() - before);
        _adapterPositionForCurrentScroll = std::max(0, _adapterPositionForCurrentScroll - itemCount);
    } else {
        SetContainerSize();
    }
    // The adapter is expected to have dropped its items before this call, so a count of 0 here
    // means the list is now empty.
    if (_adapter->Count() == 0) _adapterPositionForCurrentScroll = NoPosition;
    if (_started) SetViewsDirty();
}

// Moving 2 to 5 turns cells 3, 4 and 5 into 2, 3 and 4; moving 5 to 2 turns 2, 3 and 4 into 3, 4
// and 5. The moved cell is set aside first and put back in the gap last.
void RecyclerView::NotifyItemMoved(int fromPosition, int toPosition) {
    if (!_layout || fromPosition == toPosition) return;
    auto& views = _layout->Views();
    ViewHolder* taken = nullptr;
    if (auto found = views.find(fromPosition); found != views.end()) {
        taken = found->second;
        views.erase(found);
    }
    // The cells between shift by one towards the gap.
    std::vector<ViewHolder*> between;
    const int lo = std::min(fromPosition, toPosition), hi = std::max(fromPosition, toPosition);
    for (auto it = views.lower_bound(lo); it != views.end() && it->first <= hi;) {
        between.push_back(it->second);
        it = views.erase(it);
    }
    const int shift = fromPosition < toPosition ? -1 : 1;
    for (ViewHolder* holder : between) {
        holder->SetAdapterPosition(holder->AdapterPosition() + shift);
        views[holder->AdapterPosition()] = holder;
    }
    if (taken) {
        taken->SetAdapterPosition(toPosition);
        views[toPosition] = taken;
    }
    const int anchor = _adapterPositionForCurrentScroll;
    // Read before UpdateSizeOnMoving reorders the sizes, as the offset correction below needs the
    // size of the moved item.
    float movedSize = 0;
    if (fromPosition < static_cast<int>(_layout->SizesOnExpandingAxis().size()))
        movedSize = _layout->SizesOnExpandingAxis()[static_cast<size_t>(_layout->LineOf(fromPosition))];
    _layout->UpdateSizeOnMoving(fromPosition, toPosition);
    // Moving an item of size 100 from 2 to 8 with the anchor at 5 and a spacing of 10 gives a
    // delta of -110, and the anchor becomes 4. With several cells per line no correction is made.
    if (anchor != NoPosition && _layout->CellsPerLine() == 1 && (fromPosition < anchor) != (toPosition < anchor)) {
        // An item crossed the anchor: what lies before it grew or shrank by that item.
        const float delta = toPosition < anchor ? movedSize + _layout->Spacing() : -(movedSize + _layout->Spacing());
        _layout->AdaptContainer(delta);
        _adapterPositionForCurrentScroll += delta > 0 ? 1 : -1;
    } else {
        SetContainerSize();
    }
    if (_started) SetViewsDirty();
}

// Unlike NotifyChanged, this neither takes the adapter's count into the layout nor stops a running
// scroll.
void RecyclerView::Clear() {
    if (!_layout) return;
    DetachAllAndEmpty();
    _adapterPositionForCurrentScroll = NoPosition;
    if (_started) SetViewsDirty();
}

void RecyclerView::NotifyItemSizeChanged(int adapterPosition, float size) {
    if (!_layout) return;
    const float before = _layout->TotalSize();
    if (!_layout->UpdateSizeOnResize(adapterPosition, size)) return;
    auto& views = _layout->Views();
    // Every cell from the resized one onward may have to move, so their rects are marked for a new
    // computation.
    for (auto it = views.lower_bound(adapterPosition); it != views.end(); ++it) it->second->MarkPositionInvalid();
    if (_adapterPositionForCurrentScroll != NoPosition && adapterPosition <= _adapterPositionForCurrentScroll)
        _layout->AdaptContainer(_layout->TotalSize() - before);
    else
        SetContainerSize();
    SetViewsDirty();
}

// ---- Programmatic scrolls ----

void RecyclerView::ScrollToPosition(int position) {
    if (!_layout || !_adapter) return;
    if (_scrollRect) _scrollRect->StopMovement();
    const int count = _adapter->Count();
    if (count > 0) {
        position = std::clamp(position, 0, count - 1);
        // The start padding is taken off so that the first item maps to offset 0: with a padding
        // of 20, a line starting at 120 scrolls to 100.
        _layout->MoveContentTo(_layout->LineSpan(_layout->LineOf(position)).start - _layout->StartPadding());
    }
    _pagination->SetNotBusy();
    _pagination->CheckForTriggerReached();
}

void RecyclerView::ScrollToExtremity(Direction direction) {
    if (!_layout) return;
    _layout->MoveContentTo(direction == Direction::Start ? 0.0f : _layout->ScrollableRange());
    _pagination->SetNotBusy();
    _pagination->CheckForTriggerReached();
}

// Moves the content from its current offset to the target along the curve, whose last key sets the
// duration. From 200 to 1000, a curve value of 0.5 gives 600. Inputs are blocked and the movement
// type is Clamped meanwhile; both are put back at the end, so the routine has to run to
// completion.
engine::Routine RecyclerView::SmoothMove(float target, bool /*normalized*/) {
    if (!_layout || !_scrollRect) co_return;
    const ui::MovementType movement = _scrollRect->movementType;
    _scrollRect->movementType = ui::MovementType::Clamped;
    _scrollRect->StopMovement();
    DisableInputs();
    const float from = _layout->ScrollOffset();
    const float duration = _smoothScrollCurve.length() > 0 ? _smoothScrollCurve[_smoothScrollCurve.length() - 1].time : 0.0f;
    float elapsed = 0;
    while (elapsed < duration) {
        co_yield engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
        _layout->MoveContentTo(from + (target - from) * _smoothScrollCurve.Evaluate(std::min(elapsed, duration)));
    }
    // The last step uses the exact duration, so the end position does not depend on frame times.
    _layout->MoveContentTo(from + (target - from) * _smoothScrollCurve.Evaluate(duration));
    _scrollRect->movementType = movement;
    EnableInputs();
    _pagination->SetNotBusy();
    _pagination->CheckForTriggerReached();
}

// The target is worked out at the time of this call, not when the returned routine runs, so later
// data changes do not alter it. An empty list scrolls to 0.
engine::Routine RecyclerView::SmoothScrollToPosition(int position) {
    float target = 0;
    if (_layout && _adapter && _adapter->Count() > 0) {
        position = std::clamp(position, 0, _adapter->Count() - 1);
        target = std::clamp(_layout->LineSpan(_layout->LineOf(position)).start - _layout->StartPadding(), 0.0f, _layout->ScrollableRange());
    }
    return SmoothMove(target, false);
}

engine::Routine RecyclerView::SmoothScrollToExtremity(Direction direction) {
    const float target = direction == Direction::Start || !_layout ? 0.0f : _layout->ScrollableRange();
    return SmoothMove(target, true);
}

}  // namespace QuenbyRV
