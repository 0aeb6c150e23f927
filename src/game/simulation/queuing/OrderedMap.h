#pragma once
// A map that enumerates its entries in insertion order, as the queuing model's tables (systems of
// a waiting area, statistics of the flights) are read in the order they were built. Few entries
// at a time: lookups walk an index.
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace airport::Pellumbra {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    // Throws std::invalid_argument naming the key when it is already present.
    V& Add(const K& key, V value, const std::string& keyText) {
        if (index_.count(key) != 0) throw std::invalid_argument("An item with the same key has already been added. Key: " + keyText);
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }
    V* Find(const K& key) {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(const K& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, size_t, Hash> index_;
};

}  // namespace airport::Pellumbra
