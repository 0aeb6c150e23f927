#pragma once
// What the placed service buildings (catering building, fuel station, inspection building) share:
// their twin takes its settings and authored action points from the kind's template where the
// building stands, once; the vehicles are the vehicle depots' and are assigned to the building
// (AddVehicleFromDepot takes the first free one of the kind over the depots, RemoveVehicleFromDepot
// releases the first assigned Available one), each bound to the twin's flow and stock
// (AddEngineTruck); closing the building releases them all. A building of the starting airport
// has its template's vehicles bought by the first depot and assigned to it. The no-truck bubble
// shows while an active building has no vehicle and a planned flight needs its service.
// T is the twin, U its vehicle kind.
#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/core/Equipment.h"
#include "game/scene/buildables/services/IServiceEquipment.h"
#include "game/scene/buildables/services/VehicleDepot.h"
#include "engine/Debug.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/PlayerServiceData.h"
#include "game/data/config/Service.h"
#include "game/data/config/ServiceInfo.h"
#include "game/data/config/VehicleInfo.h"
#include "platform/localization/Localization.h"
#include "rx/CompositeDisposable.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/scene/ui/UIManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/airside/StartingAirside.h"
#include "game/simulation/equipment/EngineServiceFlow.h"
#include "game/simulation/vehicles/IRefillingAtServiceEngineVehicle.h"
#include "game/simulation/vehicles/ServiceFlow.h"

namespace airport {

template <class T, class U>
class ServiceEquipment : public Equipment<T>, public IServiceEquipment {
public:
    static constexpr const char* kIncorrectTruckCount = "Trying to set an incorrect number of trucks: ";

    void InitializeFromSave(BuilderStatus status) override {
        if (!twinSetUp_) {
            StartingAirside::SetUpServiceBuilding(this->Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this));
            twinSetUp_ = true;
        }
        Equipment<T>::InitializeFromSave(status);
    }
    // A new building: a building of the starting airport gets its template's vehicles from the
    // first depot; a kind that takes free vehicles when new takes up to MaxTrucks of them.
    void Initialize() override {
        Equipment<T>::Initialize();
        if (this->IsDefaultBuildable()) BuyDefaultVehicles();
        if (TakesFreeVehiclesWhenNew()) ActivateTrucks(true);
    }
    // Registered: a building that closes (or joins closed) releases its vehicles.
    void AddToGameEngine() override {
        Equipment<T>::AddToGameEngine();
        if (const std::string id = GetServiceId(); !id.empty()) PlayerServiceData::SetServiceAvailability(id, true);
        closeSubscription_.Dispose();
        closeSubscription_ = this->Twin().Closed().Subscribe([this](bool closed) { OnCloseEquipment(closed); });
        // The bubble follows the vehicles and the flights only once the game is ready.
        if (!awaitingGameReady_) {
            awaitingGameReady_ = true;
            gameReadySubscription_ = GameInitializationStatus::ObserveGameReady().Subscribe([this](rx::Unit) { SubscribeActionsOnGameReady(); });
        }
    }
    void RemoveFromGameEngine() override {
        Equipment<T>::RemoveFromGameEngine();
        if (const std::string id = GetServiceId(); !id.empty()) PlayerServiceData::SetServiceAvailability(id, false);
        closeSubscription_.Dispose();
    }

    // The twin and its vehicles back to the start of a replay run, and every place at the building
    // free (the action points stand for their scene objects here).
    void Reset() override {
        Equipment<T>::Reset();
        for (const auto& point : this->Twin().ActionPoints())
            if (point) point->Reset();
    }

