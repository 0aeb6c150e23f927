/*
 * Hides the object in Awake unless OnGameReady has already run, which ready_ records for the
 * check.
 */
#include "game/services/startup/SetActiveOnGameReady.h"

#include "engine/GameObject.h"

namespace airport {

void SetActiveOnGameReady::Awake() {
    GameReadyComponent::Awake();
    if (!ready_) gameObject()->SetActive(false);
}

void SetActiveOnGameReady::OnGameReady() {
    ready_ = true;
    gameObject()->SetActive(true);
}

}  // namespace airport
