#pragma once
// The scene object of a catering truck; it keeps its twin's EngineAircraft on the twin's
// current aircraft.
#include "game/data/config/VehicleInfo.h"
#include "game/scene/views/ServiceVehicle.h"
#include "game/scene/views/ServiceVehicleAircraft.h"
#include "game/simulation/vehicles/EngineCateringTruck.h"

namespace airport {

class CateringTruck : public ServiceVehicle<CateringTruckInfo, EngineCateringTruck> {
public:
    void SetEngineVehicle(EngineCateringTruck* engineVehicle) override {
        ServiceVehicle::SetEngineVehicle(engineVehicle);
        follower_.Follow(engineVehicle);
    }
    void OnDestroy() override { follower_.Stop(); }

private:
    view_detail::EngineAircraftFollower<EngineCateringTruck> follower_;
};

}  // namespace airport