    // ---- Vehicles ----
    int32_t MaxTrucks() const {
        const ServiceInfo* info = this->Twin().GetServiceInfo();
        return info ? info->MaxVehicles() : 0;
    }
    VehicleType ServiceVehicleType() const override { return KindVehicleType(); }
    std::string ServiceUID() const override { return this->UID(); }
    int32_t AssignedVehicleCount() const override { return static_cast<int32_t>(this->Twin().AssignedVehicles().Count()); }
    rx::Observable<int> ObserveAssignedVehicleCount() const override { return this->Twin().AssignedVehicles().ObserveCountChanged(); }
    // Refused above MaxTrucks or below 0 (logged); lowering releases Available vehicles only, raising
    // takes free ones while there are any. The vehicles' assignment saves the count.
    void SetAssignedTruckCount(int32_t trucks) {
        if (trucks > MaxTrucks() || trucks < 0) {
            engine::Debug::LogError(std::string(kIncorrectTruckCount) + std::to_string(trucks));
            return;
        }
        const int32_t assigned = AssignedVehicleCount();
        for (int32_t i = assigned - 1; i >= trucks; --i) RemoveVehicleFromDepot();
        for (int32_t i = assigned; i < trucks; ++i) AddVehicleFromDepot();
    }
    void ActivateTrucks(bool activate) {
        SetAssignedTruckCount(activate ? MaxTrucks() : 0);
        SaveAssignedTruckCount();
    }
    void AddVehicleFromDepot() {
        if (DepotVehicle* truck = VehicleDepot::GetFirstAvailableVehicle(KindVehicleType())) VehicleDepot::SetServiceEquipment(*truck, this);
    }
    void RemoveVehicleFromDepot() {
        if (DepotVehicle* truck = VehicleDepot::GetFirstAssignedAvailableServiceVehicle(*this)) VehicleDepot::UnassignServiceEquipment(*truck);
    }
    void AddVehicle(DepotVehicle& truck) override {
        AddEngineTruck(dynamic_cast<U*>(truck.Engine.get()));
        SaveAssignedTruckCount();
    }
    void RemoveVehicle(DepotVehicle& truck) override {
        ForgetVehicle(truck);
        SaveAssignedTruckCount();
    }
    void ForgetVehicle(DepotVehicle& truck) override {
        U* vehicle = dynamic_cast<U*>(truck.Engine.get());
        if (!vehicle) return;
        std::erase_if(flowSubscriptions_, [vehicle](std::pair<U*, rx::Disposable>& entry) {
            if (entry.first != vehicle) return false;
            entry.second.Dispose();
            return true;
        });
        if (vehicle->AssociatedServiceEquipment().Value() == &this->Twin()) vehicle->AssociatedServiceEquipment().SetValue(nullptr);
        this->Twin().RemoveVehicle(vehicle);
    }
    // "assigned_truck_count" of the building's row. Not while the save loads: the count read is
    // the one restored, and a new building's row is written whole once it is added.
    void SaveAssignedTruckCount() {
        if (!GameInitializationStatus::SaveFileLoaded().Value()) return;
        DatabaseUserSave* save = UserSaveManager::UserSave();
        if (save && !save->IsDisposed() && !this->UID().empty()) save->UpdateTruckCount(this->GetTableName(), this->UID(), AssignedVehicleCount());
    }

    // Assigns the vehicle to the twin: its building, a flow of the building's flow upgrade
    // (renewed whenever a flow level is bought), and for a refilling truck its three stock
    // functions bound to the twin's stock.
    void AddEngineTruck(U* vehicle) {
        if (!vehicle) return;
        T& twin = this->Twin();
        vehicle->AssociatedServiceEquipment().SetValue(&twin);
        vehicle->SetBuildingFlow(ServiceFlow::FromUpgrade(twin.Flow()));
        if constexpr (std::is_base_of_v<IRefillingAtServiceEngineVehicle, U>) {
            vehicle->SetVehicleRefillFromSupplyBuildingsFunction([&twin](float quantity) { return twin.RemoveFromCapacity(quantity); });
            vehicle->SetSupplyBuildingsAreEmptyFunction([&twin] { return twin.SupplyBuildingsAreEmpty(); });
            vehicle->SetSupplyBuildingsValueFunction([&twin] { return twin.SupplyBuildingsValue(); });
        }
        if (EngineServiceFlow* flow = twin.Flow()) {
            flowSubscriptions_.emplace_back(vehicle, flow->UpgradeTimes().ObserveAdd().Subscribe([vehicle, &twin](const auto&) {
                // A fresh flow of the new level; the volume of the service under way is kept.
                ServiceFlow renewed = ServiceFlow::FromUpgrade(twin.Flow());
                renewed.SetVolume(vehicle->BuildingFlow().Volume());
                vehicle->SetBuildingFlow(renewed);
            }));
        }
        twin.AddVehicle(vehicle);
    }
    // True when any assigned vehicle is away from its Available state.
    bool AnyVehicleBusy() const {
        for (U* vehicle : this->Twin().AssignedVehicles())
            if (vehicle && vehicle->Status().Value() != VehicleStatus::Available) return true;
        return false;
    }

