/*
 * Builds the maintenance user interface in the scene: the airport and terminal list windows, the
 * popup that asks before repairing everything, and the homepage button. CreateInScene drives the
 * work: header buttons come first because the windows store them, then each window with its screen
 * element, then the popup, its opener and the homepage button. List rows are prefabs handed to the
 * windows as templates, and FillRow lays out what they share. One static Screens struct owns the
 * elements and remembers the built components for the accessors, and a runtime reset clears both.
 */
#include "game/screens/maintenance/MaintenanceScreensUi.h"

#include <memory>
#include <string>

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/Service.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/buildables/BuildablePopupElements.h"
#include "game/screens/framework/UIPopupContainer.h"
#include "game/screens/framework/UIWindowContainer.h"
#include "game/screens/framework/UIWindowHeader.h"
#include "game/screens/hud/ManagementListUi.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/screens/hud/WindowHeaderUi.h"
#include "game/screens/kit/CustomToggle.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/kit/RewardedAdButtons.h"
#include "game/screens/kit/ScrollList.h"
#include "game/screens/maintenance/MaintenanceItems.h"
#include "game/screens/maintenance/MaintenanceWindows.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/services/tutorial/FunnelUIComponent.h"
#include "game/screens/kit/ElementCanvas.h"
#include "platform/localization/Localization.h"

