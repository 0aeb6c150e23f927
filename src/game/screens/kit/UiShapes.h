#pragma once
// The plain shapes the screens built in code are made of until designers' layouts exist: a
// rectangle placed by one anchor, a flat image, a label hanging from its parent's top left.
#include <string>

#include "engine/Color.h"
#include "engine/Vector2.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace ui_shapes {

inline constexpr engine::Color kLabelColor{0.92f, 0.94f, 0.96f, 1.0f};

// A rectangle whose anchors and pivot are `anchor`, at `at`, of `size`.
engine::ui::RectTransform* Place(engine::GameObject* object, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size);
engine::ui::Image* AddImage(engine::GameObject* object, engine::Color color, bool catchesRays = false);
// A light label of that font size at `at` from the parent's top left; it takes no rays.
engine::ui::Text* AddLabel(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size, const std::string& text,
                           int fontSize = 16);

}  // namespace ui_shapes
}  // namespace airport
