#include "game/screens/framework/UIManagerStarter.h"

#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/ui/UIManager.h"

namespace airport {

void UIManagerStarter::Start() {
    // At once when the game is already ready.
    subscription_ = GameInitializationStatus::ObserveGameReady().Subscribe([](const rx::Unit&) { UIManager::Start(); });
}

}  // namespace airport
