/*
 * Closes a popup's element, then removes it from the container; with no UIPopupContainer in
 * UIManager, only the element closes.
 */
#include "ui/framework/UIPopup.h"

#include "scene/UIManager.h"
#include "ui/framework/UIPopupContainer.h"

namespace airport {

UIPopupContainer* UIPopup::Container() { return dynamic_cast<UIPopupContainer*>(UIManager::UIPopupContainer()); }

void UIPopup::Close() {
    CloseElement();
    if (UIPopupContainer* container = Container()) container->RemovePopup(this);
}

}  // namespace airport
