#pragma once
// What the placed service buildings (catering building, fuel station, inspection building) share:
// their twin takes its settings and authored action points from the kind's template where the
// building stands, once; registered and active, the building creates the vehicles its template
// assigns it (parked on a free spot of a vehicle depot, listed by that depot) with their scene
// objects, and assigns each to its twin (AddEngineTruck). T is the twin, U its vehicle kind.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "buildables/PlacedKinds.h"
#include "buildables/core/Equipment.h"
#include "buildables/services/VehicleDepot.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "foundation/config/BuildableTemplate.h"
#include "rx/CompositeDisposable.h"
#include "simulation/GameEngine.h"
#include "simulation/airside/StartingAirside.h"
#include "simulation/equipment/EngineServiceFlow.h"
#include "simulation/vehicles/IRefillingAtServiceEngineVehicle.h"
#include "simulation/vehicles/ServiceFlow.h"

namespace airport {

template <class T, class U>
class ServiceEquipment : public Equipment<T> {
public:
    void InitializeFromSave(BuilderStatus status) override {
        if (!twinSetUp_) {
            StartingAirside::SetUpServiceBuilding(this->Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this));
            twinSetUp_ = true;
        }
        Equipment<T>::InitializeFromSave(status);
    }
    // Registered with its service available; an active building gets its vehicles.
    void AddToGameEngine() override {
        Equipment<T>::AddToGameEngine();
        if (this->IsActive()) CreateDefaultVehicles();
    }

    // The twin and its vehicles back to the start of a replay run, and every place at the building
    // free (the action points stand for their scene objects here).
    void Reset() override {
        Equipment<T>::Reset();
        for (const auto& point : this->Twin().ActionPoints())
            if (point) point->Reset();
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
            flowSubscriptions_.Add(flow->UpgradeTimes().ObserveAdd().Subscribe([vehicle, &twin](const auto&) {
                // A fresh flow of the new level; the volume of the service under way is kept.
                ServiceFlow renewed = ServiceFlow::FromUpgrade(twin.Flow());
                renewed.SetVolume(vehicle->BuildingFlow().Volume());
                vehicle->SetBuildingFlow(renewed);
            }));
        }
        twin.AddVehicle(vehicle);
    }
    // The vehicles this building made (owned here; they are listed by the twin and their depot).
    const std::vector<std::unique_ptr<U>>& OwnVehicles() const { return vehicles_; }

    void OnDestroy() override {
        ReleaseVehicles();
        Equipment<T>::OnDestroy();
    }
    ~ServiceEquipment() override { ReleaseVehicles(); }

protected:
    ServiceEquipment() = default;

    // The kind's scene object for one of its vehicles, on `object`.
    virtual void AddVehicleView(engine::GameObject& object, U& vehicle) = 0;
    // The depot's list of vehicles of this kind.
    virtual rx::ReactiveCollection<IEngineVehicle*>& DepotList(EngineVehicleDepot& depot) const = 0;

private:
    void CreateDefaultVehicles() {
        if (!vehicles_.empty() || !this->Configuration()) return;
        const ServiceBuildingPoints* points = this->Configuration()->Template().ServiceBuilding();
        if (!points) return;
        for (VehicleInfo* info : points->DefaultVehicles) CreateVehicle(info);
    }
    void CreateVehicle(VehicleInfo* info) {
        VehicleDepot* depot = FirstDepot();
        engine::Transform* spot = depot ? depot->TakeParkingSpot() : nullptr;
        if (!spot) {
            // No depot spot left: the vehicle parks in front of its building.
            engine::GameObject* own = engine::GameObject::Create(this->gameObject()->Name() + "_VehicleParking", this->transform());
            own->transform()->SetPositionAndRotation(this->transform()->Position(), this->transform()->Rotation());
            ownParkingSpots_.emplace_back(own);
            spot = own->transform();
        }
        auto vehicle = std::make_unique<U>();
        vehicle->Init(spot, GameEngine::GetTime());
        // Without an airport-wide level of the kind, the template's vehicle drives.
        if (!vehicle->GetVehicleInfo()) vehicle->UpdateVehicleInfo(info);
        // The depot's agent pool and its bounds come with the depot's agent management; until
        // then every vehicle it houses is staffed.
        vehicle->AssignAgents(vehicle->RequiredAgentsCount());
        U* raw = vehicle.get();
        vehicles_.push_back(std::move(vehicle));
        if (depot) DepotList(depot->Twin()).Add(raw);
        depots_.emplace_back(depot);
        engine::GameObject* object = engine::GameObject::Create(this->gameObject()->Name() + "_Vehicle");
        object->transform()->SetPositionAndRotation(raw->Position(), raw->Rotation());
        AddVehicleView(*object, *raw);
        objects_.emplace_back(object);
        AddEngineTruck(raw);
    }
    VehicleDepot* FirstDepot() const {
        GameEngineBuildableManager* registry = placed_kinds::Registry();
        if (!registry) return nullptr;
        for (VehicleDepot* depot : registry->VehicleDepots())
            if (depot) return depot;
        return nullptr;
    }
    void ReleaseVehicles() {
        flowSubscriptions_.Dispose();
        for (const engine::Ref<engine::GameObject>& object : objects_)
            if (object) engine::Object::DestroyImmediate(object.Get());
        objects_.clear();
        for (size_t i = 0; i < vehicles_.size(); ++i) {
            U* vehicle = vehicles_[i].get();
            this->Twin().RemoveVehicle(vehicle);
            VehicleDepot* depot = i < depots_.size() ? depots_[i].Get() : nullptr;
            if (depot) DepotList(depot->Twin()).Remove(vehicle);
        }
        vehicles_.clear();
        depots_.clear();
        for (const engine::Ref<engine::GameObject>& spot : ownParkingSpots_)
            if (spot) engine::Object::DestroyImmediate(spot.Get());
        ownParkingSpots_.clear();
    }

    bool twinSetUp_ = false;
    std::vector<std::unique_ptr<U>> vehicles_;
    // The depot each vehicle is listed by (none when it parks at the building), its scene object
    // and the spots made at the building; each may be gone before this building.
    std::vector<engine::Ref<VehicleDepot>> depots_;
    std::vector<engine::Ref<engine::GameObject>> objects_;
    std::vector<engine::Ref<engine::GameObject>> ownParkingSpots_;
    rx::CompositeDisposable flowSubscriptions_;
};

}  // namespace airport
