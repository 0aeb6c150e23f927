/*
 * Chooses a baked clip for a passenger's state and passes its length and start to the renderer
 * through a property block, which leaves the shared material untouched. UpdateAnimation drives
 * this: it stores the new state, picks the clip and writes it, doing nothing while the state stays
 * the same. Walking speed takes a separate path through SetAnimationSpeed.
 */
#include "game/scene/views/passengers/PassengerAnimator.h"

#include "engine/Renderer.h"
#include "game/data/config/AnimationTextureInfo.h"
#include "game/simulation/equipment/EnginePassengerActionPoint.h"
#include "game/simulation/equipment/EnginePassengerWaitingPoint.h"

namespace airport {

// These names are the lookup keys for the clips, so they must match the names in the animation
// data.
const char* PassengerAnimator::StateName(PassengerState state) {
    switch (state) {
        case PassengerState::Idle: return "Idle";
        case PassengerState::Walking: return "Walking";
        case PassengerState::Action: return "Action";
        case PassengerState::Sit: return "Sit";
    }
    return "";
}

void PassengerAnimator::SetAnimationSpeed(float speed) {
    if (!_passengerMeshRenderer) return;
    engine::MaterialPropertyBlock block;
    // The current block is read first so that the clip values written by SetMaterialAnimation are
    // kept beside the new speed.
    _passengerMeshRenderer->GetPropertyBlock(block);
    block.SetFloat(PassengerSpeed, speed);
    _passengerMeshRenderer->SetPropertyBlock(block);
}

const AnimationTextureClipInfo* PassengerAnimator::GetAnimationClip(PassengerState state) const {
    return _animationTextureInfo ? _animationTextureInfo->Find(StateName(state)) : nullptr;
}

const AnimationTextureClipInfo* PassengerAnimator::GetAnimationClip(const EnginePassenger& passenger) const {
    const AnimationTextureClipInfo* clip = nullptr;
    // Tests the stored state, not the passenger's own, so UpdateAnimation has to store the new
    // state before it calls this.
    if (_currentPassengerState == PassengerState::Sit && passenger.EngineWaitingPoint()) clip = passenger.EngineWaitingPoint()->Animation();
    if (_currentPassengerState == PassengerState::Action && passenger.CurrentActionPoint()) clip = passenger.CurrentActionPoint()->Animation();
    return clip ? clip : GetAnimationClip(_currentPassengerState);
}

void PassengerAnimator::SetMaterialAnimation(const AnimationTextureClipInfo* clip) {
    if (!clip || !_passengerMeshRenderer) return;
    engine::MaterialPropertyBlock block;
    _passengerMeshRenderer->GetPropertyBlock(block);
    block.SetFloat(AnimationDuration, clip->ClipLength());
    block.SetFloat(AnimationStart, clip->StartFrame());
    _passengerMeshRenderer->SetPropertyBlock(block);
}

void PassengerAnimator::UpdateAnimation(const EnginePassenger& passenger, bool pathPending) {
    const PassengerState state = pathPending ? PassengerState::Idle : passenger.State();
    // The clip is looked up only when the state changes, which spares a renderer write on every
    // other call.
    if (state == _currentPassengerState) return;
    _currentPassengerState = state;
    SetMaterialAnimation(GetAnimationClip(passenger));
}

// OnDisable has put the state back to Idle, so a model enabled again starts with the Idle clip
// instead of its last one.
void PassengerAnimator::OnEnable() { SetMaterialAnimation(GetAnimationClip(_currentPassengerState)); }

}  // namespace airport
