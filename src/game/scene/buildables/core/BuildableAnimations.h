#pragma once
// The animations of a placed buildable's look, one object per buildable (made on first use and
// owned by it): the view floats and bobs while the player places it and lands when it is active,
// the arrow over it pulses, the construction site stands in for the view while it is built and
// pulses once it is ready, and a buildable in the way of an expansion is highlighted.
//
// "The view" is the view controller's current BuildableView; the site and the arrow are the
// buildable's designer transforms. Each step does nothing for what the buildable lacks.
#include <memory>

#include "platform/tweening/Tween.h"
#include "rx/SerialDisposable.h"

namespace airport {

class Buildable;

class BuildableAnimations {
public:
    // Float height while placing, inside and outside the terminal.
    static constexpr float _interiorMultiplier = 4.0f;
    static constexpr float _exteriorMultiplier = 15.0f;
    static constexpr float ZeroFloat = 0.0f;
    static constexpr float OneFloat = 1.0f;
    static constexpr const char* kNoViewWarning = "Buildable Animation Transform not set for ";

    explicit BuildableAnimations(Buildable* buildable);
    ~BuildableAnimations();
    BuildableAnimations(const BuildableAnimations&) = delete;
    BuildableAnimations& operator=(const BuildableAnimations&) = delete;

    // The buildable's animations object, made on first use.
    static BuildableAnimations& Of(Buildable& buildable);

    void LaunchBeingPlacedAnimation();
    void LaunchActiveAnimation();
    void LaunchOrStopArrowAnimation(bool playAnimation);
    // Once the view controller reports the skin ready: the site in place of the view, or back.
    void SetConstructionSite(bool show);
    void LaunchReadyToActivateAnimation();
    void KillReadyToActivateAnimation();
    void ObstacleAnimation(bool isAnObstacle);
    void LaunchSelectionAnimation();
    void MoveCameraToEquipment();
    // Tween callbacks: a vehicle depot hides its vehicles while it floats and shows them when it lands.
    void OnStartMoving();
    void OnEndPlacing();

    // The running ready pulse, or null.
    const std::shared_ptr<platform::Sequence>& ReadyToActivateTweenSequence() const { return _readyToActivateTweenSequence; }

private:
    std::shared_ptr<platform::Sequence> _readyToActivateTweenSequence;
    std::shared_ptr<platform::Sequence> _obstacleTweenSequence;
    Buildable* const _buildable;
    rx::SerialDisposable siteWait_;  // the latest wait for the skin
};

}  // namespace airport
