#pragma once
// The shared state of a drag-hint animation (a hand gliding from a start point to an end point,
// again and again, until the player does it): its timing, its curve and its running state. Every
// controller and action naming it sees the same state, which lives as long as the pack and is
// never saved. The start and end actions (immediate) play and stop it.
//
// Content-pack fields: FTUEAnimationHandle "duration" (3), "cooldownDuration" (1), "curve"
// ([{"time", "value"}], optional: empty is linear), "hideDuringInputs" (false);
// FTUEStartDragAnimationAction "repeat", "hideDuringInputs", "handle"; FTUEEndDragAnimationAction
// "handle". (The pack names a handle by id, so it is an asset with one.)
#include "engine/AnimationCurve.h"
#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/config/tutorial/TutorialSteps.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class FTUEAnimationHandle : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;

    float _duration = 3.0f;
    float _cooldownDuration = 1.0f;
    engine::AnimationCurve _animationCurve;

    float Time01() const { return _time01; }
    float Progress01() const { return _progress01; }
    bool IsInCooldown() const { return _isInCooldown; }
    bool HideDuringInputs() const { return _hideDuringInputs; }
    bool Repeat() const { return _repeat; }
    rx::ReactiveProperty<bool>& IsRunning() { return _isRunning; }
    // The current phase's length: the pause while in cooldown, else the glide.
    float Duration() const { return _isInCooldown ? _cooldownDuration : _duration; }

    void StartAnimation(bool repeat, bool hideDuringInputs);
    void PlayOneShot(bool hideDuringInputs) { StartAnimation(false, hideDuringInputs); }
    void PlayRepeat(bool hideDuringInputs) { StartAnimation(true, hideDuringInputs); }
    void StopAnimation() { _isRunning.SetValue(false); }
    void GoInCooldown();
    void ActualizeTime();
    // The curve's own time span mapped onto one glide; linear without keys.
    float GetCurveTime01(float progress01) const;
    // One frame of `deltaSeconds`.
    void ProgressAnimation(float deltaSeconds);

private:
    bool _hideDuringInputs = false;
    rx::ReactiveProperty<bool> _isRunning{false};
    float _progress01 = 0;
    float _time01 = 0;
    bool _repeat = false;
    bool _isInCooldown = false;
};

class FTUEStartDragAnimationAction : public FTUEAction {
public:
    void Read(ConfigReader& reader) override;
    void Execute(Funnel& funnel) override;
    bool _repeat = false;
    bool _hideDuringInputs = false;
    FTUEAnimationHandle* _handle = nullptr;
};

class FTUEEndDragAnimationAction : public FTUEAction {
public:
    void Read(ConfigReader& reader) override;
    void Execute(Funnel& funnel) override;
    FTUEAnimationHandle* _handle = nullptr;
};

}  // namespace airport
