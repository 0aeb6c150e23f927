// The stand-in templates of the world elements: plain rectangles, labels and fills until the
// designers' artwork exists. Each root has its own canvas (or, for the builder bubble, a canvas
// group) so that hiding it only disables that.
#include <string>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/scene/hud/WorldElements.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;
using Kind = UIElementsDisplayer::UiElementType;

// Colours are red, green, blue and opacity from 0 to 1. The panel and delay colours stay slightly
// see-through, so the scene shows behind the bubbles.
const engine::Color kPanel{0.08f, 0.1f, 0.14f, 0.85f};
const engine::Color kText{0.95f, 0.96f, 0.98f, 1};
const engine::Color kButton{0.2f, 0.32f, 0.5f, 1};
const engine::Color kGauge{0.3f, 0.8f, 0.4f, 1};
const engine::Color kDelay{0.75f, 0.12f, 0.1f, 0.92f};
const engine::Color kPin{1.0f, 0.8f, 0.1f, 1};

// Both anchors and the pivot share one point, so the position is the offset from that same point
// of the parent, and sizeDelta is the real size. With anchor {0.5, 0.5}, position {0, -16} and
// size {112, 8}, the result is a bar centred 16 units below the parent's centre.
RectTransform* Rect(GameObject* object, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size) {
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return rect;
}

// Images do not take taps by default, so decoration laid over a button or over the scene does not
// swallow them. AddButton turns this back on for its own image.
engine::ui::Image* AddImage(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size, engine::Color color) {
    GameObject* object = GameObject::Create(name, parent);
    Rect(object, {0.5f, 0.5f}, at, size);
    auto* image = object->AddComponent<engine::ui::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

engine::ui::Text* AddLabel(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size, float fontSize = 16) {
    GameObject* object = GameObject::Create(name, parent);
    Rect(object, {0.5f, 0.5f}, at, size);
    auto* label = object->AddComponent<engine::ui::Text>();
    label->color = kText;
    label->fontSize = fontSize;
    label->raycastTarget = false;
    return label;
}

// The button component sits on the same object as its image, which is why the pin templates can
// fetch that image back from the button.
engine::ui::Button* AddButton(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size, engine::Color color) {
    engine::ui::Image* image = AddImage(parent, name, at, size, color);
    image->raycastTarget = true;
    return image->gameObject()->AddComponent<engine::ui::Button>();
}

// Starts empty until the element writes a fill. The same image is returned so that the call can
// wrap AddImage in one expression.
engine::ui::Image* Filled(engine::ui::Image* image, engine::ui::FillMethod method) {
    image->type = engine::ui::ImageType::Filled;
    image->fillMethod = method;
    image->fillAmount = 0;
    return image;
}

// A root with its rectangle, its canvas and the element of class T on it.
template <class T>
T* Root(engine::Transform* parent, const std::string& name, engine::Vector2 size) {
    // Anchored at the parent's lower left corner, so the root's position is measured from there,
    // while the children made by the helpers are measured from the root's centre.
    GameObject* object = GameObject::Create(name, parent);
    Rect(object, {0, 0}, {0, 0}, size);
    auto* canvas = object->AddComponent<engine::ui::Canvas>();
    return object->template AddComponent<T>(canvas);
}

// A bubble: a panel with one label.
template <class T>
UIElementsDisplayer::Template Bubble(const std::string& name, engine::Vector2 size, engine::Color panel) {
    // Name, size and colour are captured by value because the template is called after Bubble has
    // returned, once for each element made. The label is made after the panel and is a little
    // smaller: a 160 by 26 panel gets a 152 by 22 label.
    return [name, size, panel](engine::Transform* parent) {
        T* element = Root<T>(parent, name, size);
        element->parts.image = AddImage(element->transform(), "Panel", {0, 0}, size, panel);
        element->parts.label = AddLabel(element->transform(), "Text", {0, 0}, {size.x - 8, size.y - 4});
        return element->gameObject();
    };
}

}  // namespace

