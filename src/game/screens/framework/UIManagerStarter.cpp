/*
 * Waits for the game-ready signal, then hands the windows and popups found under the two
 * containers to the canvas handler and starts the UI manager.
 */
#include "game/screens/framework/UIManagerStarter.h"

#include "engine/GameObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/UICanvasesHandler.h"
#include "game/screens/framework/UIPopup.h"
#include "game/screens/framework/UIPopupContainer.h"
#include "game/screens/framework/UIWindow.h"
#include "game/screens/framework/UIWindowContainer.h"

namespace airport {

void UIManagerStarter::RegisterCanvases() {
    // The windows and popups on active objects under their containers, at this moment.
    std::vector<UIWindow*> windows;
    std::vector<UIPopup*> popups;
    // The cast gets from the manager's interface to the component; with no container it gives null
    // and the list stays empty.
    if (auto* container = dynamic_cast<UIWindowContainer*>(UIManager::UIWindowContainer()))
        windows = container->gameObject()->GetComponentsInChildren<UIWindow>();
    if (auto* container = dynamic_cast<UIPopupContainer*>(UIManager::UIPopupContainer()))
        popups = container->gameObject()->GetComponentsInChildren<UIPopup>();
    UICanvasesHandler::Initialize(windows, popups);
}

void UIManagerStarter::Start() {
    // At once when the game is already ready.
    subscription_ = GameInitializationStatus::ObserveGameReady().Subscribe([](const rx::Unit&) {
        // Must come before the manager's start: it empties the shown list, so canvases the manager
        // had already shown would be lost from it.
        RegisterCanvases();
        UIManager::Start();
    });
}

}  // namespace airport
