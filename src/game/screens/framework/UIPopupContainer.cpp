#include "game/screens/framework/UIPopupContainer.h"

#include "game/screens/framework/UIPopup.h"

namespace airport {

UIPopupContainer::~UIPopupContainer() {
    if (UIManager::UIPopupContainer() == this) UIManager::SetPopupContainer(nullptr);
}

void UIPopupContainer::Awake() { UIManager::SetPopupContainer(this); }

void UIPopupContainer::OnDestroy() {
    if (UIManager::UIPopupContainer() == this) UIManager::SetPopupContainer(nullptr);
}

rx::Observable<int> UIPopupContainer::ObservePopupRemoved() const {
    const rx::ReactiveCollection<UIPopup*>* list = &activePopups_;
    return activePopups_.ObserveRemove().Select([list](const rx::CollectionRemoveEvent<UIPopup*>&) { return list->Count(); });
}

void UIPopupContainer::OpenUiPopup(UIPopup* popup, bool closeOtherPopups) {
    if (closeOtherPopups) CloseAllUiPopups();
    popup->Open();
    activePopups_.Add(popup);
}

void UIPopupContainer::CloseUiPopup(UIPopup* popup) {
    // The popup's Close takes its first listing off, then one more goes.
    popup->Close();
    RemovePopup(popup);
}

void UIPopupContainer::CloseAllUiPopups() {
    // From the last down; each Close takes one listing off.
    std::vector<UIPopup*> listed;
    for (int i = 0; i < activePopups_.Count(); ++i) listed.push_back(activePopups_[i]);
    for (auto it = listed.rbegin(); it != listed.rend(); ++it) (*it)->Close();
    // The management list's toggle comes with the management screens (it closes here too).
    activePopups_.Clear();
}

void UIPopupContainer::RemovePopup(UIPopup* popup) {
    for (int i = 0; i < activePopups_.Count(); ++i)
        if (activePopups_[i] == popup) {
            activePopups_.RemoveAt(i);
            return;
        }
}

}  // namespace airport
