#pragma once
// The recycled list: it shows only the cells near the visible part of a scroll view, reuses the
// cells that scroll out for the items that scroll in (a pool per view type, last in first out)
// and follows its adapter's data changes, keeping the item on screen in place when items come or
// go above it. Views are rebuilt at most once a frame, in the late update, and only when a data
// change or a scroll of more than the threshold made them dirty.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/MonoBehaviour.h"
#include "engine/Routine.h"
#include "game/screens/kit/recycler/Adapter.h"
#include "game/screens/kit/recycler/RecyclerLayout.h"
#include "game/screens/kit/recycler/ViewHolder.h"
#include "rx/Observable.h"
#include "rx/ReactiveDictionary.h"

namespace airport::engine::ui {
class ScrollRect;
}

namespace QuenbyRV {

class RecyclerView;
class RectLayoutSizeWatcher;

enum class ScrollState { Idle = 0, Dragging = 1, Settling = 2 };

// Idle cells by view type, the last one in given out first.
class Pool {
public:
    explicit Pool(RecyclerView& list) : _list(list) {}
    ViewHolder* Take(uint32_t viewType);
    // Keeps the cell for reuse, or destroys it when the type already holds more than the pool size.
    void Give(ViewHolder& holder);
    int IdleCount(uint32_t viewType) const;
    void Clear();

private:
    RecyclerView& _list;
    std::map<uint32_t, std::vector<ViewHolder*>> _cells;
};

// A child the player can drag (the scroll view itself by default): tells its callbacks, the last
// registered first, when a drag starts (true) and ends (false).
class DragWatcher : public airport::engine::MonoBehaviour {
public:
    using Callback = std::function<void(bool)>;
    bool IsDragging = false;
    // Ignored when that id is already registered; the id is the caller's (its address, say).
    void RegisterCallback(const void* id, Callback onDrag);
    bool UnregisterCallback(const void* id);
    void OnBeginDrag();
    void OnEndDrag();
    void Start() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "DragWatcher"; }

private:
    std::vector<std::pair<const void*, Callback>> _callbacks;
    int _beginId = 0, _endId = 0;
};

class ScrollReachingExtremityEvent {
public:
    ScrollReachingExtremityEvent(RecyclerView& list, bool end) : _list(list), _end(end) {}
    void SetCallback(std::function<void()> callback);
    void ClearCallback();
    void PlugOnDrag() { _isPlugOnDrag = true; }
    void UnplugOnDrag() { _isPlugOnDrag = false; }
    void Mute() { _mute = true; }
    void Unmute() { _mute = false; }
    void SetBusy(bool isBusy) { _busy = isBusy; }
    bool Busy() const { return _busy; }
    bool IsActivated() const { return !_mute && static_cast<bool>(_callback); }
    void SetThreshold(float threshold) { _threshold = threshold; }
    // Fires when armed, not muted, not busy, with a callback, and nearer than the threshold.
    void CheckForTriggerReached();
    // The distance to this event's extremity, in viewport lengths.
    float DistanceInViewports() const;

private:
    RecyclerView& _list;
    bool _end;
    std::function<void()> _callback;
    bool _isPlugOnDrag = false;
    bool _mute = false;
    bool _busy = false;
    float _threshold = 1.5f;
};

class ScrollReachingExtremity {
public:
    explicit ScrollReachingExtremity(RecyclerView& list) : ScrollReachingBeginning(list, false), ScrollReachingEnd(list, true) {}
    void SetThresholdInViewportUnit(float threshold);
    void Mute();
    void Unmute();
    void CheckForTriggerReached();
    void SetNotBusy();

    ScrollReachingExtremityEvent ScrollReachingBeginning;
    ScrollReachingExtremityEvent ScrollReachingEnd;

private:
    float _thresholdInViewportUnit = 1.5f;
};

class RecyclerView : public airport::engine::MonoBehaviour, public IDataObservable {
public:
    static constexpr const char* kNoAdapterMessage = "No Adapter was found on the RecyclerView (";

    int _poolSizeByViewType = 3;
    bool _autoResizeContainer = true;
    airport::engine::AnimationCurve _smoothScrollCurve = airport::engine::AnimationCurve::EaseInOut(0, 0, 0.3f, 1);

