// The vehicle depot content's code-built layout: four pages in the popup's page area (760 × 268),
// the catalogue and the parking list each a recycled list. An element a field holds bears that
// field's name.
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/screens/buildables/BuildablePopupElements.h"
#include "game/screens/buildables/ServicePopupsUi.h"
#include "game/screens/buildables/VehicleDepotPopupInfo.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/kit/recycler/RecyclerLayout.h"
#include "game/screens/kit/recycler/RecyclerView.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::ui::RectTransform;
using platform::Localization;

const engine::Color kButtonColor{0.2f, 0.32f, 0.5f, 1};
const engine::Color kSellColor{0.62f, 0.25f, 0.2f, 1};
const engine::Color kCellColor{0.14f, 0.16f, 0.22f, 1};
const engine::Color kSectionColor{0.18f, 0.2f, 0.27f, 1};
const engine::Color kPictureColor{0.3f, 0.36f, 0.44f, 1};
const engine::Color kLockColor{0.85f, 0.3f, 0.25f, 1};
const engine::Color kWarningColor{0.95f, 0.75f, 0.2f, 1};
// At most five catalogue cells fit the 728-wide list in full: with the list's spacing of 6 they
// take 5 × 136 + 4 × 6 = 704, and the sixth starts at 710, so 18 units of it show that there is
// more to scroll to.
constexpr float kCatalogCellWidth = 136.0f, kCatalogCellHeight = 120.0f;
// The row is as wide as the parking list, so a change to kRowWidth resizes the list's box too. The
// offsets inside ParkingRow are plain numbers and have to be moved by hand.
constexpr float kRowWidth = 728.0f, kRowHeight = 48.0f;

// Takes y as a distance down from the parent's top and negates it, since the UI's y axis grows
// upward: y 132 is placed at -132. Every offset in this layout is given in that form.
GameObject* Box(const std::string& name, Transform* parent, float x, float y, float width, float height) {
    GameObject* object = GameObject::Create(name, parent);
    ui_shapes::Place(object, {0, 1}, {x, -y}, {width, height});
    return object;
}
engine::ui::Text* Label(const std::string& name, Transform* parent, float x, float y, float width, float height, const std::string& text = {},
                        int font = 15) {
    // Negates y itself because it does not go through Box, so labels and boxes can be placed side
    // by side with the same coordinates.
    return ui_shapes::AddLabel(parent, name, {x, -y}, {width, height}, text, font);
}
engine::ui::Button* MakeButton(const std::string& name, Transform* parent, float x, float y, float width, float height, const std::string& text,
                               engine::Color color = kButtonColor) {
    GameObject* object = Box(name, parent, x, y, width, height);
    ui_shapes::AddImage(object, color, true);
    auto* button = object->AddComponent<engine::ui::Button>();
    // The caption is inset in the button: a 160 × 40 button gets a 150 × 34 label at (6, 4). The
    // child's name is relied on elsewhere, as callers that keep the caption in a field find it
    // with Find("Label").
    Label("Label", object->transform(), 6, 4, width - 10, height - 6, text);
    return button;
}
engine::ui::Canvas* Page(const std::string& name, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    // Anchors on the parent's opposite corners with a zero sizeDelta make the page exactly as
    // large as its parent, whatever that size is.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    auto* canvas = object->AddComponent<engine::ui::Canvas>();
    // A page starts hidden by its canvas alone. Its object stays active, so components put on it
    // are not held back until the page is shown.
    canvas->SetEnabled(false);
    return canvas;
}
EquipmentCostDisplay* CostLine(const std::string& name, Transform* parent, float x, float y) {
    engine::ui::Text* text = Label(name, parent, x, y, 340, 26);
    // The display component sits on the text's own object and is pointed at that text, so one line
    // is both the label and what fills it.
    auto* display = text->gameObject()->AddComponent<EquipmentCostDisplay>();
    display->_equipmentCost = text;
    return display;
}

