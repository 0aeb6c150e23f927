#pragma once
// The base of scene components whose work starts once the game is ready: OnGameReady runs once
// per object, during Awake when the game is already ready, otherwise when GameReady rises. A
// component destroyed before that never runs it. A subclass that overrides Awake calls
// GameReadyComponent::Awake() first.
#include "engine/MonoBehaviour.h"

namespace airport {

class GameReadyComponent : public engine::MonoBehaviour {
protected:
    void Awake() override;
    virtual void OnGameReady() = 0;
};

}  // namespace airport
