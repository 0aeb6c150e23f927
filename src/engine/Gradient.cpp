/*
 * Evaluates a gradient by sampling two independent key lists at one clamped time. The colour list
 * gives the colour, and the alpha list then overwrites its alpha. Sampling relies on both lists
 * being sorted with times in 0..1, which the default keys meet and SetKeys establishes through
 * Normalise before it stores either list.
 */
#include "engine/Gradient.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace airport::engine {
namespace {

// The negated test sends NaN to 0 as well, so sorting and searching never meet an unordered time.
float Clamp01(float v) { return !(v > 0.0f) ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Shared by colour and alpha keys: `keys` sorted by time, `get` reads a key's value.
template <typename Key, typename Value, typename Get, typename Mix>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, Get get, Mix mix) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    // The end checks leave a time strictly between the first and last key, so `next` is neither
    // begin() nor end() and `next - 1` exists.
    const auto next = std::lower_bound(keys.begin(), keys.end(), time,
                                       [](const Key& k, float t) { return k.time < t; });
    if (mode == GradientMode::Fixed || next->time == time) return get(*next);
    const Key& prev = *(next - 1);
    // Above zero, because prev.time < time < next.time here. Keys at 0.2 and 0.6 sampled at 0.3
    // mix with weight 0.1 / 0.4 = 0.25.
    const float span = next->time - prev.time;
    return mix(get(prev), get(*next), (time - prev.time) / span);
}

template <typename Key>
void Normalise(std::vector<Key>& keys, const char* what) {
    if (static_cast<int>(keys.size()) > Gradient::kMaxKeys)
        throw std::invalid_argument(std::string("Gradient: at most 8 ") + what + " keys, got " + std::to_string(keys.size()));
    for (auto& key : keys) key.time = Clamp01(key.time);
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white, 0.0f}, {Color::white, 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Color Gradient::Evaluate(float time) const {
    const float t = Clamp01(time);
    Color c = Sample(colorKeys_, t, mode_, Color::white, [](const GradientColorKey& k) { return k.color; },
                     [](Color a, Color b, float s) { return Color::LerpUnclamped(a, b, s); });
    c.a = Sample(alphaKeys_, t, mode_, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
                 [](float a, float b, float s) { return a + (b - a) * s; });
    return c;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    Normalise(colorKeys, "colour");
    Normalise(alphaKeys, "alpha");
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

}  // namespace airport::engine
