/*
 * Builds the whole buildable popup in code and hands back the container that runs it. Small
 * helpers make labels, buttons, sliders, tabs and text lines; MakeContent makes one content with
 * its canvases, and a Fill function then puts that content's lines on its pages and stores each
 * widget in the field the content uses. Create works from the outside in: root canvas, panel,
 * shared header part, sell band, tabs, contents, service block. Everything it made is gathered in
 * one Parts value, and the container is added last because it takes the finished set in its
 * constructor. All contents share one sell element and lie over each other in the same page area,
 * each switched off at first.
 */
#include "game/screens/buildables/BuildableInformationPopupUi.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/buildables/BuildablePopupContents.h"
#include "game/screens/buildables/BuildablePopupElements.h"
#include "game/screens/buildables/BuildableServicePopupsUi.h"
#include "game/screens/buildables/EquipmentPopupInfoContainer.h"
#include "game/screens/buildables/FuelDepotPopupInfo.h"
#include "game/screens/buildables/ServiceEquipmentPopupInfoCommon.h"
#include "game/screens/kit/CustomToggle.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/buildables/ServicePopupsUi.h"
#include "game/screens/buildables/VehicleDepotPopupInfo.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::ui::RectTransform;
using platform::Localization;
using UI = BuildableInformationPopupUi;

// Components run from 0 to 1 with alpha last. Several colours serve twice: kTabColor is also the
// slider track and the activation switch's background, kTabSelectedColor also fills the "max"
// badge of an upgrade row, and kTextColor also paints the switch's knob and the small repair
// arrow, so a change here shows in those places too.
const engine::Color kPanelColor{0.1f, 0.12f, 0.17f, 0.96f};
const engine::Color kHeaderColor{0.23f, 0.29f, 0.55f, 1};
const engine::Color kSellBandColor{0.16f, 0.18f, 0.24f, 1};
const engine::Color kButtonColor{0.2f, 0.32f, 0.5f, 1};
const engine::Color kSellColor{0.62f, 0.25f, 0.2f, 1};
const engine::Color kTabColor{0.18f, 0.2f, 0.27f, 1};
const engine::Color kTabSelectedColor{0.95f, 0.7f, 0.2f, 1};
const engine::Color kTextColor{0.92f, 0.94f, 0.96f, 1};
const engine::Color kPictureColor{0.3f, 0.36f, 0.44f, 1};
const engine::Color kRowColor{0.14f, 0.16f, 0.22f, 1};
constexpr float kFont = 18.0f;

// The kit's boxes; this popup's labels and buttons at its own font size.
using builder_ui::Box;
using builder_ui::PlaceTopLeft;
using builder_ui::Stretch;
// Returns the text component itself; callers reach its object through gameObject() to put a
// display component on it.
engine::ui::Text* Label(const std::string& name, Transform* parent, float x, float y, float width, float height,
                        const std::string& text = {}, float size = kFont) {
    return builder_ui::Label(name, parent, x, y, width, height, text, size);
}
// The text size is fixed at kFont here, so a button that needs another size has to go to the kit's
// function directly.
engine::ui::Button* MakeButton(const std::string& name, Transform* parent, float x, float y, float width, float height,
                               const std::string& text, engine::Color colour = kButtonColor) {
    return builder_ui::MakeButton(name, parent, x, y, width, height, text, colour, kFont);
}
// The BooleanButton sits on the same object as the plain Button, which is there first. Callers get
// the BooleanButton and still reach the shared object through it, as MakeUpgradeRow does to hang
// the cost label under it.
BooleanButton* MakeBooleanButton(const std::string& name, Transform* parent, float x, float y, float width, float height,
                                 const std::string& text, engine::Color colour = kButtonColor) {
    engine::ui::Button* button = MakeButton(name, parent, x, y, width, height, text, colour);
    return button->gameObject()->AddComponent<BooleanButton>();
}
// The box is the track and a child named "Fill", stretched over it, is the coloured bar. The
// slider drives that child through fillRect, and RepairLine goes back through fillRect to fetch
// the bar's image, so the image has to stay on the same object as the rect.
engine::ui::Slider* MakeSlider(const std::string& name, Transform* parent, float x, float y, float width, float height,
                               engine::Color fill) {
    GameObject* object = Box(name, parent, x, y, width, height, kTabColor);
    auto* slider = object->AddComponent<engine::ui::Slider>();
    GameObject* fillObject = GameObject::Create("Fill", object->transform());
    auto* fillRect = Stretch(fillObject);
    fillObject->AddComponent<engine::ui::Image>()->color = fill;
    slider->fillRect = fillRect;
    // A gauge only: the player cannot drag it, the value comes from code.
    slider->interactable = false;
    return slider;
}
// A page: a canvas of its own filling the content area, off until its tab opens it.
engine::ui::Canvas* Page(const std::string& name, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    Stretch(object);
    auto* canvas = object->AddComponent<engine::ui::Canvas>();
    canvas->SetEnabled(false);
    return canvas;
}

