/*
 * Builds the element trees of the catering, fuel station and inspection contents in code and
 * stores pointers to the elements in the contents' fields; it writes no figures of a building.
 * AddContents is the entry: each content gets its holder and common pages, then a Fill function
 * places that kind's elements, then the content is entered in the caller's struct. The order
 * matters, because the Fill functions draw on the page canvases that LayOutCommonPages has stored.
 * Positions are pixels from the parent's top left with y growing downwards, on the pages mostly in
 * rows of 30.
 */
#include "game/screens/buildables/ServicePopupsUi.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/screens/buildables/BuildablePopupElements.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/buildables/AssignCounter.h"
#include "game/screens/buildables/ServicePopupContents.h"
#include "game/screens/buildables/TruckAssignmentSection.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::ui::RectTransform;

const engine::Color kButtonColor{0.2f, 0.32f, 0.5f, 1};
const engine::Color kFieldColor{0.05f, 0.06f, 0.09f, 1};
const engine::Color kTrackColor{0.18f, 0.2f, 0.27f, 1};
const engine::Color kFillColor{0.95f, 0.7f, 0.2f, 1};
const engine::Color kToggleColor{0.24f, 0.3f, 0.42f, 1};
constexpr int kFont = 16;

// Callers give y as a distance down from the parent's top edge; it is negated here for the
// top-left anchor, so y = 68 is placed at -68. Label negates in the same way.
GameObject* Box(const std::string& name, Transform* parent, float x, float y, float width, float height) {
    GameObject* object = GameObject::Create(name, parent);
    ui_shapes::Place(object, {0, 1}, {x, -y}, {width, height});
    return object;
}
engine::ui::Text* Label(const std::string& name, Transform* parent, float x, float y, float width, float height, const std::string& text = {}) {
    return ui_shapes::AddLabel(parent, name, {x, -y}, {width, height}, text, kFont);
}
// A line of a page at row `row` (rows of 30 pixels), in the left or the right column.
engine::ui::Text* Line(const std::string& name, engine::ui::Canvas* page, int row, bool right = false) {
    // Row n starts at 8 + 30n: row 3 is at y = 98 and, being 28 high, ends 2 pixels before row 4
    // at 128. The left column spans 16 to 376, the right one 384 to 744. Elements placed without
    // this function repeat the sum by hand and have to move along with it.
    return Label(name, page->transform(), right ? 384.0f : 16.0f, 8 + 30.0f * static_cast<float>(row), right ? 360.0f : 360.0f, 28);
}
engine::ui::Button* MakeButton(const std::string& name, Transform* parent, float x, float y, float width, float height, const std::string& text) {
    GameObject* object = Box(name, parent, x, y, width, height);
    ui_shapes::AddImage(object, kButtonColor, true);
    auto* button = object->AddComponent<engine::ui::Button>();
    Label("Label", object->transform(), 8, 4, width - 12, height - 6, text);
    return button;
}
engine::ui::Slider* Gauge(const std::string& name, Transform* parent, float x, float y, float width) {
    GameObject* object = Box(name, parent, x, y, width, 10);
    ui_shapes::AddImage(object, kTrackColor);
    auto* slider = object->AddComponent<engine::ui::Slider>();
    GameObject* fill = GameObject::Create("Fill", object->transform());
    auto* rect = fill->AddComponent<RectTransform>();
    // Anchors at the track's corners and no extra size make the fill start out covering the whole
    // track.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    ui_shapes::AddImage(fill, kFillColor);
    slider->fillRect = rect;
    // The gauge only shows a level; the player can't drag it.
    slider->interactable = false;
    return slider;
}
engine::ui::Canvas* Page(const std::string& name, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    auto* canvas = object->AddComponent<engine::ui::Canvas>();
    // A page starts hidden through its canvas while its object stays active, so whoever shows a
    // content also has to enable the page it wants.
    canvas->SetEnabled(false);
    return canvas;
}
EquipmentCostDisplay* CostLine(const std::string& name, engine::ui::Canvas* page, int row) {
    engine::ui::Text* text = Line(name, page, row);
    auto* display = text->gameObject()->AddComponent<EquipmentCostDisplay>();
    display->_equipmentCost = text;
    return display;
}
// An upgrade row at a fixed place of a page (the airport-wide vehicle level).
PopupInfoUpgrade* FixedUpgradeRow(const std::string& name, engine::ui::Canvas* page, int row, const ServicePopupsUi::UpgradeRowMaker& make) {
    GameObject* holder = Box(name + "Place", page->transform(), 16, 8 + 30.0f * static_cast<float>(row), 720, 64);
    // An empty maker, or one that returns null, leaves the place empty, and the caller's field
    // then holds null. Code that uses such a field has to allow for that.
    PopupInfoUpgrade* upgrade = make ? make(holder->transform()) : nullptr;
    if (upgrade) upgrade->gameObject()->SetName(name);
    return upgrade;
}

