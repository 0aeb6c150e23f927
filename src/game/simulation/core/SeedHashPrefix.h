#pragma once
// The seed hash's state after a subject's "<base>_" (SimulationUtils::SeedPrefix), kept by a
// subject that reseeds often so that each reseed hashes only its key.
#include <cstddef>
#include <cstdint>

namespace airport {

struct SeedHashPrefix {
    uint32_t lane1 = 0;
    uint32_t lane2 = 0;
    size_t length = 0;    // code units hashed
    bool usable = false;  // false: not made yet, or the base is not plain ASCII (the whole text is hashed)
};

}  // namespace airport
