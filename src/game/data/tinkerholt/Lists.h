#pragma once
// Operations on lists (std::vector).
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/Random.h"
#include "game/data/tinkerholt/ArgumentNullException.h"

namespace Tinkerholt::Extensions::Lists {

inline constexpr const char* kRandomFromEmptyList = "Cannot select a random item from an empty list";

// Replaces the first element the function matches by newObject, or appends newObject.
template <class T, class Find>
void AddOrReplace(std::vector<T>& list, Find findObjectFunc, const T& newObject) {
    for (auto& element : list) {
        if (findObjectFunc(element)) {
            element = newObject;
            return;
        }
    }
    list.push_back(newObject);
}

// Appends every element; ArgumentNullException("initialCollection") for an absent list.
template <class T, class Range>
void AddRange(std::vector<T>* initialCollection, const Range& collectionToAdd) {
    if (initialCollection == nullptr) throw ArgumentNullException("initialCollection");
    initialCollection->insert(initialCollection->end(), std::begin(collectionToAdd), std::end(collectionToAdd));
}

// Removes the first element the predicate accepts, if any.
template <class T, class Predicate>
void RemoveFirst(std::vector<T>& list, Predicate predicate) {
    auto it = std::find_if(list.begin(), list.end(), predicate);
    if (it != list.end()) list.erase(it);
}

// A uniformly chosen element, drawn from the engine's shared generator over [0, count).
// std::out_of_range(kRandomFromEmptyList) for an empty list.
template <class T>
const T& Random(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range(kRandomFromEmptyList);
    const int32_t index = airport::engine::Random::Range(0, static_cast<int32_t>(list.size()));
    return list[static_cast<std::size_t>(index)];
}

// Shuffles in place with a new generator seeded from the device clock: for i from count - 1 down
// to 1, swaps element i with a uniformly chosen element of [0, i].
template <class T>
void Shuffle(std::vector<T>& list) {
    if (list.size() < 2) return;
    airport::engine::RandomGenerator generator;
    for (std::size_t i = list.size() - 1; i >= 1; --i) {
        const auto j = static_cast<std::size_t>(generator.Range(0, static_cast<int32_t>(i) + 1));
        using std::swap;
        swap(list[i], list[j]);
    }
}

}  // namespace Tinkerholt::Extensions::Lists

namespace Tinkerholt::Extensions::Arrays {

// A new array one longer, the value last.
template <class T>
std::vector<T> Append(const std::vector<T>& array, const T& value) {
    std::vector<T> result;
    result.reserve(array.size() + 1);
    result.insert(result.end(), array.begin(), array.end());
    result.push_back(value);
    return result;
}

}  // namespace Tinkerholt::Extensions::Arrays
