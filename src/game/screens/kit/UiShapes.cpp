/*
 * Builds simple UI pieces by adding components to game objects; AddLabel creates its own object
 * and positions it through Place.
 */
#include "game/screens/kit/UiShapes.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace airport::ui_shapes {

engine::ui::RectTransform* Place(engine::GameObject* object, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size) {
    auto* rect = object->AddComponent<engine::ui::RectTransform>();
    // With both anchors on one point the rectangle does not stretch with its parent, so sizeDelta
    // is its real size. Anchor {0, 1} ties the top left corner to the parent's top left.
    rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return rect;
}

engine::ui::Image* AddImage(engine::GameObject* object, engine::Color color, bool catchesRays) {
    auto* image = object->AddComponent<engine::ui::Image>();
    image->color = color;
    image->raycastTarget = catchesRays;
    return image;
}

engine::ui::Text* AddLabel(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size, const std::string& text,
                           int fontSize) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    Place(object, {0, 1}, at, size);
    auto* label = object->AddComponent<engine::ui::Text>();
    label->color = kLabelColor;
    label->fontSize = fontSize;
    // A label lying over a button must not take the tap meant for it.
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

}  // namespace airport::ui_shapes
