/*
 * Blends byte colours in float arithmetic and widens them to float channels; the clamped blend
 * only limits t and leaves the work to the unclamped one.
 */
#include "engine/Color32.h"

#include "engine/Color.h"

namespace airport::engine {
namespace {

// NaN goes to 0 so byte conversions stay defined.
float Clamp01(float v) { return !(v > 0.0f) ? 0.0f : (v > 1.0f ? 1.0f : v); }

}  // namespace

Color32 Color32::Lerp(Color32 from, Color32 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

Color32 Color32::LerpUnclamped(Color32 from, Color32 to, float t) {
    auto channel = [t](uint8_t x, uint8_t y) {
        const float v = x + (static_cast<float>(y) - x) * t;
        // Limited before the cast, because converting an out-of-range float to a byte is
        // undefined.
        return static_cast<uint8_t>(!(v > 0.0f) ? 0.0f : (v > 255.0f ? 255.0f : v));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Color32::operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

}  // namespace airport::engine
