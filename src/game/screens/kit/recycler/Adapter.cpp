/*
 * Supplies a recycling list with its cells: it builds them from the template of a view type, tells
 * their size and passes data changes on to the list's observable. A derived adapter provides the
 * templates and the items. DelayedStartComponent is a separate helper that puts off its start-up
 * work.
 */
#include "game/screens/kit/recycler/Adapter.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/kit/recycler/ViewHolder.h"

namespace QuenbyRV {

using namespace airport::engine;

void DelayedStartComponent::Start() { StartCoroutine(StartRoutine()); }

Routine DelayedStartComponent::StartRoutine() {
    // Waits out the current frame and then one more step, so DelayedStart runs in a later frame
    // than Start.
    co_yield WaitForEndOfFrame{};
    co_yield NextFrame{};
    DelayedStart();
}

void Adapter::Awake() {}

ViewHolder* Adapter::OnCreateViewHolder(Transform* parent, uint32_t viewType) {
    GameObject* cell = Instantiate(GetPrefabForType(viewType), parent);
    auto* holder = cell->GetComponent<ViewHolder>();
    if (!holder) {
        // The copy already hangs under the parent, so it is destroyed before the throw; otherwise
        // a useless cell would remain in the list.
        Object::DestroyImmediate(cell);
        throw std::logic_error("The cell template of view type " + std::to_string(viewType) + " has no ViewHolder");
    }
    return holder;
}

std::any Adapter::GetItemAt(int /*position*/) { throw std::logic_error("Adapter::GetItemAt is not implemented"); }

void Adapter::NotifyDataSetChanged() {
    // Without an observable the notice is dropped, not kept for later; the range notices below do
    // the same.
    if (_dataObservable) _dataObservable->NotifyChanged();
}

Vector2 Adapter::GetItemSize(uint32_t viewType) {
    if (auto found = _templateSizes.find(viewType); found != _templateSizes.end()) return found->second;
    // A template's size is what its built copy says; measured once, on a copy that never wakes.
    GameObject* probe = Instantiate(GetPrefabForType(viewType), nullptr, false);
    Vector2 size{0, 0};
    if (auto* rt = probe->GetComponent<ui::RectTransform>()) size = rt->sizeDelta;
    Object::DestroyImmediate(probe);
    // The size is kept per view type, including {0, 0} for a template without a RectTransform, so
    // a later change to the template's size is not picked up.
    _templateSizes[viewType] = size;
    return size;
}

void Adapter::NotifyItemRangeChanged(int positionStart, int itemCount) {
    if (_dataObservable) _dataObservable->NotifyItemRangeChanged(positionStart, itemCount);
}
void Adapter::NotifyItemRangeInserted(int positionStart, int itemCount) {
    if (_dataObservable) _dataObservable->NotifyItemRangeInserted(positionStart, itemCount);
}
void Adapter::NotifyItemRangeRemoved(int positionStart, int itemCount) {
    if (_dataObservable) _dataObservable->NotifyItemRangeRemoved(positionStart, itemCount);
}
void Adapter::NotifyItemMoved(int fromPosition, int toPosition) {
    if (_dataObservable) _dataObservable->NotifyItemMoved(fromPosition, toPosition);
}

}  // namespace QuenbyRV
