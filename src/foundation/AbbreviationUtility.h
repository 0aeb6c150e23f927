#pragma once
// Abbreviated number texts for the HUD, as far as the shared money texts need them. None writes
// the number in full with the current culture's group separators; Short and Literal write
// thousands, millions, billions and trillions with one decimal at most ("1.5K", "12M"), the
// decimal truncated. (Decimals and patterns are fixed until the UI settings configure them.)
#include <cstdint>
#include <string>

namespace airport {

enum class AbbreviationMode { None = 0, Short = 1, Literal = 2 };

class AbbreviationUtility {
public:
    static std::string Format(int64_t number, AbbreviationMode mode);
};

}  // namespace airport