    RecyclerView();
    ~RecyclerView() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "RecyclerView"; }

    // The data changes.
    void NotifyChanged() override;
    void NotifyItemRangeChanged(int positionStart, int itemCount) override;
    void NotifyItemRangeInserted(int positionStart, int itemCount) override;
    void NotifyItemRangeRemoved(int positionStart, int itemCount) override;
    void NotifyItemMoved(int fromPosition, int toPosition) override;
    void Clear();
    void NotifyItemSizeChanged(int adapterPosition, float size);

    void SetViewsDirty();
    void AddPostUpdateViewsCall(std::function<void()> postUpdateViewCall) { _postUpdateViewCalls.push_back(std::move(postUpdateViewCall)); }
    void ClearPostUpdateViewsCalls() { _postUpdateViewCalls.clear(); }
    void ScrollToPosition(int position);
    airport::engine::Routine SmoothScrollToPosition(int position);
    void ScrollToExtremity(Direction direction);
    airport::engine::Routine SmoothScrollToExtremity(Direction direction);
    ViewHolder* GetLastVisibleViewHolder();
    // (cell, fully visible) for the current cells, then at each change; (cell, false) on removal.
    airport::rx::Observable<std::pair<ViewHolder*, bool>> ViewHolderVisibilityChange();
    void RegisterToScrollStateChanged(const void* id, std::function<void(ScrollState)> callback);
    bool UnregisterToScrollStateChanged(const void* id);
    bool IsDragging() const;
    const std::vector<DragWatcher*>& GetDragWatchers() const { return _scrollWatchers; }
    void StopDrag();
    void EnableInputs();
    void DisableInputs();
    bool Updating() const { return _updating; }
    bool Started() const { return _started; }
    bool ViewDirty() const { return _viewsDirty; }

    ScrollReachingExtremity& Pagination() { return *_pagination; }
    Adapter* GetAdapter() const { return _adapter; }
    Layout* GetLayout() const { return _layout; }
    airport::engine::ui::ScrollRect* ScrollArea() const { return _scrollRect; }
    ScrollState ScrollingState() const { return _scrollingState; }
    int AnchorPosition() const { return _adapterPositionForCurrentScroll; }
    Pool& GetPool() { return _pool; }
    // The scroll along the expanding axis, 0 at the start and 1 at the end.
    float ScrollFraction() const;
    // Cells made since the list started (the pool's misses), for the list's own measures.
    int CellsCreated() const { return _cellsCreated; }
    int CellsDestroyed() const { return _cellsDestroyed; }

private:
    friend class Pool;
    airport::engine::Routine StartRoutine();
    airport::engine::Routine WatchEndOfScroll();
    airport::engine::Routine SmoothMove(float target, bool normalized);
    void UpdateViews();
    void SetContainerSize();
    // Every cell back to its pool and the layout's size emptied (a layout is set).
    void DetachAllAndEmpty();
    int ComputeAnchor();
    void Fill(int from, int step);
    ViewHolder* GetViewHolder(int position, bool& created);
    void Attach(ViewHolder& holder);
    void BindViewHolder(ViewHolder& holder, int position);
    void Recycle();
    void Detach(ViewHolder& holder);
    void OnScrollValueChanged();
    void OnChildrenDrag(bool dragging);
    void SetScrollState(ScrollState state);
    void ShiftCells(int fromPosition, int delta);

    Adapter* _adapter = nullptr;
    Layout* _layout = nullptr;
    RectLayoutSizeWatcher* _rectTransformSizeWatcher = nullptr;
    airport::engine::ui::ScrollRect* _scrollRect = nullptr;
    std::unique_ptr<ScrollReachingExtremity> _pagination;
    bool _updating = false;
    float _normalizedScrollPosition = 0;
    int _adapterPositionForCurrentScroll = NoPosition;
    Pool _pool;
    bool _started = false;
    bool _viewsDirty = false;
    bool _inputsEnabled = true;
    std::vector<std::function<void()>> _postUpdateViewCalls;
    std::vector<DragWatcher*> _scrollWatchers;
    airport::engine::Coroutine _scrollCoroutine;
    ScrollState _scrollingState = ScrollState::Idle;
    std::vector<std::pair<const void*, std::function<void(ScrollState)>>> _onScrollStateChangedCallbacks;
    std::vector<ViewHolder*> _viewsToRecycle;
    airport::rx::ReactiveDictionary<ViewHolder*, bool> _viewHolderVisibility;
    int _scrollListenerId = 0;
    int _cellsCreated = 0;
    int _cellsDestroyed = 0;
};

}  // namespace QuenbyRV
