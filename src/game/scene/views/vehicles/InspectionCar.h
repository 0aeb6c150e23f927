#pragma once
// The scene object of an inspection car; it keeps its twin's EngineAircraft on the twin's
// current aircraft.
#include "game/data/config/VehicleInfo.h"
#include "game/scene/views/vehicles/ServiceVehicle.h"
#include "game/scene/views/vehicles/VehicleParts.h"
#include "game/scene/views/vehicles/ServiceVehicleAircraft.h"
#include "game/simulation/vehicles/EngineInspectionCar.h"

namespace airport {

class InspectionCar : public ServiceVehicle<InspectionCarInfo, EngineInspectionCar> {
public:
    int GetRelatedServiceIcon() const override { return 7; }
    void SetEngineVehicle(EngineInspectionCar* engineVehicle) override {
        ServiceVehicle::SetEngineVehicle(engineVehicle);
        follower_.Follow(engineVehicle);
    }
    void OnDestroy() override {
        follower_.Stop();
        ServiceVehicle::OnDestroy();
    }

protected:
    void AddParts() override { VehicleParts::AddInspectionCarParts(*gameObject()); }

private:
    view_detail::EngineAircraftFollower<EngineInspectionCar> follower_;
};

}  // namespace airport
