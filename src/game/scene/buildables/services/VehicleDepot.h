#pragma once
// A vehicle depot, which owns the airport's ground vehicles: it buys them one by one from its
// catalogue (the vehicle kinds its template lists), parks them by count on its authored spots
// (the default spot once those run out), shares its maintenance agents among them, restores them
// from their saved rows (each service vehicle finding its saved building among the placed ones,
// which the registry restores before the depots), and sells them with itself. Fuel trucks,
// catering trucks and inspection cars are then assigned from the depots to service buildings;
// pushback and stair trucks join the engine's global lists.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/core/Equipment.h"
#include "engine/Object.h"
#include "game/data/core/VehicleType.h"
#include "rx/CompositeDisposable.h"
#include "rx/ReactiveCollection.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/scene/views/vehicles/IVehicle.h"
#include "game/simulation/equipment/EngineVehicleDepot.h"
#include "game/simulation/vehicles/IEngineVehicle.h"

namespace airport {

namespace engine {
class GameObject;
class Transform;
}
class IServiceEquipment;
class VehicleDepot;
class VehicleInfo;
class VehicleRow;

// Instantiated once, in VehicleDepot.cpp.
extern template class BuildableWithEngineEquivalent<EngineVehicleDepot>;
extern template class Equipment<EngineVehicleDepot>;

// One vehicle of a depot: its twin (owned here) and its scene object. Its id, number, depot,
// parking spot and, for a service vehicle, the building it is assigned to live on the scene
// object (IVehicle, IServiceVehicle); the calls below read them there (empty once it is gone).
struct DepotVehicle {
    VehicleType Type = VehicleType::None;
    VehicleInfo* Info = nullptr;  // the catalogue's entry it was bought from
    int64_t CreationTime = 0;
    std::unique_ptr<IEngineVehicle> Engine;
    engine::Ref<engine::GameObject> Object;
    IVehicle* View = nullptr;  // the vehicle scene object on Object

    // The scene object while it lives.
    IVehicle* LiveView() const { return Object ? View : nullptr; }
    const std::string& Id() const;
    int32_t Index() const;  // its number among the depot's vehicles of its kind, from 1
    VehicleDepot* Depot() const;
    engine::Transform* ParkingSpot() const;
    // None when unassigned, for a vehicle that serves no building, or once the building is gone.
    IServiceEquipment* AssignedServiceEquipment() const;
    // A copy of the scene object's assignment, read only when the depot goes down after that
    // object (scene teardown): the building must still let go of the twin freed here.
    engine::Ref<Buildable> BuildingToRelease;
    bool IsServiceVehicle() const {
        return Type == VehicleType::FuelTruck || Type == VehicleType::CateringTruck || Type == VehicleType::InspectionCar;
    }
    VehicleRow Save() const;
};

class VehicleDepot : public Equipment<EngineVehicleDepot>, public IVehicleOwner {
public:
    static constexpr const char* VehicleSoldEvent = "vehicle_sold";
    static constexpr const char* VehicleTypeSoldParam = "vehicle_type_sold";
    static constexpr const char* ParkingStatusEvent = "parking_status";
    static constexpr const char* PushbackBoughtEvent = "pushback_bought";
    static constexpr const char* AgentMaintenanceAmountParam = "agent_maintenance_amount";
    static constexpr const char* VehicleAmountParam = "vehicle_amount";
    static constexpr const char* SlotParkingAmountParam = "slot_parking_amount";
    static constexpr const char* DailyCostParam = "daily_cost";
    static constexpr const char* PushbackAmountParam = "pushback_amount";
    static constexpr const char* RampAmountParam = "ramp_amount";
    static constexpr const char* PushbackAssignedAmountParam = "pushback_assigned_amount";
    static constexpr const char* TrucksCloseWarningKey = "Menus/PopupInfos/VehicleDepot/TrucksCloseWarning";
    static constexpr const char* StashWarningKey = "Menus/PopupInfos/VehicleDepot/StashWarning";

    AIRPORT_EQUIPMENT_SAVE_HOOKS(VehicleDepotRow, DatabaseUserSave::VehicleDepotTable, VehicleDepotRow(*this, Twin().ParkingSlotsUnlocked.Value(), Twin().MaintenanceAgentsAssigned.Value()))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings and authored points from its template where it stands.
    void InitializeFromSave(BuilderStatus status) override;
    // A new depot has the configured initial parking slots.
    void Initialize() override;
    // The saved slots and agents (the agents without a write), then the depot's saved vehicles in
    // the order read.
    void RestoreInfoFromSave(const BuildableRow& row) override;

