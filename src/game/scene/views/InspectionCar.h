#pragma once
// The scene object of an inspection car; it keeps its twin's EngineAircraft on the twin's
// current aircraft.
#include "game/data/config/VehicleInfo.h"
#include "game/scene/views/ServiceVehicle.h"
#include "game/scene/views/ServiceVehicleAircraft.h"
#include "game/simulation/vehicles/EngineInspectionCar.h"

namespace airport {

class InspectionCar : public ServiceVehicle<InspectionCarInfo, EngineInspectionCar> {
public:
    void SetEngineVehicle(EngineInspectionCar* engineVehicle) override {
        ServiceVehicle::SetEngineVehicle(engineVehicle);
        follower_.Follow(engineVehicle);
    }
    void OnDestroy() override { follower_.Stop(); }

private:
    view_detail::EngineAircraftFollower<EngineInspectionCar> follower_;
};

}  // namespace airport
