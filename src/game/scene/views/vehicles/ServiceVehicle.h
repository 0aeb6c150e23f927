#pragma once
// The scene object of a service vehicle (catering truck, fuel truck, inspection car): a vehicle
// made by its service building, whose object takes the twin's place at once. Its bubble shows its
// load with its service's icon, its gauge the load over the capacity.
#include "game/scene/views/vehicles/Vehicle.h"
#include "game/scene/views/vehicles/VehicleBubble.h"

namespace airport {

template <class TInfo, class TEngine>
class ServiceVehicle : public Vehicle<TInfo, TEngine, IServiceVehicle> {
public:
    void SetEngineVehicle(TEngine* engineVehicle) override {
        Vehicle<TInfo, TEngine, IServiceVehicle>::SetEngineVehicle(engineVehicle);
        this->FollowTwin();
    }
    std::string GetFormattedCurrentLoadBubbleInfo() const override {
        const TEngine* twin = this->EngineVehicle();
        return VehicleBubble::LoadText(twin ? twin->CurrentLoad() : 0.0f, this->GetRelatedServiceIcon());
    }
    float GetBubbleInfoGaugeFill() const override {
        const TEngine* twin = this->EngineVehicle();
        return twin ? VehicleBubble::LoadFill(twin->CurrentLoad(), twin->Capacity()) : 0.0f;
    }
    IServiceEquipment* AssignedServiceEquipment() const override { return assignedBuilding_ ? assigned_ : nullptr; }
    void RecordServiceEquipment(IServiceEquipment* equipment, const engine::Object* building) override {
        assigned_ = equipment && building ? equipment : nullptr;
        assignedBuilding_ = assigned_ ? engine::Ref<const engine::Object>(building) : engine::Ref<const engine::Object>();
    }

private:
    IServiceEquipment* assigned_ = nullptr;
    engine::Ref<const engine::Object> assignedBuilding_;
};

}  // namespace airport
