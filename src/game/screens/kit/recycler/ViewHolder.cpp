/*
 * Backs a recycled cell: it names the object after its adapter position, measures it through a
 * cached rect and blanks it for reuse. Skeleton-capable cells split each bind between showing
 * placeholders and filling the subclass's widgets.
 */
#include "game/screens/kit/recycler/ViewHolder.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/data/orvelle/Skeleton.h"

namespace QuenbyRV {

airport::engine::ui::RectTransform* ViewHolder::RectTransform() {
    if (!_rectTransform) {
        _rectTransform = GetComponent<airport::engine::ui::RectTransform>();
        if (!_rectTransform) _rectTransform = gameObject()->AddComponent<airport::engine::ui::RectTransform>();
    }
    return _rectTransform;
}

void ViewHolder::SetAdapterPosition(int position) {
    // An unchanged position skips the rename, which is why ResetInternal changes the field first.
    if (position == _adapterPosition) return;
    _adapterPosition = position;
    gameObject()->SetName(std::to_string(position));
}

airport::engine::Vector2 ViewHolder::GetSize() {
    const auto r = RectTransform()->ScreenRect();
    return {r.width, r.height};
}

void ViewHolder::Destroy() { airport::engine::Object::Destroy(gameObject()); }

void ViewHolder::ResetInternal() {
    StableId.reset();
    _adapterPosition = 0;  // so that the name follows below
    SetAdapterPosition(NoPosition);
    OldAdapterPosition = NoPosition;
    IsDataValid = false;
}

void SkeletonableViewHolder::BindData(const std::any& data) {
    const bool loading = IsLoadingPlaceholder(data);
    if (_skeletonRoot) _skeletonRoot->Status().SetVisible(loading);
    // Subclasses never receive a SkeletonItem, but an empty any counts as loaded and does reach
    // them.
    if (!loading) BindDataWhenNotDisplayingSkeleton(data);
}

}  // namespace QuenbyRV
