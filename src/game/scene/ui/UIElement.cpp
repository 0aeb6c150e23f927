/*
 * Places an element on screen and switches a canvas element's canvas; Awake has to run before
 * SetPosition for the rectangle to move along with the transform.
 */
#include "game/scene/ui/UIElement.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace airport {

void UIElement::Awake() { rect_ = gameObject()->GetComponent<engine::ui::RectTransform>(); }

void UIElement::SetPosition(engine::Vector2 position) {
    gameObject()->transform()->SetPosition({position.x, position.y, 0});
    // The rectangle's pivot goes to the screen point (pixels from the lower left), whatever the
    // parent's rectangle is.
    if (!rect_) return;
    const engine::Transform* parent = gameObject()->transform()->Parent();
    const auto* parentRect = parent ? parent->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
    const engine::ui::Rect area = parentRect ? parentRect->ScreenRect() : engine::ui::Rect{};
    // With both anchors on the parent's lower left corner, the offset counts from there: for a
    // parent at (100, 50), the point (300, 200) gives (200, 150).
    rect_->anchorMin = rect_->anchorMax = {0, 0};
    rect_->anchoredPosition = {position.x - area.x, position.y - area.y};
}

void CanvasUIElement::SetVisible(bool visible) {
    UIElement::SetVisible(visible);
    if (canvas_) canvas_->SetEnabled(visible);
}

bool CanvasUIElement::IsVisible() const { return canvas_ && canvas_->Enabled(); }

}  // namespace airport