// A recycled list at (x, y) of the page, built inactive so that its parts are set before they wake.
template <class TAdapter>
TAdapter* List(const std::string& name, Transform* parent, float x, float y, float width, float height, QuenbyRV::Axis axis) {
    // The list is returned still inactive. The caller must set the item template on the adapter
    // first and activate the list's object afterwards, as FillCatalog and FillParking do.
    GameObject* list = Box(name, parent, x, y, width, height);
    list->SetActive(false);
    list->AddComponent<engine::ui::RectMask2D>();
    // The content is a child of the masked object, so items scrolled past the list's box are
    // clipped.
    GameObject* content = GameObject::Create("Content", list->transform());
    auto* scroll = list->AddComponent<engine::ui::ScrollRect>();
    scroll->content = content->AddComponent<RectTransform>();
    // Without inertia the list stops where the drag ends instead of gliding on.
    scroll->inertia = false;
    auto* adapter = list->AddComponent<TAdapter>();
    auto* layout = list->AddComponent<QuenbyRV::LinearLayout>();
    layout->_spacing = 6;
    layout->_orientation = axis;
    layout->_expandingDirection = QuenbyRV::Direction::End;
    list->AddComponent<QuenbyRV::RecyclerView>();
    return adapter;
}

// Describes one cell of the catalogue. The lambda captures nothing and reads only file constants,
// so the prefab can outlive this call; it adds the item component first and then fills its fields
// with the children it makes.
engine::Prefab CatalogCell() {
    return engine::Prefab("CatalogTruckItem", [](GameObject& root) {
        auto* rect = root.AddComponent<RectTransform>();
        rect->sizeDelta = {kCatalogCellWidth, kCatalogCellHeight};
        ui_shapes::AddImage(&root, kCellColor, false);
        auto* item = root.AddComponent<CatalogTruckItem>();
        GameObject* contour = Box("contourImage", root.transform(), 0, 0, kCatalogCellWidth, 4);
        // The strip along the cell's top edge starts in the item's own default colour, which is
        // why the item has to exist before its contour is built.
        item->contourImage = ui_shapes::AddImage(contour, item->_defaultContourColor);
        GameObject* picture = Box("truckImage", root.transform(), 8, 10, 48, 40);
        item->truckImage = ui_shapes::AddImage(picture, kPictureColor);
        // The lock is held as an object rather than an image, so it can be shown or hidden as a
        // whole. It starts at x 112, just right of the owned amount, which runs from 64 to 108.
        item->lockImage = Box("lockImage", root.transform(), 112, 10, 20, 20);
        ui_shapes::AddImage(item->lockImage, kLockColor);
        item->truckNameText = Label("truckNameText", root.transform(), 8, 54, 128, 20, {}, 14);
        item->truckLevelText = Label("truckLevelText", root.transform(), 8, 74, 128, 20, {}, 13);
        item->truckOwnedAmountText = Label("truckOwnedAmountText", root.transform(), 64, 10, 44, 20, {}, 14);
        item->agentsRequiredAmountText = Label("agentsRequiredAmountText", root.transform(), 8, 94, 128, 20, {}, 13);
        // The whole cell is its button.
        GameObject* hit = Box("itemButton", root.transform(), 0, 0, kCatalogCellWidth, kCatalogCellHeight);
        // The image is fully transparent, so the picture and texts stay visible, yet it gives the
        // button an area as large as the cell. It is made after the other children in order to lie
        // over them.
        ui_shapes::AddImage(hit, {0, 0, 0, 0}, true);
        item->itemButton = hit->AddComponent<engine::ui::Button>();
    });
}