// Colours a tab by its toggle's state.
class TabColour : public engine::MonoBehaviour {
public:
    // Both pointers are borrowed. MakeTab passes the toggle and the image of the very object this
    // component is added to.
    TabColour(CustomToggle* toggle, engine::ui::Image* image) : toggle_(toggle), image_(image) {}
    // Polls the toggle at every update, so nothing has to announce a change of state. Being not
    // interactable is tested first and wins: a tab that is selected but locked shows the dark 0.12
    // grey, not the selected colour.
    void Update() override {
        if (!toggle_ || !image_) return;
        const engine::Color target = !toggle_->Interactable() ? engine::Color{0.12f, 0.13f, 0.16f, 1}
                                     : toggle_->Selected()    ? kTabSelectedColor
                                                              : kTabColor;
        image_->color = target;
    }
    std::string TypeName() const override { return "TabColour"; }

private:
    CustomToggle* toggle_;
    engine::ui::Image* image_;
};

// Owns the popup's screen element; added to the popup's object before the container, so that it
// goes after it.
class ElementHolder : public engine::MonoBehaviour {
public:
    // The element is made together with the component, so element.get() is valid as soon as
    // AddComponent returns; Create relies on that when it passes the pointer to the container.
    ElementHolder() : element(std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "EquipmentPopupInfoContainer")) {}
    std::unique_ptr<Orvelle::ScreenElement> element;
    std::string TypeName() const override { return "ElementHolder"; }
};

// Tabs stand in a row from x = 16 with a gap of 8, so index 2 starts at 16 + 2 * (kTabWidth + 8) =
// 32 + 2 * kTabWidth. The key is translated once, when the tab is made.
CustomToggle* MakeTab(const std::string& name, Transform* parent, int index, const char* key) {
    GameObject* object = Box(name, parent, 16 + static_cast<float>(index) * (UI::kTabWidth + 8), UI::kTabsTop, UI::kTabWidth,
                             UI::kTabHeight, kTabColor, true);
    auto* toggle = object->AddComponent<CustomToggle>();
    toggle->_image = object->GetComponent<engine::ui::Image>();
    toggle->_text = Label("Label", object->transform(), 10, 8, UI::kTabWidth - 20, UI::kTabHeight - 12, Localization::Translate(key));
    // Has to follow the assignment of _image above: TabColour keeps the pointer it is given here,
    // and with a null one its Update would return without ever colouring the tab.
    object->AddComponent<TabColour>(toggle, toggle->_image);
    return toggle;
}

