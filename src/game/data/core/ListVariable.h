#pragma once
// A shared list kept in a data asset: the designer's list, changed in place by Add, Remove and
// Clear for as long as the application runs (never saved).
//
// Content-pack form: {"items": [...]} (optional: an empty list).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ScriptableObject.h"

namespace airport {

template <class T>
class ListVariable : public engine::ScriptableObject {
public:
    std::vector<T>& Items() { return _items; }
    const std::vector<T>& Items() const { return _items; }
    void Add(T item) { _items.push_back(std::move(item)); }
    // Removes the first equal item; false when there is none.
    bool Remove(const T& item) {
        auto it = std::find(_items.begin(), _items.end(), item);
        if (it == _items.end()) return false;
        _items.erase(it);
        return true;
    }
    void Clear() { _items.clear(); }
    int Count() const { return static_cast<int>(_items.size()); }
    bool Contains(const T& item) const { return std::find(_items.begin(), _items.end(), item) != _items.end(); }

    void FromJson(const nlohmann::json& data) override {
        if (data.is_object() && data.contains("items")) _items = data.at("items").template get<std::vector<T>>();
    }

private:
    std::vector<T> _items;
};

class StringListVariable : public ListVariable<std::string> {};

}  // namespace airport