// Describes one 48-high row of the parking list. From x 430 on it has two faces in the same place:
// the agents, the state and the sell button, or the confirmation panel that covers all three.
engine::Prefab ParkingRow() {
    return engine::Prefab("VehicleItem", [](GameObject& root) {
        auto* rect = root.AddComponent<RectTransform>();
        rect->sizeDelta = {kRowWidth, kRowHeight};
        ui_shapes::AddImage(&root, kCellColor, false);
        auto* item = root.AddComponent<VehicleItem>();
        item->_truckIcon = ui_shapes::AddImage(Box("_truckIcon", root.transform(), 6, 4, 40, 40), kPictureColor);
        item->_truckTitle = Label("_truckTitle", root.transform(), 54, 2, 194, 22);
        item->_unassignedText = Label("_unassignedText", root.transform(), 54, 24, 194, 22, {}, 13);
        // This shares its rectangle with _unassignedText, so only one of the two can be shown at a
        // time without the texts running into each other.
        item->_assignedText = Label("_assignedText", root.transform(), 54, 24, 194, 22, {}, 13);
        item->_assignedParent = Box("_assignedParent", root.transform(), 250, 8, 172, 32);
        item->_assignedButton = MakeButton("_assignedButton", item->_assignedParent->transform(), 0, 0, 172, 32, {});
        // The button is made with an empty caption, and its label is kept here to be filled later.
        // Find has to match the child name that MakeButton gives; renaming it there would break
        // this lookup.
        item->_assignedButtonText = item->_assignedButton->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::Text>();
        item->_agentsAmount = Label("_agentsAmount", root.transform(), 436, 12, 60, 22);
        item->_stateText = Label("_stateText", root.transform(), 500, 2, 120, 44, {}, 13);
        item->_sellButtonParent = Box("_sellButtonParent", root.transform(), 624, 8, 98, 32);
        item->_sellButton = MakeButton("_sellButton", item->_sellButtonParent->transform(), 0, 0, 98, 32,
                                       Localization::Translate("Menus/PopupInfos/Elements/Sell"), kSellColor);
        // The confirmation panel spans x 430 to 722, over the agents amount at 436, the state at
        // 500 and the sell button, which ends at 722 as well. It is opaque, so those need not be
        // hidden while it is up.
        item->_sellParent = Box("_sellParent", root.transform(), 430, 2, 292, 44);
        ui_shapes::AddImage(item->_sellParent, kSectionColor, true);
        item->_sellText = Label("_sellText", item->_sellParent->transform(), 6, 10, 90, 24);
        // MakeButton supplies the plain button, and the BooleanButton is added to the same object.
        // The field keeps the latter, while _cancelSellButton keeps its plain button.
        item->_confirmSellButton =
            MakeButton("_confirmSellButton", item->_sellParent->transform(), 98, 6, 96, 32, Localization::Translate("Menus/PopupInfos/Elements/Confirm"), kSellColor)
                ->gameObject()
                ->AddComponent<BooleanButton>();
        item->_cancelSellButton = MakeButton("_cancelSellButton", item->_sellParent->transform(), 198, 6, 90, 32, Localization::Translate("BaseTranslation/Cancel"));
        // A row starts without the confirmation open, so selling takes a first press on the sell
        // button before there is anything to confirm.
        item->_sellParent->SetActive(false);
    });
}

// Fills the general page, whose canvas must already exist. The tab component goes on the canvas's
// own object, while the catalogue and parking tabs each get a root of their own below theirs.
void FillGeneral(VehicleDepotPopupInfo* c) {
    Transform* g = c->_generalCanvas->transform();
    auto* tab = c->_generalCanvas->gameObject()->AddComponent<VehicleDepotGeneralTab>();
    // The page has two columns, from x 16 and from x 384. A cost line is 340 wide, so the left one
    // ends at 356 and leaves a gap of 28.
    tab->dailyCostDisplay = CostLine("dailyCostDisplay", g, 16, 8);
    tab->repairDailyCostDisplay = CostLine("repairDailyCostDisplay", g, 384, 8);
    // Titles are translated once here and not kept, as they do not change; only the labels that
    // show a value are stored in the tab.
    Label("parkingSlotLimitTitle", g, 16, 40, 200, 26, Localization::Translate("Menus/PopupInfos/VehicleDepot/General/ParkingSlots"));
    tab->parkingSlotLimitText = Label("parkingSlotLimitText", g, 220, 40, 140, 26);
    Label("vehiclesInServiceTitle", g, 384, 40, 200, 26, Localization::Translate("Menus/PopupInfos/VehicleDepot/General/VehiclesInService"));
    tab->vehiclesInServiceText = Label("vehiclesInServiceText", g, 590, 40, 140, 26);
    tab->maintenanceAgentLevelText = Label("maintenanceAgentLevelText", g, 16, 72, 360, 26);
    Label("maintenanceAgentsTitle", g, 16, 106, 200, 26, Localization::Translate("Menus/PopupInfos/VehicleDepot/General/MaintenanceAgents"));
    tab->maintenanceAgentAssignCount = ServicePopupsUi::MakeCounter("maintenanceAgentAssignCount", g, 220, 104, true);
    c->vehicleDepotGeneralTab = tab;
}