    // ---- Vehicles ----
    // The depot's vehicles in the order bought (restored ones in the order read); screens follow
    // its additions and removals. A removed vehicle is freed right after its removal is told.
    const rx::ReactiveCollection<DepotVehicle*>& AllTrucks() const { return allTrucks_; }
    int32_t TruckCount() const { return allTrucks_.Count(); }
    // The vehicle kinds offered, in order: the template's "defaultVehicles" (one list serves the
    // catalogue and the purchases).
    const std::vector<VehicleInfo*>& TrucksInCatalog() const;
    int32_t CountOf(VehicleType type) const;
    int32_t ParkingSlotCount() const { return Twin().ParkingSlotsUnlocked.Value(); }
    int32_t MaxParkingSlotCount() const { return Twin().MaximumParkingSlots(); }
    // A free unlocked slot for one more vehicle.
    bool CanAddNewTruck() const { return ParkingSlotCount() >= allTrucks_.Count() + 1; }
    // One bought vehicle of the kind (the purchase itself is the caller's), staffed and saved;
    // null when the catalogue has no vehicle of the kind. A type outside the five kinds throws
    // std::invalid_argument naming "truckType".
    DepotVehicle* AddNewTruck(VehicleType truckType);
    void UnlockParkingSlot() { Twin().SetParkingSlotsUnlocked(ParkingSlotCount() + 1); }
    // The smallest number from 1 that no vehicle of the kind of this depot has.
    int32_t GetNextAvailableIndex(VehicleType type) const;
    // Spots go by count: the authored spot of index "number of vehicles", else the default one.
    engine::Transform* GetFirstEmptyParkingSpot();
    void SetAllVehiclesVisible(bool visible);
    // Removes one vehicle (its own sale): out of its kind's lists and its building, agents given back.
    void RemoveSingleVehicle(DepotVehicle& truck);
    void SaveAllTrucks() const;
    // The airport keeps one stair truck: selling its last one is refused with the feedback popup.
    bool CanSellVehicle(const IVehicle& vehicle) override;
    // "vehicle_sold" (the depot's vehicle count before the sale, the kind), out of its building,
    // the lists and the depot, its "vehicle" row deleted, its selling price earned (VehicleSale).
    void SellVehicle(IVehicle& vehicle) override;
    // Depot UID, kind, game time and a draw of 0 to 999; a draw that gives an id the save already
    // holds is drawn again ("vehicle_id" is the table's key: a second row would be refused).
    std::string NewVehicleId(VehicleType type) const;

    // ---- Maintenance agents ----
    // The depot's agents become the new count; the vehicles get the extra ones in order, each up
    // to its requirement, only when the new count covers every requirement and the old one did not.
    void UpdateMaintenanceAgentsAssigned(int32_t newMaintenanceAgents);
    void SaveAssignedMaintenanceAgents() const;
    // The maximum agents now (no bound without the count upgrade).
    int32_t MaxAgentCount() const;
    void SendParkingStatusAnalytics() const;

    // ---- Assignment of service vehicles ----
    // The first vehicle of the kind over every placed depot, in order, assigned to no building.
    static DepotVehicle* GetFirstAvailableVehicle(VehicleType type);
    // The first vehicle assigned to the building whose status is Available.
    static DepotVehicle* GetFirstAssignedAvailableServiceVehicle(const IServiceEquipment& building);
    // Records the building (none, or one of another kind, counts as none) and calls its
    // AddVehicle; the assignment is written once the save is loaded.
    static void SetServiceEquipment(DepotVehicle& truck, Buildable* building);
    // Releases the vehicle from its building (RemoveVehicle), clears the assignment and writes it.
    static void UnassignServiceEquipment(DepotVehicle& truck);

    // ---- Closing, stashing, selling ----
    bool IsUsed() const override { return allTrucks_.Count() > 0; }
    bool CanClose() const override;
    bool CanStash() override;
    // Its vehicles go with it when it is sold, so they do not keep it from being sold.
    bool CanDismantle() const override { return Buildable::CanDismantle(); }
    // The base sale, then every vehicle: out of its building and the global lists, its selling
    // price earned (VehicleSale), removed; then all the depot's vehicle rows deleted.
    void Sell() override;
    std::vector<EquipmentUpgradeRow> SaveUpgrades() const override;
    int64_t GetRefundValue() const override;
    // Available vehicles go back to their parking places.
    void SetEngineEquipmentPositionAndRotation() override;

    // Registered, it follows the airport-wide catering-truck, fuel-truck and inspection-car levels:
    // each purchase gives every vehicle of that kind here the level in force now.
    void AddToGameEngine() override;
    void UpdateAllTrucksInfoAfterLevelUpgrade(VehicleType type);

    void OnDestroy() override;
    ~VehicleDepot() override;

private:
    VehicleInfo* CatalogueEntry(VehicleType type) const;
    // The vehicle's twin, scene object and spot, listed by kind (not yet among AllTrucks).
    std::unique_ptr<DepotVehicle> MakeVehicle(VehicleInfo& info, int64_t creationTime);
    void AddToKindLists(DepotVehicle& truck);
    void RemoveFromKindLists(DepotVehicle& truck);
    void RestoreTrucks(const std::vector<VehicleRow>& rows);
    // Every vehicle out of its building and the lists, its scene objects gone.
    void ReleaseAll();

    bool twinSetUp_ = false;
    std::vector<std::unique_ptr<DepotVehicle>> owned_;  // the vehicles themselves, in allTrucks_'s order
    rx::ReactiveCollection<DepotVehicle*> allTrucks_;
    std::vector<engine::Ref<engine::GameObject>> spots_;
    rx::CompositeDisposable levelSubscriptions_;
};

}  // namespace airport