// TContent has to derive from DetailPopupInfoBase, whose fields LayOutCommonPages fills. On return
// the general and details pages exist but are empty, which is the state the Fill functions start
// from. The content's own canvas is disabled, so filling it afterwards shows nothing.
template <class TContent>
TContent* MakeContent(const std::string& name, Transform* area, PopupInfoDismantle* sell, const ServicePopupsUi::UpgradeRowMaker& upgradeRow) {
    auto* content = ServicePopupsUi::ContentHolder(name, area)->AddComponent<TContent>();
    ServicePopupsUi::LayOutCommonPages(*content, sell, upgradeRow);
    content->_canvas->SetEnabled(false);
    return content;
}

// The counter is handed over here because TruckAssignmentSection::Bind gives up without one. It is
// editable, so the player can also type a count.
TruckAssignmentSection* Section(const std::string& name, engine::ui::Canvas* page, int row) {
    GameObject* object = Box(name, page->transform(), 16, 8 + 30.0f * static_cast<float>(row), 720, 30);
    auto* section = object->AddComponent<TruckAssignmentSection>();
    section->_trucksAssignCount = ServicePopupsUi::MakeCounter("_trucksAssignCount", object->transform(), 0, 0, true);
    return section;
}

void FillCatering(CateringPopupInfo* c, const ServicePopupsUi::UpgradeRowMaker& upgradeRow) {
    engine::ui::Canvas* g = c->_generalCanvas;
    c->_equipmentCostDisplay = CostLine("_equipmentCostDisplay", g, 0);
    c->_dishStock = Line("_dishStock", g, 1);
    c->_dishProduction = Line("_dishProduction", g, 1, true);
    c->_maxProduction = Line("_maxProduction", g, 2);
    // y = 68 is row 2 worked out by hand (8 + 2 × 30), in the right column beside _maxProduction.
    // Not being editable, this counter gets no input field, though MakeCounter still draws its two
    // buttons.
    c->_productionAssignCount = ServicePopupsUi::MakeCounter("_productionAssignCount", g->transform(), 384, 8 + 60, false);
    c->_cateringTruckAvailable = Line("_cateringTruckAvailable", g, 3);
    c->_totalTrucks = Line("_totalTrucks", g, 3, true);
    c->_trucks = Section("_trucks", g, 4);
    c->_dishAirportCapacity = Line("_dishAirportCapacity", g, 5);
    c->_airportProduction = Line("_airportProduction", g, 5, true);
    c->_incomePerDish = Line("_incomePerDish", g, 6);
    engine::ui::Canvas* d = c->_servicesCanvas;
    // The upgrade row's place is 64 high and covers 8 to 72, which reaches into row 2 at 68. The
    // lines below it therefore go on at row 3.
    c->_truckInfoUpgrade = FixedUpgradeRow("_truckInfoUpgrade", d, 0, upgradeRow);
    c->_truckFuelCapacity = Line("_truckFuelCapacity", d, 3);
    c->_truckAircraftRefuelSpeed = Line("_truckAircraftRefuelSpeed", d, 4);
}

