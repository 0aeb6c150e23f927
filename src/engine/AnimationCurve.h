#pragma once
// A curve of keyframes evaluated by cubic Hermite interpolation, as the engine's animation curve.
//
// Between keys k0 and k1 (dt = k1.time - k0.time, s = (t - k0.time) / dt):
//   value = h00(s) k0.value + h10(s) dt k0.outTangent + h01(s) k1.value + h11(s) dt k1.inTangent
// with the Hermite basis h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s, h01 = -2s^3 + 3s^2,
// h11 = s^3 - s^2. An infinite tangent on either side (k0.outTangent or k1.inTangent) makes the
// segment a step that holds k0.value. Outside the keys the wrap modes apply (default: clamp to
// the first or last key's value). An empty curve evaluates to 0.
#include <initializer_list>
#include <vector>

namespace airport::engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
    constexpr bool operator==(const Keyframe&) const = default;
};

// The engine's values; Default and Once and ClampForever all clamp.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line through (timeStart, valueStart) and (timeEnd, valueEnd); one key when the
    // times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-shaped ease between the two points (flat tangents at both ends).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    // Inserts keeping the keys sorted by time; returns the new index, or -1 (and changes
    // nothing) when a key already sits at that time. AddKey(time, value) uses flat tangents.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces key `index` by `key` (re-sorting); returns its new index, or -1 when another key
    // already sits at key.time. std::out_of_range for a bad index.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    // Sets both tangents of key `index` to the slope of its neighbours blended by `weight`
    // (0 = the Catmull-Rom slope through the neighbours, 1 = flat).
    void SmoothTangents(int index, float weight);

    const std::vector<Keyframe>& keys() const { return keys_; }
    // Sorts the given keys by time; later keys at the same time as an earlier one are dropped.
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const;

    WrapMode preWrapMode() const { return preWrapMode_; }
    WrapMode postWrapMode() const { return postWrapMode_; }
    void SetPreWrapMode(WrapMode mode) { preWrapMode_ = mode; }
    void SetPostWrapMode(WrapMode mode) { postWrapMode_ = mode; }

    bool operator==(const AnimationCurve&) const = default;

private:
    float EvaluateInside(float time) const;
    void CheckIndex(int index) const;

    std::vector<Keyframe> keys_;
    WrapMode preWrapMode_ = WrapMode::Clamp;
    WrapMode postWrapMode_ = WrapMode::Clamp;
};

}  // namespace airport::engine
