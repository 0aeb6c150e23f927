#pragma once
// Plays a passenger model's baked clips: the clip of its state (or of the seat or desk it is at)
// goes to the model's renderer as "_ClipLength" and "_AnimationStart", its walking speed as
// "_PassengerSpeed"; the shared material plays the clip from those values.
#include "engine/MonoBehaviour.h"
#include "game/simulation/passengers/EnginePassenger.h"

namespace airport {
namespace engine {
class Renderer;
}
class AnimationTextureClipInfo;
class AnimationTextureInfo;

class PassengerAnimator : public engine::MonoBehaviour {
public:
    static constexpr const char* AnimationDuration = "_ClipLength";
    static constexpr const char* AnimationStart = "_AnimationStart";
    static constexpr const char* PassengerSpeed = "_PassengerSpeed";

    const AnimationTextureInfo* _animationTextureInfo = nullptr;
    engine::Renderer* _passengerMeshRenderer = nullptr;

    static const char* StateName(PassengerState state);
    void SetAnimationSpeed(float speed);
    // The clip named after the state; null when the model has none of that name.
    const AnimationTextureClipInfo* GetAnimationClip(PassengerState state) const;
    // Seated: its seat's clip; served: its desk's; else (or when that has none) its state's.
    const AnimationTextureClipInfo* GetAnimationClip(const EnginePassenger& passenger) const;
    // Nothing for none: the model keeps its clip.
    void SetMaterialAnimation(const AnimationTextureClipInfo* clip);
    // Idle while the path is being computed, else the twin's state; a new state shows its clip.
    void UpdateAnimation(const EnginePassenger& passenger, bool pathPending);
    PassengerState CurrentState() const { return _currentPassengerState; }

protected:
    void OnEnable() override;
    void OnDisable() override { _currentPassengerState = PassengerState::Idle; }

private:
    PassengerState _currentPassengerState = PassengerState::Idle;
};

}  // namespace airport
