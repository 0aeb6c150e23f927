#pragma once
// A dictionary that announces its changes. Iteration follows insertion order (a replaced value
// keeps its key's place; a removed key that is added again goes to the end). The change happens
// first, then its event is delivered (synchronously, in subscription order). A handle: copies
// share the dictionary. Keys need std::hash (or the Hash given) and ==.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "rx/Observable.h"
#include "rx/ReactiveCollection.h"
#include "rx/Unit.h"

namespace airport::rx {

template <class K, class V>
struct DictionaryAddEvent {
    K Key;
    V Value;
    bool operator==(const DictionaryAddEvent&) const = default;
};
template <class K, class V>
struct DictionaryRemoveEvent {
    K Key;
    V Value;
    bool operator==(const DictionaryRemoveEvent&) const = default;
};
template <class K, class V>
struct DictionaryReplaceEvent {
    K Key;
    V OldValue;
    V NewValue;
    bool operator==(const DictionaryReplaceEvent&) const = default;
};

template <class K, class V, class Hash = std::hash<K>>
class ReactiveDictionary {
    struct State {
        std::vector<std::pair<K, V>> entries;
        std::unordered_map<K, std::size_t, Hash> index;
        detail::EventStream<DictionaryAddEvent<K, V>> add;
        detail::EventStream<DictionaryRemoveEvent<K, V>> remove;
        detail::EventStream<DictionaryReplaceEvent<K, V>> replace;
        detail::EventStream<Unit> reset;
        detail::EventStream<int> countChanged;
    };

public:
    using const_iterator = typename std::vector<std::pair<K, V>>::const_iterator;

    // Assigning through it adds or replaces the value under the key.
    class ValueReference {
    public:
        ValueReference& operator=(const V& value) {
            owner_.Set(key_, value);
            return *this;
        }
        operator const V&() const { return owner_.Get(key_); }
        const V& Get() const { return owner_.Get(key_); }
        const V* operator->() const { return &owner_.Get(key_); }

    private:
        friend class ReactiveDictionary;
        ValueReference(ReactiveDictionary& owner, K key) : owner_(owner), key_(std::move(key)) {}
        ReactiveDictionary& owner_;
        K key_;
    };

    ReactiveDictionary() : state_(std::make_shared<State>()) {}

    int Count() const { return static_cast<int>(state_->entries.size()); }
    bool ContainsKey(const K& key) const { return state_->index.count(key) != 0; }
    bool TryGetValue(const K& key, V& value) const {
        auto it = state_->index.find(key);
        if (it == state_->index.end()) return false;
        value = state_->entries[it->second].second;
        return true;
    }
    // The value under the key; std::out_of_range when the key is absent.
    const V& Get(const K& key) const {
        auto it = state_->index.find(key);
        if (it == state_->index.end()) throw std::out_of_range("ReactiveDictionary: the key is not present");
        return state_->entries[it->second].second;
    }
    const V& operator[](const K& key) const { return Get(key); }
    ValueReference operator[](const K& key) { return ValueReference(*this, key); }
    const_iterator begin() const { return state_->entries.cbegin(); }
    const_iterator end() const { return state_->entries.cend(); }
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(state_->entries.size());
        for (auto& entry : state_->entries) keys.push_back(entry.first);
        return keys;
    }

    // std::invalid_argument when the key is already present (nothing changes).
    void Add(const K& key, const V& value) {
        if (ContainsKey(key)) throw std::invalid_argument("ReactiveDictionary: an item with the same key has already been added");
        auto keep = state_;
        keep->index.emplace(key, keep->entries.size());
        keep->entries.emplace_back(key, value);
        keep->add.Emit({key, value});
        keep->countChanged.Emit(Count());
    }
    // Adds the key at that position of the order (past the end: last), announced as an addition;
    // std::invalid_argument when the key is already present (nothing changes).
    void Insert(std::size_t position, const K& key, const V& value) {
        if (ContainsKey(key)) throw std::invalid_argument("ReactiveDictionary: an item with the same key has already been added");
        auto keep = state_;
        position = std::min(position, keep->entries.size());
        for (auto& [k, i] : keep->index)
            if (i >= position) ++i;
        keep->index.emplace(key, position);
        keep->entries.emplace(keep->entries.begin() + static_cast<std::ptrdiff_t>(position), key, value);
        keep->add.Emit({key, value});
        keep->countChanged.Emit(Count());
    }
    // Adds the key, or replaces its value (announced even when equal, as the game's library did).
    void Set(const K& key, const V& value) {
        auto it = state_->index.find(key);
        if (it == state_->index.end()) return Add(key, value);
        auto keep = state_;
        V old = keep->entries[it->second].second;
        keep->entries[it->second].second = value;
        keep->replace.Emit({key, old, value});
    }
    bool Remove(const K& key) {
        auto keep = state_;
        auto it = keep->index.find(key);
        if (it == keep->index.end()) return false;
        const std::size_t position = it->second;
        keep->index.erase(it);
        std::pair<K, V> removed = std::move(keep->entries[position]);
        keep->entries.erase(keep->entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [k, i] : keep->index)
            if (i > position) --i;
        keep->remove.Emit({removed.first, removed.second});
        keep->countChanged.Emit(Count());
        return true;
    }
    // Empties the dictionary: one reset event, then the count change when it held entries.
    void Clear() {
        auto keep = state_;
        const bool hadEntries = !keep->entries.empty();
        keep->entries.clear();
        keep->index.clear();
        keep->reset.Emit(Unit{});
        if (hadEntries) keep->countChanged.Emit(0);
    }

    Observable<DictionaryAddEvent<K, V>> ObserveAdd() const { return state_->add.Observe(); }
    Observable<DictionaryRemoveEvent<K, V>> ObserveRemove() const { return state_->remove.Observe(); }
    Observable<DictionaryReplaceEvent<K, V>> ObserveReplace() const { return state_->replace.Observe(); }
    Observable<Unit> ObserveReset() const { return state_->reset.Observe(); }
    Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        auto stream = state_->countChanged.Observe();
        if (!notifyCurrentCount) return stream;
        auto state = state_;
        return Defer([state, stream] { return stream.StartWith(static_cast<int>(state->entries.size())); });
    }

    void Dispose() {
        auto keep = state_;
        keep->add.Complete();
        keep->remove.Complete();
        keep->replace.Complete();
        keep->reset.Complete();
        keep->countChanged.Complete();
    }

private:
    std::shared_ptr<State> state_;
};

}  // namespace airport::rx