// A text line of a page at row `row` (rows of 30 pixels from the page's top).
engine::ui::Text* Line(const std::string& name, engine::ui::Canvas* page, int row, float x = 16, float width = 700) {
    // Row 3, for instance, lies at y = 8 + 90 = 98. A line is 28 high in a pitch of 30, which
    // leaves 2 pixels between neighbours.
    return Label(name, page->transform(), x, 8 + 30.0f * static_cast<float>(row), width, 28);
}
// The display component is put on the text's own object and pointed at that text, so one object is
// both the line and its logic. SpeedLine does the same.
EquipmentCostDisplay* CostLine(const std::string& name, engine::ui::Canvas* page, int row) {
    engine::ui::Text* text = Line(name, page, row);
    auto* display = text->gameObject()->AddComponent<EquipmentCostDisplay>();
    display->_equipmentCost = text;
    return display;
}
EquipmentSpeedDisplay* SpeedLine(const std::string& name, engine::ui::Canvas* page, int row) {
    engine::ui::Text* text = Line(name, page, row);
    auto* display = text->gameObject()->AddComponent<EquipmentSpeedDisplay>();
    display->_equipmentSpeed = text;
    return display;
}
// Unlike the other lines this is a box of 60 by 28 with the text inside it, since the display
// needs a border image as well as a label. The label's 48 by 24 at (6, 2) leaves an even margin
// all round.
EquipmentPerformanceDisplay* PerformanceLine(const std::string& name, engine::ui::Canvas* page, int row) {
    GameObject* object = Box(name, page->transform(), 16, 8 + 30.0f * static_cast<float>(row), 60, 28, kRowColor);
    auto* display = object->AddComponent<EquipmentPerformanceDisplay>();
    display->_performanceBorder = object->GetComponent<engine::ui::Image>();
    display->_performance = Label("_performance", object->transform(), 6, 2, 48, 24);
    // The first list holds colour keys and the second alpha keys, each with its position from 0 to
    // 1: red at the low end, green at the high end, opaque throughout.
    display->_performanceGradient.SetKeys({{engine::Color{0.9f, 0.25f, 0.2f, 1}, 0.0f}, {engine::Color{0.35f, 0.85f, 0.35f, 1}, 1.0f}},
                                          {{1.0f, 0.0f}, {1.0f, 1.0f}});
    return display;
}
// Two canvases fill the same box: the normal one with the gauge and the repair button, and the
// confirm question that starts disabled, so the two do not show over each other. The box is 64
// high, more than two rows: placed at row 3 it spans y 98 to 162 and reaches 4 pixels into row 5,
// which begins at 158. Leave rows 4 and 5 free after it.
EquipmentRepairDisplay* RepairLine(const std::string& name, engine::ui::Canvas* page, int row) {
    GameObject* object = Box(name, page->transform(), 16, 8 + 30.0f * static_cast<float>(row), 720, 64);
    auto* display = object->AddComponent<EquipmentRepairDisplay>();
    GameObject* normal = GameObject::Create("_canvasNormal", object->transform());
    Stretch(normal);
    display->_canvasNormal = normal->AddComponent<engine::ui::Canvas>();
    GameObject* validation = GameObject::Create("_canvasValidation", object->transform());
    Stretch(validation);
    display->_canvasValidation = validation->AddComponent<engine::ui::Canvas>();
    display->_canvasValidation->SetEnabled(false);
    Label("Title", normal->transform(), 0, 2, 140, 26, Localization::Translate("Menus/PopupInfos/Elements/Condition"));
    display->_fillSlider = MakeSlider("_fillSlider", normal->transform(), 150, 6, 260, 18, {0.35f, 0.85f, 0.35f, 1});
    // This is the image on the slider's "Fill" child, not the track's, so a colour set through
    // _fillImage changes the bar alone.
    display->_fillImage = display->_fillSlider->fillRect.Get()->gameObject()->GetComponent<engine::ui::Image>();
    display->_wearValueText = Label("_wearValueText", normal->transform(), 420, 2, 80, 26);
    display->_repairButton = MakeButton("_repairButton", normal->transform(), 510, 0, 200, 30,
                                        Localization::Translate("Menus/PopupInfos/Elements/Repair"));
    // The price and the arrow are children of the button, so they move and hide with it.
    display->_priceRepairText = Label("_priceRepairText", display->_repairButton->transform(), 100, 6, 96, 20);
    display->_smallArrowImage = Box("_smallArrowImage", display->_repairButton->transform(), 180, 8, 12, 14, kTextColor)
                                    ->GetComponent<engine::ui::Image>();
    Label("Question", validation->transform(), 0, 2, 300, 26, Localization::Translate("Menus/PopupInfos/Elements/RepairConfirm"));
    display->_repairButtonConfirm = MakeBooleanButton("_repairButtonConfirm", validation->transform(), 320, 0, 120, 30,
                                                      Localization::Translate("Menus/PopupInfos/Elements/Confirm"));
    display->_repairButtonCancel = MakeButton("_repairButtonCancel", validation->transform(), 450, 0, 120, 30,
                                              Localization::Translate("Menus/PopupInfos/Elements/Cancel"));
    display->_wearPercentageGradient.SetKeys({{engine::Color{0.9f, 0.2f, 0.2f, 1}, 0.0f}, {engine::Color{0.35f, 0.85f, 0.35f, 1}, 1.0f}},
                                             {{1.0f, 0.0f}, {1.0f, 1.0f}});
    return display;
}

