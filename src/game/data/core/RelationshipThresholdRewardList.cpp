/*
 * Keeps the reward items in step with the fixed thresholds and finds where a relationship value
 * falls among them.
 */
#include "game/data/core/RelationshipThresholdRewardList.h"

namespace airport {

void RelationshipThresholdRewardList::Initialize() {
    _items.clear();
    for (int32_t threshold : RelationshipThresholds) _items.push_back({threshold, 0});
}

// The scan stops at the first larger key, so it relies on ascending keys: 120 stops at 150 (index
// 2) and gives 1.
int32_t RelationshipThresholdRewardList::GetThresholdIndex(int32_t relationship) const {
    if (_items.empty()) return -1;
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i].key > relationship) return static_cast<int32_t>(i) - 1;
    return static_cast<int32_t>(_items.size()) - 1;
}

void RelationshipThresholdRewardList::Refresh() {
    if (_items.size() == RelationshipThresholds.size()) return;
    // Copied first, because Initialize clears the values that Restore reads back.
    const RelationshipThresholdRewardList old = *this;
    Initialize();
    Restore(old);
}

void RelationshipThresholdRewardList::Restore(const RelationshipThresholdRewardList& other) {
    for (KeyValue& item : _items) {
        for (const KeyValue& theirs : other._items) {
            if (theirs.key != item.key) continue;
            item.value = theirs.value;
            break;
        }
    }
}

}  // namespace airport
