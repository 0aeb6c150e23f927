/*
 * Blends, compares and converts colours: to and from hue, saturation and value, and to bytes. Hue
 * is a fraction of a full turn, split into six sectors by which channels are largest and smallest.
 * Only Lerp and the byte conversion clamp their input.
 */
#include "engine/Color.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Color32.h"

namespace airport::engine {
namespace {

// NaN goes to 0 so byte conversions stay defined.
float Clamp01(float v) { return !(v > 0.0f) ? 0.0f : (v > 1.0f ? 1.0f : v); }
// Rounds to the nearest byte: 0.5 gives 127.5 and so 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

}  // namespace

Color Color::Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

Color Color::LerpUnclamped(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    const float maxC = std::max({rgb.r, rgb.g, rgb.b});
    const float minC = std::min({rgb.r, rgb.g, rgb.b});
    const float delta = maxC - minC;
    v = maxC;
    s = maxC > 0.0f ? delta / maxC : 0.0f;
    // A grey has no hue, and returning here also avoids dividing by a zero delta.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    if (maxC == rgb.r) sector = (rgb.g - rgb.b) / delta;
    else if (maxC == rgb.g) sector = 2.0f + (rgb.b - rgb.r) / delta;
    else sector = 4.0f + (rgb.r - rgb.g) / delta;
    h = sector / 6.0f;
    // Reds that lean to blue come out negative: (1, 0, 0.5) gives sector -0.5 and hue -0.083,
    // which wraps to 0.917.
    if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) return {v, v, v, 1.0f};
    // Hue wraps, so 1.25 acts as 0.25: scaled is 1.5, sector 1, f 0.5, and full s and v give (0.5,
    // 1, 0).
    const float scaled = (h - std::floor(h)) * 6.0f;
    // A tiny negative hue can round up to a whole turn here, making scaled 6; the remainder brings
    // it back to sector 0.
    const int sector = static_cast<int>(std::floor(scaled)) % 6;
    const float f = scaled - std::floor(scaled);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

float Color::maxColorComponent() const { return std::max({r, g, b}); }

float Color::operator[](int index) const { return const_cast<Color&>(*this)[index]; }

float& Color::operator[](int index) {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw std::out_of_range("Color index must be 0..3");
    }
}

bool Color::operator==(const Color& o) const {
    const float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
    // Equal within a distance of about 0.00001, so equality is not transitive; a NaN channel makes
    // a colour unequal even to itself.
    return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}

Color::operator Color32() const { return Color32(ToByte(r), ToByte(g), ToByte(b), ToByte(a)); }

}  // namespace airport::engine
