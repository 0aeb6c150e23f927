/*
 * Applies and withdraws hygiene values on one cell, keeping cleanliness and dirtiness apart until
 * they are read.
 */
#include "game/simulation/scoring/HygienePointState.h"

#include "base/Rounding.h"

namespace airport {

void HygienePointState::UpdateValues(int32_t modification, bool removed) {
    // Widened before negating, as the lowest 32-bit value has no 32-bit counterpart. Withdrawing
    // −5 gives a change of 5, which lowers Dirtiness by 5.
    const int64_t change = removed ? -static_cast<int64_t>(modification) : static_cast<int64_t>(modification);
    if (modification >= 1)
        Cleanliness = Rounding::SaturateToInt32(Cleanliness + change);
    else
        Dirtiness = Rounding::SaturateToInt32(Dirtiness - change);
}

std::pair<bool, int32_t> HygienePointState::GetTotalHygiene() const {
    const bool hasHygiene = Cleanliness >= 1 || Dirtiness >= 1;
    if (!hasHygiene) return {false, 0};
    return {true, Rounding::SaturateToInt32(static_cast<int64_t>(Cleanliness) - Dirtiness)};
}

}  // namespace airport
