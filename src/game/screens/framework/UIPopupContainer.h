#pragma once
// The list of active popups, in opening order; the same popup may be listed more than once (each
// opening through the container adds it).
#include "engine/MonoBehaviour.h"
#include "rx/ReactiveCollection.h"
#include "game/scene/ui/UIManager.h"

namespace airport {

class UIPopup;

class UIPopupContainer : public engine::MonoBehaviour, public IUIPopupContainer {
public:
    ~UIPopupContainer() override;

    const rx::ReactiveCollection<UIPopup*>& ActivePopups() const { return activePopups_; }
    int ActivePopupCount() const override { return activePopups_.Count(); }
    rx::Observable<int> ObservePopupRemoved() const override;

    void OpenUiPopup(UIPopup* popup, bool closeOtherPopups);
    void CloseUiPopup(UIPopup* popup);
    void CloseAllUiPopups() override;
    // Removes the first listing of the popup; nothing when it is not listed.
    void RemovePopup(UIPopup* popup);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    rx::ReactiveCollection<UIPopup*> activePopups_;
};

}  // namespace airport
