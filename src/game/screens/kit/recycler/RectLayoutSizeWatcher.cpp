/*
 * Compares the rectangle's size with that of the previous frame and starts a delayed routine for
 * each axis that changed. A change across the list places the cells again and then marks the views
 * dirty; a change along it only marks them dirty. Each axis has its own routine, so one does not
 * cancel the other.
 */
#include "game/screens/kit/recycler/RectLayoutSizeWatcher.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "game/screens/kit/recycler/RecyclerLayout.h"
#include "game/screens/kit/recycler/RecyclerView.h"

namespace QuenbyRV {

namespace engine = airport::engine;

void RectLayoutSizeWatcher::Initialize(Layout& layout, RecyclerView& list) {
    _layout = &layout;
    _list = &list;
    _lastFixedAxisSize = -1;
    _lastExpandingAxisSize = -1;
    _initialized = true;
    Update();  // the sizes now are the ones changes are measured from
}

void RectLayoutSizeWatcher::Update() {
    if (!_initialized || !_layout) return;
    auto* rt = GetComponent<engine::ui::RectTransform>();
    if (!rt) return;
    const auto r = rt->ScreenRect();
    const bool vertical = _layout->ExpandingAxis() == Axis::Vertical;
    const float fixed = vertical ? r.width : r.height, expanding = vertical ? r.height : r.width;
    // The stored sizes are -1 until a rectangle has been read, so the first reading is only
    // recorded.
    const bool first = _lastFixedAxisSize < 0;
    if (!first && std::abs(fixed - _lastFixedAxisSize) > DeltaSizeChange) {
        // Restarting the wait merges a burst: with a delay of 0.1 s, changes at 0 and 0.05 s give
        // one re-placing at about 0.15 s.
        if (_layoutRoutine.IsRunning()) StopCoroutine(_layoutRoutine);
        _layoutRoutine = StartCoroutine(RecomputeLayoutLater(_throttleTimeRecomputeLayout));
    }
    if (!first && std::abs(expanding - _lastExpandingAxisSize) > DeltaSizeChange) {
        if (_visibleRoutine.IsRunning()) StopCoroutine(_visibleRoutine);
        _visibleRoutine = StartCoroutine(RecomputeVisibleLater(_throttleTimeRecomputeVisibleElements));
    }
    _lastFixedAxisSize = fixed;
    _lastExpandingAxisSize = expanding;
}

engine::Routine RectLayoutSizeWatcher::RecomputeLayoutLater(float delay) {
    co_yield engine::WaitForSeconds{delay};
    if (_layout) _layout->OnContainerSizeChanged();
    if (_list) _list->SetViewsDirty();
}

engine::Routine RectLayoutSizeWatcher::RecomputeVisibleLater(float delay) {
    // Waiting for the frame's end lets the frame's other size changes land before the views are
    // marked.
    if (delay > 0) co_yield engine::WaitForSeconds{delay};
    else co_yield engine::WaitForEndOfFrame{};
    if (_list) _list->SetViewsDirty();
}

}  // namespace QuenbyRV
