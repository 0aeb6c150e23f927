/*
 * Builds, entirely in code, the widgets of the fuel depot page and of two popups, one for speeding
 * up a buildable and one for confirming a fuel order. Small helpers place boxes, labels, buttons
 * and gauges by pixel position, and the three public builders combine them and store the resulting
 * pointers in the fields of the page or popup component. Both popups start from the same hidden
 * root and follow one order: root, element holder, widgets, popup component, then fields and
 * listeners. Values that change are left blank here, while fixed captions are translated once
 * during building.
 */
#include "game/screens/buildables/BuildableServicePopupsUi.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/buildables/AssignCounter.h"
#include "game/screens/buildables/BuildablePopupElements.h"
#include "game/screens/buildables/BuildableSpeedUpPopup.h"
#include "game/screens/buildables/FuelDepotPopupInfo.h"
#include "game/screens/buildables/FuelOrderPopup.h"
#include "game/screens/buildables/ServicePopupsUi.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/kit/AdRefreshViews.h"
#include "game/screens/kit/RewardedAdButtons.h"
#include "game/screens/kit/DrawingKit.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::Transform;
using platform::Localization;
using UI = BuildableServicePopupsUi;

// Channels run from 0 to 1, with opacity last. The panel's 0.97 lets a trace of the scene show
// through; the other colours here are opaque.
const engine::Color kPanelColor{0.1f, 0.12f, 0.17f, 0.97f};
const engine::Color kHeaderColor{0.23f, 0.29f, 0.55f, 1};
const engine::Color kBlockColor{0.14f, 0.16f, 0.22f, 1};
const engine::Color kButtonColor{0.2f, 0.32f, 0.5f, 1};
const engine::Color kHardCurrencyColor{0.55f, 0.3f, 0.65f, 1};
const engine::Color kAdColor{0.2f, 0.55f, 0.35f, 1};
const engine::Color kGaugeBack{0.18f, 0.2f, 0.27f, 1};
const engine::Color kFuelColor{0.95f, 0.7f, 0.2f, 1};
const engine::Color kAdGaugeColor{0.4f, 0.85f, 0.5f, 1};

// Positions count from the parent's top left corner with y growing downwards, so y is negated for
// the engine: a box at y 36 is placed at -36. Without a colour the object gets no image and serves
// only as a layout node, and catchesRays then has no effect.
GameObject* Box(const std::string& name, Transform* parent, float x, float y, float width, float height,
                std::optional<engine::Color> colour = std::nullopt, bool catchesRays = false) {
    GameObject* object = GameObject::Create(name, parent);
    ui_shapes::Place(object, {0, 1}, {x, -y}, {width, height});
    if (colour) ui_shapes::AddImage(object, *colour, catchesRays);
    return object;
}
engine::ui::Text* Label(const std::string& name, Transform* parent, float x, float y, float width, float height,
                        const std::string& text = {}, int size = 16) {
    return ui_shapes::AddLabel(parent, name, {x, -y}, {width, height}, text, size);
}
// The background image catches rays so that the whole rectangle takes the click. The caption is
// inset by 8 at the sides and 6 above and below, so a 330 by 44 button has a 314 by 32 caption.
// The child's name "Label" is relied on by FillFuelDepot, which looks it up to reach the text.
engine::ui::Button* MakeButton(const std::string& name, Transform* parent, float x, float y, float width, float height,
                               const std::string& text, engine::Color colour = kButtonColor) {
    GameObject* object = Box(name, parent, x, y, width, height, colour, true);
    auto* button = object->AddComponent<engine::ui::Button>();
    Label("Label", object->transform(), 8, 6, width - 16, height - 12, text);
    return button;
}
// A display-only gauge: the outer box is the empty track and the "Fill" child is the coloured
// part.
engine::ui::Slider* MakeSlider(const std::string& name, Transform* parent, float x, float y, float width, float height, engine::Color fill) {
    GameObject* object = Box(name, parent, x, y, width, height, kGaugeBack);
    auto* slider = object->AddComponent<engine::ui::Slider>();
    GameObject* fillObject = GameObject::Create("Fill", object->transform());
    auto* rect = fillObject->AddComponent<engine::ui::RectTransform>();
    // Empty until its first value (the slider redraws its fill on a change only).
    rect->anchorMin = {0, 0};
    // Both anchors have x 0 and the size delta is zero, so the fill spans the full height with no
    // width.
    rect->anchorMax = {0, 1};
    rect->sizeDelta = {0, 0};
    ui_shapes::AddImage(fillObject, fill);
    slider->fillRect = rect;
    // Keeps the player from dragging the gauge; its value is set from code.
    slider->interactable = false;
    return slider;
}
// The panel has a canvas of its own so that it can be shown or hidden as a whole by enabling that
// canvas, without touching its children.
engine::ui::Canvas* SubCanvas(const std::string& name, Transform* parent, float x, float y, float width, float height) {
    GameObject* object = Box(name, parent, x, y, width, height, kBlockColor);
    return object->AddComponent<engine::ui::Canvas>();
}

