/*
 * Creates the plain rectangles, texts, buttons and bars that screens are assembled from. The
 * helpers build on one another: Box creates an object and places it with TopLeft, Fill and Label
 * put a graphic on a Box, and MakeButton and FilledBar start from a Fill. Positions count right
 * and down from the parent's top left corner.
 */
#include "game/screens/progression/StandInShapes.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace airport::stand_in {

using engine::GameObject;
using engine::ui::RectTransform;

RectTransform* TopLeft(GameObject* object, float left, float top, float width, float height) {
    auto* rect = object->GetComponent<RectTransform>();
    if (!rect) rect = object->AddComponent<RectTransform>();
    // With anchors and pivot all on the top left corner, the position is that corner's offset and
    // sizeDelta is the real size. The y axis points up, hence the negated top: a top of 68 becomes
    // y = -68.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->anchoredPosition = {left, -top};
    rect->sizeDelta = {width, height};
    return rect;
}

RectTransform* Stretch(GameObject* object) {
    auto* rect = object->GetComponent<RectTransform>();
    if (!rect) rect = object->AddComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    // With the anchors on opposite corners, sizeDelta is the difference from the parent's size, so
    // zero matches it. The position isn't reset, so an object moved earlier keeps its offset.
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
    image->raycastTarget = catchesRays;
    return image;
}

engine::ui::Text* Label(const std::string& name, engine::Transform* parent, float left, float top, float width, float height,
                        const std::string& text, float size) {
    auto* label = Box(name, parent, left, top, width, height)->AddComponent<engine::ui::Text>();
    label->color = kText;
    label->fontSize = size;
    // Keeps the text from taking taps meant for the shape behind it.
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

engine::ui::Button* MakeButton(const std::string& name, engine::Transform* parent, float left, float top, float width, float height,
                               const std::string& text, engine::Color colour) {
    // The image must catch rays, since it is the surface that receives the button's taps; its
    // label doesn't.
    engine::ui::Image* image = Fill(name, parent, left, top, width, height, colour, true);
    auto* button = image->gameObject()->AddComponent<engine::ui::Button>();
    // Insets the label by 8 at the sides and 6 above and below: a 220 by 56 button gets a 204 by
    // 44 label. Smaller buttons need more than 16 by 12 to leave it any room.
    Label("Label", image->transform(), 8, 6, width - 16, height - 12, text);
    return button;
}

engine::ui::Image* FilledBar(const std::string& name, engine::Transform* parent, float left, float top, float width, float height,
                             engine::Color colour) {
    engine::ui::Image* track = Fill(name, parent, left, top, width, height, kTrack);
    // The fill is the track's child at full size, so moving the track moves both. fillAmount, from
    // 0 to 1, sets how much is drawn: 0.25 on a bar 200 wide shows 50.
    engine::ui::Image* fill = Fill("Fill", track->transform(), 0, 0, width, height, colour);
    // fillAmount has an effect only on a Filled image.
    fill->type = engine::ui::ImageType::Filled;
    fill->fillMethod = engine::ui::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    fill->fillAmount = 0;
    return fill;
}

}  // namespace airport::stand_in
