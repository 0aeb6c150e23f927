#pragma once
// A list that announces its changes. The change happens first, then its event is delivered
// (synchronously, in subscription order). A handle: copies share the list. Indices are ints, as
// the game's code uses them; a bad index throws std::out_of_range. Do not mutate the list while
// iterating it (the events let subscribers mutate it safely).
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "rx/Observable.h"
#include "rx/Unit.h"
#include "rx/detail/SubjectCore.h"

namespace airport::rx {

template <class T>
struct CollectionAddEvent {
    int Index;
    T Value;
    bool operator==(const CollectionAddEvent&) const = default;
};
template <class T>
struct CollectionRemoveEvent {
    int Index;
    T Value;
    bool operator==(const CollectionRemoveEvent&) const = default;
};
template <class T>
struct CollectionReplaceEvent {
    int Index;
    T OldValue;
    T NewValue;
    bool operator==(const CollectionReplaceEvent&) const = default;
};
template <class T>
struct CollectionMoveEvent {
    int OldIndex;
    int NewIndex;
    T Value;
    bool operator==(const CollectionMoveEvent&) const = default;
};

namespace detail {

// A lazily created stream of one kind of event: no allocation until someone observes it.
template <class E>
class EventStream {
public:
    Observable<E> Observe() {
        if (!core_) core_ = std::make_shared<SubjectCore<E>>();
        auto core = core_;
        return Observable<E>([core](const ObserverPtr<E>& observer) { return core->Subscribe(observer); });
    }
    void Emit(const E& event) {
        if (!core_) return;
        auto keep = core_;
        keep->OnNext(event);
    }
    void Complete() {
        if (!core_) return;
        auto keep = core_;
        keep->OnCompleted();
    }

private:
    std::shared_ptr<SubjectCore<E>> core_;
};

}  // namespace detail

template <class T>
class ReactiveCollection {
    struct State {
        std::vector<T> items;
        detail::EventStream<CollectionAddEvent<T>> add;
        detail::EventStream<CollectionRemoveEvent<T>> remove;
        detail::EventStream<CollectionReplaceEvent<T>> replace;
        detail::EventStream<CollectionMoveEvent<T>> move;
        detail::EventStream<Unit> reset;
        detail::EventStream<int> countChanged;
    };

public:
    using const_iterator = typename std::vector<T>::const_iterator;

    // Assigning through it replaces the item (and announces the replacement).
    class ItemReference {
    public:
        ItemReference& operator=(const T& value) {
            owner_.Set(index_, value);
            return *this;
        }
        operator const T&() const { return owner_.Get(index_); }
        const T& Get() const { return owner_.Get(index_); }
        const T* operator->() const { return &owner_.Get(index_); }

    private:
        friend class ReactiveCollection;
        ItemReference(ReactiveCollection& owner, int index) : owner_(owner), index_(index) {}
        ReactiveCollection& owner_;
        int index_;
    };

    ReactiveCollection() : state_(std::make_shared<State>()) {}
    explicit ReactiveCollection(std::vector<T> items) : ReactiveCollection() { state_->items = std::move(items); }
    ReactiveCollection(std::initializer_list<T> items) : ReactiveCollection(std::vector<T>(items)) {}

    int Count() const { return static_cast<int>(state_->items.size()); }
    const T& Get(int index) const { return state_->items.at(Checked(index, Count())); }
    const T& operator[](int index) const { return Get(index); }
    ItemReference operator[](int index) { return ItemReference(*this, index); }
    const_iterator begin() const { return state_->items.cbegin(); }
    const_iterator end() const { return state_->items.cend(); }
    const std::vector<T>& Items() const { return state_->items; }
    int IndexOf(const T& value) const {
        auto it = std::find(state_->items.begin(), state_->items.end(), value);
        return it == state_->items.end() ? -1 : static_cast<int>(it - state_->items.begin());
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    void Add(const T& value) { Insert(Count(), value); }
    void Insert(int index, const T& value) {
        auto keep = state_;
        Checked(index, Count() + 1);
        keep->items.insert(keep->items.begin() + index, value);
        keep->add.Emit({index, value});
        keep->countChanged.Emit(static_cast<int>(keep->items.size()));
    }
    void RemoveAt(int index) {
        auto keep = state_;
        Checked(index, Count());
        T removed = std::move(keep->items[index]);
        keep->items.erase(keep->items.begin() + index);
        keep->remove.Emit({index, removed});
        keep->countChanged.Emit(static_cast<int>(keep->items.size()));
    }
    // Removes the first item equal to the value; false when there is none.
    bool Remove(const T& value) {
        int index = IndexOf(value);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    void Move(int oldIndex, int newIndex) {
        auto keep = state_;
        Checked(oldIndex, Count());
        Checked(newIndex, Count());
        T value = std::move(keep->items[oldIndex]);
        keep->items.erase(keep->items.begin() + oldIndex);
        keep->items.insert(keep->items.begin() + newIndex, value);
        keep->move.Emit({oldIndex, newIndex, value});
    }
    // Replaces the item (announced even when equal, as the game's library did).
    void Set(int index, const T& value) {
        auto keep = state_;
        Checked(index, Count());
        T old = keep->items[index];
        keep->items[index] = value;
        keep->replace.Emit({index, old, value});
    }
    // Room for n items before the list grows again; announces nothing (nothing changes).
    void Reserve(size_t n) { state_->items.reserve(n); }
    // Empties the list: one reset event, then the count change when it held items.
    void Clear() {
        auto keep = state_;
        const bool hadItems = !keep->items.empty();
        keep->items.clear();
        keep->reset.Emit(Unit{});
        if (hadItems) keep->countChanged.Emit(0);
    }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return state_->add.Observe(); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return state_->remove.Observe(); }
    Observable<CollectionReplaceEvent<T>> ObserveReplace() const { return state_->replace.Observe(); }
    Observable<CollectionMoveEvent<T>> ObserveMove() const { return state_->move.Observe(); }
    Observable<Unit> ObserveReset() const { return state_->reset.Observe(); }
    // The new count after each change of count; with notifyCurrentCount the current one first.
    Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        auto stream = state_->countChanged.Observe();
        if (!notifyCurrentCount) return stream;
        auto state = state_;
        return Defer([state, stream] { return stream.StartWith(static_cast<int>(state->items.size())); });
    }

    // Completes every stream.
    void Dispose() {
        auto keep = state_;
        keep->add.Complete();
        keep->remove.Complete();
        keep->replace.Complete();
        keep->move.Complete();
        keep->reset.Complete();
        keep->countChanged.Complete();
    }

private:
    static int Checked(int index, int limit) {
        if (index < 0 || index >= limit) {
            throw std::out_of_range("ReactiveCollection index " + std::to_string(index) + " is outside [0, " +
                                    std::to_string(limit) + ")");
        }
        return index;
    }

    std::shared_ptr<State> state_;
};

}  // namespace airport::rx