// One upgrade row, made under the layout when a content adds it.
PopupInfoUpgrade* MakeUpgradeRow(Transform* layout) {
    // Its address is stored in each content's _upgradeElement and passed on to the service and
    // vehicle depot builders, so its signature is shared with them: it takes the layout's
    // transform and returns the finished row. Nothing about a particular upgrade is set here; the
    // value labels start empty.
    GameObject* object = GameObject::Create("PopupInfoUpgrade", layout);
    // Only the size matters for a row under MakeContent's layout, whose vertical group stacks its
    // children. With its spacing of 6, three rows take 3 * 64 + 2 * 6 = 204 of the layout's 260
    // pixels; four would take 274.
    PlaceTopLeft(object, 0, 0, 720, 64);
    object->AddComponent<engine::ui::Image>()->color = kRowColor;
    auto* row = object->AddComponent<PopupInfoUpgrade>();
    Transform* t = object->transform();
    row->_upgradeName = Label("_upgradeName", t, 8, 4, 200, 24);
    row->_descriptionText = Label("_descriptionText", t, 210, 6, 220, 22, {}, 14);
    row->_upgradeCurrentValue = Label("_upgradeCurrentValue", t, 8, 32, 190, 24);
    row->_arrowObject = Label("_arrowObject", t, 200, 32, 20, 24, ">")->gameObject();
    row->_upgradeGain = Label("_upgradeGain", t, 222, 32, 100, 24);
    row->_additionalDailyCosts = Label("_additionalDailyCosts", t, 330, 36, 240, 22, {}, 14);
    row->_currentSlider = MakeSlider("_currentSlider", t, 440, 8, 120, 8, {0.35f, 0.85f, 0.35f, 1});
    row->_nextSlider = MakeSlider("_nextSlider", t, 440, 18, 120, 8, {0.95f, 0.7f, 0.2f, 1});
    row->_button = MakeBooleanButton("_button", t, 576, 14, 136, 36, Localization::Translate("Menus/PopupInfos/Elements/Upgrade"));
    // Narrows the button's caption to 64 pixels to make room for the cost, which starts at x = 74
    // in the same 136 pixel button. The caption is found by the child name "Label"; if there is no
    // such child, the step is skipped.
    if (auto* label = row->_button->transform()->Find("Label")) label->gameObject()->GetComponent<RectTransform>()->sizeDelta = {64, 24};
    row->_upgradeCost = Label("_upgradeCost", row->_button->transform(), 74, 8, 60, 20, {}, 14);
    // Has exactly the button's place and size, so it can stand in for the button once no upgrade
    // is left. It starts inactive, which leaves the button visible.
    row->_maxUpgradeParent = Box("_maxUpgradeParent", t, 576, 14, 136, 36, kTabSelectedColor);
    Label("Label", row->_maxUpgradeParent->transform(), 8, 6, 120, 24, Localization::Translate("Menus/PopupInfos/Elements/Max"));
    row->_maxUpgradeParent->SetActive(false);
    return row;
}

// The pages every content has; `pages` says which beside the general one.
struct PageSet {
    // Callers fill this by position, in the order upgrades, details, parking: {true, true, false}
    // gives upgrades and details. Reordering the fields would silently change the pages of every
    // such call. The default is upgrades alone.
    bool upgrades = true, details = false, parking = false;
};
// Makes the content's object, its canvas and the pages asked for, then returns it ready for its
// Fill function. The page tests are ordinary ifs, so TContent must have all the fields named here
// even when a page is left out. A page that is not asked for leaves its field untouched, and a
// Fill function must not use it.
template <class TContent>
TContent* MakeContent(const std::string& name, Transform* area, PopupInfoDismantle* sell, PageSet pages = {}) {
    GameObject* object = GameObject::Create(name, area);
    Stretch(object);
    auto* canvas = object->AddComponent<engine::ui::Canvas>();
    auto* content = object->AddComponent<TContent>();
    content->_canvas = canvas;
    // The same sell element goes to every content; there is one in the whole popup.
    content->_sellButton = sell;
    content->_generalCanvas = Page("_generalCanvas", object->transform());
    if (pages.upgrades) {
        content->_upgradeCanvas = Page("_upgradeCanvas", object->transform());
        GameObject* layout = Box("_upgradeLayout", content->_upgradeCanvas->transform(), 16, 4, 720, 260);
        auto* group = layout->AddComponent<engine::ui::VerticalLayoutGroup>();
        group->spacing = 6;
        content->_upgradeLayout = layout->transform();
        // A function, not a row: rows are made later, one for each upgrade a content adds.
        content->_upgradeElement = &MakeUpgradeRow;
    }
    // The details page is kept under the name _servicesCanvas. A Fill function that writes to
    // _servicesCanvas therefore needs a content made with details = true, because Line reads the
    // page's transform without a null check.
    if (pages.details) content->_servicesCanvas = Page("_servicesCanvas", object->transform());
    if (pages.parking) content->_parkingCanvas = Page("_parkingCanvas", object->transform());
    // The contents overlap in one area, so each starts switched off until it is the one to show.
    canvas->SetEnabled(false);
    return content;
}

