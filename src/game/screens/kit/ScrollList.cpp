/*
 * Moves a list with the mouse wheel and lays its content out again when its rows change. Signature
 * condenses the rows into one number, Relayout stores it in laidOut_, and LateUpdate and ScrollBy
 * compare the two to see whether the layout is stale. Awake has to find the ScrollRect first,
 * since the other methods do nothing without it.
 */
#include "game/screens/kit/ScrollList.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/kit/UserInterfaceUtils.h"

namespace airport {

void ScrollList::Awake() {
    scroll_ = GetComponent<engine::ui::ScrollRect>();
    if (!scroll_) return;
    scroll_->horizontal = false;
    scroll_->vertical = true;
    scroll_->movementType = engine::ui::MovementType::Clamped;
}

long ScrollList::Signature() const {
    engine::Transform* content = scroll_ && scroll_->content ? scroll_->content->transform() : nullptr;
    if (!content) return 0;
    long shown = 0;
    const int count = content->ChildCount();
    for (int i = 0; i < count; ++i)
        if (content->GetChild(i)->gameObject()->ActiveSelf()) ++shown;
    // The row count sits above the shown count: 12 rows with 9 active give 1,200,009, and hiding
    // one more gives 1,200,008.
    return static_cast<long>(count) * 100'000L + shown;
}

void ScrollList::Relayout() {
    if (!scroll_ || !scroll_->content) return;
    engine::GameObject* content = scroll_->content->gameObject();
    if (auto* layout = content->GetComponent<engine::ui::VerticalLayoutGroup>()) UserInterfaceUtils::RefreshVerticalLayout(*layout);
    if (auto* fitter = content->GetComponent<engine::ui::ContentSizeFitter>()) UserInterfaceUtils::RefreshContentSizeFitter(*fitter);
    laidOut_ = Signature();
    // Setting the position to itself is not idle: shrunken content can leave the old position past
    // the new end, and this brings it back in range.
    scroll_->SetContentPosition(scroll_->ContentPosition());
}

void ScrollList::ScrollToTop() {
    Relayout();
    if (scroll_) UserInterfaceUtils::ScrollToTop(*scroll_);
}

void ScrollList::ScrollBy(float pixels) {
    if (!scroll_) return;
    // Rows changed since the last layout must be measured first, or the move would be limited by
    // the old height.
    if (Signature() != laidOut_) Relayout();
    scroll_->StopMovement();
    // The content's anchored position grows upwards: going towards the end raises it.
    scroll_->SetContentPosition(scroll_->ContentPosition() + engine::Vector2{0, pixels});
}

float ScrollList::Offset() const {
    if (!scroll_ || !scroll_->content) return 0;
    const engine::ui::Rect view = scroll_->ViewRect();
    // Screen y grows upwards: a content top at 900 over a view top at 800 means 100 pixels
    // scrolled.
    return scroll_->content->ScreenRect().yMax() - view.yMax();
}

void ScrollList::Update() {
    if (!scroll_) return;
    // A notch of +1 becomes ScrollBy(-62) at the default setting, which lowers the content towards
    // its start.
    const float notches = engine::Input::MouseScrollDelta().y;
    if (notches == 0) return;
    const engine::Vector3 mouse = engine::Input::MousePosition();
    const engine::Vector2 at{mouse.x, mouse.y};
    if (!scroll_->ViewRect().Contains(at)) return;
    // Over the list itself (the viewport's own clear image between rows): not under a popup, nor
    // while the list's canvas is off.
    engine::ui::Graphic* top = engine::ui::EventSystem::RaycastTop(at);
    if (!top || !top->transform()->IsChildOf(transform())) return;
    // A notch away from the player goes back up the list.
    ScrollBy(-notches * pixelsPerNotch);
}

void ScrollList::LateUpdate() {
    // laidOut_ starts at -1, which no signature equals, so content not yet laid out is caught here
    // even with no rows.
    if (scroll_ && Signature() != laidOut_) Relayout();
}

}  // namespace airport
