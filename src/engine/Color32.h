#pragma once
// A colour of four bytes (0..255 per channel), the packed form of Color.
#include <cstdint>

namespace airport::engine {

struct Color;

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}

    // t is clamped to [0, 1]; each channel is interpolated and truncated toward zero (and kept
    // within 0..255 when t is outside [0, 1]).
    static Color32 Lerp(Color32 from, Color32 to, float t);
    static Color32 LerpUnclamped(Color32 from, Color32 to, float t);

    // Each channel divided by 255.
    operator Color() const;

    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace airport::engine
