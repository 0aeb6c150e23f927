/*
 * Runs a drag hint as a small state machine of glide and cooldown phases. StartAnimation begins a
 * glide, ProgressAnimation advances the current phase by the frame's time, and a repeating hint
 * alternates the two phases. The tutorial actions at the end start and stop the handle they name.
 */
#include "game/data/config/tutorial/FTUEAnimationHandle.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void FTUEAnimationHandle::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _duration = reader.Float("duration", 3.0f, Bound::Positive);
    _cooldownDuration = reader.Float("cooldownDuration", 1.0f, Bound::Positive);
    _hideDuringInputs = reader.Bool("hideDuringInputs", false);
    if (reader.Has("curve")) {
        std::vector<engine::Keyframe> keys;
        for (ConfigReader& key : reader.Children("curve")) keys.push_back(engine::Keyframe(key.Float("time"), key.Float("value")));
        _animationCurve.SetKeys(std::move(keys));
    }
}

void FTUEAnimationHandle::StartAnimation(bool repeat, bool hideDuringInputs) {
    _progress01 = 0;
    _time01 = 0;
    _isInCooldown = false;
    _isRunning.SetValue(true);
    // Replaces the value read from the pack, which therefore holds only until the first start.
    _hideDuringInputs = hideDuringInputs;
    _repeat = repeat;
}

void FTUEAnimationHandle::GoInCooldown() {
    _progress01 = 0;
    _time01 = 0;
    _isInCooldown = true;
}

void FTUEAnimationHandle::ActualizeTime() { _time01 = _isInCooldown ? _progress01 : GetCurveTime01(_progress01); }

float FTUEAnimationHandle::GetCurveTime01(float progress01) const {
    if (_animationCurve.length() == 0) return progress01;
    // With the last key at time 2, progress 0.5 evaluates the curve at time 1.
    return _animationCurve.Evaluate(_animationCurve.keys().back().time * progress01);
}

// The running flag is not tested here, so it is up to the caller not to advance a stopped hint.
void FTUEAnimationHandle::ProgressAnimation(float deltaSeconds) {
    const float duration = Duration();
    // A 0.75 s frame of a 3 s glide adds 0.25. A zero duration completes the phase at once instead
    // of dividing by zero.
    _progress01 += duration > 0 ? deltaSeconds / duration : 1.0f;
    if (_progress01 < 1) {
        ActualizeTime();
        return;
    }
    _progress01 = 1;
    // Only a one-shot keeps this end value; a repeating hint is set back to 0 before the call
    // returns.
    _time01 = _isInCooldown ? 1.0f : GetCurveTime01(1.0f);
    if (!_repeat) {
        // A one-shot glide has no cooldown.
        _isRunning.SetValue(false);
        return;
    }
    if (_isInCooldown) {
        StartAnimation(true, _hideDuringInputs);
        return;
    }
    GoInCooldown();
}

void FTUEStartDragAnimationAction::Read(ConfigReader& reader) {
    FTUEAction::Read(reader);
    _repeat = reader.Bool("repeat", false);
    _hideDuringInputs = reader.Bool("hideDuringInputs", false);
    reader.Reference("handle", _handle);
}

void FTUEStartDragAnimationAction::Execute(Funnel&) {
    if (_handle) _handle->StartAnimation(_repeat, _hideDuringInputs);
}

void FTUEEndDragAnimationAction::Read(ConfigReader& reader) {
    FTUEAction::Read(reader);
    reader.Reference("handle", _handle);
}

void FTUEEndDragAnimationAction::Execute(Funnel&) {
    if (_handle) _handle->StopAnimation();
}

}  // namespace airport
