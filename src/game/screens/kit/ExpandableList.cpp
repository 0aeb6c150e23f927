/*
 * Folds and unfolds list rows by switching sub-items on or off and resizing the row around them. A
 * click on the expander button goes to the row, which flips its state, recomputes heights and
 * refreshes the layout; the button then redraws itself from the new state. Row heights build on
 * the one measured in Awake, so that must run before the first toggle.
 */
#include "game/screens/kit/ExpandableList.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/kit/UserInterfaceUtils.h"

namespace airport {

void SubListItem::Show() { gameObject()->SetActive(true); }
void SubListItem::Hide() { gameObject()->SetActive(false); }
float SubListItem::Height() {
    auto* rt = GetComponent<engine::ui::RectTransform>();
    return rt ? rt->ScreenRect().height : 0.0f;
}

void ListExpanderButton::OnClick() {
    if (!_expandableList) return;
    _expandableList->OnExpandButtonClicked();
    // Read after the toggle, so the button shows the state just entered.
    UpdateVisualState(_expandableList->Unfolded);
}

void ListExpanderArrowButton::UpdateVisualState(bool expanded) {
    if (_arrowImage) _arrowImage->color = expanded ? UnfoldedColor : FoldedColor;
    engine::Transform* t = _rectTransform ? _rectTransform->transform() : transform();
    engine::Quaternion q = t->LocalRotation();
    // For a turn purely about z this reverses the angle: 90 degrees becomes -90. The flip ignores
    // the expanded argument, so a second call for the same state turns the arrow back.
    q.z = -q.z;
    t->SetLocalRotation(q);
}

void ExpandableListItem::Awake() {
    if (_button) _button->Initialize(this);
    _rectTransform = GetComponent<engine::ui::RectTransform>();
    if (_rectTransform) _initialHeight = _rectTransform->ScreenRect().height;
}

void ExpandableListItem::Unfold() {
    Unfolded = true;
    float sum = 0;
    for (SubListItem* item : SubListItems) {
        item->Show();
        sum += item->Height();
    }
    UpdateRectsHeight(sum);
}

void ExpandableListItem::Fold() {
    Unfolded = false;
    for (SubListItem* item : SubListItems) item->Hide();
    ResetRectHeight();
}

void ExpandableListItem::OnExpandButtonClicked() {
    if (Unfolded) Fold();
    else Unfold();
}

void ExpandableListItem::RefreshExpandedVerticalLayout() {
    if (!Unfolded) {
        engine::Debug::Log(kRefreshFoldedMessage);
        return;
    }
    // Unlike Unfold, this leaves item visibility alone and counts active items only, so
    // individually hidden ones take no space.
    float sum = 0;
    for (SubListItem* item : SubListItems)
        if (item->gameObject()->ActiveSelf()) sum += item->Height();
    UpdateRectsHeight(sum);
}

void ExpandableListItem::RefreshLayout() {
    if (_verticalLayerGroup) UserInterfaceUtils::RefreshVerticalLayout(*_verticalLayerGroup);
    if (_contentSizeFitter) UserInterfaceUtils::RefreshContentSizeFitter(*_contentSizeFitter);
}

void ExpandableListItem::HideOrShowArrowButton(bool show) {
    if (_button) _button->gameObject()->SetActive(show);
}

void ExpandableListItem::UpdateRectsHeight(float subListHeight) {
    // Axis 1 is vertical, 0 horizontal. With an initial height of 80 and two 40-high items, the
    // row becomes 160 and the container 80.
    if (_rectTransform) _rectTransform->SetSizeWithCurrentAnchors(1, _initialHeight + subListHeight);
    if (_spawnContainerParent) {
        _spawnContainerParent->SetSizeWithCurrentAnchors(0, 0);
        _spawnContainerParent->SetSizeWithCurrentAnchors(1, subListHeight);
    }
    RefreshLayout();
}

void ExpandableListItem::ResetRectHeight() {
    if (_rectTransform) _rectTransform->SetSizeWithCurrentAnchors(1, _initialHeight);
    RefreshLayout();
}

void ExpandableListItemWithBackground::OnExpandButtonClicked() {
    // The base call flips Unfolded first, so the background follows the new state.
    ExpandableListItem::OnExpandButtonClicked();
    if (_background) _background->SetActive(Unfolded);
}

}  // namespace airport
