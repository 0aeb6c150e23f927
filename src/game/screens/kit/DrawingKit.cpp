/*
 * Builds interface objects in code through three sets of helpers that share one pattern: create
 * the object, give it a RectTransform, then add its graphic and control. In ui_shapes positions
 * are raw anchored offsets, so down from the top is negative; stand_in and builder_ui take
 * distances down from the parent's top left and negate them. In the button helpers the background
 * image catches the pointer and the label lets it through, so a click on the text still lands on
 * the button.
 */
#include "game/screens/kit/DrawingKit.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace airport::ui_shapes {

// Both anchors and the pivot share one point, so the offset runs from that point of the parent to
// the same point of the object, and sizeDelta is the actual size. With anchor {0, 1}, an offset of
// {16, -8} puts the top left corner 16 right and 8 down. The component is added without looking
// for one, so call it once, on an object that has no RectTransform yet.
engine::ui::RectTransform* Place(engine::GameObject* object, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size) {
    auto* rect = object->AddComponent<engine::ui::RectTransform>();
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
    // The anchor is fixed at the parent's top left, so callers pass a negative y to move the label
    // down.
    Place(object, {0, 1}, at, size);
    auto* label = object->AddComponent<engine::ui::Text>();
    label->color = kLabelColor;
    label->fontSize = fontSize;
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

engine::ui::Button* AddButton(engine::Transform* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 at,
                              engine::Vector2 size, const std::string& text, engine::Color colour, int fontSize, engine::ui::Image** image) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    Place(object, anchor, at, size);
    engine::ui::Image* background = AddImage(object, colour, true);
    // Handed out for callers that recolour the button later; null when they don't need it.
    if (image) *image = background;
    auto* button = object->AddComponent<engine::ui::Button>();
    // The text is inset from the background: a 200 by 50 button gets a 184 by 40 label, with 8
    // free at each side, 6 above and 4 below.
    AddLabel(object->transform(), "Label", {8, -6}, {size.x - 16, size.y - 10}, text, fontSize);
    return button;
}

engine::ui::Button* AddBarButton(engine::Transform* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 at,
                                 engine::Vector2 size, const std::string& text, engine::Color colour) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    Place(object, anchor, at, size);
    AddImage(object, colour, true);
    auto* button = object->AddComponent<engine::ui::Button>();
    // Wider inset than in AddButton: a 200 by 60 button gets a 176 by 44 label, with 12 free at
    // each side and above, and 4 below.
    AddLabel(object->transform(), "Label", {12, -12}, {size.x - 24, size.y - 16}, text, kHomepageFontSize);
    return button;
}

}  // namespace airport::ui_shapes

namespace airport::stand_in {

using engine::GameObject;
using engine::ui::RectTransform;

RectTransform* TopLeft(GameObject* object, float left, float top, float width, float height) {
    // An existing RectTransform is reused, so this can also move and resize an object placed
    // earlier.
    auto* rect = object->GetComponent<RectTransform>();
    if (!rect) rect = object->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    // The vertical axis points up, so a distance of 30 from the top becomes -30.
    rect->anchoredPosition = {left, -top};
    rect->sizeDelta = {width, height};
    return rect;
}

// With the anchors on opposite corners and no extra size, the object takes its parent's size and
// follows it. Position and pivot are not set, so a reused RectTransform keeps the ones it had.
RectTransform* Stretch(GameObject* object) {
    auto* rect = object->GetComponent<RectTransform>();
    if (!rect) rect = object->AddComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    return rect;
}

GameObject* Box(const std::string& name, engine::Transform* parent, float left, float top, float width, float height) {
    GameObject* object = GameObject::Create(name, parent);
    TopLeft(object, left, top, width, height);
    return object;
}

engine::ui::Image* Fill(const std::string& name, engine::Transform* parent, float left, float top, float width, float height,
                        engine::Color colour, bool catchesRays) {
    auto* image = Box(name, parent, left, top, width, height)->AddComponent<engine::ui::Image>();
    image->color = colour;
    // When off, the pointer passes through to whatever lies behind the image.
    image->raycastTarget = catchesRays;
    return image;
}

engine::ui::Text* Label(const std::string& name, engine::Transform* parent, float left, float top, float width, float height,
                        const std::string& text, float size) {
    auto* label = Box(name, parent, left, top, width, height)->AddComponent<engine::ui::Text>();
    label->color = kText;
    label->fontSize = size;
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

engine::ui::Button* MakeButton(const std::string& name, engine::Transform* parent, float left, float top, float width, float height,
                               const std::string& text, engine::Color colour) {
    engine::ui::Image* image = Fill(name, parent, left, top, width, height, colour, true);
    auto* button = image->gameObject()->AddComponent<engine::ui::Button>();
    // A 160 by 44 button gets a 144 by 32 label, which leaves 8 at each side and 6 above and
    // below. The colour and pointer setting come from Label.
    Label("Label", image->transform(), 8, 6, width - 16, height - 12, text);
    return button;
}

// Returns the fill, not the track, so the caller can drive fillAmount from 0 to 1; the track is
// the fill's parent. A 300 wide bar at 0.25 shows 75 of its width.
engine::ui::Image* FilledBar(const std::string& name, engine::Transform* parent, float left, float top, float width, float height,
                             engine::Color colour) {
    engine::ui::Image* track = Fill(name, parent, left, top, width, height, kTrack);
    engine::ui::Image* fill = Fill("Fill", track->transform(), 0, 0, width, height, colour);
    // In this mode fillAmount decides how much of the image is drawn, while its rectangle keeps
    // the full width.
    fill->type = engine::ui::ImageType::Filled;
    fill->fillMethod = engine::ui::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    fill->fillAmount = 0;
    return fill;
}

engine::ui::Canvas* HiddenCanvasRoot(const std::string& name, engine::Transform* parent, int sortingOrder) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    Stretch(root);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = sortingOrder;
    // Only the canvas is off; the object stays active, so content can be built under it and shown
    // later by enabling the canvas.
    canvas->SetEnabled(false);
    return canvas;
}

// Covers the whole parent. With catchesRays on, it also keeps the pointer from what lies behind
// it.
engine::ui::Image* Backdrop(const std::string& name, engine::Transform* parent, engine::Color colour, bool catchesRays) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    Stretch(object);
    auto* image = object->AddComponent<engine::ui::Image>();
    image->color = colour;
    image->raycastTarget = catchesRays;
    return image;
}

