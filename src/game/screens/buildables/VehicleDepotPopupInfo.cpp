/*
 * Fills the popup of a vehicle depot: a general page with costs and agents, a catalogue that sells
 * vehicles and parking slots, and a list of the parked vehicles. VehicleDepotPopupInfo hands the
 * depot to the three tabs through UpdateTabInfo; a tab first drops its former subscriptions, then
 * stores the depot and follows its vehicles, slots and upgrades, so later changes redraw the
 * widgets. In the catalogue a clicked row sets the adapter's selected item, which both the rows
 * and the buying panel observe. Parking rows keep a vehicle id and look the vehicle up at each
 * use, because it can be sold or removed while the row is alive. Closing, deselecting or disposing
 * the popup ends the depot bindings, while the catalogue tab's own link to its adapter lasts until
 * the tab is destroyed.
 */
#include "game/screens/buildables/VehicleDepotPopupInfo.h"

#include <algorithm>
#include <cmath>

#include "base/Rounding.h"
#include "base/StringUtils.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/VehicleDepotInfo.h"
#include "game/data/config/VehicleInfo.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/FinancialOperationCategory.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/core/AbbreviationUtility.h"
#include "game/data/core/Utils.h"
#include "game/save/usersave/IEquipment.h"
#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/services/IServiceEquipment.h"
#include "game/scene/buildables/services/VehicleDepot.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/buildables/AssignCounter.h"
#include "game/screens/buildables/BuildablePopupElements.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/FinancialOperationUtils.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/equipment/EngineVehicleDepotMaintenanceAgentCountUpgrade.h"
#include "game/simulation/equipment/EngineVehicleDepotMaintenanceAgentLevelUpgrade.h"
#include "game/simulation/aircraft/IEngineRamp.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "game/simulation/vehicles/VehicleStatus.h"
#include "platform/localization/Localization.h"
#include "game/data/tinkerholt/EnumNames.h"