    // ---- The no-truck bubble ----
    std::string GetServiceId() const {
        const ServiceInfo* info = this->Twin().GetServiceInfo();
        return info && info->Service() ? info->Service()->Id() : std::string();
    }
    // A passenger flight not yet gone whose contract needs the building's service.
    bool FlightRequiringServicePlanned() const {
        const std::string id = GetServiceId();
        const int64_t now = GameEngine::GetTime();
        for (IFlight* flight : SimulationEngine::Flights()) {
            const auto* pax = dynamic_cast<const PAXFlight*>(flight);
            if (!pax || pax->TheoreticalTakeOffEndTime() <= now || !pax->GetContractInfo()) continue;
            const std::vector<std::string>& ids = pax->GetContractInfo()->NecessaryServicesIds();
            if (std::find(ids.begin(), ids.end(), id) != ids.end()) return true;
        }
        return false;
    }
    virtual void VerifyTruckAssignment() {
        if (this->IsBeingSold() || this->IsStashed()) return;
        UIElementsDisplayer::TruckNotAssignedFeedback(this, this->IsActive() && AssignedVehicleCount() < 1 && FlightRequiringServicePlanned());
    }
    // Once the game is ready: the bubble now, then at each change of the assigned vehicles, and
    // once a frame at most after the flight list changed (Update).
    virtual void SubscribeActionsOnGameReady() {
        if (gameReady_) return;
        gameReady_ = true;
        assignedCountSubscription_ = this->Twin().AssignedVehicles().ObserveCountChanged().Subscribe([this](int) { VerifyTruckAssignment(); });
        VerifyTruckAssignment();
        seenFlightListVersion_ = SimulationEngine::FlightListVersion();
        OnFlightListOrVehiclesChanged();
    }
    void Update() override {
        Equipment<T>::Update();
        if (!gameReady_) return;
        const uint64_t version = SimulationEngine::FlightListVersion();
        if (version == seenFlightListVersion_) return;
        seenFlightListVersion_ = version;
        OnFlightListOrVehiclesChanged();
    }

    bool TrySell() override {
        if (!Equipment<T>::TrySell()) return false;
        UIElementsDisplayer::TruckNotAssignedFeedback(this, false);
        return true;
    }
    void Stash() override {
        Equipment<T>::Stash();
        UIElementsDisplayer::TruckNotAssignedFeedback(this, false);
    }
    void Unstash() override {
        Equipment<T>::Unstash();
        VerifyTruckAssignment();
    }

    void OnDestroy() override {
        ReleaseVehicles();
        Equipment<T>::OnDestroy();
    }
    ~ServiceEquipment() override { ReleaseVehicles(); }

protected:
    ServiceEquipment() = default;

    virtual VehicleType KindVehicleType() const = 0;
    // Catering buildings and fuel stations take free vehicles when new; inspection buildings not.
    virtual bool TakesFreeVehiclesWhenNew() const { return true; }
    virtual void OnFlightListOrVehiclesChanged() { VerifyTruckAssignment(); }
    // Closing releases every vehicle (saved as 0); reopening assigns none.
    void OnCloseEquipment(bool closed) {
        if (closed) ActivateTrucks(false);
    }
    // The generic refusal of closing while a vehicle is out; else the equipment's closing.
    bool ToggleCloseUnlessBusy(bool closed, int64_t closedToggleDate, const char* refusalKey) {
        if (AnyVehicleBusy()) {
            UIManager::OpenGenericFeedbackPopup(platform::Localization::Translate(refusalKey));
            return false;
        }
        this->SetClosed(closed, closedToggleDate);
        return true;
    }

private:
    void BuyDefaultVehicles() {
        const ServiceBuildingPoints* points = this->Configuration() ? this->Configuration()->Template().ServiceBuilding() : nullptr;
        GameEngineBuildableManager* registry = placed_kinds::Registry();
        if (!points || !registry) return;
        VehicleDepot* depot = nullptr;
        for (VehicleDepot* placed : registry->VehicleDepots())
            if (placed && !depot) depot = placed;
        if (!depot) return;
        for (VehicleInfo* info : points->DefaultVehicles) {
            if (!info || info->GetVehicleType() != KindVehicleType()) continue;
            DepotVehicle* truck = depot->AddNewTruck(info->GetVehicleType());
            if (!truck) continue;
            VehicleDepot::SetServiceEquipment(*truck, this);
            // The starting airport is placed before the save counts as loaded: the assignment is
            // written here so that the vehicle finds its building again at the next start.
            DatabaseUserSave* save = UserSaveManager::UserSave();
            if (save && !save->IsDisposed()) save->UpdateAssignedServiceEquipment(truck->Id(), this->UID());
        }
    }
    void ReleaseVehicles() {
        gameReadySubscription_.Dispose();
        assignedCountSubscription_.Dispose();
        for (auto& [vehicle, subscription] : flowSubscriptions_) subscription.Dispose();
        flowSubscriptions_.clear();
        closeSubscription_.Dispose();
        std::vector<U*> assigned(this->Twin().AssignedVehicles().begin(), this->Twin().AssignedVehicles().end());
        for (U* vehicle : assigned) this->Twin().RemoveVehicle(vehicle);
    }

    bool twinSetUp_ = false;
    std::vector<std::pair<U*, rx::Disposable>> flowSubscriptions_;
    rx::Disposable closeSubscription_;
    rx::Disposable gameReadySubscription_;
    rx::Disposable assignedCountSubscription_;
    bool awaitingGameReady_ = false;
    bool gameReady_ = false;
    uint64_t seenFlightListVersion_ = ~uint64_t{0};
};

}  // namespace airport
