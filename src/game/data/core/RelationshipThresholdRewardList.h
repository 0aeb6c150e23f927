#pragma once
// The experience an airline grants the first time the player's relationship with it passes each
// of the ten fixed thresholds (50, 100, ... 500). The airline records grant, when the all-time
// high rises from index i to index j, the values of items i + 1 to j.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace airport {

class RelationshipThresholdRewardList {
public:
    struct KeyValue {
        int32_t key = 0;    // the threshold
        int32_t value = 0;  // the experience granted
    };
    static constexpr std::array<int32_t, 10> RelationshipThresholds = {50, 100, 150, 200, 250, 300, 350, 400, 450, 500};

    RelationshipThresholdRewardList() { Initialize(); }

    // One item per threshold, each worth 0.
    void Initialize();
    // The index of the highest threshold the relationship reaches; -1 below the first or with no item.
    int32_t GetThresholdIndex(int32_t relationship) const;
    // The value of the item at the index (std::out_of_range outside the list).
    int32_t Item(std::size_t index) const { return _items.at(index).value; }
    const std::vector<KeyValue>& Items() const { return _items; }
    // When the list does not hold one item per threshold: rebuilt, keeping the values of the
    // thresholds the old list had.
    void Refresh();
    // Takes, for each own item, the value of the first item of `other` with the same threshold.
    void Restore(const RelationshipThresholdRewardList& other);
    // The configured items as read (Refresh brings them into shape).
    void SetItems(std::vector<KeyValue> items) { _items = std::move(items); }

private:
    std::vector<KeyValue> _items;
};

}  // namespace airport