namespace airport {
namespace {

using platform::Localization;
constexpr engine::Color kWhite{1, 1, 1, 1};

// A label left unset is skipped, so callers pass their widgets without testing them first.
void SetText(engine::ui::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
// Touches the object only when its state differs, so a refresh that changes nothing triggers no
// activation work.
void SetActive(engine::GameObject* object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}
// For widgets rather than objects: shows or hides the whole object the component sits on, not just
// the component.
template <class T>
void SetShown(T* component, bool shown) {
    if (component) SetActive(component->gameObject(), shown);
}
std::string Dollars(int64_t amount) { return Utils::DisplayDollarValue(amount, AbbreviationMode::None); }
// Translates first and substitutes afterwards, so the placeholder must appear in the translated
// text itself; the value is inserted untranslated.
std::string Replace(const char* key, const char* variable, const std::string& value) {
    return StringUtils::Replace(Localization::Translate(key), variable, value);
}
// The enumerator's own name, not a translation. It goes into analytics and error reports as well
// as the no-parking text, so renaming an enumerator changes what is logged.
std::string KindName(VehicleType type) { return std::string(Tinkerholt::Extensions::EnumNames<VehicleType>::Name(type)); }
GameEngineBuildableManager* Registry() { return placed_kinds::Registry(); }
// An upgrade's level is the number of entries in its purchase list; a missing upgrade counts as 0.
int32_t Purchases(const IUpgrade* upgrade) { return upgrade ? upgrade->UpgradeTimes().Count() : 0; }
int32_t NeededAgents(const VehicleDepot& depot) { return depot.Twin().GetNeededAgents(); }
// Rich-text tag for an inline sprite chosen by index; it only draws in a label that interprets
// such tags.
std::string TintedTag(int index) { return "<sprite=" + std::to_string(index) + " tint=1>"; }

// The building a service vehicle serves, as a buildable, or none.
Buildable* AssignedBuilding(const DepotVehicle& truck) { return dynamic_cast<Buildable*>(truck.AssignedServiceEquipment()); }
// Joins name and index, so index 2 gives the name followed by " #2". A building that is no
// IEquipment gets 0.
std::string BuildingTitle(Buildable& building) {
    const auto* equipment = dynamic_cast<const IEquipment*>(&building);
    return building.BuildableName() + " #" + std::to_string(equipment ? equipment->Index() : 0);
}

// Linear search by id. An empty id, the state of an unbound or sold row, finds nothing, and so
// does a vehicle that has left the depot; callers must expect null.
DepotVehicle* FindTruck(VehicleDepot* depot, const std::string& id) {
    if (!depot || id.empty()) return nullptr;
    for (DepotVehicle* truck : depot->AllTrucks())
        if (truck && truck->Id() == id) return truck;
    return nullptr;
}

}  // namespace

// ---- Texts ----

std::string VehicleDepotTexts::VehicleNameKey(VehicleType type) { return Utils::GetNameKey(type); }

// A kind without a name key gives an empty text instead of a translation lookup with an empty key.
std::string VehicleDepotTexts::VehicleName(VehicleType type) {
    const std::string key = VehicleNameKey(type);
    return key.empty() ? std::string() : Localization::Translate(key);
}

// Three answers: true or false for the five kinds handled here, nothing for any other. Fuel,
// catering and inspection vehicles need at least one placed building of their service, and without
// a registry the answer is false; push-back and stair trucks need no building.
std::optional<bool> VehicleDepotTexts::RelatedServiceAvailable(VehicleType type) {
    GameEngineBuildableManager* registry = Registry();
    switch (type) {
        case VehicleType::FuelTruck: return registry && !registry->FuelStations().empty();
        case VehicleType::CateringTruck: return registry && registry->CateringBuildings().Count() > 0;
        case VehicleType::InspectionCar: return registry && registry->InspectionBuildings().Count() > 0;
        case VehicleType::PushBackTruck:
        case VehicleType::StairTruck: return true;
        default: return std::nullopt;
    }
}

// Levels come from the global upgrades, so they are the same for every depot. The kinds must match
// those of RelatedServiceAvailable: the catalogue row treats a kind missing from either as locked.
std::optional<int32_t> VehicleDepotTexts::TruckLevel(VehicleType type) {
    switch (type) {
        case VehicleType::FuelTruck: return GlobalUpgradesManager::GetFuelTruckLevel();
        case VehicleType::CateringTruck: return GlobalUpgradesManager::GetCateringTruckLevel();
        case VehicleType::InspectionCar: return GlobalUpgradesManager::GetInspectionCarLevel();
        case VehicleType::PushBackTruck: return GlobalUpgradesManager::GetPushbackTruckLevel();
        case VehicleType::StairTruck: return GlobalUpgradesManager::GetStairTruckLevel();
        default: return std::nullopt;
    }
}

// Gives the status text, or nothing with the cause written to `report`. The caller tells an
// unknown status from a missing object by the report's prefix, so `report` is set on each path
// that returns nothing.
std::optional<std::string> VehicleDepotTexts::ActionStatus(const DepotVehicle* truck, std::string& report) {
    // Every object the text reads is checked first: a missing one is reported, never read.
    if (!truck || !truck->Engine) {
        report = "the vehicle is missing";
        return std::nullopt;
    }
    // Read once, so the case chosen below and the number in the final report come from the same
    // value.
    const VehicleStatus status = truck->Engine->Status().Value();
    // Shared by the two statuses that name the served building; it fills `report` through the
    // capture when there is none.
    auto withService = [&](const char* key) -> std::optional<std::string> {
        Buildable* building = AssignedBuilding(*truck);
        if (!building) {
            report = "the vehicle's building is missing";
            return std::nullopt;
        }
        return Replace(key, "#SERVICE", building->BuildableName());
    };
    switch (status) {
        case VehicleStatus::Available: return Localization::Translate("Menus/PopupInfos/VehicleDepot/Parking/Status/Available");
        case VehicleStatus::GoingToServiceBuilding: return withService("Menus/PopupInfos/VehicleDepot/Parking/Status/GoingToServiceBuilding");
        case VehicleStatus::ActionAtServiceBuilding:
            return withService("Menus/PopupInfos/VehicleDepot/Parking/Status/RefillingAtServiceBuilding");
        // The simulation's ramp carries no display name here, so the placed ramp with the same UID
        // is looked up for it. A missing registry, aircraft, engine ramp or match all leave `ramp`
        // null and end in the report below.
        case VehicleStatus::GoingToRamp: {
            IEngineAircraft* aircraft = truck->Engine->CurrentAircraft().Value();
            IEngineRamp* engineRamp = aircraft ? aircraft->EngineRamp() : nullptr;
            Ramp* ramp = nullptr;
            if (GameEngineBuildableManager* registry = Registry(); registry && engineRamp)
                for (Ramp* placed : registry->Ramps())
                    if (placed && placed->UID() == engineRamp->UID()) ramp = placed;
            if (!ramp) {
                // Tells the two causes apart: an aircraft without a placed ramp, or no aircraft at
                // all.
                report = aircraft ? "the aircraft's ramp is missing" : "the vehicle serves no aircraft";
                return std::nullopt;
            }
            return Replace("Menus/PopupInfos/VehicleDepot/Parking/Status/GoingToRamp", "#RAMP", ramp->RampName().Value());
        }
        case VehicleStatus::Waiting: return Localization::Translate("Menus/PopupInfos/VehicleDepot/Parking/Status/Waiting");
        case VehicleStatus::ActionAtRamp: return Localization::Translate("Menus/PopupInfos/VehicleDepot/Parking/Status/ActionAtRamp");
        case VehicleStatus::BackToParkingPosition:
            return Localization::Translate("Menus/PopupInfos/VehicleDepot/Parking/Status/BackToVehicleDepot");
    }
    // Reached by a value that no case handles. The prefix must stay at the front, since
    // UpdateActionStatus tests for it to choose between a plain log and a reported issue.
    report = std::string(kUnknownStatus) + std::to_string(static_cast<int32_t>(status));
    return std::nullopt;
}

// ---- General page ----

void VehicleDepotGeneralTab::UpdateTabInfo(VehicleDepot& depot) {
    // The tab is reused from one depot to the next; without this the previous depot's changes
    // would keep writing into these labels.
    _subscriptions.Clear();
    _vehicleDepot = &depot;
    EngineVehicleDepot& twin = depot.Twin();
    // Works on the stored depot, so it has to come after the assignment above.
    RefreshCosts();
    SetText(parkingSlotLimitText, std::to_string(twin.ParkingSlotsUnlocked.Value()) + "/" + std::to_string(twin.MaximumParkingSlots()));
    SetText(vehiclesInServiceText, std::to_string(depot.TruckCount()));
    UpdateLevelText();
    // Set up before the counter's value is followed below: that subscription delivers the current
    // value at once, which must then be this depot's count and not the one left by the depot shown
    // before.
    UpdateAgentAssign();
    IUpgrade* count = twin.MaintenanceAgentCountUpgrade();
    IUpgrade* level = twin.MaintenanceAgentLevelUpgrade();
    // The counter's bounds depend on the vehicles and the agent upgrade, so a change of either
    // sets it up again.
    _subscriptions.Add(depot.AllTrucks().ObserveCountChanged().Subscribe([this](const int&) { UpdateAgentAssign(); }));
    if (count) _subscriptions.Add(count->UpgradeTimes().ObserveCountChanged().Subscribe([this](const int&) { UpdateAgentAssign(); }));
    // The counter works in floats while agents are whole, hence the rounding before the count is
    // applied.
    if (maintenanceAgentAssignCount)
        _subscriptions.Add(maintenanceAgentAssignCount->CurrentValue().Subscribe(
            [this](const float& value) { OnMaintenanceAgentsAssignedChange(static_cast<int32_t>(Rounding::Round(static_cast<double>(value)))); }));
    // The level shows in the label and is followed here for the repair cost too; the daily cost
    // has its own subscription further down.
    if (level) _subscriptions.Add(level->UpgradeTimes().ObserveCountChanged().Subscribe([this](const int&) {
        UpdateLevelText();
        if (VehicleDepot* d = _vehicleDepot.Get(); d && repairDailyCostDisplay) repairDailyCostDisplay->DisplayRepairCostPerDay(*d);
    }));
    _subscriptions.Add(depot.AllTrucks().ObserveCountChanged().Subscribe([this](const int& trucks) {
        SetText(vehiclesInServiceText, std::to_string(trucks));
        RefreshCosts();
    }));
    // The maximum is asked of the stored depot at each change, so a depot that is gone leaves the
    // label as it was.
    _subscriptions.Add(twin.ParkingSlotsUnlocked.Subscribe([this](const int32_t& slots) {
        if (VehicleDepot* d = _vehicleDepot.Get()) SetText(parkingSlotLimitText, std::to_string(slots) + "/" + std::to_string(d->Twin().MaximumParkingSlots()));
    }));
    auto refreshDaily = [this] {
        if (VehicleDepot* d = _vehicleDepot.Get(); d && dailyCostDisplay) dailyCostDisplay->DisplayCostPerDay(*d);
    };
    // Skip(1) drops the state delivered on subscribing: RefreshCosts has already drawn the daily
    // cost, and only later closings and reopenings matter.
    _subscriptions.Add(depot.ClosedState().Skip(1).Subscribe([refreshDaily](const bool&) { refreshDaily(); }));
    if (count) _subscriptions.Add(count->UpgradeTimes().ObserveAdd().Subscribe([refreshDaily](const auto&) { refreshDaily(); }));
    if (level) _subscriptions.Add(level->UpgradeTimes().ObserveAdd().Subscribe([refreshDaily](const auto&) { refreshDaily(); }));
}

// Shows the number of purchases, so a depot that never bought the upgrade shows 0.
void VehicleDepotGeneralTab::UpdateLevelText() {
    VehicleDepot* depot = _vehicleDepot.Get();
    if (!depot) return;
    SetText(maintenanceAgentLevelText, Replace(MaintenanceAgentsLevelKey, "#VALUE", std::to_string(Purchases(depot->Twin().MaintenanceAgentLevelUpgrade()))));
}

void VehicleDepotGeneralTab::RefreshCosts() {
    VehicleDepot* depot = _vehicleDepot.Get();
    if (!depot) return;
    if (dailyCostDisplay) dailyCostDisplay->DisplayCostPerDay(*depot);
    if (repairDailyCostDisplay) repairDailyCostDisplay->DisplayRepairCostPerDay(*depot);
}

// The lower bound is the number of agents the depot's vehicles need, so the player cannot step
// below it; the upper one is the depot's agent limit. With 4 needed, a limit of 10 and 6 assigned,
// the counter runs from 4 to 10 and stands at 6.
void VehicleDepotGeneralTab::UpdateAgentAssign() {
    VehicleDepot* depot = _vehicleDepot.Get();
    if (!depot || !maintenanceAgentAssignCount) return;
    maintenanceAgentAssignCount->Initialize(static_cast<float>(NeededAgents(*depot)), static_cast<float>(depot->MaxAgentCount()),
                                            static_cast<float>(depot->Twin().MaintenanceAgentsAssigned.Value()), 1);
}

// Runs for each value the counter delivers, including the first one on subscribing.
void VehicleDepotGeneralTab::OnMaintenanceAgentsAssignedChange(int32_t count) {
    VehicleDepot* depot = _vehicleDepot.Get();
    if (!depot) return;
    // Must be read before the update, which replaces it; afterwards a real change could no longer
    // be told from a repeated value.
    const int32_t before = depot->Twin().MaintenanceAgentsAssigned.Value();
    depot->UpdateMaintenanceAgentsAssigned(count);
    depot->SaveAssignedMaintenanceAgents();
    RefreshCosts();
    // A repeated value is still applied and saved but not reported: 6 after 6 sends nothing, 7
    // after 6 sends one status.
    if (count != before) depot->SendParkingStatusAnalytics();
}

// ---- The content ----

void VehicleDepotPopupInfo::UpdatePopupTabs() {
    // Without a depot the tabs keep their present content.
    VehicleDepot* depot = Buildable();
    if (!depot) return;
    if (vehicleDepotGeneralTab) vehicleDepotGeneralTab->UpdateTabInfo(*depot);
    if (vehicleDepotCatalogTab) vehicleDepotCatalogTab->UpdateTabInfo(*depot);
    if (_vehicleDepotParkingTab) _vehicleDepotParkingTab->UpdateTabInfo(*depot);
}

void VehicleDepotPopupInfo::Initialize(VehicleDepot& depot) {
    UpdatePopupTabs();
    // Set replaces the subscription of the depot shown before, so only one depot at a time drives
    // the flag.
    _allTrucksDisposable.Set(depot.AllTrucks().ObserveCountChanged().Subscribe([this](const int& trucks) { _hasTrucks.SetValue(trucks > 0); }));
    // The observer above reports later changes only, so the present count has to be written here;
    // otherwise the flag would keep the previous depot's answer.
    _hasTrucks.SetValue(depot.TruckCount() > 0);
    CreateUpgrade(depot.Twin().MaintenanceAgentLevelUpgrade());
    CreateUpgrade(depot.Twin().MaintenanceAgentCountUpgrade());
}

// The parking page can be opened only while the depot has at least one vehicle; selling the last
// one blocks the button.
rx::Observable<bool> VehicleDepotPopupInfo::IsParkingButtonInteractable() const { return _hasTrucks; }

// Called on deselection and again on disposal, so it may run twice for one display; each step must
// therefore tolerate having nothing left to release.
void VehicleDepotPopupInfo::CloseTabs() {
    _allTrucksDisposable.Clear();
    if (vehicleDepotGeneralTab) vehicleDepotGeneralTab->OnPopupClose();
    if (vehicleDepotCatalogTab) vehicleDepotCatalogTab->OnPopupClose();
    if (_vehicleDepotParkingTab) _vehicleDepotParkingTab->OnPopupClose();
}

// The parameter type is qualified because the inherited member Buildable() hides the class name
// inside this class.
void VehicleDepotPopupInfo::OnDeselect(airport::Buildable& buildable) {
    _allTrucksDisposable.Clear();
    DetailPopupInfo<VehicleDepot>::OnDeselect(buildable);
    CloseTabs();
}

// Dispose is final, whereas the Clear used while the popup lives leaves the holder ready for the
// next depot.
VehicleDepotPopupInfo::~VehicleDepotPopupInfo() { _allTrucksDisposable.Dispose(); }

// A depot gone while shown gets no deselection: its tabs still let go here.
void VehicleDepotPopupInfo::Dispose() {
    DetailPopupInfo<VehicleDepot>::Dispose();
    CloseTabs();
}

// ---- Catalogue ----

void VehicleDepotCatalogAdapter::SetContent(const std::vector<VehicleInfo*>& entries, VehicleDepot& depot) {
    _catalogTrucksList = entries;
    // Emptied before the rows are told to rebind: the first row selects itself only when nothing
    // is selected, so a kept choice would stop the new list from starting at its first entry.
    _selected.SetValue(nullptr);
    // Also needed before the notification, because a row reads the depot while binding to count
    // the vehicles owned.
    _depot = &depot;
    NotifyDataSetChanged();
}

// Only the rows go; the selection and the depot stay until the next SetContent replaces them.
void VehicleDepotCatalogAdapter::Clear() {
    _catalogTrucksList.clear();
    NotifyDataSetChanged();
}

void VehicleDepotCatalogAdapter::OnBindViewHolder(QuenbyRV::ViewHolder& holder, int position) {
    // Positions outside the present list are ignored, which also covers a request that arrives
    // after Clear.
    if (position < 0 || position >= Count()) return;
    // The wrapped type must be exactly VehicleInfo*, since BindData casts back to that type and
    // treats any other as no data.
    holder.Bind(std::any(_catalogTrucksList[static_cast<size_t>(position)]));
}

// The argument true lets the search find an adapter on an inactive parent, as when the tab is
// still hidden.
void CatalogTruckItem::Awake() {
    _adapter = GetComponentInParent<VehicleDepotCatalogAdapter>(true);
    if (itemButton) _listener = itemButton->onClick.AddListener([this] { Click(); });
}

void CatalogTruckItem::OnDestroy() {
    _subscribeDisposable.Dispose();
    // The handle is needed to remove just this listener; 0 means none was added.
    if (itemButton && _listener) itemButton->onClick.RemoveListener(_listener);
    _listener = 0;
}

// Only sets the shared selection. The contour and the buying panel follow by observing it, so
// nothing else needs a call here.
void CatalogTruckItem::Click() {
    if (_adapter && _associatedData) _adapter->SelectedTruckItem().SetValue(_associatedData);
}

void CatalogTruckItem::BindData(const std::any& data) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing; the row then
    // has no entry and its texts stay as they are.
    const auto* entry = std::any_cast<VehicleInfo*>(&data);
    _associatedData = entry ? *entry : nullptr;
    // Looks again in case the row is bound before Awake has run, or Awake found no adapter.
    if (!_adapter) _adapter = GetComponentInParent<VehicleDepotCatalogAdapter>(true);
    if (VehicleInfo* info = _associatedData) {
        if (truckImage) truckImage->sprite = info->ThumbnailSprite();
        const VehicleType type = info->GetVehicleType();
        SetText(truckNameText, VehicleDepotTexts::VehicleName(type));
        SetText(agentsRequiredAmountText, std::to_string(info->RequiredAgentsCount()) + " " + TintedTag(17) + "/" + TintedTag(18));
        // A kind the pack should have refused shows locked rather than failing.
        const std::optional<bool> related = VehicleDepotTexts::RelatedServiceAvailable(type);
        // Kept apart from the service answer, so that a kind lacking either one is reported before
        // the row is drawn as locked.
        const std::optional<int32_t> level = VehicleDepotTexts::TruckLevel(type);
        if (!related || !level)
            DebugUtils::ReportIssue(CustomException(DebugUtils::CreateDebugMessage("Catalogue entry of kind " + KindName(type) + " has no service or level"),
                                                    nullptr, ""));
        // No answer counts as locked. This also guarantees that `level` holds a value wherever
        // `available` is true, which the dereference in the level text relies on.
        const bool available = related.value_or(false) && level.has_value();
        SetActive(lockImage, !available);
        SetShown(agentsRequiredAmountText, available);
        SetText(truckLevelText, available ? Replace("Menus/PopupInfos/VehicleDepot/CatalogTab/CatalogItem/Level", "#VALUE", std::to_string(*level))
                                          : Localization::Translate("Menus/PopupInfos/VehicleDepot/CatalogTab/CatalogItem/Conditions"));
    }
    // The top row chooses itself when nothing is selected yet. Testing for a selection matters
    // because scrolling back binds position 0 again, and that must not undo the player's choice.
    if (AdapterPosition() == 0 && _adapter && !_adapter->SelectedTruckItem().Value()) Click();
    // Rows are recycled, so the subscriptions made for the previous entry are dropped before new
    // ones are added.
    _subscribeDisposable.Clear();
    if (!_adapter) return;
    _subscribeDisposable.Add(_adapter->SelectedTruckItem().Subscribe([this](VehicleInfo* const& selected) { SetVisual(selected); }));
    // The argument true delivers the present count at once, which fills the owned amount on
    // binding instead of at the next purchase.
    if (VehicleDepot* depot = _adapter->AssociatedVehicleDepot())
        _subscribeDisposable.Add(depot->AllTrucks().ObserveCountChanged(true).Subscribe([this](const int&) { UpdateAmountOwned(); }));
}

void CatalogTruckItem::SetVisual(VehicleInfo* selected) {
    // Entries are compared by id, not by address. With no selection or no entry the default colour
    // applies.
    if (contourImage) contourImage->color = selected && _associatedData && selected->Id() == _associatedData->Id() ? _selectedContourColor : _defaultContourColor;
}

// Counts this row's kind only, although it runs on a change in the total number of vehicles.
void CatalogTruckItem::UpdateAmountOwned() {
    VehicleDepot* depot = _adapter ? _adapter->AssociatedVehicleDepot() : nullptr;
    if (!depot || !_associatedData) return;
    SetText(truckOwnedAmountText, std::to_string(depot->CountOf(_associatedData->GetVehicleType())));
}

// The selection is followed through _lifetime, not _subscriptions, because the latter is cleared
// at each change of depot while the adapter stays the same.
void VehicleDepotCatalogTab::Awake() {
    if (catalogAdapter)
        _lifetime.Add(catalogAdapter->SelectedTruckItem().Subscribe([this](VehicleInfo* const& info) {
            // SetContent resets the selection to null before the rows bind; that step has nothing
            // to display.
            if (info) TruckSelected(info);
        }));
    if (buyTruckButton) buyTruckButton->SetCallback([this] { return TryToBuyNewTruck(); });
    if (addParkingSlotButton) addParkingSlotButton->SetCallback([this] { return TryBuyParkingSlot(); });
    // The look set in the scene is remembered here, before any warning state overwrites it.
    // UpdateParkingSlotsDisplay and the buying panel return to these values, so Awake has to run
    // before the first display.
    if (parkingSlotsIcon) _defaultParkingSlotsIconSprite = parkingSlotsIcon->sprite;
    if (buyVehicleBackgroundImage) _defaultBackgroundColor = buyVehicleBackgroundImage->color;
    if (selectedVehicleTitleText) _defaultTitleTextColor = selectedVehicleTitleText->color;
}

VehicleDepotCatalogTab::~VehicleDepotCatalogTab() {
    _subscriptions.Dispose();
    _lifetime.Dispose();
}

// Both groups end here and again in the destructor, which covers a tab that goes without this
// call; a second Dispose finds nothing to release.
void VehicleDepotCatalogTab::OnDestroy() {
    _subscriptions.Dispose();
    _lifetime.Dispose();
}

// The adapter owns the selection and the tab keeps no copy, so the two cannot disagree.
VehicleInfo* VehicleDepotCatalogTab::Selected() const { return catalogAdapter ? catalogAdapter->SelectedTruckItem().Value() : nullptr; }

void VehicleDepotCatalogTab::UpdateTabInfo(VehicleDepot& depot) {
    _subscriptions.Clear();
    // Stored before the subscriptions, whose handlers read it and return early without it.
    _vehicleDepotRef = &depot;
    _subscriptions.Add(depot.Twin().ParkingSlotsUnlocked.Subscribe([this](const int32_t&) { UpdateParkingSlotsDisplay(); }));
    _subscriptions.Add(depot.AllTrucks().ObserveCountChanged().Subscribe([this](const int&) { UpdateParkingSlotsDisplay(); }));
    // The agent upgrade changes no slot. It is followed because UpdateParkingSlotsDisplay ends by
    // testing the purchase again, and that test compares the agents.
    if (IUpgrade* count = depot.Twin().MaintenanceAgentCountUpgrade())
        _subscriptions.Add(count->UpgradeTimes().ObserveCountChanged().Subscribe([this](const int&) { UpdateParkingSlotsDisplay(); }));
    SetText(addParkingSlotPriceText, Dollars(depot.Twin().AdditionalSlotPrice()));
    _trucksCatalog = depot.TrucksInCatalog();
    // Comes last: as the rows bind, the first one selects itself, and TruckSelected then needs
    // this depot already in place.
    if (catalogAdapter) catalogAdapter->SetContent(_trucksCatalog, depot);
}

// Leaves _lifetime alone, so the tab still reacts to a selection when the popup is opened again.
void VehicleDepotCatalogTab::OnPopupClose() {
    if (catalogAdapter) catalogAdapter->Clear();
    _subscriptions.Clear();
}

// Needs a non-null entry, which the subscription in Awake ensures. The prices depend on the entry
// alone; what may be bought is decided in the last call.
void VehicleDepotCatalogTab::TruckSelected(VehicleInfo* info) {
    SetText(selectedTruckDailyRepairCostText, Dollars(info->DailyRepairCost()) + "/" + Localization::Translate("BaseTranslation/Day"));
    SetText(selectedTruckPriceText, Dollars(info->BuyingPrice()));
    UpdateBuySelectedTruckDisplay();
}

void VehicleDepotCatalogTab::UpdateParkingSlotsDisplay() {
    VehicleDepot* depot = _vehicleDepotRef.Get();
    if (!depot) return;
    const int32_t unlocked = depot->ParkingSlotCount();
    const int32_t trucks = depot->TruckCount();
    SetText(parkingSlotsAmountText, std::to_string(trucks) + "/" + std::to_string(unlocked));
    // Decides between the offer to add a slot and the notice that the maximum is reached; exactly
    // one of them is shown.
    const bool canAdd = unlocked < depot->MaxParkingSlotCount();
    SetShown(addParkingSlotButton, canAdd);
    SetShown(addParkingSlotText, canAdd);
    SetShown(maxParkingSlotsReachedText, !canAdd);
    // Warns only when a slot can still be bought. With a maximum of 6, 4 vehicles in 4 slots give
    // the warning look, while 6 in 6 give the normal look and the maximum notice.
    const bool full = canAdd && trucks == unlocked;
    if (parkingSlotsTitleText) parkingSlotsTitleText->color = full ? _errorTextColor : _defaultTitleTextColor;
    if (parkingSlotsAmountText) parkingSlotsAmountText->color = full ? _errorTextColor : kWhite;
    if (parkingSlotsIcon) parkingSlotsIcon->sprite = full ? std::string(WarningIconPath) : _defaultParkingSlotsIconSprite;
    if (parkingSlotsBackgroundImage) parkingSlotsBackgroundImage->color = full ? _errorBackgroundColor : _defaultBackgroundColor;
    // Room and slots also decide whether the selected vehicle can be bought, so the panel is
    // refreshed with them.
    UpdateBuySelectedTruckDisplay();
}

// The tests run in a fixed order and write the panel's texts as they go, so the message left
// standing is the reason that applies: the service first, then missing room over it, then missing
// agents when the other two are met.
void VehicleDepotCatalogTab::UpdateBuySelectedTruckDisplay() {
    VehicleInfo* selected = Selected();
    VehicleDepot* depot = _vehicleDepotRef.Get();
    if (!selected || !depot) return;
    // More than a test: it writes the title and the name for either answer, which is why it runs
    // even when there is no room.
    const bool serviceOk = HasRequiredServiceEquipment(*selected);
    const bool room = depot->CanAddNewTruck();
    const bool canBuy = serviceOk && room;
    // Overwrites the texts just written, so a full depot is explained before a missing service.
    // The description depends on whether another slot can be unlocked or the depot is at its
    // maximum.
    if (!room) {
        SetText(selectedVehicleTitleText, Localization::Translate("Menus/PopupInfos/VehicleDepot/CatalogTab/NoParkingAvailableTitle"));
        SetText(selectedVehicleNameText, depot->ParkingSlotCount() < depot->MaxParkingSlotCount()
                                             ? Replace("Menus/PopupInfos/VehicleDepot/CatalogTab/NoParkingAvailableDescription", "#VEHICLE",
                                                       KindName(selected->GetVehicleType()))
                                             : Localization::Translate("Menus/PopupInfos/VehicleDepot/CatalogTab/DepotIsFull"));
    }
    // The order of the operands matters: the agent test replaces the texts when it fails, so it
    // must not run once another reason has been shown.
    const bool ok = canBuy && CanGetEnoughAgentsForNewVehicle(*selected);
    if (buyVehicleBackgroundImage) buyVehicleBackgroundImage->color = ok ? _defaultBackgroundColor : _errorBackgroundColor;
    if (selectedVehicleTitleText) selectedVehicleTitleText->color = ok ? _defaultTitleTextColor : _errorTextColor;
    SetShown(buyTruckButton, ok);
}

bool VehicleDepotCatalogTab::HasRequiredServiceEquipment(const VehicleInfo& info) {
    const VehicleType type = info.GetVehicleType();
    // Names the building to ask for, for the kinds that depend on one. It stays null for the
    // others.
    const char* key = type == VehicleType::FuelTruck       ? "Config/Buildables/FuelStationTier1"
                      : type == VehicleType::CateringTruck ? "Config/Buildables/CateringTier1"
                      : type == VehicleType::InspectionCar ? "Config/Buildables/InspectionTier1"
                                                           : nullptr;
    const std::optional<bool> related = VehicleDepotTexts::RelatedServiceAvailable(type);
    // None or a kind outside the five: nothing to buy, the texts untouched.
    if (!related) return false;
    const std::string name = VehicleDepotTexts::VehicleName(type);
    // Kinds without an answer have already returned, so a null key here means a push-back or stair
    // truck, which can be bought without a service building.
    if (!key) {
        SetText(selectedVehicleTitleText, Localization::Translate("Menus/PopupInfos/VehicleDepot/CatalogTab/BuyVehicleTitle"));
        SetText(selectedVehicleNameText, name);
        return true;
    }
    // False means the kind is known but its building is not placed yet; the texts then ask for
    // that building instead of naming the vehicle.
    const bool unlocked = *related;
    SetText(selectedVehicleTitleText, unlocked ? Localization::Translate("Menus/PopupInfos/VehicleDepot/CatalogTab/BuyVehicleTitle")
                                               : Replace("Menus/PopupInfos/VehicleDepot/CatalogTab/NeedServiceTitle", "#BUILDABLE", Localization::Translate(key)));
    SetText(selectedVehicleNameText, unlocked ? name : Replace("Menus/PopupInfos/VehicleDepot/CatalogTab/NeedServiceDescription", "#VEHICLE", name));
    return unlocked;
}

bool VehicleDepotCatalogTab::CanGetEnoughAgentsForNewVehicle(const VehicleInfo& info) {
    VehicleDepot* depot = _vehicleDepotRef.Get();
    if (!depot) return false;
    // The limit must cover the agents needed now plus those of the new vehicle. With a limit of 10
    // and 8 needed, a vehicle requiring 2 passes (10 against 10), while one requiring 3 fails and
    // the texts ask for the agent upgrade.
    if (depot->MaxAgentCount() >= NeededAgents(*depot) + info.RequiredAgentsCount()) return true;
    SetText(selectedVehicleTitleText, Localization::Translate("Menus/PopupInfos/VehicleDepot/CatalogTab/BuyAgentsUpgradeTitle"));
    SetText(selectedVehicleNameText, Localization::Translate("Menus/PopupInfos/VehicleDepot/CatalogTab/BuyAgentsUpgradeDescription"));
    return false;
}

// Returns whether a vehicle purchase went ahead. Only the selection and the room are tested again
// here; for the service and the agents it relies on UpdateBuySelectedTruckDisplay hiding the
// button.
bool VehicleDepotCatalogTab::TryToBuyNewTruck() {
    VehicleInfo* selected = Selected();
    VehicleDepot* depot = _vehicleDepotRef.Get();
    if (!selected || !depot || !depot->CanAddNewTruck()) return false;
    if (FinancialOperationUtils::TryExecute(FinancialOperation(FinancialOperationId::VehiclePurchase, CurrencyManager::GetInfo(CurrencyType::Dollar),
                                                               selected->BuyingPrice(), selected->GetFinancialOperationCategory(), true))) {
        // Reached only once the payment has been carried out, so a refused payment never adds a
        // vehicle on this path.
        AddTruck();
        return true;
    }
    // A tutorial step that buys a vehicle must not stall on the player's balance.
    if (FunnelManager* funnels = FunnelManager::Instance(); funnels && funnels->AFunnelIsInProgress().Value()) {
        AddTruck();
        return true;
    }
    // The payment was refused and no tutorial is in progress: nothing has been added.
    return false;
}

void VehicleDepotCatalogTab::AddTruck() {
    VehicleInfo* selected = Selected();
    VehicleDepot* depot = _vehicleDepotRef.Get();
    if (!selected || !depot) return;
    // Nothing is reported unless the depot took the vehicle.
    if (!depot->AddNewTruck(selected->GetVehicleType())) return;
    // Sent after the addition, so the amount includes the new vehicle: a fourth one is reported as
    // 4. The price is sent as a positive number whatever its sign in the configuration.
    Analytics::LogEvent(VehiclePurchasedEvent, true, false,
                        {{VehicleAmountParam, depot->TruckCount()},
                         {VehicleTypeBoughtParam, KindName(selected->GetVehicleType())},
                         {SCSpentParam, std::fabs(static_cast<float>(selected->BuyingPrice()))}});
    depot->SendParkingStatusAnalytics();
}

bool VehicleDepotCatalogTab::TryBuyParkingSlot() {
    VehicleDepot* depot = _vehicleDepotRef.Get();
    // At the maximum the request ends before any payment is attempted.
    if (!depot || depot->ParkingSlotCount() >= depot->MaxParkingSlotCount()) return false;
    if (!FinancialOperationUtils::TryExecute(FinancialOperation(FinancialOperationId::VehicleDepotSlotPurchase,
                                                                CurrencyManager::GetInfo(CurrencyType::Dollar), depot->Twin().AdditionalSlotPrice(),
                                                                FinancialOperationCategory::Default, true)))
        return false;
    // Unlike a vehicle, a slot has no tutorial exception: without a successful payment it is not
    // unlocked.
    BuyParkingSlot();
    return true;
}

void VehicleDepotCatalogTab::BuyParkingSlot() {
    VehicleDepot* depot = _vehicleDepotRef.Get();
    if (!depot) return;
    // Unlocked before the event is sent, because the event reads the slot count and should include
    // the new slot.
    depot->UnlockParkingSlot();
    SendParkingSlotPurchaseAnalytics();
}

void VehicleDepotCatalogTab::SendParkingSlotPurchaseAnalytics() {
    VehicleDepot* depot = _vehicleDepotRef.Get();
    if (!depot) return;
    Analytics::LogEvent(ParkingSlotPurchasedEvent, true, false,
                        {{ParkingAmountParam, depot->ParkingSlotCount()},
                         {SCSpentParam, std::fabs(static_cast<float>(depot->Twin().AdditionalSlotPrice()))}});
    depot->SendParkingStatusAnalytics();
}

// ---- Parking list ----

void VehicleDepotParkingAdapter::SetContent(VehicleDepot& depot) {
    // Set before the notification, since the rows look their vehicle up in this depot while
    // binding.
    _depot = &depot;
    // The list holds ids instead of vehicle pointers, so a row outliving its vehicle finds nothing
    // rather than reading a destroyed object.
    _trucks.clear();
    for (DepotVehicle* truck : depot.AllTrucks())
        if (truck) _trucks.push_back(truck->Id());
    NotifyDataSetChanged();
}

// Gives -1 for an id that is not listed; RemoveTruck relies on this to do nothing.
int VehicleDepotParkingAdapter::GetTruckPosition(const std::string& vehicleId) const {
    const auto it = std::find(_trucks.begin(), _trucks.end(), vehicleId);
    return it == _trucks.end() ? -1 : static_cast<int>(it - _trucks.begin());
}

void VehicleDepotParkingAdapter::RemoveTruck(const std::string& vehicleId) {
    const int position = GetTruckPosition(vehicleId);
    if (position < 0) return;
    _trucks.erase(_trucks.begin() + position);
    // Announces a single removed row, after the id is erased, so the list already has its new
    // length when the view asks for it.
    NotifyItemRemoved(position);
}

void VehicleDepotParkingAdapter::Clear() {
    _trucks.clear();
    NotifyDataSetChanged();
}

void VehicleDepotParkingAdapter::OnBindViewHolder(QuenbyRV::ViewHolder& holder, int position) {
    if (position < 0 || position >= Count()) return;
    // Wrapped as a std::string, the exact type VehicleItem::BindData casts back to.
    holder.Bind(std::any(_trucks[static_cast<size_t>(position)]));
}

void VehicleItem::Awake() {
    _adapter = GetComponentInParent<VehicleDepotParkingAdapter>(true);
    // Keeps each button together with its listener's handle, both of which are needed to remove
    // the listener again.
    auto listen = [this](engine::ui::Button* button, std::function<void()> action) {
        if (button) _listeners.emplace_back(button, button->onClick.AddListener(std::move(action)));
    };
    listen(_sellButton, [this] { OnSellTryOpen(); });
    listen(_cancelSellButton, [this] { OnCancelSell(); });
    listen(_assignedButton, [this] { Unassign(); });
    // Confirmation goes through SetCallback, which takes a function that returns whether the sale
    // went through.
    if (_confirmSellButton) _confirmSellButton->SetCallback([this] { return OnConfirmSell(); });
}

// Looked up at each call and not cached: the vehicle may be gone by the time a button is pressed.
// Null when the row has no adapter, no id or no matching vehicle.
DepotVehicle* VehicleItem::Truck() const { return FindTruck(_adapter ? _adapter->Depot() : nullptr, _vehicleId); }

void VehicleItem::BindData(const std::any& data) {
    if (!_adapter) _adapter = GetComponentInParent<VehicleDepotParkingAdapter>(true);
    const auto* id = std::any_cast<std::string>(&data);
    _vehicleId = id ? *id : std::string();
    // Comes before the lookup, so a recycled row whose new vehicle is missing does not go on
    // following the old one's status.
    _truckStatusDisposable.Clear();
    DepotVehicle* truck = Truck();
    if (!truck || !truck->Engine) return;
    const VehicleInfo* info = truck->Engine->GetVehicleInfo();
    if (_truckIcon && info) _truckIcon->sprite = info->ThumbnailSprite();
    // Without a vehicle description the selling price shows as 0.
    SetText(_sellText, Dollars(info ? info->SellingPrice() : 0));
    SetText(_truckTitle, VehicleDepotTexts::VehicleName(truck->Type) + " #" + std::to_string(truck->Index()));
    SetText(_agentsAmount, std::to_string(truck->Engine->AssignedAgentsCount().Value()) + "/" + std::to_string(truck->Engine->RequiredAgentsCount()) +
                               TintedTag(17));
    UpdateAssignmentStatus();
    UpdateActionStatus();
    _truckStatusDisposable.Set(truck->Engine->Status().Subscribe([this](const VehicleStatus&) { UpdateActionStatus(); }));
    // A recycled row may still show the sale confirmation opened for another vehicle; this returns
    // it to its normal look.
    OnCancelSell();
}

void VehicleItem::UpdateAssignmentStatus() {
    DepotVehicle* truck = Truck();
    if (!truck || !truck->Engine) return;
    // Tells whether the vehicle has the agents it needs, which picks the wording wherever no
    // building is shown.
    const bool crewed = truck->Engine->HasRequiredAgents();
    // These two kinds serve all aircraft ramps and never a single building, so the building button
    // is hidden. One label is emptied and the other filled: the assigned one when crewed, else the
    // unassigned one asking for agents.
    if (truck->Type == VehicleType::PushBackTruck || truck->Type == VehicleType::StairTruck) {
        SetActive(_assignedParent, false);
        SetText(crewed ? _unassignedText : _assignedText, "");
        SetText(crewed ? _assignedText : _unassignedText, Localization::Translate(crewed ? "Menus/PopupInfos/VehicleDepot/Parking/Status/AllAircraftRamps"
                                                                                        : "Menus/PopupInfos/VehicleDepot/Parking/Status/AgentRequired"));
        return;
    }
    Buildable* building = truck->IsServiceVehicle() ? AssignedBuilding(*truck) : nullptr;
    // An assigned vehicle that is not operational is shown without its building; the text then
    // says agents are required, or unassigned if it has them.
    if (!building || !truck->Engine->IsOperational().Value()) {
        SetActive(_assignedParent, false);
        SetText(_assignedText, "");
        SetText(_unassignedText, Localization::Translate(crewed ? "Menus/PopupInfos/VehicleDepot/Parking/Status/Unassigned"
                                                                : "Menus/PopupInfos/VehicleDepot/Parking/Status/AgentRequired"));
        return;
    }
    // The button carrying the building's name takes the place of both labels, so they are emptied.
    SetText(_assignedText, "");
    SetText(_unassignedText, "");
    SetText(_assignedButtonText, BuildingTitle(*building));
    SetActive(_assignedParent, true);
}

void VehicleItem::Unassign() {
    DepotVehicle* truck = Truck();
    if (!truck || !truck->IsServiceVehicle()) return;
    VehicleDepot::UnassignServiceEquipment(*truck);
    // Redrawn by hand, because the row follows only the vehicle's action status and would not
    // notice the new assignment.
    UpdateAssignmentStatus();
}

void VehicleItem::UpdateActionStatus() {
    DepotVehicle* truck = Truck();
    std::string report;
    if (std::optional<std::string> text = VehicleDepotTexts::ActionStatus(truck, report)) {
        SetText(_stateText, *text);
        return;
    }
    // An unknown status is only logged, while a missing object is logged with details and also
    // reported as an issue.
    if (report.starts_with(VehicleDepotTexts::kUnknownStatus)) {
        engine::Debug::LogError(report);
        return;
    }
    // A missing vehicle, building or ramp: the row keeps its text and the fault is reported.
    std::string message = std::string(VehicleDepotTexts::kNullref) + (truck ? truck->Id() : std::string("null")) +
                          ", stateText: " + (_stateText ? _stateText->text() : std::string("null"));
    // Each part is tested before it is read, as this path runs precisely when something is
    // missing.
    if (truck) {
        message += ", IEngineVehicle: " + std::string(truck->Engine ? "present" : "null");
        if (truck->Engine) message += ", Status: " + std::to_string(static_cast<int32_t>(truck->Engine->Status().Value()));
        if (truck->IsServiceVehicle()) {
            Buildable* building = AssignedBuilding(*truck);
            message += ", assigned service equipment: " + (building ? building->UID() : std::string("null"));
        }
    }
    message += " (" + report + ")";
    engine::Debug::LogError(message);
    DebugUtils::ReportIssue(UpdateVehicleStatusCustomException(DebugUtils::CreateDebugMessage(message)));
}

// A vehicle at work cannot be sold, so the confirmation opens only for the status Available;
// otherwise a message explains the refusal.
void VehicleItem::OnSellTryOpen() {
    DepotVehicle* truck = Truck();
    if (truck && truck->Engine && truck->Engine->Status().Value() == VehicleStatus::Available)
        OnSellOpen();
    else
        UIManager::OpenGenericFeedbackPopup(Localization::Translate(CannotSellKey));
}

// The confirmation takes the place of the agents and the status text. OnCancelSell is its exact
// reverse, so a widget added to one must be added to the other.
void VehicleItem::OnSellOpen() {
    SetActive(_sellParent, true);
    SetActive(_sellButtonParent, false);
    SetShown(_agentsAmount, false);
    SetShown(_stateText, false);
}

void VehicleItem::OnCancelSell() {
    SetActive(_sellParent, false);
    SetActive(_sellButtonParent, true);
    SetShown(_agentsAmount, true);
    SetShown(_stateText, true);
}

bool VehicleItem::OnConfirmSell() {
    DepotVehicle* truck = Truck();
    IVehicle* vehicle = truck ? truck->LiveView() : nullptr;
    // Checked again here: the vehicle may have left to serve, or gone, since the confirmation opened.
    if (!vehicle || !truck->Engine || truck->Engine->Status().Value() != VehicleStatus::Available) {
        UIManager::OpenGenericFeedbackPopup(Localization::Translate(CannotSellKey));
        OnCancelSell();
        return false;
    }
    // Nothing has been changed yet at this point, so a refusal leaves the row and its confirmation
    // as they were.
    if (!vehicle->CanBeSold()) return false;
    // From here the sale goes ahead. The status is released first, so changes during the sale no
    // longer reach a row that is leaving the list.
    _truckStatusDisposable.Clear();
    // A copy, because RemoveTruck takes a reference and its notification can lead to this row
    // being bound to another id.
    const std::string id = _vehicleId;
    if (_adapter) _adapter->RemoveTruck(id);
    // The pointer still holds after RemoveTruck, which takes the id out of the displayed list and
    // leaves the depot's vehicle alone.
    vehicle->Sell();
    _vehicleId.clear();
    return true;
}

void VehicleDepotParkingTab::UpdateTabInfo(VehicleDepot& depot) {
    // Serves as a reset: the former depot's subscriptions and rows go before the new ones are
    // made.
    OnPopupClose();
    if (_adapter) SetActive(_adapter->gameObject(), true);
    SetActive(_noTrucksMessage, false);
    _vehicleDepot = &depot;
    _subscriptions.Add(depot.AllTrucks().ObserveCountChanged().Subscribe([this](const int&) { UpdateTruckList(); }));
    // Vehicles already present are followed here, since ObserveAdd reports later additions only.
    for (DepotVehicle* truck : depot.AllTrucks()) FollowOperational(truck);
    _subscriptions.Add(depot.AllTrucks().ObserveAdd().Subscribe([this](const rx::CollectionAddEvent<DepotVehicle*>& added) { FollowOperational(added.Value); }));
    _subscriptions.Add(depot.AllTrucks().ObserveRemove().Subscribe([this](const rx::CollectionRemoveEvent<DepotVehicle*>& removed) {
        // Finds the vehicle's own subscription by its pointer, which is compared but not read. A
        // vehicle without an engine was not followed and has no entry.
        auto it = std::find_if(_truckOperationalDisposables.begin(), _truckOperationalDisposables.end(),
                               [&removed](const auto& entry) { return entry.first == removed.Value; });
        if (it == _truckOperationalDisposables.end()) return;
        it->second.Dispose();
        _truckOperationalDisposables.erase(it);
        // The removed vehicle may have been the only one that was not operational, so the warning
        // is worked out again.
        OnOperationalChanged();
    }));
    // Assigning agents alters the crews shown in the rows. A row does not follow its agent count,
    // so the whole list is bound again.
    _subscriptions.Add(depot.Twin().MaintenanceAgentsAssigned.Subscribe([this](const int32_t&) { UpdateTruckList(); }));
    UpdateTruckList();
}

// Stored with the vehicle's pointer so that the removal handler can find and end just this
// subscription.
void VehicleDepotParkingTab::FollowOperational(DepotVehicle* truck) {
    if (!truck || !truck->Engine) return;
    _truckOperationalDisposables.emplace_back(truck, truck->Engine->IsOperational().Subscribe([this](const bool&) { OnOperationalChanged(); }));
}

void VehicleDepotParkingTab::UpdateTruckList() {
    if (VehicleDepot* depot = _vehicleDepot.Get(); depot && _adapter) _adapter->SetContent(*depot);
}

// Scans all vehicles at each change instead of keeping a tally: one that is not operational is
// enough to warn, and none, or no depot, hides the warning.
void VehicleDepotParkingTab::OnOperationalChanged() {
    VehicleDepot* depot = _vehicleDepot.Get();
    bool warn = false;
    if (depot)
        for (DepotVehicle* truck : depot->AllTrucks())
            if (truck && truck->Engine && !truck->Engine->IsOperational().Value()) warn = true;
    SetActive(_warning, warn);
}

// Ends the subscriptions only. Unlike OnPopupClose it leaves the adapter alone, which may already
// be destroyed by then.
VehicleDepotParkingTab::~VehicleDepotParkingTab() {
    _subscriptions.Dispose();
    for (auto& [truck, subscription] : _truckOperationalDisposables) subscription.Dispose();
}

void VehicleDepotParkingTab::OnPopupClose() {
    _subscriptions.Clear();
    for (auto& [truck, subscription] : _truckOperationalDisposables) subscription.Dispose();
    _truckOperationalDisposables.clear();
    // An empty list is not cleared again, which spares the view a needless full refresh on
    // repeated closing.
    if (_adapter && _adapter->Count() > 0) _adapter->Clear();
}

}  // namespace airport
