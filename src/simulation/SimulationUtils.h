#pragma once
// Reproducible randomness of the simulation: a draw preceded by UpdateRandomSeed with the same
// subject and step gives the same value live and in the offline replay. (The passenger flows
// that draw from it are not built yet.)
#include <cstdint>
#include <string>
#include <string_view>

namespace airport {

class SimulationUtils {
public:
    // Reseeds the engine's shared generator from the stable hash of base + "_" + key.
    static void UpdateRandomSeed(const std::string& randomSeedBaseString, const std::string& seedAdditionalKey);
    // Two-lane djb2 hash over the UTF-16 code units of the text (a NUL ends it), as a signed 32-bit value.
    static int32_t StableHash(std::string_view utf8Text);
};

}  // namespace airport
