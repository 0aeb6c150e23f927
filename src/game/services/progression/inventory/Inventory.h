#pragma once
// One inventory of the player: items keyed by the id of the configuration they come from (their
// source), kept in insertion order. An item created by Add or changed is pushed on OnUpdate, a
// deleted item's id on OnDelete; the save listens to both and keeps the inventory's table in step.
// SetContent, Clear and GetOrCreate push nothing. Defined once per kind in PlayerInventory.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "rx/ReactiveCollection.h"
#include "rx/Subject.h"

namespace airport {


// The kinds of item, as item-count missions and the debug inventory name them.
enum class InventoryItemType : int32_t { Buildable = 0, BuildableSkin = 1, Blueprint = 2, AircraftSkin = 3 };

template <class T, class U>
class Inventory {
public:
    using ItemPtr = std::shared_ptr<T>;
    virtual ~Inventory() = default;

    const rx::ReactiveCollection<ItemPtr>& Items() const { return _items; }
    rx::Observable<ItemPtr> OnUpdate() const { return _onUpdate; }
    rx::Observable<std::string> OnDelete() const { return _onDelete; }
    // Every item appended to Items (also by GetOrCreate and SetContent).
    rx::Observable<ItemPtr> ObserveAdd() const;

    // The item held under the source's id, or null.
    ItemPtr GetItem(const U& source) const;
    virtual bool Contains(const U& source) const;
    // The held item, else a new one appended without an update.
    ItemPtr GetOrCreate(const U& source);
    // A new item for a source not held yet, pushed as an update; nothing for one already held.
    virtual void Add(const U& source);
    virtual void Remove(const U& source);
    // Removed from the items and the table, then its id pushed on OnDelete.
    void Delete(const ItemPtr& item);
    // The items replace the content in the given order; a later item of an id takes its place in
    // the table. Nothing is pushed.
    void SetContent(const std::vector<ItemPtr>& items);
    void Clear();
    virtual bool IsEmpty() const;

protected:
    virtual ItemPtr CreateItem(const U& source) = 0;
    void PushUpdate(const ItemPtr& item) { _onUpdate.OnNext(item); }

    rx::ReactiveCollection<ItemPtr> _items;
    std::unordered_map<std::string, ItemPtr> _itemTable;
    rx::Subject<ItemPtr> _onUpdate;
    rx::Subject<std::string> _onDelete;
};

}  // namespace airport
