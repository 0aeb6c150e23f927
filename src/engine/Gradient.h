#pragma once
// A colour gradient over time 0..1 made of colour keys and alpha keys, as the engine's gradient.
// Blend mode interpolates linearly between the keys around the time; Fixed mode gives the colour
// of the first key at or after the time (each key's colour fills the stretch since the key
// before it). Before the first key and after the last the end keys hold. Colour and alpha are
// evaluated independently; at most kMaxKeys of each.
#include <vector>

#include "engine/Color.h"

namespace airport::engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(Color c, float t) : color(c), time(t) {}
    bool operator==(const GradientColorKey& o) const { return color.Equals(o.color) && time == o.time; }
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float a, float t) : alpha(a), time(t) {}
    constexpr bool operator==(const GradientAlphaKey&) const = default;
};

enum class GradientMode { Blend = 0, Fixed = 1 };

class Gradient {
public:
    static constexpr int kMaxKeys = 8;

    // White and opaque from 0 to 1, as a new engine gradient.
    Gradient();

    Color Evaluate(float time) const;

    // Keys are sorted by time (kept stable for equal times) and their times clamped to [0, 1].
    // More than kMaxKeys of either kind is std::invalid_argument and leaves the gradient as it
    // was. An empty list reads as white (colours) or opaque (alphas).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    void SetColorKeys(std::vector<GradientColorKey> keys) { SetKeys(std::move(keys), alphaKeys_); }
    void SetAlphaKeys(std::vector<GradientAlphaKey> keys) { SetKeys(colorKeys_, std::move(keys)); }

    GradientMode mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace airport::engine
