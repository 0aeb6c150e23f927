#pragma once
namespace airport {

class FloatExtensions {
public:
    // min <= value <= max when inclusive, else min < value < max.
    static bool InRange(float value, float min, float max, bool inclusive) {
        return inclusive ? (min <= value && value <= max) : (min < value && value < max);
    }
};

}  // namespace airport
