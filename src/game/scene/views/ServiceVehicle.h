#pragma once
// The scene object of a service vehicle (catering truck, fuel truck, inspection car): a vehicle
// made by its service building, whose object takes the twin's place at once.
#include "game/scene/views/Vehicle.h"

namespace airport {

template <class TInfo, class TEngine>
class ServiceVehicle : public Vehicle<TInfo, TEngine> {
public:
    void SetEngineVehicle(TEngine* engineVehicle) override {
        Vehicle<TInfo, TEngine>::SetEngineVehicle(engineVehicle);
        this->FollowTwin();
    }
};

}  // namespace airport
