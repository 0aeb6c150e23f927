#pragma once
// The vehicle depot's content of the information popup: the General page (costs, slots, vehicles,
// the maintenance-agent level and counter), the catalogue on the Details page (vehicle kinds and
// parking slots bought for dollars) and the parking list on the Parking page (each vehicle with
// its crew, assignment and action; release and sale). The Upgrades page has the two agent
// upgrades. The tabs' subscriptions live from their UpdateTabInfo to their OnPopupClose.
//
// The lists hold vehicle ids, not vehicles: a row finds its vehicle in the depot each time it
// acts, so a vehicle sold or gone meanwhile is never touched.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "game/data/core/VehicleType.h"
#include "game/screens/buildables/EquipmentPopupInfoContainer.h"
#include "game/screens/kit/recycler/Adapter.h"
#include "game/screens/kit/recycler/ViewHolder.h"
#include "rx/CompositeDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/SerialDisposable.h"

namespace airport {
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class AssignCounter;
class BooleanButton;
class EquipmentCostDisplay;
class VehicleDepot;
class VehicleInfo;
struct DepotVehicle;

extern template class DetailPopupInfo<VehicleDepot>;

struct VehicleDepotTexts {
    // "BaseTranslation/..." of the kind; another kind logs kNoTruckName and gives "".
    static constexpr const char* kNoTruckName = "No truck name for this type!";
    static std::string VehicleNameKey(VehicleType type);
    static std::string VehicleName(VehicleType type);
    // Whether the kind's service building is placed (pushback and stair trucks: always); a kind
    // outside the five: none (a locked cell).
    static std::optional<bool> RelatedServiceAvailable(VehicleType type);
    // The airport-wide level of the kind (its purchases); none for a kind without a level.
    static std::optional<int32_t> TruckLevel(VehicleType type);
    // What the row's action label says of the vehicle, or none (then `report` tells why: an
    // unknown status, or a vehicle, building or ramp that is missing).
    static std::optional<std::string> ActionStatus(const DepotVehicle* truck, std::string& report);
    static constexpr const char* kUnknownStatus = "Could not find truck status for ";
    static constexpr const char* kNullref = "Nullref on UpdateActionStatus, truck: ";
};

// ---- General page ----
class VehicleDepotGeneralTab : public engine::MonoBehaviour {
public:
    static constexpr const char* MaintenanceAgentsLevelKey = "Menus/PopupInfos/VehicleDepot/General/MaintenanceAgentsLevel";
    EquipmentCostDisplay* dailyCostDisplay = nullptr;
    EquipmentCostDisplay* repairDailyCostDisplay = nullptr;
    engine::ui::Text* parkingSlotLimitText = nullptr;
    engine::ui::Text* vehiclesInServiceText = nullptr;
    engine::ui::Text* maintenanceAgentLevelText = nullptr;
    AssignCounter* maintenanceAgentAssignCount = nullptr;

    void UpdateTabInfo(VehicleDepot& depot);
    void UpdateAgentAssign();
    void OnMaintenanceAgentsAssignedChange(int32_t count);
    void OnPopupClose() { _subscriptions.Clear(); }
    ~VehicleDepotGeneralTab() override { _subscriptions.Dispose(); }
    std::string TypeName() const override { return "VehicleDepotGeneralTab"; }

protected:
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    void UpdateLevelText();
    void RefreshCosts();
    rx::CompositeDisposable _subscriptions;
    engine::Ref<VehicleDepot> _vehicleDepot;
};

// ---- Details page: the catalogue ----
class VehicleDepotCatalogTab;

class VehicleDepotCatalogAdapter : public QuenbyRV::Adapter {
public:
    engine::Prefab catalogTruckItemTemplate;
    void SetContent(const std::vector<VehicleInfo*>& entries, VehicleDepot& depot);
    void Clear();
    int Count() const override { return static_cast<int>(_catalogTrucksList.size()); }
    const engine::Prefab& GetPrefabForType(uint32_t) override { return catalogTruckItemTemplate; }
    uint32_t GetItemViewType(int) override { return 0; }
    void OnBindViewHolder(QuenbyRV::ViewHolder& holder, int position) override;
    VehicleDepot* AssociatedVehicleDepot() const { return _depot.Get(); }
    rx::ReactiveProperty<VehicleInfo*>& SelectedTruckItem() { return _selected; }
    const std::vector<VehicleInfo*>& Entries() const { return _catalogTrucksList; }
    std::string TypeName() const override { return "VehicleDepotCatalogAdapter"; }

private:
    std::vector<VehicleInfo*> _catalogTrucksList;
    engine::Ref<VehicleDepot> _depot;
    rx::ReactiveProperty<VehicleInfo*> _selected{nullptr};
};

class CatalogTruckItem : public QuenbyRV::ViewHolder {
public:
    engine::ui::Image* contourImage = nullptr;
    engine::ui::Image* truckImage = nullptr;
    engine::GameObject* lockImage = nullptr;
    engine::ui::Button* itemButton = nullptr;
    engine::ui::Text* truckNameText = nullptr;
    engine::ui::Text* truckLevelText = nullptr;
    engine::ui::Text* truckOwnedAmountText = nullptr;
    engine::ui::Text* agentsRequiredAmountText = nullptr;
    engine::Color _defaultContourColor{1, 1, 1, 0.2f};
    engine::Color _selectedContourColor{0.99607843f, 0.8784314f, 0.011764706f, 1};