namespace airport {

namespace {

using engine::GameObject;
using engine::Transform;
using platform::Localization;
using UI = MaintenanceScreensUi;
using Filter = UIAirportItemFilter;

constexpr engine::Color kRowColour{0.16f, 0.19f, 0.27f, 1.0f};
// Shared beyond the tabs: it is also the background of a row's switch and of the performance
// grade, so a change here recolours those too.
constexpr engine::Color kTabColour{0.20f, 0.24f, 0.33f, 1.0f};
// Marks a selected toggle and also paints the line under the terminal's category tabs.
constexpr engine::Color kSelectedColour{0.95f, 0.75f, 0.2f, 1.0f};
constexpr engine::Color kLockedColour{0.12f, 0.13f, 0.16f, 1.0f};
constexpr engine::Color kHardCurrencyColour{0.55f, 0.35f, 0.85f, 1.0f};
constexpr engine::Color kAdColour{0.2f, 0.55f, 0.75f, 1.0f};
constexpr engine::Color kValidateColour{0.2f, 0.62f, 0.3f, 1.0f};
// Used for the repair-all buttons and for the overlay's add-equipment button.
constexpr engine::Color kRepairAllColour{0.8f, 0.45f, 0.15f, 1.0f};

// The elements are owned here, while the raw pointers only observe components that live on scene
// objects. The windows and the popup receive the addresses of their elements and configs, so this
// struct must stay in one place for as long as they exist.
struct Screens {
    std::unique_ptr<Orvelle::ScreenElement> airportElement, terminalElement, repairAllElement;
    WindowConfig airportConfig, terminalConfig;
    PopupConfig repairAllConfig;
    UIAirport* airport = nullptr;
    UITerminal* terminal = nullptr;
    UIRepairAllPopup* repairAll = nullptr;
    OpenMaintenanceButton* homepageButton = nullptr;
};
// A function-local static is built on first use, so it is ready whatever order the namespace-scope
// objects of the program are initialised in.
Screens& S() {
    static Screens screens;
    return screens;
}
// Forgets the components and destroys the elements, after which the accessors return null until
// CreateInScene runs again. The configs are left as they are. Windows hold raw pointers to these
// elements, so none may use its element after this point.
const RuntimeReset kReset("screens.MaintenanceScreens", [] {
    Screens& s = S();
    s.airport = nullptr;
    s.terminal = nullptr;
    s.repairAll = nullptr;
    s.homepageButton = nullptr;
    s.airportElement.reset();
    s.terminalElement.reset();
    s.repairAllElement.reset();
});

// Colours a toggle by its state: selected, normal, or locked when not interactable.
class ToggleColour : public engine::MonoBehaviour {
public:
    ToggleColour(CustomToggle* toggle, engine::ui::Image* image) : toggle_(toggle), image_(image) {}
    // The colour is derived again on each update, so a change of state needs no notification.
    // Locked is tested first: a toggle that is selected but not interactable shows the locked
    // colour, not the selected one.
    void Update() override {
        if (!toggle_ || !image_) return;
        image_->color = !toggle_->Interactable() ? kLockedColour : toggle_->Selected() ? kSelectedColour : kTabColour;
    }
    std::string TypeName() const override { return "ToggleColour"; }

private:
    CustomToggle* toggle_;
    engine::ui::Image* image_;
};

// Builds a toggle 36 high whose background image, component and colouring share one object. The
// label is inset by 8 on both sides, so a toggle 110 wide gets a label 94 wide.
CustomToggle* MakeToggle(const std::string& name, Transform* parent, float left, float top, float width, const std::string& text) {
    engine::ui::Image* image = stand_in::Fill(name, parent, left, top, width, 36, kTabColour, true);
    auto* toggle = image->gameObject()->AddComponent<CustomToggle>();
    toggle->_image = image;
    toggle->_text = stand_in::Label("Label", image->transform(), 8, 8, width - 16, 24, text, 16);
    // Added last because it needs both pointers. It sits on the same object as the toggle and the
    // image, so its raw pointers do not outlive what they point at.
    image->gameObject()->AddComponent<ToggleColour>(toggle, image);
    return toggle;
}

// Makes a display-only bar: a track holding a stretched fill that the slider resizes through
// fillRect. The fill's image goes out through fillImage for callers that recolour it; null is
// accepted when it is not wanted.
engine::ui::Slider* MakeSlider(const std::string& name, Transform* parent, float left, float top, float width, float height, engine::Color fill,
                               engine::ui::Image** fillImage) {
    engine::ui::Image* track = stand_in::Fill(name, parent, left, top, width, height, stand_in::kTrack);
    auto* slider = track->gameObject()->AddComponent<engine::ui::Slider>();
    GameObject* fillObject = GameObject::Create("Fill", track->transform());
    auto* fillRect = stand_in::Stretch(fillObject);
    auto* image = fillObject->AddComponent<engine::ui::Image>();
    image->color = fill;
    slider->fillRect = fillRect;
    // The bar shows a value and must not be dragged by the player.
    slider->interactable = false;
    if (fillImage) *fillImage = image;
    return slider;
}

// Makes a stretched group, so children placed in it use the same coordinates as they would
// directly in the parent. That is why nested groups of a row can all use offsets measured from the
// row's left edge.
engine::ui::CanvasGroup* Group(const std::string& name, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    stand_in::Stretch(object);
    return object->AddComponent<engine::ui::CanvasGroup>();
}

// The vertical place and height are fixed at 10 and 36, so callers choose only the horizontal
// span.
GoToBuildableButton* LocateButton(const std::string& name, Transform* parent, float left, float width, const std::string& text) {
    engine::ui::Button* button = stand_in::MakeButton(name, parent, left, 10, width, 36, text);
    return button->gameObject()->AddComponent<GoToBuildableButton>();
}

// The parts every row shares: the name, the daily cost, the switch, the locate button, the
// overlay and the mask; `normal` receives the normal content's group.
void FillRow(GameObject& root, UIMaintenanceItem& row, engine::ui::CanvasGroup** normalGroup) {
    // Expects the row component to be on the root already and fills only its shared fields. The
    // cost is left to the callers, because the airport row puts it in a group of its own while the
    // terminal rows put it straight in the normal group.
    root.AddComponent<engine::ui::Image>()->color = kRowColour;
    stand_in::TopLeft(&root, 0, 0, UI::kRowWidth, UI::kRowHeight);
    engine::ui::CanvasGroup* normal = Group("_normalLayout", root.transform());
    row._normalLayout = normal->gameObject();
    *normalGroup = normal;

    // The switch spans 870 to 940 and the locate button 948 to 996, so the columns that callers
    // add to the normal group have to end before 870.
    GameObject* switchObject = stand_in::Fill("_stateButton", normal->transform(), 870, 12, 70, 32, kTabColour, true)->gameObject();
    switchObject->AddComponent<engine::ui::Button>();
    switchObject->AddComponent<BooleanButton>();
    GameObject* knob = GameObject::Create("_buttonRect", switchObject->transform());
    auto* knobRect = knob->AddComponent<engine::ui::RectTransform>();
    // Equal anchors and pivot at the middle make the knob's position an offset from the switch's
    // centre.
    knobRect->anchorMin = knobRect->anchorMax = knobRect->pivot = {0.5f, 0.5f};
    knobRect->sizeDelta = {22, 22};
    knob->AddComponent<engine::ui::Image>()->color = stand_in::kText;
    row._stateButton = switchObject->AddComponent<SwitchActivationButton>();
    row._stateButton->_stateBackgroundImage = switchObject->GetComponent<engine::ui::Image>();
    row._stateButton->_buttonRect = knobRect;
    // The offset is measured against a switch 70 wide: a 22 wide knob moved 18 from the centre
    // reaches 18 + 11 = 29 of the 35 available, which leaves 6 at the edge.
    row._stateButton->_sliderPositionX = 18.0f;

    // The locate button and the name label hang on the root, not on the normal group, so hiding
    // the normal layout leaves both of them in view.
    row._locateButton = LocateButton("_locateButton", root.transform(), 948, 48, ">");
    // The tutorial's hooks: the row and its locate button know the row's place among those shown.
    // They answer for the pack's references of the maintenance rows (none in a pack without them).
    const auto reference = [](const char* id) {
        // Gives null when there is no current pack, when the id is not found, or when the entry
        // found is of another type, since dynamic_cast passes null through.
        const ContentPack* pack = ContentPack::Current();
        return pack ? dynamic_cast<FunnelUIComponentReference*>(pack->Find(id)) : nullptr;
    };
    root.AddComponent<FunnelUIRectTransform>(reference("reference_maintenance_rows"));
    row._locateButton->gameObject()->AddComponent<FunnelUIRectTransform>(reference("reference_maintenance_locate_buttons"));
    row._equipmentName = stand_in::Label("_equipmentName", root.transform(), 10, 16, 240, 26, {}, 17);

    // The construction overlay, off until the buildable leaves normal operation.
    GameObject* overlayObject = GameObject::Create("_constructionLayout", root.transform());
    stand_in::Stretch(overlayObject);
    // The overlay's pieces are laid out in row coordinates on a stretched object. Several share a
    // place on purpose: the validate, add-equipment and speed-up buttons all start at 570, so the
    // overlay has to choose which of them is shown.
    auto* overlay = overlayObject->AddComponent<UIMaintenantItemConstructionOverlay>();
    Transform* o = overlayObject->transform();
    auto* icon = stand_in::Fill("_constructionIcon", o, 256, 12, 32, 32, stand_in::kText)->gameObject()->AddComponent<BuildableConstructionIcon>();
    icon->_image = icon->gameObject()->GetComponent<engine::ui::Image>();
    overlay->_constructionIcon = icon;
    GameObject* gaugeObject = stand_in::Box("_constructionGauge", o, 296, 6, 264, 44);
    auto* gauge = gaugeObject->AddComponent<EquipmentConstructionGauge>();
    // Both sliders take the same rectangle, 264 by 14 under the time label, so the ad progress and
    // the construction progress are read on one bar. Each hands its fill image to the gauge for
    // colouring.
    gauge->_adSlider = MakeSlider("_adSlider", gaugeObject->transform(), 0, 26, 264, 14, {0.45f, 0.8f, 0.95f, 1}, &gauge->_adFill);
    gauge->_gauge = MakeSlider("_gauge", gaugeObject->transform(), 0, 26, 264, 14, {0.35f, 0.85f, 0.35f, 1}, &gauge->_gaugeFill);
    gauge->_gaugeGradient.SetKeys({{engine::Color{0.9f, 0.3f, 0.2f, 1}, 0.0f}, {engine::Color{0.35f, 0.85f, 0.35f, 1}, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    gauge->_constructionTimeLeft = stand_in::Label("_constructionTimeLeft", gaugeObject->transform(), 0, 0, 264, 24, {}, 15);
    overlay->_constructionGauge = gauge;
    overlay->_validateButton = stand_in::MakeButton("_validateButton", o, 570, 10, 200, 36, Localization::Translate("Menus/Maintenance/Validate"), kValidateColour);
    overlay->_addEquipmentButton = stand_in::MakeButton("_addEquipmentButton", o, 570, 10, 200, 36, Localization::Translate("Menus/Maintenance/AddDesk"),
                                                        kRepairAllColour)
                                       ->gameObject()
                                       ->AddComponent<GoToBuildableButton>();
    // Created without text because the overlay writes the label itself through _speedUpButtonText,
    // which is set just below.
    engine::ui::Button* speedUp = stand_in::MakeButton("_speedUpButton", o, 570, 4, 130, 48, {}, kHardCurrencyColour);
    overlay->_speedUpButton = speedUp->gameObject()->AddComponent<BooleanButton>();
    // Relies on MakeButton naming its text child "Label". Renaming that child would make this
    // lookup return null, and the result is dereferenced at once.
    overlay->_speedUpButtonText = speedUp->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::Text>();
    overlay->_speedUpButtonText->fontSize = 13;
    engine::ui::CanvasGroup* showSpeedUp = Group("_showSpeedUpButtonObject", o);
    // The listener keeps a raw pointer to the overlay. The button is a descendant of the overlay's
    // object and goes away with it, so the pointer stays valid for as long as the button can be
    // pressed. The same holds for the close button.
    stand_in::MakeButton("OpenSpeedUp", showSpeedUp->transform(), 705, 10, 80, 36, "...")->onClick.AddListener([overlay] { overlay->SetSpeedUpLayout(true); });
    overlay->_showSpeedUpButtonObject = showSpeedUp;
    engine::ui::Button* ad = stand_in::MakeButton("_speedUpBuildableWithAdButton", o, 790, 4, 76, 48, "Ad", kAdColour);
    overlay->_speedUpBuildableWithAdButton = ad->gameObject()->AddComponent<SpeedUpBuildableWithAdButton>();
    overlay->_speedUpBuildableWithAdButton->_adsLeft._adsLeftAmountText = stand_in::Label("AdsLeft", ad->transform(), 40, 2, 34, 18, {}, 12);
    overlay->_speedUpBuildableWithAdButton->_timeText = stand_in::Label("_timeText", ad->transform(), 4, 26, 70, 18, {}, 12);
    // This layout starts at 296, where the gauge starts, and its cost label is 264 wide like the
    // gauge, so the price takes the gauge's place when the layout is opened.
    GameObject* speedUpLayout = stand_in::Box("_speedUpConstruction", o, 296, 0, 500, UI::kRowHeight);
    overlay->_speedUpCost = stand_in::Label("_speedUpCost", speedUpLayout->transform(), 0, 4, 264, 48, {}, 13);
    // At 409 inside a box that starts at 296, the close button lands at 705 in the row, exactly
    // where the open button is. The same spot therefore opens and closes the layout.
    stand_in::MakeButton("CloseSpeedUp", speedUpLayout->transform(), 409, 10, 80, 36, "X")->onClick.AddListener([overlay] { overlay->SetSpeedUpLayout(false); });
    // Closed by default; the open button shows it through SetSpeedUpLayout.
    speedUpLayout->SetActive(false);
    overlay->_speedUpConstruction = speedUpLayout;
    overlayObject->SetActive(false);
    row._constructionLayout = overlay;

    // The mask over the whole row: it only tints.
    engine::ui::Image* maskImage = stand_in::Fill("_maskLayout", root.transform(), 0, 0, UI::kRowWidth, UI::kRowHeight, {0, 0, 0, 0});
    auto* mask = maskImage->gameObject()->AddComponent<MaskLayout>();
    mask->_maskLayout = maskImage;
    row._maskLayout = mask;
    // The row and its overlay share one mask, so a tint set through either is seen by both. It is
    // assigned here because the overlay is built before the mask exists.
    overlay->_maskLayout = mask;
}

// The display component lives on the text's own object, so the returned pointer gives access to
// both. At 150 wide, a cost placed at 260 ends at 410, just before the next column at 420.
EquipmentCostDisplay* CostDisplay(Transform* parent, float left) {
    engine::ui::Text* text = stand_in::Label("_costPerDay", parent, left, 16, 150, 26, {}, 15);
    auto* display = text->gameObject()->AddComponent<EquipmentCostDisplay>();
    display->_equipmentCost = text;
    return display;
}

// Builds a 48 by 28 box with the grade's text inside and returns the component that holds both.
EquipmentPerformanceDisplay* PerformanceDisplay(Transform* parent, float left) {
    engine::ui::Image* border = stand_in::Fill("_performance", parent, left, 14, 48, 28, kTabColour);
    auto* display = border->gameObject()->AddComponent<EquipmentPerformanceDisplay>();
    display->_performanceBorder = border;
    display->_performance = stand_in::Label("Grade", border->transform(), 6, 2, 40, 24, {}, 16);
    // The colour keys run from red at 0 to green at 1, so a better performance must map to the
    // higher value. The second list keeps alpha at 1 throughout. The wear gradient uses the same
    // keys.
    display->_performanceGradient.SetKeys({{engine::Color{0.9f, 0.25f, 0.2f, 1}, 0.0f}, {engine::Color{0.35f, 0.85f, 0.35f, 1}, 1.0f}},
                                          {{1.0f, 0.0f}, {1.0f, 1.0f}});
    return display;
}

const engine::Prefab kAirportRow("UIAirportItem", [](GameObject& root) {
    // The row component has to exist before FillRow, which writes the shared pieces into its
    // fields.
    auto* row = root.AddComponent<UIAirportItem>();
    engine::ui::CanvasGroup* normal = nullptr;
    FillRow(root, *row, &normal);
    Transform* n = normal->transform();
    row->_equipmentCanvasGroup = Group("_equipmentCanvasGroup", n);
    row->_costCanvasGroup = Group("_costCanvasGroup", n);
    // Each column sits in its own canvas group, so the row can fade or block one without touching
    // the others.
    row->_costPerDay = CostDisplay(row->_costCanvasGroup->transform(), 260);
    row->_performanceCanvasGroup = Group("_performanceCanvasGroup", n);
    row->_performance = PerformanceDisplay(row->_performanceCanvasGroup->transform(), 420);
    row->_saturationCanvasGroup = Group("_saturationCanvasGroup", n);
    // The wear: gauge and value, then the repair button with its price.
    GameObject* wear = GameObject::Create("_wearParent", n);
    stand_in::Stretch(wear);
    row->_wearParent = wear;
    // The gauge with its value and the repair button are in separate groups, so one can be dimmed
    // while the other stays as it is.
    row->_wearGaugeCanvasGroup = Group("_wearGaugeCanvasGroup", wear->transform());
    row->_wearRepairCanvasGroup = Group("_wearRepairCanvasGroup", wear->transform());
    GameObject* repairObject = GameObject::Create("_repairDisplay", wear->transform());
    stand_in::Stretch(repairObject);
    // The display has an object of its own and reaches its parts through pointers, because those
    // parts are spread over the two sibling groups.
    auto* repair = repairObject->AddComponent<EquipmentRepairDisplay>();
    // The columns run gauge 480 to 640, value 646 to 702 and button 706 to 862, which fits before
    // the switch at 870.
    repair->_fillSlider = MakeSlider("_fillSlider", row->_wearGaugeCanvasGroup->transform(), 480, 22, 160, 14, {0.35f, 0.85f, 0.35f, 1}, &repair->_fillImage);
    repair->_wearValueText = stand_in::Label("_wearValueText", row->_wearGaugeCanvasGroup->transform(), 646, 16, 56, 26, {}, 15);
    repair->_repairButton = stand_in::MakeButton("_repairButton", row->_wearRepairCanvasGroup->transform(), 706, 10, 156, 36,
                                                 Localization::Translate("Menus/PopupInfos/Elements/Repair"));
    repair->_priceRepairText = stand_in::Label("_priceRepairText", repair->_repairButton->transform(), 70, 8, 84, 22, {}, 14);
    repair->_wearPercentageGradient.SetKeys({{engine::Color{0.9f, 0.25f, 0.2f, 1}, 0.0f}, {engine::Color{0.35f, 0.85f, 0.35f, 1}, 1.0f}},
                                            {{1.0f, 0.0f}, {1.0f, 1.0f}});
    row->_repairDisplay = repair;
    // The details line, in the wear's place for equipment that does not wear.
    GameObject* details = GameObject::Create("_detailsParent", n);
    stand_in::Stretch(details);
    row->_detailsParent = details;
    row->_detailsCanvasGroup = Group("_detailsCanvasGroup", details->transform());
    row->_detailsText = stand_in::Label("_detailsText", row->_detailsCanvasGroup->transform(), 480, 16, 380, 26, {}, 15);
    // Only one of the wear and the details may show, since both begin at 480. The wear is the
    // default and the details start hidden.
    details->SetActive(false);
    row->_stateCanvasGroup = Group("_stateCanvasGroup", n);
    // The per-frame updates run only between an opening and a closing.
    row->SetEnabled(false);
});

// Adds what both kinds of terminal row have on top of FillRow: cost at 260 to 410 and speed at 420
// to 570. Anything specific to one kind goes from 600 on.
void FillTerminalRow(GameObject& root, UITerminalItem& row) {
    engine::ui::CanvasGroup* normal = nullptr;
    FillRow(root, row, &normal);
    row._costPerDay = CostDisplay(normal->transform(), 260);
    row._speed = stand_in::Label("_speed", normal->transform(), 420, 16, 150, 26, {}, 15);
}

const engine::Prefab kServiceRow("UITerminalItemService", [](GameObject& root) {
    auto* row = root.AddComponent<UITerminalItemService>();
    // Must run before the next line, which parents the grade to _normalLayout; that field is set
    // inside this call.
    FillTerminalRow(root, *row);
    row->_performance = PerformanceDisplay(row->_normalLayout->transform(), 600);
});

const engine::Prefab kDutyFreeRow("UITerminalItemDutyFree", [](GameObject& root) {
    auto* row = root.AddComponent<UITerminalItemDutyFree>();
    FillTerminalRow(root, *row);
    // These two columns cover 600 to 720 and 730 to 860, filling the room left between the speed
    // and the switch.
    row->_attractiveness = stand_in::Label("_attractiveness", row->_normalLayout->transform(), 600, 16, 120, 26, {}, 15);
    row->_dailyCustomer = stand_in::Label("_dailyCustomer", row->_normalLayout->transform(), 730, 16, 130, 26, {}, 15);
});

// A window's root: its canvas follows the element; the panel below the header; the list under it.
GameObject* WindowRoot(const std::string& name, Transform* parent, Orvelle::ScreenElement* element, const std::string& title, Transform** panelOut,
                       Transform** listOut) {
    // Both output pointers are written without a check, so callers must pass valid addresses. The
    // returned root is active; callers switch it off themselves before adding the window
    // component.
    GameObject* root = GameObject::Create(name, parent);
    stand_in::Stretch(root);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 25;
    // Hidden at first. ElementCanvas receives this canvas together with the screen element, so
    // that visibility can follow the element.
    canvas->SetEnabled(false);
    root->AddComponent<ElementCanvas>(element, canvas, "MaintenanceCanvas");
    GameObject* panel = GameObject::Create("Panel", root->transform());
    auto* rect = panel->AddComponent<engine::ui::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 0.5f};
    // Together with the position below, this leaves kPanelTop free above the panel and
    // kPanelMargin free on the other sides. Say the top is 100 and the margin 20 in a height of
    // 800: the panel is 680 high and its centre lies 40 below the middle, so its edges are 100
    // from the top and 20 from the bottom.
    rect->sizeDelta = {-2 * UI::kPanelMargin, -(UI::kPanelTop + UI::kPanelMargin)};
    rect->anchoredPosition = {0, -(UI::kPanelTop - UI::kPanelMargin) / 2};
    auto* image = panel->AddComponent<engine::ui::Image>();
    image->color = stand_in::kPanel;
    // Makes the panel catch pointer events, so clicks between its controls do not reach what lies
    // behind it.
    image->raycastTarget = true;
    stand_in::Label("Title", panel->transform(), 20, 10, 400, 30, title, 22);
    // No close of its own: the window header's X leaves for the airport.
    // The list scrolls in the panel's height below the filters, cut at its edges; the viewport's
    // clear image takes the wheel and drags between rows too.
    GameObject* viewport = GameObject::Create("Viewport", panel->transform());
    auto* viewRect = viewport->AddComponent<engine::ui::RectTransform>();
    viewRect->anchorMin = {0, 0};
    viewRect->anchorMax = {0, 1};
    viewRect->pivot = {0, 1};
    // With the pivot at the top left and the anchors stretched vertically, the viewport starts
    // kListTop below the panel's top. The size below takes off kListTop plus kPanelMargin, so it
    // ends one margin above the panel's bottom.
    viewRect->anchoredPosition = {20, -UI::kListTop};
    viewRect->sizeDelta = {UI::kRowWidth, -(UI::kListTop + UI::kPanelMargin)};
    viewport->AddComponent<engine::ui::Image>()->color = {0, 0, 0, 0};
    viewport->AddComponent<engine::ui::RectMask2D>();
    // The height starts at 0 because the content size fitter added below sets it from the rows,
    // their total plus the spacing between them. Without that, the scroll view would find nothing
    // to scroll.
    GameObject* list = stand_in::Box("_listEntryContainer", viewport->transform(), 0, 0, UI::kRowWidth, 0);
    auto* layout = list->AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->spacing = UI::kRowSpacing;
    list->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit = engine::ui::FitMode::PreferredSize;
    auto* scroll = viewport->AddComponent<engine::ui::ScrollRect>();
    scroll->content = list->GetComponent<engine::ui::RectTransform>();
    scroll->viewport = viewRect;
    // The list stops as soon as a drag ends instead of gliding on.
    scroll->inertia = false;
    viewport->AddComponent<ScrollList>();
    *panelOut = panel->transform();
    *listOut = list->transform();
    return root;
}

// Makes one sub-filter, 110 wide. The type and the service have defaults, so the All filter needs
// only a category. The translated text becomes part of the object's name, which therefore differs
// between languages and is no fixed key for lookups.
UIAirportItemFilter* AirportFilter(UIAirport* window, Transform* parent, float left, const std::string& text, Filter::CategoryFilter category,
                                   Filter::WearableType type = Filter::WearableType::ShortHaulRamp, const Service* service = nullptr) {
    CustomToggle* toggle = MakeToggle("Filter" + text, parent, left, 0, 110, text);
    // Switched off before the filter component is added, so activating the window's root does not
    // wake or show it. It stays hidden until it is activated itself.
    toggle->gameObject()->SetActive(false);
    auto* filter = toggle->gameObject()->AddComponent<UIAirportItemFilter>();
    filter->_airport = window;
    filter->_toggle = toggle;
    filter->_label = toggle->_text;
    filter->_displayMode = Filter::DisplayMode::Label;
    filter->_labelText = text;
    filter->_category = category;
    filter->_wearableType = type;
    filter->_service = service;
    return filter;
}

// The own button may be null and the related list empty when there is no window header; the window
// is built in either case.
void CreateAirport(Transform* parent, HeaderButton* own, const std::vector<HeaderButton*>& related) {
    Screens& s = S();
    // Replacing the element destroys the previous one, so a window built by an earlier call must
    // be gone before this runs again.
    s.airportElement = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "UIAirport");
    Transform* panel = nullptr;
    Transform* list = nullptr;
    GameObject* root = WindowRoot("UIAirport", parent, s.airportElement.get(), Localization::Translate("Menus/Maintenance/AirportTitle"), &panel, &list);
    // Inactive while its parts are set, so that the window wakes with them.
    root->SetActive(false);
    auto* window = root->AddComponent<UIAirport>(s.airportElement.get(), &s.airportConfig);
    window->IconName = "Icons/SP_Icon_Airport";
    window->AssociatedButton = own;
    window->RelatedHeaderButtons = related;
    // The window gets the prefab and the container, not finished rows; no row is created here.
    window->_itemTemplate = kAirportRow;
    window->_listEntryContainer = list;
    window->_airportName = stand_in::Label("_airportName", panel, 440, 10, 300, 30, {}, 20);
    window->_repairAllButton = stand_in::MakeButton("_repairAllButton", panel, 780, 8, 240, 36, Localization::Translate("Menus/Maintenance/RepairAll"),
                                                    kRepairAllColour);

    // The category tabs, one group.
    GameObject* tabs = stand_in::Box("Categories", panel, 20, UI::kTabsTop, 600, 36);
    auto* group = tabs->AddComponent<CustomToggleGroup>();
    struct Tab {
        const char* name;
        const char* key;
        Filter::CategoryFilter category;
    };
    const Tab tabList[] = {{"Wearables", "Menus/Maintenance/Tabs/Wearables", Filter::CategoryFilter::Wearable},
                           {"Services", "Menus/Maintenance/Tabs/Services", Filter::CategoryFilter::Service},
                           {"Security", "Menus/Maintenance/Tabs/Security", Filter::CategoryFilter::Security}};
    float left = 0;
    for (const Tab& tab : tabList) {
        CustomToggle* toggle = MakeToggle(tab.name, tabs->transform(), left, 0, 180, Localization::Translate(tab.key));
        // Copied into a local so that the listener captures the value. The tab belongs to an array
        // that ends with this function, while the listener lives on.
        const Filter::CategoryFilter category = tab.category;
        toggle->OnValueChanged().AddListener([window, category](bool on) {
            // Only the tab being switched on navigates. A change to off is ignored, so moving
            // between tabs leads to a single navigation.
            if (on) window->Navigate(category);
        });
        auto* categoryTab = toggle->gameObject()->AddComponent<UIAirportCategoryTab>();
        categoryTab->_canvasGroup = toggle->gameObject()->AddComponent<engine::ui::CanvasGroup>();
        categoryTab->_label = toggle->_text;
        window->_dynamicTabs.push_back(categoryTab);
        // Set only while still empty, so the first entry of the list, Wearables, becomes the
        // initial category. Reordering the list changes the starting tab.
        if (!window->_initialCategory) window->_initialCategory = toggle;
        left += 190;
    }
    (void)group;  // the window selects its first category itself at each opening

    // The sub-filters: All in every category, the ramps by haul, runway, taxiway, and one a service.
    GameObject* filters = stand_in::Box("SubFilters", panel, 20, UI::kFiltersTop, UI::kRowWidth, 36);
    filters->AddComponent<CustomToggleGroup>();
    UIAirportItemFilter* all = AirportFilter(window, filters->transform(), 0, Localization::Translate("Menus/Maintenance/Filters/All"),
                                             Filter::CategoryFilter::All);
    // The All filter is both the starting choice and the first entry of _subFilters. It holds
    // position 0, which is why the others start at 120.
    window->_initialFilter = all->_toggle;
    window->_subFilters.push_back(all);
    const std::pair<const char*, Filter::WearableType> wearables[] = {{"Menus/Maintenance/Filters/ShortHaul", Filter::WearableType::ShortHaulRamp},
                                                                      {"Menus/Maintenance/Filters/MediumHaul", Filter::WearableType::MediumHaulRamp},
                                                                      {"Menus/Maintenance/Filters/LongHaul", Filter::WearableType::LongHaulRamp},
                                                                      {"Menus/Maintenance/Filters/Runway", Filter::WearableType::Runway},
                                                                      {"Menus/Maintenance/Filters/Taxiway", Filter::WearableType::Taxiway}};
    float x = 120;
    for (const auto& [key, type] : wearables) {
        // Filters are 110 wide and placed 120 apart, leaving gaps of 10: the five of them start at
        // 120, 240, 360, 480 and 600.
        window->_subFilters.push_back(AirportFilter(window, filters->transform(), x, Localization::Translate(key), Filter::CategoryFilter::Wearable, type));
        x += 120;
    }
    // The service filters start over at the same place as the wearable ones. The two sets overlap,
    // so filters of only one category should be active at a time.
    x = 120;
    if (const ContentPack* pack = ContentPack::Current())
        for (Service* service : pack->All<Service>()) {
            // 110 is the width of a filter: once the next one would pass the row's right edge, the
            // loop ends and the remaining services get no filter of their own.
            if (x > UI::kRowWidth - 110) break;
            // ShortHaulRamp only repeats the parameter's default here; it has to be written out
            // because the service comes after it in the parameter list.
            window->_subFilters.push_back(
                AirportFilter(window, filters->transform(), x, Localization::Translate(service->NameKey()), Filter::CategoryFilter::Service,
                              Filter::WearableType::ShortHaulRamp, service));
            x += 120;
        }
    // Activated only now that the fields are set, and before the window is registered under its
    // id. The pointer behind Airport() is published last, so that accessor does not hand out a
    // half-built window.
    root->SetActive(true);
    window->RegisterAs(UIWindowId::AirportMaintenance);
    s.airport = window;
}

void CreateTerminal(Transform* parent, HeaderButton* own, const std::vector<HeaderButton*>& related) {
    Screens& s = S();
    s.terminalElement = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "UITerminal");
    Transform* panel = nullptr;
    Transform* list = nullptr;
    GameObject* root = WindowRoot("UITerminal", parent, s.terminalElement.get(), Localization::Translate("Menus/Maintenance/TerminalTitle"), &panel, &list);
    // Same order as for the airport: inactive while the parts are set, then active, registered and
    // published.
    root->SetActive(false);
    auto* window = root->AddComponent<UITerminal>(s.terminalElement.get(), &s.terminalConfig);
    window->IconName = "Icons/SP_Icon_Terminal";
    window->AssociatedButton = own;
    window->RelatedHeaderButtons = related;
    // Two templates, because service rows and duty-free rows have different component types and
    // different columns after the speed.
    window->_serviceTemplate = kServiceRow;
    window->_dutyFreeTemplate = kDutyFreeRow;
    window->_listEntryContainer = list;

    GameObject* tabs = stand_in::Box("Categories", panel, 20, UI::kTabsTop, 800, 36);
    window->_categoryFilterGroup = tabs->AddComponent<CustomToggleGroup>();
    const std::pair<const char*, BuildableCategory> categories[] = {{"Menus/Maintenance/Tabs/Services", BuildableCategory::TerminalService},
                                                                    {"Menus/Maintenance/Tabs/DutyFree", BuildableCategory::DutyFree}};
    float left = 0;
    for (const auto& [key, category] : categories) {
        // Named after the category's number instead of its translated text, so this object's name
        // is the same in each language.
        CustomToggle* toggle = MakeToggle(std::string("Category") + std::to_string(static_cast<int>(category)), tabs->transform(), left, 0, 180,
                                          Localization::Translate(key));
        GameObject* header = stand_in::Box("Header", toggle->transform(), 0, 34, 180, 2);
        header->AddComponent<engine::ui::Image>()->color = kSelectedColour;
        window->_categories.push_back(UITerminal::Category{toggle, header, category});
        // The first category becomes the group's first selection. Here the group holds that
        // choice, whereas the airport window keeps its own _initialCategory.
        if (!window->_categoryFilterGroup->_firstSelected) window->_categoryFilterGroup->_firstSelected = toggle;
        left += 190;
    }
    GameObject* filters = stand_in::Box("SubFilters", panel, 20, UI::kFiltersTop, UI::kRowWidth, 36);
    filters->AddComponent<CustomToggleGroup>();
    struct Sub {
        const char* key;
        BuildableCategory category;
        BuildableSubCategory sub;
    };
    // Each entry pairs a sub-category with the category it belongs to; None for both marks the All
    // filter. The order here is the order on screen.
    const Sub subs[] = {{"Menus/Maintenance/Filters/All", BuildableCategory::None, BuildableSubCategory::None},
                        {"Menus/Maintenance/Filters/CheckIn", BuildableCategory::TerminalService, BuildableSubCategory::CheckIn},
                        {"Menus/Maintenance/Filters/Security", BuildableCategory::TerminalService, BuildableSubCategory::Security},
                        {"Menus/Maintenance/Filters/Boarding", BuildableCategory::TerminalService, BuildableSubCategory::Boarding},
                        {"Menus/Maintenance/Filters/Comfort", BuildableCategory::TerminalService, BuildableSubCategory::Comfort},
                        {"Menus/Maintenance/Filters/Shop", BuildableCategory::DutyFree, BuildableSubCategory::Shop},
                        {"Menus/Maintenance/Filters/Restaurant", BuildableCategory::DutyFree, BuildableSubCategory::Restaurant}};
    float x = 0;
    for (const Sub& sub : subs) {
        const std::string text = Localization::Translate(sub.key);
        CustomToggle* toggle = MakeToggle("Filter" + text, filters->transform(), x, 0, 120, text);
        // Unlike the airport's filters, these are not switched off one by one, and each has a
        // place of its own: seven filters 120 wide at steps of 130 run from 0 to 900.
        auto* filter = toggle->gameObject()->AddComponent<UITerminalItemFilter>();
        filter->_terminal = window;
        filter->_toggle = toggle;
        filter->_label = toggle->_text;
        filter->_displayMode = UITerminalItemFilter::DisplayMode::Label;
        filter->_labelText = text;
        filter->_category = sub.category;
        filter->_subCategory = sub.sub;
        window->_filters.push_back(filter);
        x += 130;
    }
    root->SetActive(true);
    window->RegisterAs(UIWindowId::TerminalMaintenance);
    s.terminal = window;
}

// Builds the popup around a centred panel of 460 by 200. Its pieces are placed from the panel's
// top left corner.
void CreateRepairAllPopup(Transform* parent) {
    Screens& s = S();
    s.repairAllElement = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "UIRepairAllPopup");
    GameObject* root = GameObject::Create("UIRepairAllPopup", parent);
    stand_in::Stretch(root);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    // Higher than the 25 of the windows, so the popup is drawn over the list it was opened from.
    canvas->sortingOrder = 32;
    canvas->SetEnabled(false);
    GameObject* panel = GameObject::Create("Panel", root->transform());
    auto* rect = panel->AddComponent<engine::ui::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {460, 200};
    panel->AddComponent<engine::ui::Image>()->color = stand_in::kPanel;
    stand_in::Label("Question", panel->transform(), 20, 16, 420, 28, Localization::Translate("Menus/Maintenance/RepairAllQuestion"), 20);
    // Inactive while the component is added and wired, so the popup wakes with its cost label,
    // buttons and canvas in place.
    root->SetActive(false);
    auto* popup = root->AddComponent<UIRepairAllPopup>(s.repairAllElement.get(), &s.repairAllConfig);
    popup->_repairCost = stand_in::Label("_repairCost", panel->transform(), 20, 60, 420, 30, {}, 22);
    // The two buttons span 20 to 220 and 240 to 440, which leaves 20 at each side of the 460 wide
    // panel and 20 between them.
    popup->_acceptButton = stand_in::MakeButton("_acceptButton", panel->transform(), 20, 140, 200, 44, Localization::Translate("Menus/Maintenance/RepairAll"),
                                                kRepairAllColour);
    popup->_rejectButton = stand_in::MakeButton("_rejectButton", panel->transform(), 240, 140, 200, 44, Localization::Translate("Menus/PopupInfos/Close"));
    // The popup is given its canvas directly, while the windows leave theirs to an ElementCanvas.
    // The canvas was disabled above, so the popup starts unseen.
    popup->_canvas = canvas;
    root->SetActive(true);
    s.repairAll = popup;
}

// Sets itself on the UI manager for the popup it sits beside.
class RepairAllOpener : public engine::MonoBehaviour, public IRepairAllPopup {
public:
    explicit RepairAllOpener(UIRepairAllPopup* popup) : popup_(popup) {}
    // Clears the registration only if it is still this object, so an opener that has registered
    // since is not removed. OnDestroy makes the same check; whichever runs second finds nothing
    // left to do.
    ~RepairAllOpener() override {
        if (UIManager::RepairAllPopup() == this) UIManager::SetRepairAllPopup(nullptr);
    }
    void SetInfo(int64_t total, std::function<void()> accept) override {
        // When the popup is gone the call does nothing, and the accept callback is dropped without
        // being run.
        if (UIRepairAllPopup* p = popup_.Get()) p->SetInfo(total, std::move(accept));
    }
    void OpenThroughContainer() override {
        UIRepairAllPopup* p = popup_.Get();
        if (!p) return;
        // The container is preferred so that it manages the popup with the others. Without one,
        // the popup opens directly.
        if (UIPopupContainer* container = UIPopup::Container())
            container->OpenUiPopup(p, true);
        else
            p->Open();
    }
    std::string TypeName() const override { return "RepairAllOpener"; }

protected:
    // Registers on waking, replacing any opener registered before it.
    void Awake() override { UIManager::SetRepairAllPopup(this); }
    void OnDestroy() override {
        if (UIManager::RepairAllPopup() == this) UIManager::SetRepairAllPopup(nullptr);
    }

private:
    // Looked up through Get() and tested on each use, because the popup lives on another object
    // and may be destroyed before this one.
    engine::Ref<UIRepairAllPopup> popup_;
};

// Needs the running game's interface and its management list to exist already. If either the
// interface or the slot is absent, no button is made and the stored pointer is left as it was.
void CreateHomepageButton() {
    RunningGameUi* ui = RunningGameUi::Instance();
    if (!ui) return;
    // First in the management list's row, which the bottom bar's toggle unfolds.
    Transform* slot = ui->transform()->Find(std::string("ManagementList/Mask/") + ManagementListUi::kMaintenanceSlot);
    if (!slot) return;
    GameObject* object = GameObject::Create("OpenMaintenanceButton", slot);
    auto* rect = object->AddComponent<engine::ui::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    object->AddComponent<engine::ui::Image>()->color = stand_in::kButton;
    object->AddComponent<engine::ui::Button>();
    engine::ui::Image* icon = stand_in::Fill("_icon", object->transform(), 8, 10, 28, 28, stand_in::kText);
    // The label starts at 44, after the icon, and is 52 narrower than the button, so it ends 8
    // before the right edge, matching the 8 to the left of the icon.
    engine::ui::Text* label = stand_in::Label("_label", object->transform(), 44, 12, ManagementListUi::kButtonWidth - 52, 26, {}, 18);
    // Switched off so that OpenMaintenanceButton wakes only after its icon and label are assigned.
    object->SetActive(false);
    auto* button = object->AddComponent<OpenMaintenanceButton>();
    button->_icon = icon;
    button->_label = label;
    object->SetActive(true);
    S().homepageButton = button;
}

}  // namespace