engine::ui::Image* CentredPanel(const std::string& name, engine::Transform* parent, float width, float height, engine::Color colour,
                                bool catchesRays) {
    engine::GameObject* panel = engine::GameObject::Create(name, parent);
    auto* rect = panel->AddComponent<engine::ui::RectTransform>();
    // Anchored and pivoted at the middle, so the panel stays centred when the parent changes size:
    // 400 by 300 in a 1000 by 800 parent leaves 300 at each side and 250 above and below.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {width, height};
    auto* image = panel->AddComponent<engine::ui::Image>();
    image->color = colour;
    image->raycastTarget = catchesRays;
    return image;
}

}  // namespace airport::stand_in

namespace airport::builder_ui {

using engine::GameObject;
using engine::ui::RectTransform;

// The alpha just below one lets a little of what lies behind show through.
const engine::Color kPanelColor{0.1f, 0.12f, 0.17f, 0.96f};
const engine::Color kButtonColor{0.2f, 0.32f, 0.5f, 1};
const engine::Color kTextColor{0.92f, 0.94f, 0.96f, 1};

// Unlike stand_in's TopLeft, this adds the RectTransform without looking for one, so it is for
// objects just created; use the returned pointer for later changes.
RectTransform* PlaceTopLeft(GameObject* object, float x, float y, float width, float height) {
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->anchoredPosition = {x, -y};
    rect->sizeDelta = {width, height};
    return rect;
}

RectTransform* Stretch(GameObject* object) {
    // Also adds its own component, so an object takes either this or PlaceTopLeft, not both.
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
    // Without a colour the object is a bare container with no image, and catchesRays has no
    // effect.
    if (colour) {
        auto* image = object->AddComponent<engine::ui::Image>();
        image->color = *colour;
        image->raycastTarget = catchesRays;
    }
    return object;
}

engine::ui::Text* Label(const std::string& name, engine::Transform* parent, float x, float y, float width, float height,
                        const std::string& text, float size) {
    // No colour is passed, so the text is the one graphic on this object.
    GameObject* object = Box(name, parent, x, y, width, height);
    auto* label = object->AddComponent<engine::ui::Text>();
    label->color = kTextColor;
    label->fontSize = size;
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

engine::ui::Button* MakeButton(const std::string& name, engine::Transform* parent, float x, float y, float width, float height,
                               const std::string& text, engine::Color colour, float fontSize) {
    // The colour must be given here: it makes Box add the image that catches the click.
    GameObject* object = Box(name, parent, x, y, width, height, colour, true);
    auto* button = object->AddComponent<engine::ui::Button>();
    // A 120 by 40 button gets a 104 by 28 label; a button no wider than 16 or no higher than 12
    // would leave the text no room.
    Label("Label", object->transform(), 8, 6, width - 16, height - 12, text, fontSize);
    return button;
}

GameObject* CanvasRoot(const std::string& name, engine::Transform* parent, int sortingOrder, engine::ui::Canvas** canvas) {
    // A null parent is allowed and makes an object with no parent.
    GameObject* root = parent ? GameObject::Create(name, parent) : GameObject::Create(name);
    Stretch(root);
    auto* c = root->AddComponent<engine::ui::Canvas>();
    c->sortingOrder = sortingOrder;
    // Starts hidden, and the caller enables the canvas to show it. The object is what is returned,
    // so a caller that needs the canvas passes a pointer to receive it.
    c->SetEnabled(false);
    if (canvas) *canvas = c;
    return root;
}

}  // namespace airport::builder_ui
