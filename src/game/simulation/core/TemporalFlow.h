#pragma once
// A list of timed values in insertion order, sorted by time only on demand (stable). It carries
// the passenger flows of the flow model; flows appended to another share their element objects.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/BlockPool.h"
#include "game/data/tinkerholt/Times.h"

namespace airport::Pellumbra {

template <class T>
class TemporalFlow {
public:
    struct Element {
        int64_t Time = 0;
        T Value;
        // The time as a duration (whole days dropped, as the flow model shows times of one day).
        std::string ToString() const { return Tinkerholt::Extensions::Times::DisplayTimeFromSeconds(Time, false); }
    };
    using ElementPtr = std::shared_ptr<Element>;

    std::vector<ElementPtr>& Values() { return _values; }
    const std::vector<ElementPtr>& Values() const { return _values; }
    int N() const { return static_cast<int>(_values.size()); }

    // Each element and its shared state in one pooled block: the replay makes a flow element for
    // every arriving passenger.
    void Add(int64_t t, T element) {
        _values.push_back(std::allocate_shared<Element>(PooledAllocator<Element>(), Element{t, std::move(element)}));
    }
    const Element& Get(int index) const { return *_values.at(static_cast<size_t>(index)); }
    void AddFlow(const TemporalFlow& flow) { _values.insert(_values.end(), flow._values.begin(), flow._values.end()); }
    void Sort() {
        std::vector<ElementPtr> sorted = _values;
        std::stable_sort(sorted.begin(), sorted.end(), [](const ElementPtr& a, const ElementPtr& b) { return a->Time < b->Time; });
        _values = std::move(sorted);
    }

    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

    std::string ToString() const {
        std::string text;
        for (size_t i = 0; i < _values.size(); ++i) {
            if (i > 0) text += ", ";
            text += _values[i]->ToString();
        }
        return text;
    }

private:
    std::vector<ElementPtr> _values;
};

}  // namespace airport::Pellumbra