// Owns a popup's screen element; added to the popup's object before the popup, so that it goes
// after it.
class PopupElementHolder : public engine::MonoBehaviour {
public:
    explicit PopupElementHolder(const std::string& name) : element(std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), name)) {}
    std::unique_ptr<Orvelle::ScreenElement> element;
    std::string TypeName() const override { return "PopupElementHolder"; }
};

// A centred panel with a header band under a root of its own canvas, off until the popup opens.
GameObject* PopupRoot(const std::string& name, Transform* parent, float width, float height, Transform** panelOut) {
    GameObject* root = GameObject::Create(name, parent);
    auto* rect = root->AddComponent<engine::ui::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the root follow the parent's size.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 29;
    canvas->SetEnabled(false);
    GameObject* panel = GameObject::Create("Panel", root->transform());
    ui_shapes::Place(panel, {0.5f, 0.5f}, {0, 0}, {width, height});
    // The panel catches rays, so clicks between its widgets stop here. The root has no image, so
    // the area around the panel is not covered by this one.
    ui_shapes::AddImage(panel, kPanelColor, true);
    Box("Header", panel->transform(), 0, 0, width, 56, kHeaderColor);
    *panelOut = panel->transform();
    return root;
}

}  // namespace

// Expects a component whose _generalCanvas already exists. Call it once per component: a second
// call would build another set of objects under the page and repoint the fields to it, leaving the
// first set in place.
void BuildableServicePopupsUi::FillFuelDepot(FuelDepotPopupInfo* c) {
    Transform* page = c->_generalCanvas->transform();
    // The figures, left.
    GameObject* costLine = Box("_equipmentCostDisplay", page, 16, 8, 360, 26);
    c->_equipmentCostDisplay = costLine->AddComponent<EquipmentCostDisplay>();
    // The text sits on the same object as the display component, so it is added directly instead
    // of through Label, and its colour and size have to be set by hand.
    c->_equipmentCostDisplay->_equipmentCost = costLine->AddComponent<engine::ui::Text>();
    c->_equipmentCostDisplay->_equipmentCost->color = ui_shapes::kLabelColor;
    c->_equipmentCostDisplay->_equipmentCost->fontSize = 16;
    Label("StationsTitle", page, 16, 36, 200, 24, Localization::Translate("Menus/PopupInfos/FuelDepot/General/StationsSupplied"));
    c->_fuelStationsSupplied = Label("_fuelStationsSupplied", page, 220, 36, 60, 24);
    Label("AoeTitle", page, 16, 62, 200, 24, Localization::Translate("Menus/PopupInfos/FuelDepot/General/Radius"));
    c->_aoe = Label("_aoe", page, 220, 62, 100, 24);
    // Gauge and figure share a row: the gauge is centred at 92 + 7 = 99 and the 24 high label at
    // 86 + 12 = 98. The airport row below repeats this 50 lower.
    c->_capacitySlider = MakeSlider("_capacitySlider", page, 16, 92, 160, 14, kFuelColor);
    c->_depotFuelCapacity = Label("_depotFuelCapacity", page, 184, 86, 190, 24, {}, 14);
    Label("AirportTitle", page, 16, 114, 360, 22, Localization::Translate("Menus/PopupInfos/FuelDepot/General/Airport"), 14);
    c->_airportCapacitySlider = MakeSlider("_airportCapacitySlider", page, 16, 142, 160, 14, kFuelColor);
    c->_airportFuelCapacity = Label("_airportFuelCapacity", page, 184, 136, 190, 24, {}, 14);
    c->_airportFuelRequired = Label("_airportFuelRequired", page, 16, 162, 360, 24, {}, 14);

    // The order form, right.
    c->_fuelOrder = SubCanvas("_fuelOrder", page, UI::kDeliveryX, 8, UI::kDeliveryWidth, UI::kDeliveryHeight);
    // From here positions are relative to the order panel, not to the page.
    Transform* order = c->_fuelOrder->transform();
    Label("Title", order, 12, 8, 330, 24, Localization::Translate("Menus/PopupInfos/FuelDepot/Detail/OrderTitle"));
    // The cast gives null if MakeCounter returns another kind of counter, so the arguments must
    // keep selecting a FuelAssignCounter.
    c->_fuelOrderAssign = dynamic_cast<FuelAssignCounter*>(ServicePopupsUi::MakeCounter("_fuelOrderAssign", order, 82, 46, false, true));
    c->_fuelOrderPrice = Label("_fuelOrderPrice", order, 12, 92, 330, 26, {}, 18);
    c->_priceDetails = Label("_priceDetails", order, 12, 122, 330, 22, {}, 14);
    c->_createOrder = MakeButton("_createOrder", order, 12, 160, 330, 44, Localization::Translate("Menus/PopupInfos/FuelDepot/Detail/Order"));

    // The delivery panel, in the same place.
    c->_delivery = SubCanvas("_delivery", page, UI::kDeliveryX, 8, UI::kDeliveryWidth, UI::kDeliveryHeight);
    Transform* delivery = c->_delivery->transform();
    c->_deliveryIcon = ui_shapes::AddImage(Box("_deliveryIcon", delivery, 12, 10, 40, 40), kFuelColor);
    c->_deliveryLabel = Label("_deliveryLabel", delivery, 62, 8, 280, 22);
    c->_deliveryQuantity = Label("_deliveryQuantity", delivery, 62, 32, 280, 22, {}, 18);
    c->_timeBeforeRefilling = Label("_timeBeforeRefilling", delivery, 12, 62, 330, 26, {}, 20);
    c->_deliverySlider = MakeSlider("_deliverySlider", delivery, 12, 96, 330, 16, kFuelColor);
    // Lies exactly over _deliverySlider, so the two rectangles must be moved or resized together.
    c->_deliveryAdsSlider = MakeSlider("_deliveryAdsSlider", delivery, 12, 96, 330, 16, kAdGaugeColor);
    // Clears the track of the upper gauge so that the delivery gauge stays visible beneath it. The
    // image fetched is the one on the slider's own object; the fill's image is on the child and
    // keeps its colour.
    c->_deliveryAdsSlider->gameObject()->GetComponent<engine::ui::Image>()->color = {0, 0, 0, 0};
    c->_speedUpDeliveryWithHCButton = MakeButton("_speedUpDeliveryWithHCButton", delivery, 12, 126, 160, 52, {}, kHardCurrencyColor);
    // The button is made with an empty caption, and that caption becomes _acceptOrder. Renaming
    // the child in MakeButton would break this lookup.
    c->_acceptOrder = c->_speedUpDeliveryWithHCButton->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::Text>();
    // The two buttons split the gauge's width: 12 to 172 and 182 to 342, with a gap of 10.
    engine::ui::Button* ad = MakeButton("_speedUpDeliveryWithAdButton", delivery, 182, 126, 160, 52,
                                        Localization::Translate("Menus/PopupInfos/FuelDepot/Detail/WatchAd"), kAdColor);
    c->_speedUpDeliveryWithAdButton = ad->gameObject()->AddComponent<SkipFuelRefillTimeWithAdButton>();
    c->_speedUpDeliveryWithAdButton->_adsLeft._adsLeftAmountText = Label("AdsLeft", ad->transform(), 120, 4, 36, 20, {}, 14);
    c->_speedUpDeliveryWithAdButton->_timeText = Label("_timeText", ad->transform(), 8, 28, 150, 20, {}, 14);
    // The order form and the delivery panel occupy the same rectangle, so only one should be
    // enabled at a time; the page starts with the order form.
    c->_delivery->SetEnabled(false);
}

