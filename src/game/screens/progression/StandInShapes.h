#pragma once
// The stand-in shapes the progression and mission screens are made of until the designers'
// artwork exists: rectangles hanging from their parent's top left, texts and buttons.
#include <string>

#include "engine/Color.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace stand_in {

inline constexpr engine::Color kPanel{0.10f, 0.12f, 0.17f, 0.97f};
inline constexpr engine::Color kItem{0.16f, 0.19f, 0.27f, 1.0f};
inline constexpr engine::Color kButton{0.20f, 0.32f, 0.50f, 1.0f};
inline constexpr engine::Color kCollect{0.17f, 0.62f, 0.20f, 1.0f};
inline constexpr engine::Color kText{0.92f, 0.94f, 0.96f, 1.0f};
inline constexpr engine::Color kTrack{0.08f, 0.09f, 0.12f, 1.0f};

// A rectangle at (left, -top) from its parent's top left.
engine::ui::RectTransform* TopLeft(engine::GameObject* object, float left, float top, float width, float height);
// A rectangle filling its parent.
engine::ui::RectTransform* Stretch(engine::GameObject* object);
engine::GameObject* Box(const std::string& name, engine::Transform* parent, float left, float top, float width, float height);
engine::ui::Image* Fill(const std::string& name, engine::Transform* parent, float left, float top, float width, float height,
                        engine::Color colour, bool catchesRays = false);
engine::ui::Text* Label(const std::string& name, engine::Transform* parent, float left, float top, float width, float height,
                        const std::string& text = {}, float size = 18.0f);
// A coloured button with its label ("Label") inside.
engine::ui::Button* MakeButton(const std::string& name, engine::Transform* parent, float left, float top, float width, float height,
                               const std::string& text, engine::Color colour = kButton);
// A horizontal bar filled from the left (a Filled image over its track); gives the fill.
engine::ui::Image* FilledBar(const std::string& name, engine::Transform* parent, float left, float top, float width, float height,
                             engine::Color colour);

}  // namespace stand_in
}  // namespace airport