void MaintenanceKeys::Update() {
    // GetKeyDown reports only the frame of the press, so holding N does not repeat. The second
    // test keeps the key from opening maintenance on top of another open screen.
    if (engine::Input::GetKeyDown(engine::KeyCode::N) && !UIManager::IsScreenOpened()) UIManager::OpenMaintenanceScreen();
}

// These accessors hand out observing pointers that callers must not delete or keep across a reset.
// They are null before CreateInScene and after a reset; the homepage button is also null when its
// slot was not found.
UIAirport* MaintenanceScreensUi::Airport() { return S().airport; }
UITerminal* MaintenanceScreensUi::Terminal() { return S().terminal; }
UIRepairAllPopup* MaintenanceScreensUi::RepairAllPopup() { return S().repairAll; }
OpenMaintenanceButton* MaintenanceScreensUi::HomepageButton() { return S().homepageButton; }

// Call it once per scene, after the window container and the running game's interface are set up:
// the header buttons, the window membership and the homepage button are each skipped when their
// host is absent.
void MaintenanceScreensUi::CreateInScene(Transform* parent) {
    GameObject* holder = GameObject::Create("MaintenanceScreens", parent);
    holder->AddComponent<MaintenanceKeys>();
    // The two lists lead to each other through the header.
    UIWindowHeader* header = nullptr;
    // The cast gives null for a missing container as well as for one of another type, and the
    // header then stays null.
    if (auto* container = dynamic_cast<UIWindowContainer*>(UIManager::UIWindowContainer())) header = container->Header();
    HeaderButton* airportButton = nullptr;
    HeaderButton* terminalButton = nullptr;
    if (header) {
        airportButton = WindowHeaderUi::AddButton(*header, "AirportHeaderButton", Localization::Translate(OpenMaintenanceButton::AirportLocKey),
                                                  UIWindowId::AirportMaintenance);
        terminalButton = WindowHeaderUi::AddButton(*header, "TerminalHeaderButton", Localization::Translate(OpenMaintenanceButton::TerminalLocKey),
                                                   UIWindowId::TerminalMaintenance);
    }
    // Holds the buttons that were really made, so it has two entries with a header and none
    // without. Both windows get the same list, their own button included.
    std::vector<HeaderButton*> related;
    for (HeaderButton* button : {airportButton, terminalButton})
        if (button) related.push_back(button);
    CreateAirport(holder->transform(), airportButton, related);
    CreateTerminal(holder->transform(), terminalButton, related);
    // Members of the container's windows: leaving for the homepage closes them.
    if (auto* container = dynamic_cast<UIWindowContainer*>(UIManager::UIWindowContainer())) {
        // The elements exist only once the two Create calls above have run, so this has to come
        // after them. The container receives plain pointers; ownership stays with Screens.
        container->AddWindow(S().airportElement.get());
        container->AddWindow(S().terminalElement.get());
    }
    CreateRepairAllPopup(holder->transform());
    // Comes after the popup is created, because the opener takes the popup pointer at construction
    // and would otherwise hold null. It sits on the holder, apart from the popup's own object.
    holder->AddComponent<RepairAllOpener>(S().repairAll);
    CreateHomepageButton();
}

}  // namespace airport
