/*
 * Closes a popup's element, then takes one listing of it off the container, if the UI manager has
 * one.
 */
#include "game/screens/framework/UIPopup.h"

#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/UIPopupContainer.h"

namespace airport {

UIPopupContainer* UIPopup::Container() { return dynamic_cast<UIPopupContainer*>(UIManager::UIPopupContainer()); }

void UIPopup::Close() {
    CloseElement();
    if (UIPopupContainer* container = Container()) container->RemovePopup(this);
}

}  // namespace airport
