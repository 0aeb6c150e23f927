#pragma once
namespace airport {

class IntExtensions {
public:
    // min <= value, and value <= max (maxInclusive) or value < max.
    static bool InRange(int value, int min, int max, bool maxInclusive) {
        return min <= value && (maxInclusive ? value <= max : value < max);
    }
};

}  // namespace airport
