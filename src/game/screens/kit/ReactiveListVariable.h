#pragma once
// A list kept in a data asset whose changes observers follow (a list of aircraft haul types, say).
#include <vector>

#include "engine/ScriptableObject.h"
#include "rx/ReactiveCollection.h"

namespace airport {

template <class T>
class ReactiveListVariable : public engine::ScriptableObject {
public:
    const rx::ReactiveCollection<T>& Items() const { return _items; }
    void Add(const T& item) { _items.Add(item); }
    // Appends in order, one addition each.
    template <class Range>
    void AddRange(const Range& items) {
        for (const T& item : items) _items.Add(item);
    }
    bool Remove(const T& item) { return _items.Remove(item); }
    void Clear() { _items.Clear(); }
    int Count() const { return _items.Count(); }
    // One reset, then one addition per value.
    template <class Range>
    void SetValues(const Range& values) {
        Clear();
        AddRange(values);
    }

private:
    rx::ReactiveCollection<T> _items;
};

}  // namespace airport
