#pragma once
// Follows the size of a recycled list's rectangle: a change of more than 0.1 across the list
// re-places every cell 0.1 s later (a burst of changes gives one re-placing, after the last), and
// a change of more than 0.1 along it rebuilds the views at the end of the frame. The engine has
// no size-changed callback, so the size is read each frame. Lists that animate open or closed
// would also pause it during the animation; no animator reaches the lists yet.
#include "engine/MonoBehaviour.h"
#include "engine/Routine.h"

namespace QuenbyRV {

class Layout;
class RecyclerView;

class RectLayoutSizeWatcher : public airport::engine::MonoBehaviour {
public:
    static constexpr float DeltaSizeChange = 0.1f;
    float _throttleTimeRecomputeLayout = 0.1f;
    float _throttleTimeRecomputeVisibleElements = 0.0f;  // 0: at the end of the frame

    void Initialize(Layout& layout, RecyclerView& list);
    void Update() override;
    std::string TypeName() const override { return "RectLayoutSizeWatcher"; }

private:
    airport::engine::Routine RecomputeLayoutLater(float delay);
    airport::engine::Routine RecomputeVisibleLater(float delay);
    Layout* _layout = nullptr;
    RecyclerView* _list = nullptr;
    float _lastFixedAxisSize = -1;
    float _lastExpandingAxisSize = -1;
    bool _initialized = false;
    airport::engine::Coroutine _layoutRoutine;
    airport::engine::Coroutine _visibleRoutine;
};

}  // namespace QuenbyRV