void FillFuelStation(FuelStationPopupInfo* c, const ServicePopupsUi::UpgradeRowMaker& upgradeRow) {
    engine::ui::Canvas* g = c->_generalCanvas;
    c->_equipmentCostDisplay = CostLine("_equipmentCostDisplay", g, 0);
    c->_flowCapacity = Line("_flowCapacity", g, 1);
    c->_airportFlowCapacity = Line("_airportFlowCapacity", g, 1, true);
    c->_fuelAvailable = Line("_fuelAvailable", g, 2);
    c->_fuelRemaining = Line("_fuelRemaining", g, 2, true);
    // Both gauges lie at 94 to 104, which cuts into row 3 (98 to 126). That row has to stay free
    // of lines, so the truck figures follow in row 4.
    c->_fuelRemainingSlider = Gauge("_fuelRemainingSlider", g->transform(), 16, 8 + 90 - 4, 340);
    c->_airportFuelRemainingSlider = Gauge("_airportFuelRemainingSlider", g->transform(), 384, 8 + 90 - 4, 340);
    c->_fuelTrucks = Line("_fuelTrucks", g, 4);
    c->_fuelTruckAvailable = Line("_fuelTruckAvailable", g, 4, true);
    c->_trucks = Section("_trucks", g, 5);
    c->_incomePerDrop = Line("_incomePerDrop", g, 6);
    engine::ui::Canvas* d = c->_servicesCanvas;
    c->_truckInfoUpgrade = FixedUpgradeRow("_truckInfoUpgrade", d, 0, upgradeRow);
    c->_truckFuelCapacity = Line("_truckFuelCapacity", d, 3);
    c->_truckAircraftRefuelSpeed = Line("_truckAircraftRefuelSpeed", d, 4);
}

