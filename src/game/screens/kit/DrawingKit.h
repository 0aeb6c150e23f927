#pragma once
// The UI kit's drawing: the plain shapes every screen built in code is made of until designers'
// layouts exist (rectangles, flat images, labels, buttons, bars, canvas roots), in one place for
// all screens. Three sections, kept as the screens first wrote them (their placements and defaults
// differ, so merging their functions would move what the screens draw):
// - ui_shapes: a rectangle placed by one anchor, a flat image, a label from its parent's top left;
// - stand_in: rectangles, fills, labels, buttons and filled bars from their parent's top left
//   (the progression, mission, airline and finance screens);
// - builder_ui: the builder's panels' boxes, labels, buttons and its full-screen canvas root.
// Icons: give an image a sprite name (the icon table maps it to a glyph); a colour alone draws a
// plain rectangle.
#include <optional>
#include <string>

#include "engine/Color.h"
#include "engine/Vector2.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace ui_shapes {

inline constexpr engine::Color kLabelColor{0.92f, 0.94f, 0.96f, 1.0f};
inline constexpr engine::Color kButtonColor{0.20f, 0.32f, 0.50f, 1.0f};
// The homepage's buttons (its bottom bar's and those standing over the bar) share one label size.
inline constexpr int kHomepageFontSize = 18;

// A rectangle whose anchors and pivot are `anchor`, at `at`, of `size`.
engine::ui::RectTransform* Place(engine::GameObject* object, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size);
engine::ui::Image* AddImage(engine::GameObject* object, engine::Color color, bool catchesRays = false);
// A light label of that font size at `at` from the parent's top left; it takes no rays.
engine::ui::Text* AddLabel(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size, const std::string& text,
                           int fontSize = 16);
// A button placed as Place places a rectangle: its colour (catching rays) with its label ("Label")
// 8 pixels in from its top left, of that font size. `image`, when given, receives its background.
engine::ui::Button* AddButton(engine::Transform* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 at,
                              engine::Vector2 size, const std::string& text, engine::Color colour = kButtonColor, int fontSize = 16,
                              engine::ui::Image** image = nullptr);
// A button of the homepage's bottom bar: as AddButton, its label 12 pixels in from its top left
// at the homepage's label size, as the bar's other buttons have theirs.
engine::ui::Button* AddBarButton(engine::Transform* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 at,
                                 engine::Vector2 size, const std::string& text, engine::Color colour = kButtonColor);

}  // namespace ui_shapes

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
// A window's or popup's root filling its parent, with a canvas at that sorting order that stays
// off until it opens; gives the canvas (its game object is the root).
engine::ui::Canvas* HiddenCanvasRoot(const std::string& name, engine::Transform* parent, int sortingOrder);
// An image filling its parent (a popup's darkened background or its fade).
engine::ui::Image* Backdrop(const std::string& name, engine::Transform* parent, engine::Color colour, bool catchesRays);
// A panel of that size centred on its parent, filled with `colour`; gives its image.
engine::ui::Image* CentredPanel(const std::string& name, engine::Transform* parent, float width, float height, engine::Color colour,
                                bool catchesRays);

}  // namespace stand_in

namespace builder_ui {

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
// A box with a button and a "Label" child of that font size.
engine::ui::Button* MakeButton(const std::string& name, engine::Transform* parent, float x, float y, float width, float height,
                               const std::string& text, engine::Color colour = kButtonColor, float fontSize = 16.0f);
// A full-screen object with a canvas of that order, disabled.
engine::GameObject* CanvasRoot(const std::string& name, engine::Transform* parent, int sortingOrder, engine::ui::Canvas** canvas);

}  // namespace builder_ui

}  // namespace airport
