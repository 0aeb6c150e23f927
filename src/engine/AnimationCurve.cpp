/*
 * Stores keyframes sorted by time, with no two at the same time, and interpolates between them.
 * SetKeys and AddKey keep that order, which the binary searches and the division by the key
 * spacing rely on. Evaluate first wraps a time outside the keys, then EvaluateInside clamps it or
 * picks the segment.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace airport::engine {
namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

bool Clamps(WrapMode mode) { return mode != WrapMode::Loop && mode != WrapMode::PingPong; }

// Maps a time outside [start, end] back inside by looping or bouncing.
float Wrap(float time, float start, float end, WrapMode mode) {
    // With keys from 0 to 2, Loop maps 5 to 1 and -0.5 to 1.5. PingPong has a period of 4, so 3
    // gives offset 3, past the span, and folds back to 4 - 3 = 1.
    const float span = end - start;
    // A single key has no span, and fmod by zero would give NaN.
    if (span <= 0.0f) return start;
    float offset = std::fmod(time - start, mode == WrapMode::PingPong ? 2.0f * span : span);
    // fmod keeps the sign of its first argument, so times before the start need one period added.
    if (offset < 0.0f) offset += mode == WrapMode::PingPong ? 2.0f * span : span;
    if (mode == WrapMode::PingPong && offset > span) offset = 2.0f * span - offset;
    return start + offset;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) { SetKeys(std::vector<Keyframe>(keys)); }
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // Both inner tangents equal the slope, which reduces the Hermite cubic to a straight line.
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    // Only times strictly outside are wrapped: a looping curve gives the last key's value at
    // exactly the end time and restarts just after it.
    if (time < start && !Clamps(preWrapMode_)) time = Wrap(time, start, end, preWrapMode_);
    else if (time > end && !Clamps(postWrapMode_)) time = Wrap(time, start, end, postWrapMode_);
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    if (!(time > keys_.front().time)) return keys_.front().value;  // also NaN: the first key
    if (time >= keys_.back().time) return keys_.back().value;
    // Finds the first key later than time. The two returns above ensure that it exists and has a
    // key before it. A time exactly on a key starts that key's segment with s = 0.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), ByTime);
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    // Tested before the blend, where an infinite tangent times a zero weight would give NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to the segment. For an ease from (0,
    // 0) to (1, 10) at 0.25, h01 is 0.15625 and the result 1.5625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
    // lower_bound gives the first key not earlier than the new one, so a duplicate time can only
    // be here.
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    CheckIndex(index);
    // Checked before the erase, so a refused move leaves the curve unchanged. The key's own time
    // is allowed, which lets a move change only value or tangents.
    for (int i = 0; i < length(); ++i)
        if (i != index && keys_[static_cast<size_t>(i)].time == key.time) return -1;
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    CheckIndex(index);
    if (keys_.size() < 2) return;
    const size_t i = static_cast<size_t>(index);
    // An end key stands in for its missing neighbour, giving the slope of its one segment.
    const Keyframe& prev = keys_[i == 0 ? 0 : i - 1];
    const Keyframe& next = keys_[i + 1 == keys_.size() ? i : i + 1];
    const float slope = (next.value - prev.value) / (next.time - prev.time);
    keys_[i].inTangent = keys_[i].outTangent = slope * (1.0f - weight);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // unique drops only adjacent duplicates, so the sort comes first; being stable, it lets the
    // earliest given key win. Times 1, 0, 1 become 0 and the first 1.
    std::stable_sort(keys.begin(), keys.end(), ByTime);
    keys.erase(std::unique(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    keys_ = std::move(keys);
}

const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index);
    return keys_[static_cast<size_t>(index)];
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= length()) throw std::out_of_range("AnimationCurve key index out of range");
}

}  // namespace airport::engine
