#pragma once
// What a recycled list shows: the adapter says how many items there are, which cell template
// each takes (by view type) and binds a cell to its item. It sits on the list's object; changes
// of its data reach the list through the Notify calls.
#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"

namespace airport::engine {
class Transform;
}

namespace QuenbyRV {

class ViewHolder;

// What the list follows of its data (the recycler view implements it).
class IDataObservable {
public:
    virtual ~IDataObservable() = default;
    virtual void NotifyChanged() = 0;
    virtual void NotifyItemRangeChanged(int positionStart, int itemCount) = 0;
    virtual void NotifyItemRangeInserted(int positionStart, int itemCount) = 0;
    virtual void NotifyItemRangeRemoved(int positionStart, int itemCount) = 0;
    virtual void NotifyItemMoved(int fromPosition, int toPosition) = 0;
};

// Starts its work after the end of its first frame and one more frame (once the list has started).
class DelayedStartComponent : public airport::engine::MonoBehaviour {
public:
    void Start() override;

protected:
    virtual airport::engine::Routine StartRoutine();
    virtual void DelayedStart() {}
};

class Adapter : public DelayedStartComponent {
public:
    void Awake() override;

    // A new cell of the view type under `parent` (the list's content).
    virtual ViewHolder* OnCreateViewHolder(airport::engine::Transform* parent, uint32_t viewType);
    virtual void OnBindViewHolder(ViewHolder& holder, int position) = 0;
    virtual const airport::engine::Prefab& GetPrefabForType(uint32_t viewType) = 0;
    virtual uint32_t GetItemViewType(int position) = 0;
    virtual bool HasStableIds() const { return false; }
    virtual std::optional<std::string> GetStableId(const std::any& /*item*/) { return std::nullopt; }
    // The item at a position; the base has none (std::logic_error).
    virtual std::any GetItemAt(int position);
    virtual int Count() const = 0;
    virtual void OnViewRecycled(ViewHolder& /*holder*/) {}
    virtual void OnViewAttached(ViewHolder& /*holder*/) {}
    virtual void OnViewDetached(ViewHolder& /*holder*/) {}
    virtual void NotifyDataSetChanged();

    // The size of the template cell of that type (measured once per type).
    airport::engine::Vector2 GetItemSize(uint32_t viewType);
    void NotifyItemChanged(int position) { NotifyItemRangeChanged(position, 1); }
    void NotifyItemRangeChanged(int positionStart, int itemCount);
    void NotifyItemInserted(int position) { NotifyItemRangeInserted(position, 1); }
    void NotifyItemRangeInserted(int positionStart, int itemCount);
    void NotifyItemRemoved(int position) { NotifyItemRangeRemoved(position, 1); }
    void NotifyItemRangeRemoved(int positionStart, int itemCount);
    void NotifyItemMoved(int fromPosition, int toPosition);

    void SetDataObservable(IDataObservable* observable) { _dataObservable = observable; }

private:
    IDataObservable* _dataObservable = nullptr;
    std::map<uint32_t, airport::engine::Vector2> _templateSizes;
};

}  // namespace QuenbyRV