BuildableSpeedUpPopup* BuildableServicePopupsUi::CreateSpeedUpPopup(Transform* parent) {
    Transform* panel = nullptr;
    GameObject* root = PopupRoot("BuildableSpeedUpPopup", parent, 520, 260, &panel);
    // Must come before the popup component, whose constructor takes the element the holder owns as
    // a raw pointer.
    auto* holder = root->AddComponent<PopupElementHolder>("BuildableSpeedUpPopup");
    engine::ui::Text* name = Label("_buildableName", panel, 20, 14, 380, 30, {}, 22);
    engine::ui::Button* close = MakeButton("Close", panel, 420, 10, 86, 36, Localization::Translate("Menus/PopupInfos/Close"));
    Label("Question", panel, 20, 72, 480, 26, Localization::Translate("Menus/PopupInfos/SpeedUp/Title"));
    engine::ui::Button* pay = MakeButton("_speedUpButton", panel, 20, 150, 230, 64, Localization::Translate("Menus/PopupInfos/SpeedUp/Finish"),
                                         kHardCurrencyColor);
    // Child of the pay button, so its position is relative to that button and it moves along with
    // it.
    engine::ui::Text* cost = Label("_speedUpCost", pay->transform(), 8, 34, 214, 24, {}, 18);
    engine::ui::Button* ad = MakeButton("_speedUpBuildableWithAdButton", panel, 270, 150, 230, 64,
                                        Localization::Translate("Menus/PopupInfos/SpeedUp/WatchAd"), kAdColor);
    // The widget fields are assigned only after this call returns, so the popup's constructor
    // cannot use them.
    auto* popup = root->AddComponent<BuildableSpeedUpPopup>(holder->element.get());
    popup->_buildableName = name;
    popup->_speedUpCost = cost;
    // Added beside the plain Button on the same object; the popup keeps this component rather than
    // the Button.
    popup->_speedUpButton = pay->gameObject()->AddComponent<BooleanButton>();
    popup->_speedUpBuildableWithAdButton = ad->gameObject()->AddComponent<SpeedUpBuildableWithAdButton>();
    popup->_speedUpBuildableWithAdButton->_adsLeft._adsLeftAmountText = Label("AdsLeft", ad->transform(), 190, 4, 36, 20, {}, 14);
    popup->_speedUpBuildableWithAdButton->_timeText = Label("_timeText", ad->transform(), 8, 34, 214, 24, {}, 16);
    // The timer component shares the label's object and is not stored in the popup.
    Label("_adRefreshTimer", panel, 270, 222, 230, 24, {}, 14)->gameObject()->AddComponent<BuildableSpeedUpAdRefreshTimer>();
    // This is the canvas PopupRoot left disabled, so the popup stays invisible until it is
    // enabled.
    popup->_canvas = root->GetComponent<engine::ui::Canvas>();
    // Closing goes through UIManager, so the listener captures nothing, unlike the listeners of
    // the fuel order popup.
    close->onClick.AddListener([] { UIManager::CloseBuildableSpeedUpPopup(); });
    return popup;
}

