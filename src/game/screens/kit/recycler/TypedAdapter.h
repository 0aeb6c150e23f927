#pragma once
// Adapters over a reactive collection: the list follows the collection's changes once the adapter
// has started (after the list's own first refresh), and Replace swaps the whole content through
// the smallest set of changes, computed off the frame.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Prefab.h"
#include "game/screens/kit/recycler/Adapter.h"
#include "game/screens/kit/recycler/ViewHolder.h"
#include "rx/CollectionReplace.h"
#include "rx/CompositeDisposable.h"
#include "rx/ReactiveCollection.h"

namespace QuenbyRV {

struct RecyclerViewReactiveExtensions {
    // Forwards the collection's additions, removals, replacements, moves and resets to the
    // adapter; one handle for the five subscriptions.
    template <class T>
    static airport::rx::Disposable AttachToAdapter(const airport::rx::ReactiveCollection<T>& collection, Adapter& adapter) {
        airport::rx::CompositeDisposable all;
        Adapter* target = &adapter;
        all.Add(collection.ObserveAdd().Subscribe([target](const airport::rx::CollectionAddEvent<T>& e) { target->NotifyItemInserted(e.Index); }));
        all.Add(collection.ObserveRemove().Subscribe([target](const airport::rx::CollectionRemoveEvent<T>& e) { target->NotifyItemRemoved(e.Index); }));
        all.Add(collection.ObserveReplace().Subscribe([target](const airport::rx::CollectionReplaceEvent<T>& e) { target->NotifyItemChanged(e.Index); }));
        all.Add(collection.ObserveMove().Subscribe([target](const airport::rx::CollectionMoveEvent<T>& e) { target->NotifyItemMoved(e.OldIndex, e.NewIndex); }));
        all.Add(collection.ObserveReset().Subscribe([target](const airport::rx::Unit&) { target->NotifyDataSetChanged(); }));
        return all.AsDisposable();
    }
};

template <class T>
class TypedAdapter : public Adapter {
public:
    virtual airport::rx::ReactiveCollection<T>& Items() = 0;

    void Add(const T& item) { Items().Add(item); }
    void Insert(int index, const T& item) { Items().Insert(index, item); }
    bool Remove(const T& item) { return Items().Remove(item); }
    void RemoveAt(int index) { Items().RemoveAt(index); }
    void Clear() { Items().Clear(); }
    const T& operator[](int index) { return Items().Get(index); }
    int IndexOf(const T& item) { return Items().IndexOf(item); }
    bool Contains(const T& item) { return Items().Contains(item); }
    int Count() const override { return const_cast<TypedAdapter*>(this)->Items().Count(); }
    std::any GetItemAt(int position) override { return Items().Get(position); }

    // Computed off the frame, applied on the main thread in the order of the calls.
    void Replace(std::vector<T> items) {
        if (!_replacer) _replacer = std::make_unique<airport::rx::OrderedReplace<T>>(Items());
        _replacer->Replace(std::move(items), true, CallbacksFactory());
    }
    void ReplaceImmediate(const std::vector<T>& items) {
        auto collection = Items();
        airport::rx::ReplaceImmediate(collection, items, true, CallbacksFactory());
    }
    int PendingReplacements() const { return _replacer ? _replacer->Pending() : 0; }
    // Placeholder items for `count` items still loading (SkeletonItem rows for skeleton-capable
    // cells), as the skeleton extensions put into the list. None by default: a list whose adapter
    // gives none shows nothing until its items arrive.
    virtual std::vector<T> CreateSkeleton(int /*count*/) { return {}; }

    void OnBindViewHolder(ViewHolder& holder, int position) override { holder.Bind(std::any(Items().Get(position))); }
    void NotifyDataSetChanged() override {
        _countAtRefresh = Items().Count();
        Adapter::NotifyDataSetChanged();
    }
    void OnDestroy() override { _attached.Dispose(); }

protected:
    void DelayedStart() override {
        Adapter::DelayedStart();
        _attached.Dispose();
        _attached = RecyclerViewReactiveExtensions::AttachToAdapter(Items(), *this);
        // Items added between the list's refresh and this attachment reached no one: refresh again.
        if (_countAtRefresh >= 0 && _countAtRefresh != Items().Count()) NotifyDataSetChanged();
    }
private:
    // With stable ids: the same item by id, the same content by value; without, the values.
    airport::rx::DiffCallbacksFactory<T> CallbacksFactory() {
        if (!HasStableIds()) return nullptr;
        // The ids are read now, on the main thread, so the pool thread compares plain strings.
        return [this](const std::vector<T>& oldList, const std::vector<T>& newList) {
            auto ids = std::make_shared<std::pair<std::vector<std::optional<std::string>>, std::vector<std::optional<std::string>>>>();
            for (const T& item : oldList) ids->first.push_back(GetStableId(std::any(item)));
            for (const T& item : newList) ids->second.push_back(GetStableId(std::any(item)));
            return StableIdCallbacks(oldList, newList, ids);
        };
    }
    static airport::rx::DiffCallbacks<T> StableIdCallbacks(
        const std::vector<T>& oldList, const std::vector<T>& newList,
        std::shared_ptr<std::pair<std::vector<std::optional<std::string>>, std::vector<std::optional<std::string>>>> ids) {
        const T* oldBase = oldList.data();
        const T* newBase = newList.data();
        airport::rx::DiffCallbacks<T> callbacks;
        callbacks.AreItemsTheSame = [ids, oldBase, newBase](const T& a, const T& b) {
            return ids->first[static_cast<size_t>(&a - oldBase)] == ids->second[static_cast<size_t>(&b - newBase)];
        };
        callbacks.AreContentsTheSame = [](const T& a, const T& b) { return a == b; };
        return callbacks;
    }

    std::unique_ptr<airport::rx::OrderedReplace<T>> _replacer;
    airport::rx::Disposable _attached;
    int _countAtRefresh = -1;
};

// One cell template for every item.
template <class T>
class SingleViewTypeAdapter : public TypedAdapter<T> {
public:
    airport::engine::Prefab _itemViewHolder;
    uint32_t _viewType = 0;
    const airport::engine::Prefab& GetPrefabForType(uint32_t /*viewType*/) override { return _itemViewHolder; }
    uint32_t GetItemViewType(int /*position*/) override { return _viewType; }
};

}  // namespace QuenbyRV