    uint32_t ViewType() const override { return 0; }
    void SetVisual(VehicleInfo* selected);
    void UpdateAmountOwned();
    void Click();
    VehicleInfo* Entry() const { return _associatedData; }
    ~CatalogTruckItem() override { _subscribeDisposable.Dispose(); }
    std::string TypeName() const override { return "CatalogTruckItem"; }

protected:
    void Awake() override;
    void BindData(const std::any& data) override;
    void OnDestroy() override;

private:
    VehicleDepotCatalogAdapter* _adapter = nullptr;
    VehicleInfo* _associatedData = nullptr;
    rx::CompositeDisposable _subscribeDisposable;
    int _listener = 0;
};

class VehicleDepotCatalogTab : public engine::MonoBehaviour {
public:
    static constexpr const char* WarningIconPath = "Common/SP_icon_Warning";
    static constexpr const char* ParkingSlotPurchasedEvent = "parking_slot_purchased";
    static constexpr const char* VehiclePurchasedEvent = "vehicle_purchased";
    static constexpr const char* ParkingAmountParam = "parking_amount";
    static constexpr const char* VehicleAmountParam = "vehicle_amount";
    static constexpr const char* VehicleTypeBoughtParam = "vehicle_type_bought";
    static constexpr const char* SCSpentParam = "sc_spent";

    VehicleDepotCatalogAdapter* catalogAdapter = nullptr;
    engine::ui::Text* parkingSlotsTitleText = nullptr;
    engine::ui::Text* parkingSlotsAmountText = nullptr;
    engine::ui::Text* addParkingSlotText = nullptr;
    engine::ui::Text* addParkingSlotPriceText = nullptr;
    engine::ui::Text* maxParkingSlotsReachedText = nullptr;
    engine::ui::Image* parkingSlotsIcon = nullptr;
    engine::ui::Image* parkingSlotsBackgroundImage = nullptr;
    BooleanButton* addParkingSlotButton = nullptr;
    engine::ui::Text* selectedVehicleTitleText = nullptr;
    engine::ui::Text* selectedVehicleNameText = nullptr;
    engine::ui::Text* selectedTruckDailyRepairCostText = nullptr;
    engine::ui::Text* selectedTruckPriceText = nullptr;
    engine::ui::Image* buyVehicleBackgroundImage = nullptr;
    BooleanButton* buyTruckButton = nullptr;
    engine::Color _errorBackgroundColor{0.43137255f, 0, 0, 0.2f};
    engine::Color _errorTextColor{1, 0.3764706f, 0.3764706f, 1};

    void UpdateTabInfo(VehicleDepot& depot);
    void OnPopupClose();
    bool TryToBuyNewTruck();
    bool TryBuyParkingSlot();
    // One slot more and its events, without payment.
    void BuyParkingSlot();
    void UpdateParkingSlotsDisplay();
    void UpdateBuySelectedTruckDisplay();
    VehicleInfo* Selected() const;
    ~VehicleDepotCatalogTab() override;
    std::string TypeName() const override { return "VehicleDepotCatalogTab"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void TruckSelected(VehicleInfo* info);
    bool HasRequiredServiceEquipment(const VehicleInfo& info);
    bool CanGetEnoughAgentsForNewVehicle(const VehicleInfo& info);
    void AddTruck();
    void SendParkingSlotPurchaseAnalytics();

    std::vector<VehicleInfo*> _trucksCatalog;
    engine::Color _defaultBackgroundColor{1, 1, 1, 1};
    std::string _defaultParkingSlotsIconSprite;
    engine::Color _defaultTitleTextColor{1, 1, 1, 1};
    rx::CompositeDisposable _subscriptions;
    rx::CompositeDisposable _lifetime;
    engine::Ref<VehicleDepot> _vehicleDepotRef;
};

// ---- Parking page ----
class VehicleDepotParkingAdapter : public QuenbyRV::Adapter {
public:
    engine::Prefab vehicleItemTemplate;
    void SetContent(VehicleDepot& depot);
    int GetTruckPosition(const std::string& vehicleId) const;
    void RemoveTruck(const std::string& vehicleId);
    void Clear();
    int Count() const override { return static_cast<int>(_trucks.size()); }
    const engine::Prefab& GetPrefabForType(uint32_t) override { return vehicleItemTemplate; }
    uint32_t GetItemViewType(int) override { return 0; }
    void OnBindViewHolder(QuenbyRV::ViewHolder& holder, int position) override;
    VehicleDepot* Depot() const { return _depot.Get(); }
    const std::vector<std::string>& Trucks() const { return _trucks; }
    std::string TypeName() const override { return "VehicleDepotParkingAdapter"; }

private:
    std::vector<std::string> _trucks;  // vehicle ids in the depot's order
    engine::Ref<VehicleDepot> _depot;
};

class VehicleItem : public QuenbyRV::ViewHolder {
public:
    static constexpr const char* CannotSellKey = "Menus/PopupInfos/VehicleDepot/Parking/CannotSell";
    engine::ui::Image* _truckIcon = nullptr;
    engine::ui::Text* _truckTitle = nullptr;
    engine::ui::Text* _unassignedText = nullptr;
    engine::ui::Text* _assignedText = nullptr;
    engine::GameObject* _assignedParent = nullptr;
    engine::ui::Button* _assignedButton = nullptr;
    engine::ui::Text* _assignedButtonText = nullptr;
    engine::ui::Text* _agentsAmount = nullptr;
    engine::ui::Text* _stateText = nullptr;
    engine::ui::Button* _sellButton = nullptr;
    BooleanButton* _confirmSellButton = nullptr;
    engine::ui::Button* _cancelSellButton = nullptr;
    engine::GameObject* _sellParent = nullptr;
    engine::GameObject* _sellButtonParent = nullptr;
    engine::ui::Text* _sellText = nullptr;

