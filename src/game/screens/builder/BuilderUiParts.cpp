/*
 * Builds the builder panels' simple UI objects in code. Box, Label and MakeButton build on one
 * another and get their place from PlaceTopLeft, while CanvasRoot uses Stretch. Both placing
 * functions add the RectTransform themselves, so they are meant for an object that has none yet.
 */
#include "game/screens/builder/BuilderUiParts.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace airport::builder_ui {

using engine::GameObject;
using engine::ui::RectTransform;

const engine::Color kPanelColor{0.1f, 0.12f, 0.17f, 0.96f};
const engine::Color kButtonColor{0.2f, 0.32f, 0.5f, 1};
const engine::Color kTextColor{0.92f, 0.94f, 0.96f, 1};

RectTransform* PlaceTopLeft(GameObject* object, float x, float y, float width, float height) {
    auto* rect = object->AddComponent<RectTransform>();
    // With the pivot on the anchor, anchoredPosition is the offset of the object's own top left
    // corner: (0, 70) given here puts that corner 70 below the parent's top.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->anchoredPosition = {x, -y};
    rect->sizeDelta = {width, height};
    return rect;
}

RectTransform* Stretch(GameObject* object) {
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    return rect;
}

GameObject* Box(const std::string& name, engine::Transform* parent, float x, float y, float width, float height,
                std::optional<engine::Color> colour, bool catchesRays) {
    GameObject* object = GameObject::Create(name, parent);
    PlaceTopLeft(object, x, y, width, height);
    // Without a colour the box is a bare rectangle for grouping: it draws nothing, and catchesRays
    // has no effect.
    if (colour) {
        auto* image = object->AddComponent<engine::ui::Image>();
        image->color = *colour;
        image->raycastTarget = catchesRays;
    }
    return object;
}

engine::ui::Text* Label(const std::string& name, engine::Transform* parent, float x, float y, float width, float height,
                        const std::string& text, float size) {
    GameObject* object = Box(name, parent, x, y, width, height);
    auto* label = object->AddComponent<engine::ui::Text>();
    label->color = kTextColor;
    label->fontSize = size;
    // Captions ignore the pointer, so a press on a button's text reaches the button's image.
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

engine::ui::Button* MakeButton(const std::string& name, engine::Transform* parent, float x, float y, float width, float height,
                               const std::string& text, engine::Color colour) {
    GameObject* object = Box(name, parent, x, y, width, height, colour, true);
    auto* button = object->AddComponent<engine::ui::Button>();
    // The caption is inset by 8 at the sides and 6 above and below: a 110 × 44 button gets a 94 ×
    // 32 label.
    Label("Label", object->transform(), 8, 6, width - 16, height - 12, text, 16.0f);
    return button;
}

GameObject* CanvasRoot(const std::string& name, engine::Transform* parent, int sortingOrder, engine::ui::Canvas** canvas) {
    // A null parent makes the object a root of the scene.
    GameObject* root = parent ? GameObject::Create(name, parent) : GameObject::Create(name);
    Stretch(root);
    auto* c = root->AddComponent<engine::ui::Canvas>();
    c->sortingOrder = sortingOrder;
    // Nothing shows until the caller enables the canvas, which it can get through the optional out
    // parameter.
    c->SetEnabled(false);
    if (canvas) *canvas = c;
    return root;
}

}  // namespace airport::builder_ui
