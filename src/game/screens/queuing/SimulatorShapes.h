#pragma once
// The design scene's shapes, built in code: labels, boxes, fields and buttons, and the row
// templates of its lists (flights, queuing systems, desks, result rows).
#include <functional>
#include <string>

#include "engine/Color.h"

namespace airport::engine {
class GameObject;
class Transform;
namespace ui {
class InputField;
class Text;
class Button;
class Image;
}  // namespace ui
}  // namespace airport::engine

namespace airport::Pellumbra::GDView {
class ProcessDeskInputHandler;
class QueuingSystemParametersInputHandler;
class FlightInputHandler;
class DropDown;
}  // namespace airport::Pellumbra::GDView

namespace airport::Pellumbra::GDView::shapes {

inline constexpr engine::Color kPanel{0.09f, 0.11f, 0.15f, 1};
inline constexpr engine::Color kBox{0.15f, 0.18f, 0.24f, 1};
inline constexpr engine::Color kField{0.05f, 0.06f, 0.09f, 1};
inline constexpr engine::Color kButton{0.2f, 0.32f, 0.5f, 1};
inline constexpr engine::Color kDelete{0.45f, 0.16f, 0.16f, 1};
inline constexpr engine::Color kError{1, 0.45f, 0.4f, 1};

engine::GameObject* Box(const std::string& name, engine::Transform* parent, float x, float y, float width, float height, engine::Color color);
engine::ui::Text* Label(engine::Transform* parent, const std::string& name, float x, float y, float width, const std::string& text, int size = 14);
engine::ui::InputField* Field(const std::string& name, engine::Transform* parent, float x, float y, float width);
// A caption and its field below it.
engine::ui::InputField* LabelledField(const std::string& name, engine::Transform* parent, float x, float y, float width, const std::string& caption);
// A coloured button with its label; the action runs on a tap.
engine::ui::Button* ButtonBox(const std::string& name, engine::Transform* parent, float x, float y, float width, float height,
                              const std::string& text, std::function<void()> action, engine::Color color = kButton,
                              engine::ui::Text** label = nullptr);
DropDown* DropDownBox(const std::string& name, engine::Transform* parent, float x, float y, float width);
// A list that scrolls (the wheel or a drag) inside that rectangle, cut at its edges; gives the
// content its rows go under, stacked from the top.
engine::Transform* ScrollContainer(const std::string& name, engine::Transform* parent, float x, float y, float width, float height,
                                   float spacing = 0);
// An empty rectangle that rows are placed in.
engine::Transform* Container(const std::string& name, engine::Transform* parent, float x, float y, float width, float height);

ProcessDeskInputHandler* DeskRow(engine::Transform* container);
QueuingSystemParametersInputHandler* SystemRow(engine::Transform* container);
FlightInputHandler* FlightRow(engine::Transform* container);

}  // namespace airport::Pellumbra::GDView::shapes