void FillCheckInDesk(CheckInDeskPopupInfo* c) {
    c->_costDisplay = CostLine("_costDisplay", c->_generalCanvas, 0);
    c->_generalSpeed = SpeedLine("_generalSpeed", c->_generalCanvas, 1);
    c->_totalAirportSpeed = Line("_totalAirportSpeed", c->_generalCanvas, 2);
    c->_performanceDisplay = PerformanceLine("_performanceDisplay", c->_generalCanvas, 3);
}
// The boarding rate gets its fixed translated text right here; the cost, speed and performance
// lines are left to their display components.
void FillBoardingDesk(BoardingDeskPopupInfo* c) {
    c->_costDisplay = CostLine("_costDisplay", c->_generalCanvas, 0);
    c->_speedDisplay = SpeedLine("_speedDisplay", c->_generalCanvas, 1);
    c->_boardingRate = Line("_boardingRate", c->_generalCanvas, 2);
    c->_boardingRate->SetText(Localization::Translate("Menus/PopupInfos/BoardingDesk/BoardingRate"));
    c->_performanceDisplay = PerformanceLine("_performanceDisplay", c->_generalCanvas, 3);
}
// A template because security and police contents are separate types with the same field names. It
// puts one speed line on the general page and one on the details page, so both contents must be
// made with details.
template <class TContent>
void FillGate(TContent* c) {
    c->_costDisplay = CostLine("_costDisplay", c->_generalCanvas, 0);
    c->_generalSpeedDisplay = SpeedLine("_generalSpeedDisplay", c->_generalCanvas, 1);
    c->_servicesSpeedDisplay = SpeedLine("_servicesSpeedDisplay", c->_servicesCanvas, 0);
}
void FillShop(ShopPopupInfo* c) {
    c->_equipmentCostDisplay = CostLine("_equipmentCostDisplay", c->_generalCanvas, 0);
    c->_equipmentSpeedDisplay = SpeedLine("_equipmentSpeedDisplay", c->_generalCanvas, 1);
    int row = 2;
    // Each entry pairs the address of a field with the object name, so the loop can assign the new
    // line to the content. The first entry spells out std::pair to fix the type, which lets the
    // rest be plain braces. The order in the list is the order on screen: rows 2 to 6, the last at
    // y = 8 + 180 = 188.
    for (auto [field, name] : {std::pair{&c->_shopDailyCashEarned, "_shopDailyCashEarned"}, {&c->_shopIncomeByPax, "_shopIncomeByPax"},
                               {&c->_paxLimit, "_paxLimit"}, {&c->_totalRevenue, "_totalRevenue"}, {&c->_attractiveness, "_attractiveness"}})
        *field = Line(name, c->_generalCanvas, row++, 300, 400);
    // Counting starts again because the next lines go on another page, the details one, where they
    // take rows 0 to 6.
    row = 0;
    for (auto [field, name] : {std::pair{&c->_customers, "_customers"}, {&c->_income, "_income"}, {&c->_staff, "_staff"},
                               {&c->_sales, "_sales"}, {&c->_rent, "_rent"}, {&c->_charge, "_charge"}, {&c->_dailyRevenue, "_dailyRevenue"}})
        *field = Line(name, c->_servicesCanvas, row++, 300, 400);
}
void FillAdministrative(AdministrativeBuildingPopupInfo* c) {
    c->_equipmentCostDisplay = CostLine("_equipmentCostDisplay", c->_generalCanvas, 0);
    c->_contractCapacity = Line("_contractCapacity", c->_generalCanvas, 1);
    c->_contractRefreshTime = Line("_contractRefreshTime", c->_generalCanvas, 2);
    c->_contractsSignLimit = Line("_contractsSignLimit", c->_generalCanvas, 3);
}
// The repair box starts at row 3, which leaves row 2 empty as a gap under the flights line.
void FillRunway(RunwayPopupInfo* c) {
    c->_equipmentCostDisplay = CostLine("_equipmentCostDisplay", c->_generalCanvas, 0);
    c->_dailyFlightsPlanned = Line("_dailyFlightsPlanned", c->_generalCanvas, 1);
    c->_equipmentRepairDisplay = RepairLine("_equipmentRepairDisplay", c->_generalCanvas, 3);
}
// Here the repair box follows one row earlier, at row 2, since there is only the cost line above
// it; it spans y 68 to 132. The three buttons go on the details page, so this content needs
// details too.
void FillTaxiway(TaxiwayPopupInfo* c) {
    c->_equipmentCostDisplay = CostLine("_equipmentCostDisplay", c->_generalCanvas, 0);
    c->_equipmentRepairDisplay = RepairLine("_equipmentRepairDisplay", c->_generalCanvas, 2);
    for (int i = 0; i < 3; ++i) {
        // The buttons start at x = 16, 256 and 496 and are 220 wide, leaving 20 between them and
        // ending at 716. They share one name and caption, so only their position in detailsButton,
        // left to right, tells them apart.
        engine::ui::Button* button = MakeButton("detailsButton", c->_servicesCanvas->transform(), 16 + 240.0f * static_cast<float>(i), 8,
                                                 220, 36, Localization::Translate("Menus/PopupInfos/Taxiway/Expansion"));
        c->detailsButton.push_back(button->gameObject()->AddComponent<ShowExpansionPreviewButton>());
    }
}
void FillRamp(RampPopupInfo* c) {
    c->_equipmentCostDisplay = CostLine("_equipmentCostDisplay", c->_generalCanvas, 0);
    c->_flightsPerDay = Line("_flightsPerDay", c->_generalCanvas, 1);
    c->_equipmentRepairDisplay = RepairLine("_equipmentRepairDisplay", c->_generalCanvas, 3);
}
// Rows 0 to 2 are all used, so the repair box at row 3 follows without a gap. The airport-wide
// totals go on the details page, which Create asks for.
void FillGeneralAviationRamp(GeneralAviationRampPopupInfo* c) {
    c->_equipmentCostDisplay = CostLine("_equipmentCostDisplay", c->_generalCanvas, 0);
    c->_flightsPerDay = Line("_flightsPerDay", c->_generalCanvas, 1);
    c->_flightsRevenue = Line("_flightsRevenue", c->_generalCanvas, 2);
    c->_equipmentRepairDisplay = RepairLine("_equipmentRepairDisplay", c->_generalCanvas, 3);
    c->_totalGARamps = Line("_totalGARamps", c->_servicesCanvas, 0);
    c->_airportFlightsPerDay = Line("_airportFlightsPerDay", c->_servicesCanvas, 1);
    c->_airportGADailyRevenue = Line("_airportGADailyRevenue", c->_servicesCanvas, 2);
}

}  // namespace

