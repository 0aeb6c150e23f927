/*
 * Builds the design scene's interface out of game objects: basic pieces such as boxes, labels,
 * fields, buttons, drop-downs and scrolling lists, and whole list rows assembled from them.
 * Positions are measured from the parent's top left corner with y negative downwards, so a piece
 * lower in its parent has a smaller y. The row builders put an input handler on the row, store the
 * widgets they make in the handler's members and connect the buttons to its methods. They fill in
 * no data: the handler comes back without its parameters or flight, and the caller has to hand
 * them over.
 */
#include "game/screens/queuing/SimulatorShapes.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/screens/kit/ScrollList.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/queuing/SimulatorInputs.h"

namespace airport::Pellumbra::GDView::shapes {

using engine::GameObject;
using engine::Transform;

// The image takes no pointer input at first. Field, ButtonBox and DropDownBox turn raycastTarget
// on again for the boxes that must react to a tap.
GameObject* Box(const std::string& name, Transform* parent, float x, float y, float width, float height, engine::Color color) {
    GameObject* object = GameObject::Create(name, parent);
    ui_shapes::Place(object, {0, 1}, {x, y}, {width, height});
    ui_shapes::AddImage(object, color, false);
    return object;
}

// The height follows the font size with 6 to spare: size 14 gives a label 20 high, size 12 one of
// 18.
engine::ui::Text* Label(Transform* parent, const std::string& name, float x, float y, float width, const std::string& text, int size) {
    return ui_shapes::AddLabel(parent, name, {x, y}, {width, static_cast<float>(size) + 6}, text, size);
}

engine::ui::InputField* Field(const std::string& name, Transform* parent, float x, float y, float width) {
    GameObject* object = Box(name, parent, x, y, width, 24, kField);
    object->GetComponent<engine::ui::Image>()->raycastTarget = true;
    auto* field = object->AddComponent<engine::ui::InputField>();
    field->characterLimit = 24;
    // The text sits 4 in from both sides, so a field 44 wide leaves 36 for it.
    field->textComponent = ui_shapes::AddLabel(object->transform(), "Text", {4, -3}, {width - 8, 20}, "", 14);
    return field;
}

engine::ui::InputField* LabelledField(const std::string& name, Transform* parent, float x, float y, float width, const std::string& caption) {
    Label(parent, name + "Label", x, y, width, caption, 12);
    // Down is negative, so the field starts 16 below the caption's top: a caption at -10 has its
    // field at -26.
    return Field(name, parent, x, y - 16, width);
}

engine::ui::Button* ButtonBox(const std::string& name, Transform* parent, float x, float y, float width, float height, const std::string& text,
                              std::function<void()> action, engine::Color color, engine::ui::Text** label) {
    GameObject* object = Box(name, parent, x, y, width, height, color);
    object->GetComponent<engine::ui::Image>()->raycastTarget = true;
    auto* button = object->AddComponent<engine::ui::Button>();
    button->onClick.AddListener(std::move(action));
    // The label is 20 high at size 14, so half of the remaining height centres it: -2 in a button
    // 24 high, -1 in one 22 high.
    engine::ui::Text* caption = Label(object->transform(), "Label", 6, -(height - 20) / 2, width - 8, text, 14);
    if (label) *label = caption;
    return button;
}

DropDown* DropDownBox(const std::string& name, Transform* parent, float x, float y, float width) {
    GameObject* object = Box(name, parent, x, y, width, 24, kField);
    object->GetComponent<engine::ui::Image>()->raycastTarget = true;
    auto* dropDown = object->AddComponent<DropDown>();
    dropDown->label = ui_shapes::AddLabel(object->transform(), "Label", {4, -3}, {width - 8, 20}, "", 13);
    auto* button = object->AddComponent<engine::ui::Button>();
    // The drop-down and the button sit on the same object, so the captured pointer lasts as long
    // as the button does.
    button->onClick.AddListener([dropDown] { dropDown->Next(); });
    return dropDown;
}

Transform* ScrollContainer(const std::string& name, Transform* parent, float x, float y, float width, float height, float spacing) {
    GameObject* viewport = GameObject::Create(name + "Viewport", parent);
    ui_shapes::Place(viewport, {0, 1}, {x, y}, {width, height});
    // The image is fully transparent but takes pointer input, so a drag also works where no row
    // lies.
    ui_shapes::AddImage(viewport, {0, 0, 0, 0}, true);
    viewport->AddComponent<engine::ui::RectMask2D>();
    GameObject* content = GameObject::Create(name, viewport->transform());
    // The 10 is just a starting height: the size fitter below replaces it with the preferred
    // height of the stacked rows.
    ui_shapes::Place(content, {0, 1}, {0, 0}, {width, 10});
    content->AddComponent<engine::ui::VerticalLayoutGroup>()->spacing = spacing;
    content->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit = engine::ui::FitMode::PreferredSize;
    auto* scroll = viewport->AddComponent<engine::ui::ScrollRect>();
    scroll->content = content->GetComponent<engine::ui::RectTransform>();
    scroll->viewport = viewport->GetComponent<engine::ui::RectTransform>();
    scroll->inertia = false;
    viewport->AddComponent<ScrollList>();
    return content->transform();
}

Transform* Container(const std::string& name, Transform* parent, float x, float y, float width, float height) {
    GameObject* object = GameObject::Create(name, parent);
    ui_shapes::Place(object, {0, 1}, {x, y}, {width, height});
    return object->transform();
}

ProcessDeskInputHandler* DeskRow(Transform* container) {
    GameObject* row = GameObject::Create("ProcessDesk", container);
    ui_shapes::Place(row, {0, 1}, {0, 0}, {66, 24});
    auto* handler = row->AddComponent<ProcessDeskInputHandler>();
    handler->_processDurationInput = Field("_processDurationInput", row->transform(), 0, 0, 44);
    ButtonBox("DeleteDesk", row->transform(), 46, 0, 18, 24, "x", [handler] { handler->DeleteDesk(); }, kDelete);
    return handler;
}

QueuingSystemParametersInputHandler* SystemRow(Transform* container) {
    GameObject* row = Box("QueuingSystem", container, 0, 0, 440, 54, kBox);
    auto* handler = row->AddComponent<QueuingSystemParametersInputHandler>();
    handler->_idText = Label(row->transform(), "_idText", 6, -4, 150, "");
    // The button starts without a caption. Its label goes into _addDeskText, so that the handler
    // can write the text later.
    ButtonBox("AddDesk", row->transform(), 170, -2, 130, 22, "", [handler] { handler->AddNewDesk(); }, kButton, &handler->_addDeskText);
    ButtonBox("DeleteSystem", row->transform(), 414, -2, 22, 22, "x", [handler] { handler->DeleteSystem(); }, kDelete);
    // Starts 27 down and is 24 high, so it ends at 51, inside the row's 54.
    handler->_processDeskContainer = Container("_processDeskContainer", row->transform(), 6, -27, 428, 24);
    return handler;
}

FlightInputHandler* FlightRow(Transform* container) {
    GameObject* row = GameObject::Create("Flight", container);
    ui_shapes::Place(row, {0, 1}, {0, 0}, {470, 26});
    auto* handler = row->AddComponent<FlightInputHandler>();
    Transform* t = row->transform();
    handler->_flightNumberText = Label(t, "_flightNumberText", 0, -3, 26, "");
    handler->_aircraftModelDropDown = DropDownBox("_aircraftModelDropDown", t, 28, 0, 150);
    handler->_aircraftModelDropDown->onValueChanged.AddListener([handler](int) { handler->OnAicraftDropDownValueChanged(); });
    handler->_paxText = Label(t, "_paxText", 182, -3, 34, "");
    // The columns from here on are 4 apart: the gate field ends at 218 + 30 = 248 and the landing
    // field starts at 252. A wider column means moving those after it, and the delete button
    // already ends at 468 of the row's 470.
    handler->_gateIdField = Field("_gateIdField", t, 218, 0, 30);
    handler->_landingField = Field("_landingField", t, 252, 0, 64);
    handler->_boardingField = Field("_boardingField", t, 320, 0, 54);
    handler->_parkingField = Field("_parkingField", t, 378, 0, 64);
    ButtonBox("DeleteFlight", t, 446, 0, 22, 24, "x", [handler] { handler->DeleteFlight(); }, kDelete);
    return handler;
}

}  // namespace airport::Pellumbra::GDView::shapes
