#pragma once
// Tests and searches over sequences (any range with begin/end). "Absent" sequences are null pointers.
#include <iterator>

#include "game/data/tinkerholt/ArgumentNullException.h"

namespace Tinkerholt::Extensions::IEnumerables {

template <class Range>
bool IsEmpty(const Range& enumerable) {
    return std::begin(enumerable) == std::end(enumerable);
}
template <class Range>
bool IsNotEmpty(const Range& enumerable) {
    return !IsEmpty(enumerable);
}
template <class Range>
bool IsNullOrEmpty(const Range* enumerable) {
    return enumerable == nullptr || IsEmpty(*enumerable);
}
template <class Range>
bool IsNotNullOrEmpty(const Range* enumerable) {
    return !IsNullOrEmpty(enumerable);
}

// The index of the first element the predicate accepts, or -1.
template <class Range, class Predicate>
int IndexOf(const Range& source, Predicate predicate) {
    int index = 0;
    for (const auto& element : source) {
        if (predicate(element)) return index;
        ++index;
    }
    return -1;
}

// True when no element matches. ArgumentNullException naming "source" or "predicate" when either
// is absent (a null pointer, or an empty function object).
template <class Range, class Predicate>
bool None(const Range* source, const Predicate& predicate) {
    if (source == nullptr) throw ArgumentNullException("source");
    if constexpr (requires { static_cast<bool>(predicate); }) {
        if (!static_cast<bool>(predicate)) throw ArgumentNullException("predicate");
    }
    for (const auto& element : *source)
        if (predicate(element)) return false;
    return true;
}
template <class Range, class Predicate>
bool None(const Range& source, const Predicate& predicate) {
    return None(&source, predicate);
}

}  // namespace Tinkerholt::Extensions::IEnumerables
