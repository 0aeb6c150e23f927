#pragma once
// The scene object of a catering truck; it keeps its twin's EngineAircraft on the twin's
// current aircraft.
#include "game/data/config/VehicleInfo.h"
#include "game/scene/views/vehicles/ServiceVehicle.h"
#include "game/scene/views/vehicles/VehicleParts.h"
#include "game/scene/views/vehicles/ServiceVehicleAircraft.h"
#include "game/simulation/vehicles/EngineCateringTruck.h"

namespace airport {

class CateringTruck : public ServiceVehicle<CateringTruckInfo, EngineCateringTruck> {
public:
    int GetRelatedServiceIcon() const override { return 8; }
    void SetEngineVehicle(EngineCateringTruck* engineVehicle) override {
        ServiceVehicle::SetEngineVehicle(engineVehicle);
        follower_.Follow(engineVehicle);
    }
    void OnDestroy() override {
        follower_.Stop();
        ServiceVehicle::OnDestroy();
    }

protected:
    void AddParts() override { VehicleParts::AddCateringTruckParts(*gameObject()); }

private:
    view_detail::EngineAircraftFollower<EngineCateringTruck> follower_;
};

}  // namespace airport
