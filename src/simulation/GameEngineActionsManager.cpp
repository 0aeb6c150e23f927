/*
 * Starts and ends the subscription to the game date.
 */
#include "simulation/GameEngineActionsManager.h"

#include "simulation/GameEngine.h"

namespace airport {

void GameEngineActionsManager::SubscribeToGameDate() {
    GameDate* date = GameEngine::GetGameDate();
    if (!date) return;
    // Setting a new subscription disposes the one held before, so repeated calls do not pile up.
    gameDateSubscription_.Set(date->Date.Subscribe([](const DateTime&) {}));
    subscribed_ = true;
}

void GameEngineActionsManager::DisposeGameDateSubscription() {
    gameDateSubscription_.Set(rx::Disposable());
    subscribed_ = false;
}

}  // namespace airport
