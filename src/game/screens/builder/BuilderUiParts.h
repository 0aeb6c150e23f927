#pragma once
// The stand-in shapes the builder's panels are made of until the designers' layouts exist: boxes,
// labels and buttons placed from their parent's top left, and a full-screen canvas root.
#include <optional>
#include <string>

#include "engine/Color.h"

namespace airport::engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Canvas;
class Text;
class RectTransform;
}  // namespace ui
}  // namespace airport::engine

namespace airport::builder_ui {

extern const engine::Color kPanelColor;
extern const engine::Color kButtonColor;
extern const engine::Color kTextColor;

// A rectangle anchored at the top left of its parent, placed at (x, -y).
engine::ui::RectTransform* PlaceTopLeft(engine::GameObject* object, float x, float y, float width, float height);
engine::ui::RectTransform* Stretch(engine::GameObject* object);
engine::GameObject* Box(const std::string& name, engine::Transform* parent, float x, float y, float width, float height,
                        std::optional<engine::Color> colour = std::nullopt, bool catchesRays = false);
engine::ui::Text* Label(const std::string& name, engine::Transform* parent, float x, float y, float width, float height,
                        const std::string& text = {}, float size = 17.0f);
// A box with a button and a "Label" child.
engine::ui::Button* MakeButton(const std::string& name, engine::Transform* parent, float x, float y, float width, float height,
                               const std::string& text, engine::Color colour = kButtonColor);
// A full-screen object with a canvas of that order, disabled.
engine::GameObject* CanvasRoot(const std::string& name, engine::Transform* parent, int sortingOrder, engine::ui::Canvas** canvas);

}  // namespace airport::builder_ui