void FillInspection(InspectionBuildingPopupInfo* c, const ServicePopupsUi::UpgradeRowMaker& upgradeRow) {
    engine::ui::Canvas* g = c->_generalCanvas;
    c->_dailyCost = CostLine("_dailyCost", g, 0);
    // The haul types' row and what it shows below it, drawn by the display on its own holder.
    auto* haulTypes = Box("_inspectionByHaulType", g->transform(), 0, 0, 0, 0)->AddComponent<InspectionByHaulTypeDisplay>();
    // The display sits on a box without size. Its toggles and layouts are placed on the page
    // beside that box, not under it, so switching off the display's object would not hide them; it
    // reaches them through the fields filled below.
    c->_inspectionByHaulType = haulTypes;
    GameObject* toggles = Box("_toggles", g->transform(), 16, 38, 360, 28);
    auto* group = toggles->AddComponent<engine::ui::ToggleGroup>();
    const std::pair<HaulType, const char*> hauls[] = {
        {HaulType::ShortHaul, "Config/AircraftTypes/SH"}, {HaulType::MediumHaul, "Config/AircraftTypes/MH"}, {HaulType::LongHaul, "Config/AircraftTypes/LH"}};
    float x = 0;
    for (const auto& [haul, key] : hauls) {
        // The object's name contains the translated haul type and so differs by language; a search
        // by name can't count on it.
        GameObject* object = Box(std::string("HaulTypeToggle") + platform::Localization::Translate(key), toggles->transform(), x, 0, 110, 28);
        ui_shapes::AddImage(object, kToggleColor, true);
        HaulTypeToggle toggle;
        toggle._haulType = haul;
        toggle._toggle = object->AddComponent<engine::ui::Toggle>();
        // Short haul starts on to match the display's initial _selectedHaultype. It is set without
        // notification, so nothing reacts while the row is still being built.
        toggle._toggle->SetIsOnWithoutNotify(haul == HaulType::ShortHaul);
        toggle._toggle->SetGroup(group);
        Label("Label", object->transform(), 30, 4, 76, 22, platform::Localization::Translate(key));
        toggle._lockIcon = Box("_lockIcon", object->transform(), 4, 4, 20, 20);
        ui_shapes::AddImage(toggle._lockIcon, {0.85f, 0.3f, 0.25f, 1});
        // Both icons take the same 20 by 20 spot to the left of the label, so at most one of them
        // should be active at a time. Neither is switched off here; that is left to the display.
        toggle._warningIcon = Box("_warningIcon", object->transform(), 4, 4, 20, 20);
        ui_shapes::AddImage(toggle._warningIcon, {0.95f, 0.75f, 0.2f, 1});
        // The list takes a copy, so each field has to be set before this point; a later change to
        // `toggle` would not reach the display.
        haulTypes->_toggles.push_back(toggle);
        // 110 of width and a gap of 8: the toggles start at 0, 118 and 236, and the last ends at
        // 346 inside the 360 wide row. A fourth would end at 464 and stick out.
        x += 118;
    }
    haulTypes->_haulTypeDetailsLayout = Box("_haulTypeDetailsLayout", g->transform(), 16, 68, 720, 60);
    Transform* details = haulTypes->_haulTypeDetailsLayout->transform();
    haulTypes->_inspectionPriceTitle = Label("_inspectionPriceTitle", details, 0, 0, 340, 28);
    haulTypes->_inspectionPrice = Label("_inspectionPrice", details, 368, 0, 340, 28);
    haulTypes->_inspectionTimeTitle = Label("_inspectionTimeTitle", details, 0, 30, 340, 28);
    haulTypes->_inspectionTime = Label("_inspectionTime", details, 368, 30, 340, 28);
    // Covers the same rectangle as the details layout (68 to 128, rows 2 and 3), so only one of
    // the two may be active. The page starts with the details shown and this one switched off.
    haulTypes->_haulTypelockedLayout = Box("_haulTypelockedLayout", g->transform(), 16, 68, 720, 60);
    GameObject* lockImage = Box("_lockImage", haulTypes->_haulTypelockedLayout->transform(), 0, 4, 24, 24);
    haulTypes->_lockImage = ui_shapes::AddImage(lockImage, {0.85f, 0.3f, 0.25f, 1});
    haulTypes->_lockedHaulType = Label("_lockedHaulType", haulTypes->_haulTypelockedLayout->transform(), 32, 0, 680, 28);
    haulTypes->_haulTypelockedLayout->SetActive(false);
    c->_vehicleAssignTitle = Line("_vehicleAssignTitle", g, 5);
    c->_vehicleAssignAvailability = Line("_vehicleAssignAvailability", g, 5, true);
    c->_cars = Section("_cars", g, 6);
    engine::ui::Canvas* d = c->_servicesCanvas;
    c->_buildingDataProcess = Line("_buildingDataProcess", d, 0);
    // Placed at row 1, the 64 high upgrade row ends at 102, past the start of row 3 at 98, so the
    // next line goes in row 4.
    c->_vehicleLevelUpgrade = FixedUpgradeRow("_vehicleLevelUpgrade", d, 1, upgradeRow);
    c->_vehicleStorageCapacity = Line("_vehicleStorageCapacity", d, 4);
    c->_vehicleTransferSpeed = Line("_vehicleTransferSpeed", d, 5);
}

}  // namespace

