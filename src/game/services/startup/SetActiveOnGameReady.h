#pragma once
// Keeps its object hidden until the game is ready: deactivated when made, activated again when
// GameReady rises. Made once the game is ready already, its object stays as it is (deactivating
// it after the ready work has run would hide it for good).
#include "game/data/core/GameReadyComponent.h"

namespace airport {

class SetActiveOnGameReady : public GameReadyComponent {
protected:
    void Awake() override;
    void OnGameReady() override;

private:
    bool ready_ = false;
};

}  // namespace airport