// Fills the services page with the catalogue above and two sections below. The root stays inactive
// until all the tab's fields are set, so that nothing in it wakes with half of them null.
void FillCatalog(VehicleDepotPopupInfo* c) {
    Transform* d = c->_servicesCanvas->transform();
    GameObject* root = Box("vehicleDepotCatalogTab", d, 0, 0, 760, 268);
    root->SetActive(false);
    auto* tab = root->AddComponent<VehicleDepotCatalogTab>();
    Transform* t = root->transform();
    tab->catalogAdapter = List<VehicleDepotCatalogAdapter>("catalogAdapter", t, 16, 4, 728, kCatalogCellHeight, QuenbyRV::Axis::Horizontal);
    tab->catalogAdapter->catalogTruckItemTemplate = CatalogCell();
    // The root is still inactive at this point, so the list does not wake yet. It does so together
    // with the tab when the root is activated at the end, and by then its template is in place.
    tab->catalogAdapter->gameObject()->SetActive(true);
    // The slot section, left.
    GameObject* slots = Box("parkingSlotsBackgroundImage", t, 16, 132, 356, 128);
    // The two sections share the catalogue's width: this one runs from 16 to 372, the buy section
    // from 388 to 744, with 16 between them.
    tab->parkingSlotsBackgroundImage = ui_shapes::AddImage(slots, kSectionColor);
    GameObject* icon = Box("parkingSlotsIcon", slots->transform(), 8, 8, 24, 24);
    tab->parkingSlotsIcon = ui_shapes::AddImage(icon, kWarningColor);
    tab->parkingSlotsIcon->sprite = "Icons/SP_Icon_Parking";
    tab->parkingSlotsTitleText = Label("parkingSlotsTitleText", slots->transform(), 40, 8, 200, 24,
                                       Localization::Translate("Menus/PopupInfos/VehicleDepot/CatalogTab/ParkingSlots"));
    tab->parkingSlotsAmountText = Label("parkingSlotsAmountText", slots->transform(), 250, 8, 100, 24);
    tab->addParkingSlotText = Label("addParkingSlotText", slots->transform(), 8, 44, 200, 24,
                                    Localization::Translate("Menus/PopupInfos/VehicleDepot/CatalogTab/AddParkingSlot"));
    engine::ui::Button* addSlot = MakeButton("addParkingSlotButton", slots->transform(), 8, 76, 160, 40, {});
    // The price is the button's own caption, so the text and the button move and hide together.
    tab->addParkingSlotPriceText = addSlot->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::Text>();
    tab->addParkingSlotButton = addSlot->gameObject()->AddComponent<BooleanButton>();
    // This text spans y 60 to 84, which overlaps both addParkingSlotText (44 to 68) and the button
    // (76 to 116). It is legible only while those two are hidden.
    tab->maxParkingSlotsReachedText = Label("maxParkingSlotsReachedText", slots->transform(), 8, 60, 340, 24,
                                            Localization::Translate("Menus/PopupInfos/VehicleDepot/CatalogTab/MaxParkingSlotsReached"));
    // The buy section, right.
    GameObject* buy = Box("buyVehicleBackgroundImage", t, 388, 132, 356, 128);
    tab->buyVehicleBackgroundImage = ui_shapes::AddImage(buy, kSectionColor);
    tab->selectedVehicleTitleText = Label("selectedVehicleTitleText", buy->transform(), 8, 6, 340, 22);
    tab->selectedVehicleNameText = Label("selectedVehicleNameText", buy->transform(), 8, 30, 340, 40, {}, 13);
    tab->selectedTruckDailyRepairCostText = Label("selectedTruckDailyRepairCostText", buy->transform(), 8, 76, 170, 22, {}, 14);
    engine::ui::Button* buyTruck = MakeButton("buyTruckButton", buy->transform(), 186, 76, 160, 40, {});
    tab->selectedTruckPriceText = buyTruck->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::Text>();
    tab->buyTruckButton = buyTruck->gameObject()->AddComponent<BooleanButton>();
    // Must stay after the last field is set, since activating the root wakes the tab and its list.
    root->SetActive(true);
    c->vehicleDepotCatalogTab = tab;
}

