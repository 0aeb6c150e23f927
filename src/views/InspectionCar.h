#pragma once
// The scene object of an inspection car; it keeps its twin's EngineAircraft on the twin's
// current aircraft.
#include "foundation/config/VehicleInfo.h"
#include "views/ServiceVehicle.h"
#include "views/ServiceVehicleAircraft.h"
#include "simulation/vehicles/EngineInspectionCar.h"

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