// The order of the steps matters in three places: the element holder comes before the container,
// the sell element before the contents that receive it, and every content before the Parts value
// is filled. The result is a component on the new root object under `parent`.
EquipmentPopupInfoContainer* BuildableInformationPopupUi::Create(Transform* parent) {
    GameObject* root = GameObject::Create("EquipmentPopupInfoContainer", parent);
    Stretch(root);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 28;
    auto* holder = root->AddComponent<ElementHolder>();

    GameObject* panel = GameObject::Create("Panel", root->transform());
    auto* panelRect = panel->AddComponent<RectTransform>();
    // Anchors and pivot at the centre keep the fixed-size panel in the middle of the root,
    // whatever size the root is stretched to.
    panelRect->anchorMin = panelRect->anchorMax = panelRect->pivot = {0.5f, 0.5f};
    panelRect->sizeDelta = {kPanelWidth, kPanelHeight};
    panel->AddComponent<engine::ui::Image>()->color = kPanelColor;
    // The panel takes the pointer hits that land on it, so a press on an empty part of it does not
    // fall through to what lies behind.
    panel->GetComponent<engine::ui::Image>()->raycastTarget = true;
    Transform* p = panel->transform();

    // The shared part.
    GameObject* header = Box("Header", p, 0, 0, kPanelWidth, kHeaderHeight, kHeaderColor);
    // Starts at the same corner as the header and is made after it, so the name and picture lie
    // over the header's colour. It is a sibling, not a child: hiding _mainInfos leaves the header
    // with its switch and close button in place.
    GameObject* mainInfos = Box("_mainInfos", p, 0, 0, kPanelWidth, 140);
    auto* shared = mainInfos->AddComponent<BuildablePopupInfo>();
    shared->_equipmentName = Label("_equipmentName", mainInfos->transform(), 112, 10, 420, 32, {}, 26);
    shared->_equipmentImage = Box("_equipmentImage", mainInfos->transform(), 16, 8, 84, 84, kPictureColor)->GetComponent<engine::ui::Image>();
    shared->_equipmentSmallTitle = Label("_equipmentSmallTitle", mainInfos->transform(), 112, 80, 520, 56, {}, 15);
    shared->_detailsImage = Box("_detailsImage", mainInfos->transform(), 640, 84, 24, 24, kPictureColor)->GetComponent<engine::ui::Image>();
    shared->_detailsTitle = Label("_detailsTitle", mainInfos->transform(), 670, 84, 80, 24, {}, 14);

    // The switch ends at kPanelWidth - 110 and the close button starts at kPanelWidth - 96, so 14
    // pixels part them. It carries the same Button and BooleanButton pair as MakeBooleanButton
    // makes, but has a knob in place of a caption.
    GameObject* switchObject = Box("_closeEquipmentButton", header->transform(), kPanelWidth - 200, 20, 90, 32, kTabColor, true);
    switchObject->AddComponent<engine::ui::Button>();
    switchObject->AddComponent<BooleanButton>();
    GameObject* knob = GameObject::Create("_buttonRect", switchObject->transform());
    auto* knobRect = knob->AddComponent<RectTransform>();
    knobRect->anchorMin = knobRect->anchorMax = knobRect->pivot = {0.5f, 0.5f};
    knobRect->sizeDelta = {24, 24};
    knob->AddComponent<engine::ui::Image>()->color = kTextColor;
    auto* switchButton = switchObject->AddComponent<SwitchActivationButton>();
    switchButton->_stateBackgroundImage = switchObject->GetComponent<engine::ui::Image>();
    switchButton->_buttonRect = knobRect;
    shared->_closeEquipmentButton = switchButton;

    engine::ui::Button* close = MakeButton("CloseSelectionPopupInfoButton", header->transform(), kPanelWidth - 96, 16, 80, 40,
                                           Localization::Translate("Menus/PopupInfos/Close"));
    // No reference to the close button is kept in the parts; this component has to do its work by
    // itself.
    close->gameObject()->AddComponent<CloseSelectionPopupInfoButton>();

    // The sell element, in its band at the bottom.
    GameObject* sellParent = Box("_sellParent", p, 0, kPanelHeight - kSellHeight, kPanelWidth, kSellHeight, kSellBandColor);
    auto* sell = sellParent->AddComponent<PopupInfoDismantle>();
    // Despite the field's name this is a canvas group, not a count. It sits on the band itself, so
    // its settings reach the price, the sell button and the confirm question together.
    sell->_assignedVehicleCount = sellParent->AddComponent<engine::ui::CanvasGroup>();
    sell->_sellPrice = Label("_sellPrice", sellParent->transform(), 16, 14, 220, 28);
    sell->_openButton = MakeButton("_openButton", sellParent->transform(), kPanelWidth - 176, 8, 160, 40,
                                   Localization::Translate("Menus/PopupInfos/Elements/Sell"), kSellColor);
    // Covers the band from x = 240 to the right edge and is made after the sell button, so when
    // active it lies over that button while the price, which ends at 236, stays readable.
    sell->_dismantleValidation = Box("_dismantleValidation", sellParent->transform(), 240, 0, kPanelWidth - 240, kSellHeight, kSellBandColor, true);
    Label("Question", sell->_dismantleValidation->transform(), 8, 14, 200, 28, Localization::Translate("Menus/PopupInfos/Elements/SellConfirm"));
    sell->_confirmButton = MakeBooleanButton("_confirmButton", sell->_dismantleValidation->transform(), 220, 8, 120, 40,
                                             Localization::Translate("Menus/PopupInfos/Elements/Confirm"), kSellColor);
    sell->_cancelButton = MakeButton("_cancelButton", sell->_dismantleValidation->transform(), 350, 8, 120, 40,
                                     Localization::Translate("Menus/PopupInfos/Elements/Cancel"));
    sell->_dismantleValidation->SetActive(false);
    shared->_sellButton = sell;

    // The tabs and the content area.
    GameObject* contentArea = Box("ContentArea", p, 0, 0, kPanelWidth, kPanelHeight);
    GameObject* tabs = Box("Tabs", contentArea->transform(), 0, 0, kPanelWidth, kPanelHeight);
    CustomToggle* general = MakeTab("_generalButton", tabs->transform(), 0, "Menus/PopupInfos/Tabs/General");
    CustomToggle* upgrades = MakeTab("_upgradeButton", tabs->transform(), 1, "Menus/PopupInfos/Tabs/Upgrades");
    CustomToggle* details = MakeTab("_detailsButton", tabs->transform(), 2, "Menus/PopupInfos/Tabs/Details");
    CustomToggle* parking = MakeTab("_parkingButton", tabs->transform(), 3, "Menus/PopupInfos/Tabs/Parking");
    auto* group = tabs->AddComponent<CustomToggleGroup>();
    // The general tab is the natural first choice, as it is the one page MakeContent makes for
    // every content.
    group->_firstSelected = general;
    // The height left between kPageTop and the sell band. Every row position used by the Fill
    // functions counts from the top of this box.
    GameObject* pages = Box("Pages", contentArea->transform(), 0, kPageTop, kPanelWidth, kPanelHeight - kPageTop - kSellHeight);
    Transform* area = pages->transform();

    EquipmentPopupInfoContainer::Contents contents;
    auto* checkIn = MakeContent<CheckInDeskPopupInfo>("_checkInDeskPopupInfo", area, sell);
    FillCheckInDesk(checkIn);
    contents.checkInDesk = checkIn;
    auto* boarding = MakeContent<BoardingDeskPopupInfo>("_boardingDeskPopup", area, sell);
    FillBoardingDesk(boarding);
    contents.boardingDesk = boarding;
    auto* security = MakeContent<SecurityGatePopupInfo>("_securityGatePopup", area, sell, {true, true, false});
    FillGate(security);
    contents.securityGate = security;
    auto* police = MakeContent<PoliceControlPopupInfo>("_policeControlPopup", area, sell, {true, true, false});
    FillGate(police);
    contents.policeControl = police;
    auto* shop = MakeContent<ShopPopupInfo>("_shopPopupInfo", area, sell, {true, true, false});
    FillShop(shop);
    contents.shop = shop;
    auto* administrative = MakeContent<AdministrativeBuildingPopupInfo>("_administrativeBuildingPopupInfo", area, sell);
    FillAdministrative(administrative);
    contents.administrativeBuilding = administrative;
    // Only the general page, with no lines of its own, which is why no Fill call follows.
    contents.decoration = MakeContent<DecorationPopupInfo>("_decorationPopupInfo", area, sell, {false, false, false});
    auto* runway = MakeContent<RunwayPopupInfo>("_runwayPopup", area, sell);
    FillRunway(runway);
    contents.runway = runway;
    auto* taxiway = MakeContent<TaxiwayPopupInfo>("_taxiwayPopup", area, sell, {true, true, false});
    FillTaxiway(taxiway);
    contents.taxiway = taxiway;
    auto* ramp = MakeContent<RampPopupInfo>("_rampPopup", area, sell);
    FillRamp(ramp);
    contents.ramp = ramp;
    auto* ga = MakeContent<GeneralAviationRampPopupInfo>("_generalAviationRampPopup", area, sell, {true, true, false});
    FillGeneralAviationRamp(ga);
    contents.generalAviationRamp = ga;
    // The content is made here like the others, but its lines come from BuildableServicePopupsUi.
    auto* fuelDepot = MakeContent<FuelDepotPopupInfo>("_fuelDepotPopup", area, sell);
    BuildableServicePopupsUi::FillFuelDepot(fuelDepot);
    contents.fuelDepot = fuelDepot;
    // These builders get the same area, sell element and row maker, so their contents and upgrade
    // rows match the ones made above.
    ServicePopupsUi::AddContents(area, sell, contents, &MakeUpgradeRow);
    contents.vehicleDepot = VehicleDepotPopupUi::Create(area, sell, &MakeUpgradeRow);

    // The service buildings' common block, beside the sell price.
    GameObject* block = Box("_serviceEquipmentCommon", p, 260, kPanelHeight - kSellHeight - 34, 480, 30);
    auto* common = block->AddComponent<ServiceEquipmentPopupInfoCommon>();
    // This box and the next have the same place and size, so they are meant to be shown in turn
    // rather than together.
    common->_buildableInfoParent = Box("_buildableInfoParent", block->transform(), 0, 0, 480, 30);
    common->_serviceInfoParent = Box("_serviceInfoParent", block->transform(), 0, 0, 480, 30);
    common->_airportEquipmentCountTitle = Label("_airportEquipmentCountTitle", block->transform(), 0, 2, 240, 26, {}, 15);
    common->_serviceEquipmentCount = Label("_serviceEquipmentCount", block->transform(), 244, 2, 40, 26);
    common->_assignedVehicleParent = Box("_assignedVehicleParent", block->transform(), 300, 0, 180, 30);
    common->_assignedVehicleImage = Box("_assignedVehicleImage", common->_assignedVehicleParent->transform(), 0, 3, 24, 24, kPictureColor)
                                        ->GetComponent<engine::ui::Image>();
    common->_assignedVehicleCount = Label("_assignedVehicleCount", common->_assignedVehicleParent->transform(), 30, 2, 60, 26);
    // Comes after the last field of the block is set, so that the call works on a complete
    // component, and the block starts without service details.
    common->HideAllServiceRelatedDetails();

    EquipmentPopupInfoContainer::Parts parts;
    parts.sharedBuildablePopup = shared;
    parts.serviceEquipmentCommon = common;
    // This copies the set, so a content added to `contents` after this line would not reach the
    // container.
    parts.contents = contents;
    parts.generalButton = general;
    parts.upgradeButton = upgrades;
    parts.detailsButton = details;
    parts.parkingButton = parking;
    parts.sellParent = sellParent;
    parts.mainInfos = mainInfos;
    parts.contentArea = contentArea;
    parts.canvas = canvas;
    // The container gets a plain pointer to the screen element; the holder on the same root keeps
    // owning it.
    return root->AddComponent<EquipmentPopupInfoContainer>(holder->element.get(), parts);
}

}  // namespace airport