// The parts add up to the width of 200: minus at 0 to 36, the value at 44 to 156, plus at 164 to
// 200. A change to one width has to be carried through to the offsets of the others.
AssignCounter* ServicePopupsUi::MakeCounter(const std::string& name, Transform* parent, float x, float y, bool editable, bool holdButtons) {
    GameObject* object = Box(name, parent, x, y, 200, 28);
    engine::ui::Button* minus = MakeButton("_minus", object->transform(), 0, 0, 36, 28, "-");
    GameObject* value = Box("_valueText", object->transform(), 44, 0, 112, 28);
    ui_shapes::AddImage(value, kFieldColor, editable);
    engine::ui::Text* text = Label("Text", value->transform(), 8, 4, 100, 22);
    engine::ui::Button* plus = MakeButton("_plus", object->transform(), 164, 0, 36, 28, "+");
    if (holdButtons) {
        minus->gameObject()->AddComponent<IncrementalButton>();
        plus->gameObject()->AddComponent<IncrementalButton>();
    }
    // Hold buttons come as a set: an IncrementalButton on both buttons together with a
    // FuelAssignCounter. Callers get a plain AssignCounter pointer in either case.
    AssignCounter* counter = holdButtons ? object->AddComponent<FuelAssignCounter>() : object->AddComponent<AssignCounter>();
    counter->_minus = minus;
    counter->_plus = plus;
    counter->_valueText = text;
    counter->_editable = editable;
    // The same colour MakeButton has just painted, so a button in the active style looks as it did
    // when it was built.
    counter->_activeButtonStyle.buttonColor = kButtonColor;
    if (editable) {
        // The value object bears the name of the field that leads to it, so an editable one is
        // renamed. The input field edits the very text that _valueText points to, so both fields
        // show one element.
        value->SetName("_valueInputField");
        auto* field = value->AddComponent<engine::ui::InputField>();
        field->textComponent = text;
        counter->_valueInputField = field;
    }
    return counter;
}

// The canvas added here is the one LayOutCommonPages looks up on the content's object, so a holder
// made in another way needs one as well.
GameObject* ServicePopupsUi::ContentHolder(const std::string& name, Transform* area) {
    GameObject* object = GameObject::Create(name, area);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    object->AddComponent<engine::ui::Canvas>();
    return object;
}

void ServicePopupsUi::LayOutCommonPages(DetailPopupInfoBase& content, PopupInfoDismantle* sell, const UpgradeRowMaker& upgradeRow) {
    Transform* holder = content.gameObject()->transform();
    content._canvas = content.gameObject()->GetComponent<engine::ui::Canvas>();
    content._sellButton = sell;
    content._generalCanvas = Page("_generalCanvas", holder);
    content._upgradeCanvas = Page("_upgradeCanvas", holder);
    GameObject* layout = Box("_upgradeLayout", content._upgradeCanvas->transform(), 16, 4, 720, 260);
    layout->AddComponent<engine::ui::VerticalLayoutGroup>()->spacing = 6;
    content._upgradeLayout = layout->transform();
    // The maker is stored, not called, so the upgrade page has no rows yet. Whatever the maker
    // captures has to live as long as the content can still use it.
    content._upgradeElement = upgradeRow;
    content._servicesCanvas = Page("_servicesCanvas", holder);
}

// The three contents share one sell element and one row maker. A second call would build another
// set under `area` and overwrite the pointers to the first, whose objects would stay in the tree.
void ServicePopupsUi::AddContents(Transform* area, PopupInfoDismantle* sell, EquipmentPopupInfoContainer::Contents& contents,
                                  const UpgradeRowMaker& upgradeRow) {
    auto* catering = MakeContent<CateringPopupInfo>("_cateringPopupInfo", area, sell, upgradeRow);
    FillCatering(catering, upgradeRow);
    contents.catering = catering;
    auto* station = MakeContent<FuelStationPopupInfo>("_fuelStationPopupInfo", area, sell, upgradeRow);
    FillFuelStation(station, upgradeRow);
    contents.fuelStation = station;
    auto* inspection = MakeContent<InspectionBuildingPopupInfo>("_inspectionBuildingPopupInfo", area, sell, upgradeRow);
    FillInspection(inspection, upgradeRow);
    contents.inspectionBuilding = inspection;
}

}  // namespace airport