// Follows the same steps as CreateSpeedUpPopup, but here the confirm button is wired directly to
// the popup's CreateOrder.
FuelOrderPopup* BuildableServicePopupsUi::CreateFuelOrderPopup(Transform* parent) {
    Transform* panel = nullptr;
    GameObject* root = PopupRoot("FuelOrderPopup", parent, 480, 280, &panel);
    auto* holder = root->AddComponent<PopupElementHolder>("FuelOrderPopup");
    Label("Title", panel, 20, 14, 340, 30, Localization::Translate("Menus/PopupInfos/FuelDepot/Order/Title"), 22);
    engine::ui::Button* close = MakeButton("Close", panel, 380, 10, 86, 36, Localization::Translate("Menus/PopupInfos/Close"));
    engine::ui::Text* capacity = Label("_airportCapacity", panel, 20, 70, 440, 24);
    engine::ui::Slider* slider = MakeSlider("_capacitySlider", panel, 20, 100, 440, 14, kFuelColor);
    engine::ui::Text* quantity = Label("_quantityOrdered", panel, 20, 126, 440, 26, {}, 20);
    engine::ui::Text* time = Label("_deliveryTime", panel, 20, 158, 440, 24);
    engine::ui::Button* confirm = MakeButton("_confirmButton", panel, 20, 206, 440, 52, Localization::Translate("Menus/PopupInfos/Elements/Confirm"));
    auto* popup = root->AddComponent<FuelOrderPopup>(holder->element.get());
    popup->_airportCapacity = capacity;
    popup->_capacitySlider = slider;
    popup->_quantityOrdered = quantity;
    popup->_deliveryTime = time;
    // Captures the popup as a raw pointer; the button belongs to the object tree under the root
    // that carries the popup.
    confirm->onClick.AddListener([popup] { popup->CreateOrder(); });
    popup->_canvas = root->GetComponent<engine::ui::Canvas>();
    close->onClick.AddListener([popup] { popup->Close(); });
    return popup;
}

}  // namespace airport
