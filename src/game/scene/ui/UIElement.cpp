#include "game/scene/ui/UIElement.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace airport {

void UIElement::Awake() { rect_ = gameObject()->GetComponent<engine::ui::RectTransform>(); }

void UIElement::SetPosition(engine::Vector2 position) { gameObject()->transform()->SetPosition({position.x, position.y, 0}); }

void CanvasUIElement::SetVisible(bool visible) {
    UIElement::SetVisible(visible);
    if (canvas_) canvas_->SetEnabled(visible);
}

bool CanvasUIElement::IsVisible() const { return canvas_ && canvas_->Enabled(); }

}  // namespace airport