// Fills a table indexed by the numeric value of each kind, so a kind's value must stay below
// kKinds. The config pointer is kept by one of the templates and by the bubbles it makes; it must
// outlive both, and may be null.
std::array<UIElementsDisplayer::Template, UIElementsDisplayer::kKinds> WorldElementTemplates::Default(const MicroUIConfig* micro) {
    std::array<UIElementsDisplayer::Template, UIElementsDisplayer::kKinds> t;
    // The explicit reference return type matters: without it the lambda would return a copy and
    // the assignments below would be lost.
    auto at = [&t](Kind kind) -> UIElementsDisplayer::Template& { return t[static_cast<size_t>(kind)]; };
    at(Kind::BuilderBuildableInteractiveMenu) = [](engine::Transform* parent) {
        // The root's height is more than a size: Initialize takes its screen height as the radius
        // of the circle on which it spreads the buttons, which all start at the centre here.
        // Changing 80 moves the buttons.
        auto* menu = Root<UIElementBuildableInteractiveMenu>(parent, "BuilderMenu", {80, 80});
        // The slots carry the meaning: Initialize wires the first button to rotate, the second to
        // cancel and the third to confirm, and CanPlace enables or disables the third.
        menu->parts.button = AddButton(menu->transform(), "Rotate", {0, 0}, {36, 36}, kButton);
        menu->parts.secondButton = AddButton(menu->transform(), "Cancel", {0, 0}, {36, 36}, {0.7f, 0.2f, 0.2f, 1});
        menu->parts.thirdButton = AddButton(menu->transform(), "Confirm", {0, 0}, {36, 36}, {0.2f, 0.6f, 0.3f, 1});
        return menu->gameObject();
    };
    at(Kind::BuilderBuildableHoldFeedback) = [](engine::Transform* parent) {
        // The root's height also sets how far SetPosition lifts the circle above the point it is
        // given.
        auto* hold = Root<UIElementBuildableHoldFeedback>(parent, "HoldCircle", {56, 56});
        hold->parts.gauge = Filled(AddImage(hold->transform(), "Fill", {0, 0}, {56, 56}, kGauge), engine::ui::FillMethod::Radial360);
        return hold->gameObject();
    };
    at(Kind::EquipmentExpansionInteractiveMenu) = [](engine::Transform* parent) {
        // The first button slot stays empty, as this menu does not rotate. A screen height of 60
        // puts cancel and confirm 40 units left and right of the centre.
        auto* menu = Root<UIElementEquipmentExpansionInteractiveMenu>(parent, "ExpansionMenu", {90, 60});
        menu->parts.secondButton = AddButton(menu->transform(), "Cancel", {0, 0}, {36, 36}, {0.7f, 0.2f, 0.2f, 1});
        menu->parts.thirdButton = AddButton(menu->transform(), "Confirm", {0, 0}, {36, 36}, {0.2f, 0.6f, 0.3f, 1});
        return menu->gameObject();
    };
    at(Kind::BuildableName) = Bubble<UIElementBuildableName>("BuildableName", {160, 26}, kPanel);
    at(Kind::BuildableFocusHint) = [](engine::Transform* parent) {
        auto* hint = Root<UIElementBuildableFocusHint>(parent, "FocusHint", {48, 48});
        hint->parts.image = AddImage(hint->transform(), "Ring", {0, 0}, {48, 48}, {1, 1, 1, 0.6f});
        // The waves have an object of their own under the hint, and SetVisible starts and stops
        // them through this field.
        GameObject* waves = GameObject::Create("RadarWaves", hint->transform());
        Rect(waves, {0.5f, 0.5f}, {0, 0}, {48, 48});
        hint->radarWavesParticleSystem = waves->AddComponent<engine::ParticleSystem>();
        return hint->gameObject();
    };
    at(Kind::BuilderConstructionTimer) = [](engine::Transform* parent) {
        auto* timer = Root<UIElementBuildableConstructionTimer>(parent, "ConstructionTimer", {120, 44});
        // Two groups of equal size lie over each other: the gauge during construction and the
        // button once the building is ready. ApplyStatus shows one by opacity and hides the other,
        // while the root's canvas stays enabled.
        GameObject* gauge = GameObject::Create("Gauge", timer->transform());
        Rect(gauge, {0.5f, 0.5f}, {0, 0}, {120, 44});
        timer->parts.group = gauge->AddComponent<engine::ui::CanvasGroup>();
        AddImage(gauge->transform(), "Panel", {0, 0}, {120, 44}, kPanel);
        // Both bars cover the same place, and the ad bar is made second. PlayAdGaugeAnimation
        // disables the first bar while the ad bar fills. Centred at -16 and 8 high, they end at
        // -20, inside the panel's lower edge at -22.
        timer->parts.gauge = Filled(AddImage(gauge->transform(), "Progress", {0, -16}, {112, 8}, kGauge), engine::ui::FillMethod::Horizontal);
        timer->parts.adGauge = Filled(AddImage(gauge->transform(), "AdProgress", {0, -16}, {112, 8}, {0.4f, 0.7f, 1, 1}), engine::ui::FillMethod::Horizontal);
        timer->parts.label = AddLabel(gauge->transform(), "Time", {0, 4}, {112, 24});
        GameObject* activate = GameObject::Create("Activate", timer->transform());
        Rect(activate, {0.5f, 0.5f}, {0, 0}, {120, 44});
        timer->parts.secondGroup = activate->AddComponent<engine::ui::CanvasGroup>();
        timer->parts.button = AddButton(activate->transform(), "Validate", {0, 0}, {100, 36}, {0.2f, 0.6f, 0.3f, 1});
        return timer->gameObject();
    };
    at(Kind::MoneyEarningPaxFeedback) = [](engine::Transform* parent) {
        auto* money = Root<UIElementMoneyEarningFeedback>(parent, "Earning", {120, 26});
        money->parts.label = AddLabel(money->transform(), "Amount", {0, 0}, {120, 26}, 18);
        return money->gameObject();
    };
    at(Kind::AircraftDelay) = Bubble<UIScreenAircraftDelay>("AircraftDelay", {84, 24}, kDelay);
    at(Kind::OutsideAoeWarning) = [](engine::Transform* parent) {
        auto* warning = Root<UIElementOutsideAoeWarning>(parent, "AoeWarning", {28, 28});
        warning->parts.image = AddImage(warning->transform(), "Warning", {0, 0}, {28, 28}, {1, 1, 1, 1});
        return warning->gameObject();
    };
    at(Kind::GreyModeBubbleInfo) = Bubble<UIElementGreyModeBubbleInfo>("GreyModeBubble", {180, 30}, kPanel);
    at(Kind::TruckBubbleInfo) = [](engine::Transform* parent) {
        // The level line stands at the top in the second label, the load in the middle in the
        // first, and the gauge at the bottom. SetVehicleContent relies on that assignment of the
        // two labels.
        auto* bubble = Root<UIElementVehicleBubbleInfo>(parent, "VehicleBubble", {160, 56});
        bubble->parts.image = AddImage(bubble->transform(), "Panel", {0, 0}, {160, 56}, kPanel);
        bubble->parts.secondLabel = AddLabel(bubble->transform(), "Level", {0, 14}, {150, 22});
        bubble->parts.label = AddLabel(bubble->transform(), "Load", {0, -4}, {150, 20});
        bubble->parts.gauge = Filled(AddImage(bubble->transform(), "Gauge", {0, -20}, {150, 8}, kGauge), engine::ui::FillMethod::Horizontal);
        return bubble->gameObject();
    };
    at(Kind::TruckNotAssigned) = Bubble<UIElementTruckNotAssigned>("TruckNotAssigned", {34, 30}, {0.85f, 0.45f, 0.1f, 0.95f});
    at(Kind::FuelStationSupply) = Bubble<UIElementFuelStationSupply>("FuelStationSupply", {34, 30}, kPanel);
    // Two nested canvases stand for stock and no stock, and UpdateContent enables one of them at a
    // time. The label is a child of the positive one, so it disappears with it.
    at(Kind::FuelDepotStock) = [](engine::Transform* parent) {
        auto* stock = Root<UIElementFuelDepotStock>(parent, "FuelDepotStock", {90, 28});
        GameObject* positive = GameObject::Create("PositiveStock", stock->transform());
        Rect(positive, {0.5f, 0.5f}, {0, 0}, {90, 28});
        stock->positiveStockCanvas = positive->AddComponent<engine::ui::Canvas>();
        AddImage(positive->transform(), "Panel", {0, 0}, {90, 28}, kPanel);
        stock->parts.label = AddLabel(positive->transform(), "Fuel", {0, 0}, {84, 24});
        GameObject* empty = GameObject::Create("EmptyStock", stock->transform());
        Rect(empty, {0.5f, 0.5f}, {0, 0}, {28, 28});
        stock->emptyStockCanvas = empty->AddComponent<engine::ui::Canvas>();
        AddImage(empty->transform(), "Empty", {0, 0}, {28, 28}, {0.85f, 0.1f, 0.1f, 1});
        return stock->gameObject();
    };
    at(Kind::BuildableClosed) = Bubble<UIElementBuidableClosed>("BuildableClosed", {34, 30}, {0.5f, 0.5f, 0.5f, 0.95f});
    // Built without Root because this bubble has no canvas: its canvas group carries both its
    // opacity and, through blocksRaycasts, whether it is in use.
    at(Kind::MicroInformationBuilder) = [micro](engine::Transform* parent) {
        GameObject* object = GameObject::Create("MicroInformationBuilder", parent);
        Rect(object, {0, 0}, {0, 0}, {160, 28});
        auto* bubble = object->AddComponent<MicroInformationBuilderBubble>();
        bubble->config = micro;
        bubble->parts.group = object->AddComponent<engine::ui::CanvasGroup>();
        bubble->parts.label = AddLabel(object->transform(), "Amount", {0, 0}, {160, 28}, 18);
        return object;
    };
    // The image is the button's own, so the bounce moves the tap area together with the picture.
    // The height of 20 is also the resting height that PinBounce returns, so the pin does not jump
    // when the bounce starts.
    at(Kind::GeneralAviationTapToLeave) = [](engine::Transform* parent) {
        auto* pin = Root<UIElementGeneralAviationTapToLeave>(parent, "TapToLeave", {40, 60});
        pin->parts.button = AddButton(pin->transform(), "Pin", {0, 20}, {36, 36}, kPin);
        pin->parts.image = pin->parts.button->gameObject()->GetComponent<engine::ui::Image>();
        return pin->gameObject();
    };
    at(Kind::ShopTapToCollect) = [](engine::Transform* parent) {
        auto* pin = Root<UIElementShopTapToCollect>(parent, "TapToCollect", {40, 60});
        pin->parts.button = AddButton(pin->transform(), "Pin", {0, 20}, {36, 36}, kPin);
        pin->parts.image = pin->parts.button->gameObject()->GetComponent<engine::ui::Image>();
        return pin->gameObject();
    };
    // Both icons are children of the button and take no taps themselves, so a tap on an icon
    // reaches the bubble. The state icon starts fully transparent until a thought brings one; it
    // reaches 19 units from the centre, one past the bubble's edge at 18.
    at(Kind::PassengerThought) = [](engine::Transform* parent) {
        auto* thought = Root<UIElementPaxThought>(parent, "PassengerThought", {36, 36});
        thought->parts.button = AddButton(thought->transform(), "Bubble", {0, 0}, {36, 36}, kPanel);
        thought->parts.image = AddImage(thought->parts.button->transform(), "ActionIcon", {0, 0}, {28, 28}, {1, 1, 1, 1});
        thought->stateIcon = AddImage(thought->parts.button->transform(), "StateIcon", {12, 12}, {14, 14}, {0, 0, 0, 0});
        return thought->gameObject();
    };
    at(Kind::HygieneBubble) = Bubble<UIElementHygieneBubble>("HygieneBubble", {40, 28}, kPanel);
    return t;
}

UIElementsDisplayer* WorldElementTemplates::CreateInScene(float thoughtRangeMaximum, const MicroUIConfig* micro, engine::Transform* parent) {
    GameObject* object = GameObject::Create("UIElementsDisplayer", parent);
    auto* rect = object->AddComponent<RectTransform>();
    // Anchors at opposite corners with a zero size difference stretch the rectangle over the whole
    // parent, so a corner-anchored element is measured from the parent's own lower left corner.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    // Over the scene and under the HUD's bars and popups.
    object->AddComponent<engine::ui::Canvas>()->sortingOrder = 5;
    // Made inactive so that the settings are in place before its game-ready hook can run.
    object->SetActive(false);
    auto* displayer = object->AddComponent<UIElementsDisplayer>();
    displayer->templates = Default(micro);
    displayer->thoughtRangeMaximum = thoughtRangeMaximum;
    object->SetActive(true);
    return displayer;
}

}  // namespace airport
