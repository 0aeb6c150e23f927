#pragma once
// The hygiene of one terminal cell: the positive hygiene values applied to it (cleanliness), the
// magnitudes of the negative ones (dirtiness), and whether a buildable standing on it hides it.
// Starts clean; placed buildables change it through GamePaxSatisfaction.
#include <cstdint>
#include <utility>

namespace airport {

struct HygienePointState {
    int32_t Cleanliness = 0;
    int32_t Dirtiness = 0;
    bool Blocked = false;

    // A modification of at least 1 adds to the cleanliness (subtracts when removed); one of 0 or
    // less subtracts from the dirtiness, so a negative value adds its magnitude (and takes it away
    // when removed). Kept within 32 bits.
    void UpdateValues(int32_t modification, bool removed);
    void UpdateBlocked(bool blocked) { Blocked = blocked; }
    // (whether the cell has any hygiene, cleanliness − dirtiness or 0 without).
    std::pair<bool, int32_t> GetTotalHygiene() const;
};

}  // namespace airport