// Fills the parking page in the same inactive-then-active order as the catalogue. It needs
// _parkingCanvas, which Create makes just before.
void FillParking(VehicleDepotPopupInfo* c) {
    Transform* p = c->_parkingCanvas->transform();
    GameObject* root = Box("_vehicleDepotParkingTab", p, 0, 0, 760, 268);
    root->SetActive(false);
    auto* tab = root->AddComponent<VehicleDepotParkingTab>();
    // The warning bar ends at y 26 and the list starts at 30, so the bar can come and go without
    // the list being moved.
    tab->_warning = Box("_warning", root->transform(), 16, 2, 728, 24);
    ui_shapes::AddImage(tab->_warning, {0.43137255f, 0, 0, 0.6f});
    Label("Text", tab->_warning->transform(), 8, 2, 712, 20, Localization::Translate("Menus/PopupInfos/VehicleDepot/Parking/NotOperationalWarning"), 14);
    // The message lies inside the list's area (y 40 to 64, the list from 30 to 266), so it suits
    // an empty list only. The field keeps the object, not the text, because the wording is fixed.
    tab->_noTrucksMessage = Label("_noTrucksMessage", root->transform(), 16, 40, 728, 24,
                                  Localization::Translate("Menus/PopupInfos/VehicleDepot/Parking/NoTrucks"))
                                ->gameObject();
    // At most four rows fit the height of 236 in full: 4 × 48 + 3 × 6 = 210. The fifth starts at
    // 216 and shows its top 20 units.
    tab->_adapter = List<VehicleDepotParkingAdapter>("_adapter", root->transform(), 16, 30, kRowWidth, 236, QuenbyRV::Axis::Vertical);
    tab->_adapter->vehicleItemTemplate = ParkingRow();
    tab->_adapter->gameObject()->SetActive(true);
    root->SetActive(true);
    c->_vehicleDepotParkingTab = tab;
}

}  // namespace

VehicleDepotPopupInfo* VehicleDepotPopupUi::Create(Transform* area, PopupInfoDismantle* sell, const UpgradeRowMaker& upgradeRow) {
    GameObject* object = ServicePopupsUi::ContentHolder("_vehicleDepotPopupInfo", area);
    auto* content = object->AddComponent<VehicleDepotPopupInfo>();
    // The common pages come first because FillGeneral and FillCatalog dereference _generalCanvas
    // and _servicesCanvas without a check. Only the parking page is made here.
    ServicePopupsUi::LayOutCommonPages(*content, sell, upgradeRow);
    content->_parkingCanvas = Page("_parkingCanvas", object->transform());
    FillGeneral(content);
    FillCatalog(content);
    FillParking(content);
    // The content is handed back hidden, so whoever shows the popup has to enable this canvas.
    content->_canvas->SetEnabled(false);
    return content;
}

}  // namespace airport