    uint32_t ViewType() const override { return 0; }
    void OnSellTryOpen();
    void OnSellOpen();
    void OnCancelSell();
    bool OnConfirmSell();
    void Unassign();
    void UpdateAssignmentStatus();
    void UpdateActionStatus();
    const std::string& VehicleId() const { return _vehicleId; }
    // The vehicle shown, while the depot still holds it.
    DepotVehicle* Truck() const;
    ~VehicleItem() override { _truckStatusDisposable.Dispose(); }
    std::string TypeName() const override { return "VehicleItem"; }

protected:
    void Awake() override;
    void BindData(const std::any& data) override;
    void OnDestroy() override { _truckStatusDisposable.Dispose(); }

private:
    VehicleDepotParkingAdapter* _adapter = nullptr;
    std::string _vehicleId;
    rx::SerialDisposable _truckStatusDisposable;
    std::vector<std::pair<engine::ui::Button*, int>> _listeners;
};

class VehicleDepotParkingTab : public engine::MonoBehaviour {
public:
    VehicleDepotParkingAdapter* _adapter = nullptr;
    engine::GameObject* _noTrucksMessage = nullptr;
    engine::GameObject* _warning = nullptr;

    void UpdateTabInfo(VehicleDepot& depot);
    void OnPopupClose();
    void UpdateTruckList();
    void OnOperationalChanged();
    ~VehicleDepotParkingTab() override;
    std::string TypeName() const override { return "VehicleDepotParkingTab"; }

protected:
    void OnDestroy() override { OnPopupClose(); }

private:
    void FollowOperational(DepotVehicle* truck);
    engine::Ref<VehicleDepot> _vehicleDepot;
    rx::CompositeDisposable _subscriptions;
    std::vector<std::pair<DepotVehicle*, rx::Disposable>> _truckOperationalDisposables;
};

// ---- The content ----
class VehicleDepotPopupInfo : public DetailPopupInfo<VehicleDepot> {
public:
    VehicleDepotGeneralTab* vehicleDepotGeneralTab = nullptr;
    VehicleDepotCatalogTab* vehicleDepotCatalogTab = nullptr;
    VehicleDepotParkingTab* _vehicleDepotParkingTab = nullptr;

    rx::Observable<bool> IsParkingButtonInteractable() const override;
    void UpdatePopupTabs();
    void Dispose() override;
    bool HasTrucks() const { return _hasTrucks.Value(); }
    // Every subscription into a depot ends with the content (a depot outliving it tells no one).
    ~VehicleDepotPopupInfo() override;
    std::string TypeName() const override { return "VehicleDepotPopupInfo"; }

protected:
    void Initialize(VehicleDepot& depot) override;
    void OnDeselect(airport::Buildable& buildable) override;

private:
    void CloseTabs();
    rx::ReactiveProperty<bool> _hasTrucks{false};
    rx::SerialDisposable _allTrucksDisposable;
};

// The code-built layout of the content (stand-in shapes until the designers' exist).
class VehicleDepotPopupUi {
public:
    using UpgradeRowMaker = DetailPopupInfoBase::UpgradeTemplate;
    static VehicleDepotPopupInfo* Create(engine::Transform* area, PopupInfoDismantle* sell, const UpgradeRowMaker& upgradeRow);
};

}  // namespace airport
