#include "ui/framework/UIManagerStarter.h"

#include "foundation/GameInitializationStatus.h"
#include "scene/UIManager.h"

namespace airport {

void UIManagerStarter::Start() {
    // At once when the game is already ready.
    subscription_ = GameInitializationStatus::ObserveGameReady().Subscribe([](const rx::Unit&) { UIManager::Start(); });
}

}  // namespace airport
